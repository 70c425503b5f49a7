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
    painter.drawPixmap(0, 0, backdrop_->Pixmap());
}

Separator::Separator(QWidget *parent) : Control<QFrame>(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

} // namespace fw
