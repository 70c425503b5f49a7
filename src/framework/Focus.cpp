/*
 * Tracks the focused control in a guarded pointer, which reads as null once that widget is
 * deleted; every change refreshes the Edit commands. ClearFocus empties the record before raising
 * LostFocus, then drops Qt's focus.
 */
#include "Focus.h"

#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include "EditCommands.h"
#include "FocusEvents.h"

namespace fw {

namespace {
QPointer<QWidget> focused;
}

QWidget *FocusedControl() { return focused.data(); }

// What the Edit menu offers follows the focus.
void NoteFocusIn(QWidget *control)
{
    focused = control;
    RefreshEditCommands();
}

void NoteFocusOut(QWidget *control)
{
    // A late focus-out from an earlier holder leaves the newer holder's record alone.
    if (focused == control)
        focused = nullptr;
    RefreshEditCommands();
}

void ClearFocus()
{
    QWidget *was = focused.data();
    if (!was)
        return;
    focused = nullptr;
    RefreshEditCommands();
    if (auto *events = dynamic_cast<FocusEvents *>(was))
        events->RaiseLostFocus();
    was->clearFocus();
}

bool FocusComesFromUser(const QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

} // namespace fw
