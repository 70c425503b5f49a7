#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>

namespace fw {

// Raised when a control, window or item is looked up by a name that does not exist. Nothing
// catches it: it ends the program, and its message, which names what was missing, is all
// that is left to say why.
class NilObjectException : public std::runtime_error
{
public:
    explicit NilObjectException(const QString &missing) : std::runtime_error("nil object: " + missing.toStdString()) { }
};

// The members every control shares, laid over the Qt widget it is built on.
template <class W> class Control : public W
{
public:
    explicit Control(QWidget *parent) : W(parent) { }

    QString Name() const { return this->objectName(); }

    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    void SetLeft(int left) { this->move(left, this->y()); }
    void SetTop(int top) { this->move(this->x(), top); }
    void SetBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }

    bool Visible() const { return !this->isHidden(); }
    void SetVisible(bool visible)
    {
        if (visible == this->isHidden())
            this->setVisible(visible);
    }

    bool Enabled() const { return this->isEnabled(); }
    void SetEnabled(bool enabled) { this->setEnabled(enabled); }

    QString HelpTag() const { return this->toolTip(); }
    void SetHelpTag(const QString &tag) { this->setToolTip(tag); }

    // Text size in points of the original design: one point is one pixel.
    int TextSize() const { return this->font().pixelSize(); }
    void SetTextSize(int size)
    {
        QFont f = this->font();
        if (size > 0)
            f.setPixelSize(size);
        this->setFont(f);
    }
    void SetFontFamily(const QString &family)
    {
        QFont f = this->font();
        f.setFamilies({family});
        this->setFont(f);
    }
};

} // namespace fw
