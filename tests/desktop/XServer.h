#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

// What a person does on a real X display, sent through the X server itself (XTest, with
// xdotool) rather than through Qt's own test events; and what other programs put on the
// clipboard (xclip). The test's event loop keeps running while the tools run, so that the
// program answers the X server meanwhile.
namespace xserver {

// Keys pressed and released, as xdotool names them ("ctrl+v", "shift+Insert"), to the window
// that has the keys.
void Key(const QString &keys);
// Text typed key by key on the keyboard.
void Type(const QString &text);
// A click with that button (1 left, 2 middle, 3 right) in the middle of control.
void Click(QWidget *control, int button = 1);

// The selection ("clipboard" or "primary") owned by another program, which offers these bytes
// in that format.
void Offer(const char *selection, const char *format, const QByteArray &bytes);

} // namespace xserver
