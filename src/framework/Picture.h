#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <memory>

namespace fw {

// A picture loaded from a file. With Transparent set to 1 its pure white pixels
// are not drawn, so what lies beneath shows through.
//
// Beside the file there may be the same picture drawn at twice its size, named as Qt names
// such files (ImageEN@2x.png beside ImageEN.png): a screen of more than one device pixel per
// point gets that drawing, sharp, rather than the picture stretched.
class Picture
{
public:
    explicit Picture(QImage image) : size_(image.size()) { drawings_[Normal].image = std::move(image); }
    // A picture of a file, read when it is first drawn.
    Picture(QString path, QSize size);

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    int Transparent() const { return transparent_; }
    void SetTransparent(int transparent);

    // The pixmap to draw on a device of that many pixels per point, with the transparency
    // applied: above 1, the drawing at twice the size where there is one; otherwise, or
    // when that file is missing, unreadable or not of twice the size, the picture itself.
    const QPixmap &Pixmap(qreal devicePixelRatio = 1) const;

private:
    enum Scale { Normal, Double, ScaleCount };

    struct Drawing {
        QString path;
        bool refused = false;
        QImage image;
        QPixmap pixmap;
    };

    const QImage &Image(Scale scale) const;

    mutable Drawing drawings_[ScaleCount];
    QSize size_;
    int transparent_ = 0;
};

using PictureRef = std::shared_ptr<Picture>;

// Nothing when the file is missing or is not a picture.
PictureRef OpenAsPicture(const QString &path);

// The file of the same picture drawn at twice the size: ImageEN@2x.png for ImageEN.png.
QString DoubleSizePath(const QString &path);

} // namespace fw
