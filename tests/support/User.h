#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// What a person does, delivered the way Qt delivers it: clicks go to the window at a point
// (whatever lies on top there gets them), keys and typed text go to the focused widget.
namespace user {

// A left click at point, in the coordinates of control, through its window.
void ClickAt(QWidget *control, QPoint point);
// A left click in the middle of control, where a person clicks it.
void Click(QWidget *control);

// The window of that name on screen (each window bears its class's name, "Fpr",
// "fapropos"...); nothing when no such window is shown. Never builds one.
QWidget *WindowOnScreen(const char *name);
// The same, as the window's own class.
template <class T> T *WindowOnScreen(const char *name) { return dynamic_cast<T *>(WindowOnScreen(name)); }

// The control of that name in the window on screen (the active one first).
QWidget *Control(const char *name);
// A left click in the middle of the control of that name.
void Click(const char *controlName);
// Text dragged from another program and dropped onto the middle of the named control.
void Drop(const char *controlName, const QString &text);

// The help tag a person reads after resting the mouse on the middle of control; empty when
// none shows.
QString HelpTagShown(QWidget *control);

// The widget Qt gives the keys to: the focus widget of the active window.
QWidget *Focused();
// Its name; empty when no widget has the focus.
QString FocusedName();
// A key press and release to the focused widget.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text typed into the focused widget, one character at a time, as a keyboard or an input
// method commits it (Chinese included).
void Type(const QString &text);

// Chooses the item of that name from the window's menu bar as a person does: a click on its
// menu's title, then a click on the item in the menu that opens.
void Choose(QWidget *window, const QString &itemName);

} // namespace user
