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

    // Places a control inside the box by the coordinates of the window that holds the box,
    // as a design gives them.
    template <class W> void Place(Control<W> *control, int left, int top, int width, int height) const
    {
        control->SetBounds(left - Left(), top - Top(), width, height);
    }
    template <class W> void PlaceTop(Control<W> *control, int top) const { control->SetTop(top - Top()); }
};

// A drawing area that shows its backdrop picture at its top left corner, drawn for the
// screen's scale.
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
