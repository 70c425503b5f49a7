#pragma once

#include <QColor>
#include <QLabel>
#include <functional>

#include "Control.h"

namespace fw {

// A label; a carriage return in its text shows as a line break.
class StaticText : public Control<QLabel>
{
public:
    enum Align { AlignDefault = 0, AlignCenter = 1, AlignRight = 2 };

    explicit StaticText(QWidget *parent);

    QString Text() const { return text_; }
    void SetText(const QString &text);

    QColor TextColor() const { return color_; }
    void SetTextColor(const QColor &color);

    bool Underline() const { return font().underline(); }
    void SetUnderline(bool underline);

    int TextAlign() const { return align_; }
    void SetTextAlign(int align);

    void SetMultiline(bool multiline) { setWordWrap(multiline); }

    // The height that its text takes at its width, as it is drawn.
    int TextHeight() const;

    // A label lets clicks through to what lies beneath it until mouse events are bound.
    void BindMouse(std::function<void()> enter, std::function<void()> exit, std::function<bool(int x, int y)> down);

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::function<void()> mouseEnter_;
    std::function<void()> mouseExit_;
    std::function<bool(int x, int y)> mouseDown_;
    QString text_;
    QColor color_ = Qt::black;
    int align_ = AlignDefault;
};

} // namespace fw
