// What bench/run counts with callgrind for the cost of one keystroke in the Chinese field: a
// numeral typed key by key, each character committed as an input method commits it, the
// screen brought up to date after each key. A run types it a number of rounds; the difference
// between two runs divided by the keys typed between them is the cost of a key, start-up
// cancelled out. Key() is the handling of one key, counted apart from the painting after it.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace keystrokes {

// Every key of it changes the reading: a sign, units, both separators, provisional readings
// in italics and a point, up to the fourteenth digit that a reading keeps.
inline const QString numeral = QString::fromUtf16(u"负九千八百七十六亿五千四百三十二万一千二百三十四点五六");

// The number of rounds asked on the command line; ends the program when there is none.
int Rounds(int argc, char **argv);

// Settings that keep the count free of the clock: no blinking caret, whose timer would fire
// more often the slower callgrind runs.
void Steady();

// A click into the middle of field, then `rounds` times: the field emptied by `empty`, and
// the numeral typed into whatever has the focus. Prints the number of keys typed.
void Type(QWidget *field, int rounds, const std::function<void()> &empty);

// One character committed into the focused widget, and handled there.
void Key(const QString &character);

} // namespace keystrokes
