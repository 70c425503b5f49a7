// After an alert, the window it was raised from has the keys again. Only a window manager
// shows this: offscreen, Qt hands the keys back itself; here openbox decides which window has
// them once the alert has gone, as a person's desktop does.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include "framework/Dialogs.h"
#include "support/Harness.h"
#include "support/Scripts.h"
#include "support/User.h"

namespace {

// Whether the window manager has given the window the keys, once it has settled.
bool BecomesActive(const QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

QString ActiveName()
{
    const QWidget *active = QApplication::activeWindow();
    return active ? active->objectName() : QStringLiteral("none");
}

} // namespace

TEST(AlertFocus, AfterTheAlertOfALinkTheAboutBoxHasTheKeysAndEscapeClosesIt)
{
    // Nothing can open the link.
    const scripts::BareDesktop bare;
    harness::StartConverter();
    user::Choose(user::WindowOnScreen("Fpr"), QStringLiteral("menuapropos"));
    QWidget *about = user::WindowOnScreen("fapropos");
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(BecomesActive(about));
    // The user reads the alert, which the window manager gives the keys, and presses its
    // button. Nothing else hands the keys back, as the harness does offscreen.
    int answered = 0;
    fw::SetModalObserver([&answered](QWidget *alert) {
        auto *box = qobject_cast<QMessageBox *>(alert);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(BecomesActive(box));
        user::Click(box->buttons().value(0));
        ++answered;
    });

    user::Click(about->findChild<QWidget *>(QStringLiteral("StaticText5")));
    ASSERT_TRUE(QTest::qWaitFor([&answered] { return answered == 1; }));

    EXPECT_TRUE(BecomesActive(about)) << "the active window is " << ActiveName().toStdString();
    user::Key(Qt::Key_Escape);
    EXPECT_EQ(user::WindowOnScreen("fapropos"), nullptr);
    fw::SetModalObserver({});
}
