#pragma once

class QFocusEvent;
class QWidget;

namespace fw {

// The control that holds the keyboard focus as the program sees it. Qt only reports
// focus for the active window; the program needs it for hidden and inactive windows too.
QWidget *FocusedControl();
void NoteFocusIn(QWidget *control);
void NoteFocusOut(QWidget *control);

// Takes the focus away from every control.
void ClearFocus();

// Focus that comes and goes with the window's activation, a menu, or the menu bar while the
// keys move through it, is not the user's doing: the control keeps the focus as the program
// sees it, and has it back when the menus close.
bool FocusComesFromUser(const QFocusEvent *event);

} // namespace fw
