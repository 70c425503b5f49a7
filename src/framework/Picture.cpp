#include "Picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace fw {

void Picture::SetTransparent(int transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    pixmap_ = QPixmap();
}

const QImage &Picture::Image() const
{
    if (image_.isNull() && !path_.isEmpty())
        image_.load(path_);
    return image_;
}

const QPixmap &Picture::Pixmap() const
{
    if (!pixmap_.isNull())
        return pixmap_;
    if (transparent_ == 0) {
        pixmap_ = QPixmap::fromImage(Image());
        return pixmap_;
    }
    QImage clear = Image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x) {
            if ((line[x] & 0x00ffffffu) == 0x00ffffffu)
                line[x] = 0;
        }
    }
    pixmap_ = QPixmap::fromImage(clear);
    return pixmap_;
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

} // namespace fw
