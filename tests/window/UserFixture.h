#pragma once

#include <QString>
#include <gtest/gtest.h>

class Fpr;

// The converter window driven as a person drives it: clicks at points of the window, keys
// into whatever widget Qt has focused.
namespace user {

// Starts the program afresh with the simplified usual characters, no welcome window, and
// the converter window shown and active.
void Launch();

// A click in the middle of the named control, sent to the window at that point.
void Click(const char *control);
// Keys on the keyboard, to the focused widget.
void Type(const QString &keys);
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text that an input method commits, one character at a time, to the focused widget.
void Commit(const QString &text);
// Text dragged from another program and dropped onto the middle of the named field.
void Drop(const char *field, const QString &text);
// The widget Qt has focused, by name ("" for none).
QString Focused();

} // namespace user

class UserFixture : public ::testing::Test
{
protected:
    void SetUp() override { user::Launch(); }
};

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
