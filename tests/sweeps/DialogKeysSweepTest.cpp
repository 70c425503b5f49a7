// The keys of every dialog and alert, pressed as a person presses them: Return and the keypad's
// Enter press the window's default button, and do nothing where it has none; Escape closes the
// window as its close box does.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Scripts.h"
#include "support/Texts.h"
#include "support/User.h"

namespace {

// A key as the keyboard sends it.
struct Press {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Press kReturn {"Return", Qt::Key_Return, Qt::NoModifier};
const Press kEnter {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier};
const Press kEscape {"Escape", Qt::Key_Escape, Qt::NoModifier};

void Send(const Press &press) { user::Key(press.key, press.modifiers); }

QByteArray Bytes(const char (&four)[5]) { return QByteArray(four, 4); }

// The window chosen from the Help menu, active.
QWidget *Open(const char *item, const char *name)
{
    user::Choose(QLatin1String(item));
    QWidget *window = user::WindowOnScreen(name);
    if (!window) {
        ADD_FAILURE() << item << " opened no " << name;
        return nullptr;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
}

TEST(DialogKeysSweep, TheAboutBoxAndThePreferencesDialogHaveNoDefaultButtonAndCloseWithEscape)
{
    struct Row {
        const char *item;
        const char *window;
        Press press;
        bool closes;
    };
    const Row rows[] = {
        {"menuapropos", "fapropos", kReturn, false},
        {"menuapropos", "fapropos", kEnter, false},
        {"menuapropos", "fapropos", kEscape, true},
        {"preferences", "FPreferences", kReturn, false},
        {"preferences", "FPreferences", kEnter, false},
        {"preferences", "FPreferences", kEscape, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.window) + ", " + row.press.name);
        // Characters of the user's own choice, no welcome window: what the file holds
        // afterwards was saved by the dialog, if anything.
        harness::StartConverter({false, false, false, false});
        ASSERT_TRUE(harness::WritePreferences(Bytes("\x00\x00\x00\x00")));
        QWidget *window = Open(row.item, row.window);
        ASSERT_NE(window, nullptr);

        Send(row.press);

        EXPECT_EQ(user::WindowOnScreen(row.window) == nullptr, row.closes);
        EXPECT_EQ(harness::SavedPreferences(), Bytes("\x00\x00\x00\x00")) << "nothing saved";
        if (user::WindowOnScreen(row.window))
            user::CloseBox(window);
        harness::ForgetPreferences();
    }
}

// The welcome window's default button is the settings button until it has been pressed, OK
// from then on. OK with the box ticked switches the window off for the next launches; the
// close box, and so Escape, saves the file with the box unread.
TEST(DialogKeysSweep, TheWelcomeWindowsKeysPressItsDefaultButtonOrCloseIt)
{
    struct Row {
        const char *name;
        const Press *settings; // the key that presses the settings button; none: a click on it
        Press then;
        QByteArray saved;
    };
    // A first launch saves the defaults: welcome, default, simplified or not, usual.
    const QByteArray welcomeOn = texts::TraditionalInterface() ? Bytes("\x01\x01\x00\x01") : Bytes("\x01\x01\x01\x01");
    const QByteArray welcomeOff = texts::TraditionalInterface() ? Bytes("\x00\x01\x00\x01") : Bytes("\x00\x01\x01\x01");
    const Row rows[] = {
        {"Return, then Return", &kReturn, kReturn, welcomeOff},
        {"the keypad's Enter, then the keypad's Enter", &kEnter, kEnter, welcomeOff},
        {"a click on the settings button, then the keypad's Enter", nullptr, kEnter, welcomeOff},
        {"a click on the settings button, then Escape", nullptr, kEscape, welcomeOn},
    };
    // The settings cannot open on this desktop: an alert says so, and is answered.
    const scripts::BareDesktop bare;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        harness::ForgetPreferences();
        int alerts = 0;
        bool stayed = false;
        bool closed = false;
        harness::Launch([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                ++alerts;
                box->close();
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            // The page prints the box's words; a click there ticks it.
            user::Click(modal->findChild<QWidget *>(QStringLiteral("CheckBox1")));
            if (row.settings)
                Send(*row.settings);
            else
                user::Click(modal->findChild<QWidget *>(QStringLiteral("PushButton1")));
            // The alert comes once the settings script has ended; the desktop then gives the
            // window back the keys.
            EXPECT_TRUE(scripts::WaitForProgramsToEnd());
            stayed = user::WindowOnScreen("Fbienvenueavec") == modal;
            QApplication::setActiveWindow(modal);
            Send(row.then);
            closed = user::WindowOnScreen("Fbienvenueavec") == nullptr;
            if (!closed)
                modal->close();
        });
        EXPECT_EQ(alerts, 1) << "the settings button was pressed once";
        EXPECT_TRUE(stayed) << "the settings button leaves the window open";
        EXPECT_TRUE(closed);
        EXPECT_EQ(harness::SavedPreferences(), row.saved);
        harness::ForgetPreferences();
    }
}

TEST(DialogKeysSweep, EachKeyAnswersAnAlertAndGivesTheKeysBackToItsWindow)
{
    for (const Press &press : {kReturn, kEnter, kEscape}) {
        SCOPED_TRACE(press.name);
        harness::StartConverter();
        bool answered = false;
        harness::AnswerModals([&](QWidget *modal) {
            ASSERT_NE(qobject_cast<QMessageBox *>(modal), nullptr);
            // The desktop puts the alert in front, and its keys go there.
            QApplication::setActiveWindow(modal);
            ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
            Send(press);
            answered = !modal->isVisible();
            if (!answered)
                modal->close();
        });
        // Thirteen integer digits are beyond the range.
        user::ClickAndType(user::Control("EFcr"), QStringLiteral("1234567890123"));
        EXPECT_TRUE(answered);
        EXPECT_EQ(harness::LastMessage(), texts::Q(texts::OfThisRun().outOfRange));
        EXPECT_EQ(user::FocusedName(), QStringLiteral("EFcr"));
        harness::AnswerModals({});
    }
}

} // namespace
