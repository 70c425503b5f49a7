#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <memory>

namespace fw {

// A picture loaded from a file. With Transparent set to 1 its pure white pixels
// are not drawn, so what lies beneath shows through.
class Picture
{
public:
    explicit Picture(QImage image) : image_(std::move(image)), size_(image_.size()) { }
    // A picture of a file, read when it is first drawn.
    Picture(QString path, QSize size) : path_(std::move(path)), size_(size) { }

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    int Transparent() const { return transparent_; }
    void SetTransparent(int transparent);

    // The pixmap to draw, with the transparency applied.
    const QPixmap &Pixmap() const;

private:
    const QImage &Image() const;

    QString path_;
    mutable QImage image_;
    QSize size_;
    int transparent_ = 0;
    mutable QPixmap pixmap_;
};

using PictureRef = std::shared_ptr<Picture>;

// Nothing when the file is missing or is not a picture.
PictureRef OpenAsPicture(const QString &path);

} // namespace fw
