#pragma once

#include <QTextEdit>
#include <functional>

#include "Control.h"
#include "FocusEvents.h"

namespace fw {

// A multi-line edit field of plain text without scroll bars. Setting Text or SelText from code
// raises TextChange at once, inside the setter, exactly like typing. A line break is "\n",
// whatever form it came in ("\r\n", "\r", a line or paragraph separator).
class EditField : public Control<QTextEdit>, public FocusEvents
{
public:
    explicit EditField(QWidget *parent);

    QString Text() const;
    void SetText(const QString &text);

    // Positions and lengths count characters, from 0.
    qsizetype SelStart() const;
    void SetSelStart(qsizetype start);
    qsizetype SelLength() const;
    void SetSelLength(qsizetype length);
    QString SelText() const;
    void SetSelText(const QString &text);
    // Removes that many characters from the start and from the end of the text, in one edit;
    // the caret keeps its place among the characters that remain.
    void RemoveAtEnds(qsizetype head, qsizetype tail);

    bool Italic() const { return italic_; }
    void SetItalic(bool italic);

    // The first line shown. A position that the program sets while the field handles the
    // user's typing, paste or drop holds once that handling is over.
    int ScrollPosition() const;
    void SetScrollPosition(int line);
    // Scrolls just enough to show the caret's line whole; asked while the field handles the
    // user's typing, paste or drop, it holds once that handling is over, as a position does.
    void ScrollToCaret();

    // The blank between the border and the text, in pixels: at the left and right, above the
    // first line and below the last.
    void SetTextMargins(int horizontal, int top, int bottom);
    // The distance from one line of text to the next, in pixels, however tall the font says its
    // lines are; 0 for the font's own. The text then rests only where it shows whole lines,
    // whatever scrolls it: the wheel, the keys, the caret or a change of the text.
    void SetLineSpacing(int pixels);
    // The lines that the field shows whole inside its border and margins. With the font's own
    // spacing, a font whose lines are taller than that leaves room for has them set closer,
    // as tall as the room allows, rather than scrolled through a line that cannot show whole.
    void SetLinesShown(int lines);

    // Gives this field the focus; raises GotFocus before returning when the focus moves.
    void SetFocus();
    bool HasFocus() const;

    void SetTabStop(bool tabStop);
    void SetAcceptTabs(bool acceptTabs) { setTabChangesFocus(!acceptTabs); }

    std::function<void()> TextChange;
    // Runs on a text about to replace the selection, typed, committed by an input method,
    // pasted, dropped or set as SelText, and returns what the field takes of it. Unset, the
    // field takes it all.
    std::function<QString(const QString &text)> Admit;
    // Runs before the field's own handling of a click; returning true consumes the click.
    std::function<bool(int x, int y)> MouseDown;
    // Whether the press being handled, or the focus it brings, comes from the secondary mouse
    // button, which asks for the field's menu rather than a place in its text.
    static bool IsContextualClick();

    // The framework's own Cut, Copy and Paste.
    void Cut();
    void Copy();
    void Paste();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    QString Admitted(const QString &text) const { return Admit ? Admit(text) : text; }
    bool InsertsTyping(const QKeyEvent *event) const;
    void RaiseTextChange();
    void TakeFocus();
    bool HandleUserEdit(const std::function<bool()> &handle);
    bool OutsideText(const QMouseEvent *event) const;
    bool PassToText(QMouseEvent *event);
    void AskScroll(const std::function<void()> &scroll);
    int LineTop(int line) const;
    int Spacing() const;
    void ApplyLayout();
    void KeepLineSpacing(int from, int added);
    void RestOnWholeLines();
    QList<int> RestsAround(int value) const;

    int marginLeftRight_ = 2;
    int marginTop_ = 2;
    int marginBottom_ = 2;
    int lineSpacing_ = 0;
    int linesShown_ = 0;
    int appliedSpacing_ = 0;
    bool applyingLayout_ = false;
    // Whether lines took the line spacing back since the last TextChange.
    bool respaced_ = false;

    bool italic_ = false;
    // While the field handles an edit of the user's: whether its text changed, and the
    // last scroll that the program asked for meanwhile, with the first line it left shown.
    bool inUserEdit_ = false;
    bool changedInUserEdit_ = false;
    std::function<void()> scrollAskedInUserEdit_;
    int scrolledInUserEdit_ = 0;
};

} // namespace fw
