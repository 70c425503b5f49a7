#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QWidget>

#include "Control.h"
#include "Picture.h"

namespace fw {

// A group box; disabling it makes every control inside unavailable.
class GroupBox : public Control<QGroupBox>
{
public:
    explicit GroupBox(QWidget *parent) : Control<QGroupBox>(parent) { }
};

// A drawing area that shows its backdrop picture at its top left corner.
class Canvas : public Control<QWidget>
{
public:
    explicit Canvas(QWidget *parent);

    PictureRef Backdrop() const { return backdrop_; }
    void SetBackdrop(PictureRef picture);

    // A canvas laid over other controls lets every click through to them.
    void SetClickThrough(bool through) { setAttribute(Qt::WA_TransparentForMouseEvents, through); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PictureRef backdrop_;
};

// A horizontal separator line.
class Separator : public Control<QFrame>
{
public:
    explicit Separator(QWidget *parent);
};

} // namespace fw
