#include "Picture.h"

#include <QFileInfo>

namespace fw {

void Picture::SetTransparent(int transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    pixmap_ = QPixmap();
}

const QPixmap &Picture::Pixmap() const
{
    if (!pixmap_.isNull())
        return pixmap_;
    if (transparent_ == 0) {
        pixmap_ = QPixmap::fromImage(image_);
        return pixmap_;
    }
    QImage clear = image_.convertToFormat(QImage::Format_ARGB32);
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
    QImage image(path);
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(std::move(image));
}

} // namespace fw
