#include "Picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace fw {

Picture::Picture(QString path, QSize size) : size_(size)
{
    drawings_[Double].path = DoubleSizePath(path);
    drawings_[Normal].path = std::move(path);
}

void Picture::SetTransparent(int transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    for (Drawing &drawing : drawings_)
        drawing.pixmap = QPixmap();
}

const QImage &Picture::Image(Scale scale) const
{
    Drawing &drawing = drawings_[scale];
    if (!drawing.image.isNull() || drawing.path.isEmpty() || drawing.refused)
        return drawing.image;
    QImageReader reader(drawing.path);
    // A drawing at twice the size that is not of twice the size would be drawn out of place.
    if (scale == Double && reader.size() != size_ * 2) {
        drawing.refused = true;
        return drawing.image;
    }
    drawing.image = reader.read();
    drawing.image.setDevicePixelRatio(scale == Double ? 2 : 1);
    // The picture itself stands in for a drawing at twice the size that cannot be read, from
    // then on: a screen repaints often, and each time would try the file again.
    drawing.refused = scale == Double && drawing.image.isNull();
    return drawing.image;
}

const QPixmap &Picture::Pixmap(qreal devicePixelRatio) const
{
    Scale scale = Normal;
    if (devicePixelRatio > 1 && !Image(Double).isNull())
        scale = Double;
    Drawing &drawing = drawings_[scale];
    if (!drawing.pixmap.isNull())
        return drawing.pixmap;
    if (transparent_ == 0) {
        drawing.pixmap = QPixmap::fromImage(Image(scale));
        return drawing.pixmap;
    }
    QImage clear = Image(scale).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x) {
            if ((line[x] & 0x00ffffffu) == 0x00ffffffu)
                line[x] = 0;
        }
    }
    drawing.pixmap = QPixmap::fromImage(clear);
    return drawing.pixmap;
}

PictureRef OpenAsPicture(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    // Only the header is read now: a picture costs its pixels only once it is drawn.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return nullptr;
    return std::make_shared<Picture>(path, size);
}

QString DoubleSizePath(const QString &path)
{
    const QFileInfo file(path);
    QString name = file.completeBaseName() + QStringLiteral("@2x");
    if (!file.suffix().isEmpty())
        name += QLatin1Char('.') + file.suffix();
    return QDir(file.path()).filePath(name);
}

} // namespace fw
