#include "UserFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include "support/Harness.h"
#include "window/Fpr.h"

void UserFixture::SetUp()
{
    harness::LaunchWith(true, true);
    window()->Show();
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
}

class Fpr *UserFixture::window() { return ::Fpr(); }

void UserFixture::Click(const char *control)
{
    QWidget *target = window()->Find<QWidget>(QLatin1String(control));
    const QPoint at = target->mapTo(window(), target->rect().center());
    QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, at);
}

void UserFixture::Type(const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

void UserFixture::Press(int key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers); }

void UserFixture::Commit(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        harness::Type(QApplication::focusWidget(), QString::fromUcs4(&c, 1));
}

void UserFixture::Drop(const char *field, const QString &text)
{
    auto *target = window()->Find<fw::EditField>(QLatin1String(field))->viewport();
    const QPointF at = target->rect().center();
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

QString UserFixture::Focused()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}
