#include "Focus.h"

#include <QPointer>
#include <QWidget>

#include "FocusEvents.h"

namespace fw {

namespace {
QPointer<QWidget> focused;
}

QWidget *FocusedControl() { return focused.data(); }

void NoteFocusIn(QWidget *control) { focused = control; }

void NoteFocusOut(QWidget *control)
{
    if (focused == control)
        focused = nullptr;
}

void ClearFocus()
{
    QWidget *was = focused.data();
    if (!was)
        return;
    focused = nullptr;
    if (auto *events = dynamic_cast<FocusEvents *>(was))
        events->RaiseLostFocus();
    was->clearFocus();
}

} // namespace fw
