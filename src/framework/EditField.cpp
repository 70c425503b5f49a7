#include "EditField.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QtMath>
#include <limits>

#include "EditCommands.h"
#include "Focus.h"
#include "Text.h"

namespace fw {

namespace {

bool IsMouseEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

// The items of a field's menu that share their shortcut with the Edit menu's Cut, Copy and
// Paste, by the names Qt gives them. Qt writes the other items' shortcuts itself.
struct ItemKey {
    const char *item;
    QKeySequence::StandardKey key;
};
const ItemKey kItemKeys[] = {
    {"edit-cut", QKeySequence::Cut},
    {"edit-copy", QKeySequence::Copy},
    {"edit-paste", QKeySequence::Paste},
};

// Qt leaves an item's shortcut out of a field's menu while an enabled item of the window's
// menus has the same one, as the Edit menu's Cut, Copy and Paste do whenever they can act:
// the menu would show Ctrl+V on a greyed Paste and none on a Paste that works.
void ShowShortcuts(QMenu *menu)
{
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)
        || !QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return;
    for (QAction *action : menu->actions()) {
        if (action->text().contains(QLatin1Char('\t')))
            continue;
        for (const ItemKey &itemKey : kItemKeys) {
            if (action->objectName() == QLatin1String(itemKey.item))
                action->setText(action->text() + QLatin1Char('\t') + QKeySequence(itemKey.key).toString(QKeySequence::NativeText));
        }
    }
}

// Lines the given distance apart, or the font's own distance for 0.
QTextBlockFormat LineSpacing(int pixels)
{
    QTextBlockFormat spacing;
    if (pixels > 0)
        spacing.setLineHeight(pixels, QTextBlockFormat::FixedHeight);
    else
        spacing.setLineHeight(0, QTextBlockFormat::SingleHeight);
    return spacing;
}

// The text as the document holds it: every line break one line separator, so that a text of
// many lines stays one paragraph, which Qt lays out in one go rather than line by line.
QString Stored(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar &c : text) {
        switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case QChar::ParagraphSeparator:
        case 0xFDD0: // Qt's marks for the start and the end of a frame, which it would take
        case 0xFDD1: // for paragraph breaks
            c = QChar::LineSeparator;
            break;
        default:
            break;
        }
    }
    return text;
}

// The text as the program reads it: paragraph breaks and line separators are line breaks.
QString Read(QString text)
{
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}

} // namespace

EditField::EditField(QWidget *parent) : Control<QTextEdit>(parent)
{
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Wrapping at word boundaries first makes Qt measure a word longer than a line once per
    // line it fills: a pasted run of a million digits would take minutes to lay out.
    setWordWrapMode(QTextOption::WrapAnywhere);
    setTabChangesFocus(true);
    ApplyLayout();
    QObject::connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) { KeepLineSpacing(from, added); });
    QObject::connect(this, &QTextEdit::textChanged, this, [this] { RaiseTextChange(); });
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { RestOnWholeLines(); });
    // Cut and Copy are offered while there is a selection.
    QObject::connect(this, &QTextEdit::selectionChanged, this, &RefreshEditCommands);
}

void EditField::RaiseTextChange()
{
    // Margins and spacing are no change of the text.
    if (applyingLayout_)
        return;
    if (respaced_) {
        respaced_ = false;
        RestOnWholeLines();
    }
    if (inUserEdit_)
        changedInUserEdit_ = true;
    if (TextChange)
        TextChange();
}

// Raw text keeps no-break spaces as they are; only the line breaks need mapping back.
QString EditField::Text() const { return Read(document()->toRawText()); }

// The text is replaced in place, in one edit: starting the document afresh would drop its
// margins and line spacing. Nothing is left to undo; the caret ends after the text.
void EditField::SetText(const QString &text)
{
    QTextDocument *document = this->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor all(document);
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(Stored(text));
    all.endEditBlock();
    document->setUndoRedoEnabled(undo);
}

// Only the ends are written, so that Qt lays out again no more than it must; as with SetText,
// nothing is left to undo.
void EditField::RemoveAtEnds(qsizetype head, qsizetype tail)
{
    const QString t = Text();
    const qsizetype length = text::Len(t);
    head = qBound<qsizetype>(0, head, length);
    tail = qBound<qsizetype>(0, tail, length - head);
    if (head == 0 && tail == 0)
        return;
    QTextDocument *document = this->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor ends(document);
    ends.beginEditBlock();
    ends.setPosition(int(text::Offset(t, length - tail)));
    ends.setPosition(int(t.size()), QTextCursor::KeepAnchor);
    ends.removeSelectedText();
    ends.setPosition(0);
    ends.setPosition(int(text::Offset(t, head)), QTextCursor::KeepAnchor);
    ends.removeSelectedText();
    ends.endEditBlock();
    document->setUndoRedoEnabled(undo);
}

qsizetype EditField::SelStart() const { return text::IndexOf16(Text(), textCursor().selectionStart()); }

void EditField::SetSelStart(qsizetype start)
{
    const QString t = Text();
    QTextCursor c = textCursor();
    const int position = int(text::Offset(t, qMax<qsizetype>(start, 0)));
    // The caret put where it already is, with nothing selected, changes nothing; Qt would
    // still measure the line to place it.
    if (!c.hasSelection() && c.position() == position)
        return;
    c.setPosition(position);
    setTextCursor(c);
}

qsizetype EditField::SelLength() const
{
    const QTextCursor c = textCursor();
    const QString t = Text();
    return text::IndexOf16(t, c.selectionEnd()) - text::IndexOf16(t, c.selectionStart());
}

void EditField::SetSelLength(qsizetype length)
{
    const QString t = Text();
    QTextCursor c = textCursor();
    const int from = c.selectionStart();
    const qsizetype startIndex = text::IndexOf16(t, from);
    c.setPosition(from);
    c.setPosition(int(text::Offset(t, startIndex + qMax<qsizetype>(length, 0))), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString EditField::SelText() const { return Read(textCursor().selectedText()); }

void EditField::SetSelText(const QString &text)
{
    // Inserting through the field's own cursor leaves the caret after the text
    // before TextChange runs.
    insertPlainText(Stored(Admitted(text)));
}

void EditField::SetItalic(bool italic)
{
    if (italic == italic_)
        return;
    italic_ = italic;
    QFont f = font();
    f.setItalic(italic);
    setFont(f);
}

int EditField::ScrollPosition() const
{
    const int shown = verticalScrollBar()->value();
    int line = 0;
    while (LineTop(line + 1) <= shown)
        ++line;
    return line;
}

void EditField::SetScrollPosition(int line)
{
    AskScroll([this, line] {
        const int top = line <= 0 ? 0 : LineTop(line);
        if (verticalScrollBar()->value() != top)
            verticalScrollBar()->setValue(top);
    });
}

// The first row of pixels of the line, counting the lines of the whole text from 0; past the
// last line, a row that no scroll reaches.
int EditField::LineTop(int line) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (line < layout->lineCount())
            return qMax(0, qFloor(layout->position().y() + layout->lineAt(line).y()));
        line -= layout->lineCount();
    }
    return std::numeric_limits<int>::max();
}

void EditField::ScrollToCaret()
{
    AskScroll([this] { ensureCursorVisible(); });
}

// Scrolls at once, and remembers the scroll while the field handles an edit of the user's,
// with where it left the text.
void EditField::AskScroll(const std::function<void()> &scroll)
{
    scroll();
    if (!inUserEdit_)
        return;
    scrollAskedInUserEdit_ = scroll;
    scrolledInUserEdit_ = verticalScrollBar()->value();
}

void EditField::SetTextMargins(int horizontal, int top, int bottom)
{
    marginLeftRight_ = horizontal;
    marginTop_ = top;
    marginBottom_ = bottom;
    ApplyLayout();
}

void EditField::SetLineSpacing(int pixels)
{
    lineSpacing_ = pixels;
    ApplyLayout();
}

void EditField::SetLinesShown(int lines)
{
    linesShown_ = lines;
    ApplyLayout();
}

// The spacing set, or else the font's own (0) while the lines shown fit in the room inside
// the border and margins; the room shared between them when the font's lines are taller.
int EditField::Spacing() const
{
    if (lineSpacing_ > 0 || linesShown_ <= 0)
        return lineSpacing_;
    const int room = (contentsRect().height() - marginTop_ - marginBottom_) / linesShown_;
    return fontMetrics().height() > room ? room : 0;
}

// Sets the margins and the line spacing on the whole text. A line break typed or pasted later
// gives the new line the spacing of the line it breaks.
void EditField::ApplyLayout()
{
    const QScopedValueRollback<bool> applying(applyingLayout_, true);
    appliedSpacing_ = Spacing();
    if (appliedSpacing_ > 0)
        verticalScrollBar()->setSingleStep(appliedSpacing_);
    QTextDocument *text = document();
    QTextFrameFormat frame = text->rootFrame()->frameFormat();
    frame.setLeftMargin(marginLeftRight_);
    frame.setRightMargin(marginLeftRight_);
    frame.setTopMargin(marginTop_);
    frame.setBottomMargin(marginBottom_);
    text->rootFrame()->setFrameFormat(frame);
    QTextCursor all(text);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(LineSpacing(appliedSpacing_));
}

// A text pasted or dropped into an empty field, or over all of its text, and each further
// line of a pasted or dropped text, bring Qt's plain paragraph format, without the field's
// line spacing: the lines changed take the spacing back, within the same step of Undo, and
// before Qt lays them out, so that a long text is laid out once.
void EditField::KeepLineSpacing(int from, int added)
{
    if (applyingLayout_ || appliedSpacing_ <= 0)
        return;
    QTextDocument *text = document();
    const QTextBlock first = text->findBlock(from);
    QTextBlock last = text->findBlock(from + added);
    if (!last.isValid())
        last = text->lastBlock();
    bool kept = true;
    for (QTextBlock block = first; block.isValid() && kept; block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        kept = format.lineHeightType() == QTextBlockFormat::FixedHeight && qRound(format.lineHeight()) == appliedSpacing_;
        if (block == last)
            break;
    }
    if (kept)
        return;
    {
        const QScopedValueRollback<bool> applying(applyingLayout_, true);
        QTextCursor lines(text);
        lines.joinPreviousEditBlock();
        lines.setPosition(first.position());
        lines.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        lines.mergeBlockFormat(LineSpacing(appliedSpacing_));
        lines.endEditBlock();
    }
    // Once Qt has laid the lines out, the text rests on whole lines again.
    respaced_ = true;
}

// With a fixed line spacing the text rests only where one of its lines stands where the first
// line stands at the top of the text, or at the end of the text, where the last line stands
// above the bottom margin: there the field shows whole lines, as its size and margins fit them.
// A scroll that ends between goes on to the nearest of these places; where it showed the
// caret whole, to the nearest that still does.
void EditField::RestOnWholeLines()
{
    if (lineSpacing_ <= 0)
        return;
    QScrollBar *bar = verticalScrollBar();
    const int value = bar->value();
    const QList<int> rests = RestsAround(value);
    if (rests.isEmpty() || rests.contains(value))
        return;
    const QRect area = viewport()->rect();
    const QRect caret = cursorRect();
    const auto showsCaret = [&](int rest) { return area.contains(caret.translated(0, value - rest)); };
    const bool keepCaret = showsCaret(value);
    int chosen = -1;
    for (const int rest : rests) {
        if (keepCaret && !showsCaret(rest))
            continue;
        if (chosen < 0 || qAbs(rest - value) < qAbs(chosen - value))
            chosen = rest;
    }
    if (chosen < 0)
        chosen = rests.first();
    bar->setValue(chosen);
}

// The places to rest nearest value: the last line's place at or above it, the next one below
// it, and the end of the text.
QList<int> EditField::RestsAround(int value) const
{
    const int end = verticalScrollBar()->maximum();
    bool first = true;
    qreal firstTop = 0;
    int above = 0;
    int below = -1;
    for (QTextBlock block = document()->begin(); block.isValid() && below < 0; block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const qreal top = layout->position().y() + layout->lineAt(i).y();
            if (first) {
                firstTop = top;
                first = false;
            }
            const int rest = qFloor(top) - qFloor(firstTop);
            if (rest > value) {
                below = rest;
                break;
            }
            above = rest;
        }
    }
    if (first)
        return {};
    QList<int> rests {above};
    if (below >= 0 && below < end)
        rests.append(below);
    rests.append(end);
    return rests;
}

// Qt scrolls to the caret after the TextChange handler has run, inside its own handling
// of the key, commit, paste or drop; the program's scroll is done again after it, where Qt
// has moved the text since.
bool EditField::HandleUserEdit(const std::function<bool()> &handle)
{
    if (inUserEdit_)
        return handle();
    inUserEdit_ = true;
    changedInUserEdit_ = false;
    scrollAskedInUserEdit_ = nullptr;
    const QPointer<EditField> alive(this);
    const bool result = handle();
    if (!alive)
        return result;
    inUserEdit_ = false;
    if (changedInUserEdit_ && scrollAskedInUserEdit_ && verticalScrollBar()->value() != scrolledInUserEdit_)
        scrollAskedInUserEdit_();
    return result;
}

bool EditField::event(QEvent *event)
{
    if (IsMouseEvent(event) && OutsideText(static_cast<QMouseEvent *>(event)))
        return PassToText(static_cast<QMouseEvent *>(event));
    const bool handled = HandleUserEdit([&] { return Control<QTextEdit>::event(event); });
    // Another font or size may need the lines set closer, or no longer.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::Resize) && Spacing() != appliedSpacing_)
        ApplyLayout();
    return handled;
}

// A mouse event over the text area that reaches the field itself is one the text area let
// pass up to it: sent back down, it would come up again without end.
bool EditField::OutsideText(const QMouseEvent *event) const { return !viewport()->geometry().contains(event->position().toPoint()); }

// The mouse on the border or the margins around the text acts at the nearest point of the
// text area, where Qt would otherwise ignore it once it had given the field the focus.
bool EditField::PassToText(QMouseEvent *event)
{
    QWidget *text = viewport();
    const QPointF at = text->mapFrom(this, event->position());
    const QPointF inside(qBound(0.0, at.x(), qreal(text->width() - 1)), qBound(0.0, at.y(), qreal(text->height() - 1)));
    QMouseEvent moved(event->type(), inside, event->scenePosition(), event->globalPosition(), event->button(), event->buttons(),
        event->modifiers(), event->pointingDevice());
    QApplication::sendEvent(text, &moved);
    event->setAccepted(moved.isAccepted());
    return true;
}

// Clicks, drops and the context menu's commands reach the field through its viewport.
bool EditField::viewportEvent(QEvent *event)
{
    return HandleUserEdit([&] { return Control<QTextEdit>::viewportEvent(event); });
}

void EditField::Cut()
{
    HandleUserEdit([this] {
        cut();
        return true;
    });
}

void EditField::Copy() { copy(); }

void EditField::Paste()
{
    HandleUserEdit([this] {
        paste();
        return true;
    });
}

// The text that the key types, where Qt would insert it: printing characters, and a tab
// where tabs are typed rather than moving the focus.
bool EditField::InsertsTyping(const QKeyEvent *event) const
{
    const QString typed = event->text();
    if (typed.isEmpty() || isReadOnly())
        return false;
    if (typed.at(0) == QLatin1Char('\t'))
        return !tabChangesFocus();
    return typed.at(0).isPrint();
}

void EditField::keyPressEvent(QKeyEvent *event)
{
    if (!Admit || !InsertsTyping(event)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const QString taken = Admit(event->text());
    if (taken == event->text()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!taken.isEmpty() || textCursor().hasSelection())
        insertPlainText(Stored(taken));
}

void EditField::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString taken = commit.isEmpty() ? commit : Stored(Admitted(commit));
    if (taken == commit) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent admitted(event->preeditString(), event->attributes());
    admitted.setCommitString(taken, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&admitted);
    event->setAccepted(admitted.isAccepted());
}

// A field takes text only. An empty X clipboard or selection comes as data without any format,
// on which Qt's own insertion crashes: a paste, a middle-click or a drop of anything but text
// does nothing, as a paste of no text does.
bool EditField::canInsertFromMimeData(const QMimeData *source) const { return source && source->hasText() && !source->text().isEmpty(); }

// Always as plain text, whatever else comes with it.
void EditField::insertFromMimeData(const QMimeData *source)
{
    if (!canInsertFromMimeData(source))
        return;
    const QString taken = Admitted(source->text());
    if (taken.isEmpty() && !textCursor().hasSelection())
        return;
    insertPlainText(Stored(taken));
    ensureCursorVisible();
}

bool EditField::HasFocus() const { return FocusedControl() == this; }

void EditField::SetFocus()
{
    if (FocusedControl() == this)
        return;
    TakeFocus();
    setFocus(Qt::OtherFocusReason);
    RaiseGotFocus();
}

// The previous holder loses the focus first, as the program sees it.
void EditField::TakeFocus()
{
    if (QWidget *previous = FocusedControl()) {
        NoteFocusOut(previous);
        if (auto *events = dynamic_cast<FocusEvents *>(previous))
            events->RaiseLostFocus();
    }
    NoteFocusIn(this);
}

void EditField::SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }

void EditField::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (MouseDown && MouseDown(p.x(), p.y()))
        return;
    QTextEdit::mousePressEvent(event);
}

// Qt gives the focus before it delivers the press, so the button is read from the mouse.
bool EditField::IsContextualClick() { return QGuiApplication::mouseButtons().testFlag(Qt::RightButton); }

void EditField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    ShowShortcuts(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EditField::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    if (FocusedControl() == this || !FocusComesFromUser(event))
        return;
    TakeFocus();
    RaiseGotFocus();
}

void EditField::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    if (FocusedControl() != this || !FocusComesFromUser(event))
        return;
    NoteFocusOut(this);
    RaiseLostFocus();
}

} // namespace fw
