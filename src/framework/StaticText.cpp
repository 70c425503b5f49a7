/*
 * A plain-text label that shows a carriage return as a line break, lets clicks pass through until
 * mouse callbacks are bound, and can take keyboard focus. SetText stores the text, and ShowText
 * puts it on the QLabel only when no Hold is alive and it differs from what is shown; the
 * outermost Hold's destructor calls ShowText again. Focus is drawn as underlined words, and
 * Return, Enter or Space then calls the bound press callback at the label's centre.
 */
#include "StaticText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "Text.h"

namespace fw {

StaticText::StaticText(QWidget *parent) : Control<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clicks go through to whatever lies beneath until BindMouse clears this.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StaticText::BindMouse(std::function<void()> enter, std::function<void()> exit, std::function<bool(int x, int y)> down)
{
    mouseEnter_ = std::move(enter);
    mouseExit_ = std::move(exit);
    mouseDown_ = std::move(down);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setAttribute(Qt::WA_Hover);
}

void StaticText::SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus); }

void StaticText::SetText(const QString &text)
{
    text_ = text;
    ShowText();
}

void StaticText::ShowText()
{
    // Compared with shown_ rather than with text(), since the label holds the converted text,
    // which differs from text_ whenever it has a carriage return.
    if (holds_ > 0 || text_ == shown_)
        return;
    shown_ = text_;
    setText(text::WithLineBreaks(text_));
}

StaticText::Hold::Hold(StaticText *label) : label_(label) { ++label->holds_; }

StaticText::Hold::~Hold()
{
    // A hold whose label is already destroyed does nothing; only the hold that brings the count
    // down to 0 shows the text.
    if (!label_ || --label_->holds_ > 0)
        return;
    label_->ShowText();
}

int StaticText::TextHeight() const
{
    // Measures text(), the text as shown, which while a hold lives may not be Text(); the box has
    // the contents width and an unbounded height.
    const int wrap = wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect box(0, 0, contentsRect().width(), QWIDGETSIZE_MAX);
    return fontMetrics().boundingRect(box, int(alignment()) | wrap, text()).height();
}

void StaticText::SetSideMargins(int pixels) { setContentsMargins(pixels, 0, pixels, 0); }

void StaticText::SetTextColor(const QColor &color)
{
    if (color == color_)
        return;
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void StaticText::SetUnderline(bool underline)
{
    QFont f = font();
    if (f.underline() == underline)
        return;
    f.setUnderline(underline);
    setFont(f);
}

void StaticText::SetTextAlign(int align)
{
    align_ = align;
    Qt::Alignment h = Qt::AlignLeft;
    if (align == AlignCenter)
        h = Qt::AlignHCenter;
    else if (align == AlignRight)
        h = Qt::AlignRight;
    // AlignDefault and any value other than AlignCenter or AlignRight give left alignment.
    setAlignment(h | Qt::AlignTop);
}

void StaticText::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A label is always at least one line high, so a larger text is never cut at the foot.
    // How high a line is depends on the font alone: some draw their lines half as high
    // again as their size.
    if (event->type() != QEvent::FontChange)
        return;
    // For example, a label 12 pixels high whose font's lines are 18 pixels high grows to 18; a
    // taller label is left as it is.
    const int lineHeight = fontMetrics().height();
    if (height() < lineHeight)
        resize(width(), lineHeight);
}

void StaticText::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    if (mouseEnter_)
        mouseEnter_();
}

void StaticText::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (mouseExit_)
        mouseExit_();
}

void StaticText::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // A callback that returns true takes the press; otherwise QLabel handles it.
    if (mouseDown_ && mouseDown_(p.x(), p.y()))
        return;
    QLabel::mousePressEvent(event);
}

void StaticText::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // The keypad modifier is masked so keypad Enter counts; any other modifier, such as
    // Shift+Space, falls through to QLabel.
    if (activates && mouseDown_ && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // In a 100 by 20 label, rect().center() gives (49, 9); the callback's answer is not used.
        const QPoint middle = rect().center();
        mouseDown_(middle.x(), middle.y());
        return;
    }
    QLabel::keyPressEvent(event);
}

// A label that has the focus shows it by underlining its words: a frame round them would run
// over the letters of a label set close above or below.
void StaticText::paintEvent(QPaintEvent *event)
{
    if (!hasFocus()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QFont underlined = font();
    underlined.setUnderline(true);
    painter.setFont(underlined);
    const int wrap = wordWrap() ? int(Qt::TextWordWrap) : 0;
    // Mirrored for a right-to-left layout, so a left-aligned label draws at the right there.
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment())) | wrap;
    // The foreground role's colour makes SetTextColor's WindowText colour apply here too, and
    // isEnabled greys a disabled label.
    style()->drawItemText(&painter, contentsRect(), align, palette(), isEnabled(), text(), foregroundRole());
}

} // namespace fw
