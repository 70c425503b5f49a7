/*
 * Drives the converter window through Qt's test events, as a person would. Launch starts the
 * program and waits until the window is active; UserFixture runs it before each test, and every
 * other helper relies on it. Clicks go to the window's handle at a point mapped into the window.
 * Keys and committed text go to whichever widget Qt has focused. Drops send the drag events
 * straight to a field's viewport.
 */
#include "UserFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include "support/Harness.h"
#include "window/Fpr.h"

namespace user {

void Launch()
{
    harness::LaunchWith(true, true);
    Fpr()->Show();
    // Keys go to QApplication::focusWidget(), which is null until the window is active, so the
    // test stops here if activation never comes.
    QApplication::setActiveWindow(Fpr());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Fpr()));
}

void Click(const char *control)
{
    QWidget *target = Fpr()->Find<QWidget>(QLatin1String(control));
    // mouseClick on the window handle takes window coordinates, so the control's centre is mapped
    // from the control into the window.
    const QPoint at = target->mapTo(Fpr(), target->rect().center());
    QTest::mouseClick(Fpr()->windowHandle(), Qt::LeftButton, {}, at);
}

void Type(const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

void Press(int key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers); }

void Commit(const QString &text)
{
    // Each code point is sent on its own, so a character outside the Basic Multilingual Plane is
    // never split into surrogate halves.
    for (const char32_t c : text.toUcs4())
        harness::Type(QApplication::focusWidget(), QString::fromUcs4(&c, 1));
}

void Drop(const char *field, const QString &text)
{
    QWidget *target = Fpr()->Find<fw::EditField>(QLatin1String(field))->viewport();
    const QPoint at = target->rect().center();
    QMimeData data;
    data.setText(text);
    // A Qt widget takes a drop only after the enter and move events, so all three go in that order
    // to the viewport, where the field gets its drag events.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

QString Focused()
{
    const QWidget *focused = QApplication::focusWidget();
    // An empty string when no widget has the focus.
    return focused ? focused->objectName() : QString();
}

} // namespace user
