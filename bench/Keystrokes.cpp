/*
 * Drives the keystroke count in four steps: Rounds reads a positive count from the command line,
 * Steady stops the caret timer, and Type clicks into the field, then for each round empties it and
 * commits the numeral one character at a time through Key. Events are processed after every key,
 * so each key's painting is counted too. Type expects the QApplication to exist and the window to
 * be shown.
 */
#include "Keystrokes.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace keystrokes {

int Rounds(int argc, char **argv)
{
    // atoi gives 0 for a missing or non-numeric argument, so "abc", "0" and "-3" all end the
    // program with status 2.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 0;
    if (rounds <= 0) {
        qCritical("usage: %s ROUNDS", argv[0]);
        std::exit(2);
    }
    return rounds;
}

void Steady() { QApplication::setCursorFlashTime(0); }

void Type(QWidget *field, int rounds, const std::function<void()> &empty)
{
    QWidget *window = field->window();
    QApplication::setActiveWindow(window);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, field->mapTo(window, field->rect().center()));
    QCoreApplication::processEvents();
    long keys = 0;
    for (int round = 0; round < rounds; ++round) {
        empty();
        QCoreApplication::processEvents();
        for (const QChar character : numeral) {
            Key(QString(character));
            QCoreApplication::processEvents();
            ++keys;
        }
    }
    std::printf("keys: %ld\n", keys);
}

// Never inlined: callgrind counts it by name.
Q_NEVER_INLINE void Key(const QString &character)
{
    QInputMethodEvent commit;
    commit.setCommitString(character);
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
}

} // namespace keystrokes
