#pragma once

#include <QColor>
#include <QLabel>
#include <QPointer>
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

    // While one lives, setting the text changes only what Text() answers; the label shows the
    // last text set when the outermost one ends. A text emptied and written back meanwhile is
    // never shown, laid out nor drawn.
    class Hold
    {
    public:
        explicit Hold(StaticText *label);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        QPointer<StaticText> label_;
    };

    QColor TextColor() const { return color_; }
    void SetTextColor(const QColor &color);

    bool Underline() const { return font().underline(); }
    void SetUnderline(bool underline);

    int TextAlign() const { return align_; }
    void SetTextAlign(int align);

    void SetMultiline(bool multiline) { setWordWrap(multiline); }
    // The blank kept at the left and the right of the words, in pixels: a long text wraps
    // before it.
    void SetSideMargins(int pixels);

    // The height that its text takes at its width, as it is drawn.
    int TextHeight() const;

    // A label lets clicks through to what lies beneath it until mouse events are bound.
    void BindMouse(std::function<void()> enter, std::function<void()> exit, std::function<bool(int x, int y)> down);
    // A tab stop: Tab reaches it, its focus shows as its words underlined, and Return, Enter or
    // Space then does what a click in its middle does.
    void SetTabStop(bool tabStop);

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Puts the text on the label unless a hold keeps it or the label shows it already.
    void ShowText();

    std::function<void()> mouseEnter_;
    std::function<void()> mouseExit_;
    std::function<bool(int x, int y)> mouseDown_;
    QString text_;
    QString shown_; // what the label shows
    int holds_ = 0;
    QColor color_ = Qt::black;
    int align_ = AlignDefault;
};

} // namespace fw
