#include "Containers.h"

#include <QPainter>

namespace fw {

Canvas::Canvas(QWidget *parent) : Control<QWidget>(parent) { setFocusPolicy(Qt::NoFocus); }

void Canvas::SetBackdrop(PictureRef picture)
{
    backdrop_ = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!backdrop_)
        return;
    QPainter painter(this);
    // Where the screen's scale is not the drawing's (a screen at 150 %, or a picture without
    // its drawing at twice the size), the picture is scaled smoothly rather than by dropping
    // or repeating pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, backdrop_->Pixmap(devicePixelRatioF()));
}

Separator::Separator(QWidget *parent) : Control<QFrame>(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

} // namespace fw
