#pragma once

#include <QString>
#include <gtest/gtest.h>

class Fpr;
class QWidget;

// The converter window as the launch leaves it (simplified usual characters), shown and
// active, driven as a person drives it: clicks at points of the window, keys into
// whatever widget Qt has focused.
class UserFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    static class Fpr *window();

    // A click in the middle of the named control, sent to the window at that point.
    static void Click(const char *control);
    // Keys on the keyboard, to the focused widget.
    static void Type(const QString &keys);
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Text that an input method commits, one character at a time, to the focused widget.
    static void Commit(const QString &text);
    // Text dropped onto the middle of the named field.
    static void Drop(const char *field, const QString &text);
    // The widget Qt has focused, by name ("" for none).
    static QString Focused();
};

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
