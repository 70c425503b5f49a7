#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QMimeData;
class QWidget;

// What a person does, delivered the way Qt delivers it: clicks go to the window at a point
// (whatever lies on top there gets them), keys and typed text go to the focused widget.
namespace user {

// A left click at point, in the coordinates of control, through its window.
void ClickAt(QWidget *control, QPoint point);
// A left click where a person clicks control: on the box of a check box or a radio button,
// in the middle of anything else.
void Click(QWidget *control);

// The window of that name on screen (each window bears its class's name, "Fpr",
// "fapropos"...); nothing when no such window is shown. Never builds one.
QWidget *WindowOnScreen(const char *name);
// The same, as the window's own class.
template <class T> T *WindowOnScreen(const char *name) { return dynamic_cast<T *>(WindowOnScreen(name)); }
// The close box of the window's frame, which the desktop draws.
void CloseBox(QWidget *window);

// The left button pressed at from, the mouse moved with it held down to to, and the button
// released there, in the coordinates of control, through its window: how a person sweeps
// over a text to select it.
void Drag(QWidget *control, QPoint from, QPoint to);

// The mouse pointer moved to point, in the coordinates of control, through its window.
void MoveTo(QWidget *control, QPoint point);
// The pointer come to rest over the middle of control, from just beside it, as a hand moves it.
void Hover(QWidget *control);

// The control of that name in the window on screen (the active one first).
QWidget *Control(const char *name);
// A left click where a person clicks the control of that name.
void Click(const char *controlName);

// What another program offers, dragged onto the middle of control and dropped there.
void Drop(QWidget *control, const QMimeData &data);
// Text dragged from another program and dropped onto the middle of the named control.
void Drop(const char *controlName, const QString &text);

// The help tag a person reads after resting the mouse on the middle of control; empty when
// none shows.
QString HelpTagShown(QWidget *control);

// The widget Qt gives the keys to: the focus widget of the active window.
QWidget *Focused();
// Its name; empty when no widget has the focus.
QString FocusedName();
// A key press and release to the focused widget, or to the menu open over it.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text typed into the focused widget, one character at a time, as a keyboard or an input
// method commits it (Chinese included).
void Type(const QString &text);
// The whole text committed at once into the focused widget, as an input method commits a
// phrase: one edit, however long the text.
void Commit(const QString &text);
// A click into the middle of field (through a placeholder lying over it), then text typed
// there one character at a time. Fails the test when the click leaves the focus elsewhere.
void ClickAndType(QWidget *field, const QString &text);
// A click into the middle of field, then all of its text selected with Ctrl+A and deleted.
// Fails the test when the click leaves the focus elsewhere or text is left.
void Empty(QWidget *field);
// Text that another program put on the clipboard, pasted with Ctrl+V into the focused
// widget (over its selection, if any).
void Paste(const QString &text);
// The same with whatever the other program offers.
void Paste(QMimeData *data);

// Chooses the item of that name from the menu bar of the window on screen that has one, as
// a person does: a click on its menu's title, then a click on the item in the menu that
// opens. Fails the test when the item is not there to be clicked.
void Choose(const QString &itemName);
// The same from the menu bar of that window.
void Choose(QWidget *window, const QString &itemName);
// Tries the same clicks; tells whether the menu opened and the item was clicked. Fails the
// test only when the menu bar has no such item.
bool TryToChoose(const QString &itemName);
// Whether the item shows its check mark when its menu opens.
bool Marked(const QString &itemName);
// The words of the item as its menu shows them.
QString ItemText(const QString &itemName);

} // namespace user
