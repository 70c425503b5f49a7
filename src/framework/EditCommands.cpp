/*
 * Ties the menu items named for Cut, Copy and Paste to the edit field holding the program's focus.
 * RunEditCommand applies the same test as EditCommandApplies before acting, and
 * RefreshEditCommands uses that test to enable each item, then hooks clipboard changes so that
 * refreshing repeats.
 */
#include "EditCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include "Application.h"
#include "EditField.h"
#include "Focus.h"

namespace fw {

namespace {

const QString kCut = QString::fromUtf16(editCut);
const QString kCopy = QString::fromUtf16(editCopy);
const QString kPaste = QString::fromUtf16(editPaste);

// Null when nothing holds the focus or the focused control is no edit field; no command applies
// then.
EditField *FocusedField() { return dynamic_cast<EditField *>(FocusedControl()); }

// Another program may fill or empty the clipboard at any time.
void WatchClipboard()
{
    static QPointer<QClipboard> watched;
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Connecting twice would refresh twice per change; the QPointer turns null if the clipboard is
    // deleted, so a new one gets connected.
    if (watched == clipboard)
        return;
    watched = clipboard;
    QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, &RefreshEditCommands);
}

} // namespace

bool IsEditCommand(const QString &itemName) { return itemName == kCut || itemName == kCopy || itemName == kPaste; }

bool EditCommandApplies(const QString &itemName)
{
    const EditField *field = FocusedField();
    if (!field)
        return false;
    const bool selection = field->textCursor().hasSelection();
    // Cut also needs a writable field; Copy needs only a selection.
    if (itemName == kCut)
        return selection && !field->isReadOnly();
    if (itemName == kCopy)
        return selection;
    if (itemName == kPaste)
        return field->canPaste();
    return false;
}

void RunEditCommand(const QString &itemName)
{
    if (!EditCommandApplies(itemName))
        return;
    EditField *field = FocusedField();
    if (itemName == kCut)
        field->Cut();
    else if (itemName == kCopy)
        field->Copy();
    else if (itemName == kPaste)
        field->Paste();
}

void RefreshEditCommands()
{
    if (!qApp)
        return;
    WatchClipboard();
    const Application *app = Application::Instance();
    if (!app || !app->MenuBar())
        return;
    for (const QString &name : {kCut, kCopy, kPaste}) {
        if (MenuItem *item = app->MenuBar()->Lookup(name))
            item->RefreshEnabled();
    }
}

} // namespace fw
