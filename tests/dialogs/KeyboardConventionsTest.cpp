// The keys a desktop gives every window: Escape closes the about box, the preferences dialog
// and the welcome window as their close boxes do; Tab enters a group of radio buttons at its
// selected button and the arrow keys move the selection within the group.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"

using harness::SavedPreferences;
using user::Choose;
using user::FocusedName;
using user::Key;
using user::WindowOnScreen;

namespace {

using texts::TraditionalInterface;

QByteArray Bytes(const char (&four)[5]) { return QByteArray(four, 4); }

// The launch with the preferences file as it is, then the converter in front and active, as a
// person finds it. A welcome window that shows is closed with its close box.
void LaunchWithFile(const QByteArray &saved)
{
    ASSERT_TRUE(harness::WritePreferences(saved));
    harness::Launch();
    QWidget *converter = WindowOnScreen("Fpr");
    ASSERT_NE(converter, nullptr);
    QApplication::setActiveWindow(converter);
    ASSERT_TRUE(QTest::qWaitForWindowActive(converter));
}

// Chooses the menu item that opens a window, and gives back that window once it is active.
QWidget *OpenFromMenu(const char *itemName, const char *windowName)
{
    Choose(QLatin1String(itemName));
    QWidget *window = WindowOnScreen(windowName);
    if (!window) {
        ADD_FAILURE() << windowName << " is not on screen";
        return nullptr;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
}

bool Selected(QWidget *dialog, const char *radio) { return dialog->findChild<QAbstractButton *>(QLatin1String(radio))->isChecked(); }

} // namespace

TEST(EscapeKey, ClosesTheAboutBox)
{
    harness::StartConverter();
    // The box opens with neither link focused: the key goes to the window itself.
    QWidget *box = OpenFromMenu("menuapropos", "fapropos");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), box);
    Key(Qt::Key_Escape);
    EXPECT_EQ(WindowOnScreen("fapropos"), nullptr);
}

TEST(EscapeKey, ClosesThePreferencesDialogKeepingOnlyWhatItsCloseBoxKeeps)
{
    // No welcome window, characters of the user's own choice: simplified, usual.
    const QByteArray saved = Bytes("\x00\x00\x01\x01");
    LaunchWithFile(saved);
    ASSERT_NE(OpenFromMenu("preferences", "FPreferences"), nullptr);
    // A person changes every choice, then thinks better of it.
    for (const char *control : {"RBafficherbienvenue", "RBtraditionnel", "RBfinanciere", "CBdefaut"})
        user::Click(control);
    Key(Qt::Key_Escape);
    EXPECT_EQ(WindowOnScreen("FPreferences"), nullptr);
    EXPECT_EQ(SavedPreferences(), saved);

    // As after the close box, the two choices that act at once show again; the others are lost.
    QWidget *dialog = OpenFromMenu("preferences", "FPreferences");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Selected(dialog, "RBafficherbienvenue"));
    EXPECT_TRUE(Selected(dialog, "RBtraditionnel"));
    EXPECT_TRUE(Selected(dialog, "RBusuelle"));
    EXPECT_FALSE(Selected(dialog, "CBdefaut"));
    dialog->close();
}

TEST(EscapeKey, ClosesTheWelcomeWindowAndSavesAsItsCloseBoxDoesWithTheBoxUnread)
{
    // A first launch saves the defaults, the welcome window still on whether or not the
    // "don't show" box was ticked: the close box does not read it.
    const QByteArray firstLaunch = TraditionalInterface() ? Bytes("\x01\x01\x00\x01") : Bytes("\x01\x01\x01\x01");
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "box ticked" : "box clear");
        harness::ForgetPreferences();
        bool goneAfterEscape = false;
        harness::Launch([&](QWidget *welcome) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(welcome));
            if (ticked)
                user::Click("CheckBox1");
            Key(Qt::Key_Escape);
            goneAfterEscape = WindowOnScreen("Fbienvenueavec") == nullptr;
            // The launch waits for the window: the close box ends the wait if Escape did not.
            if (!goneAfterEscape)
                welcome->close();
        });
        EXPECT_TRUE(goneAfterEscape);
        EXPECT_EQ(SavedPreferences(), firstLaunch);
    }
}

TEST(TabKey, GoesDownTheDialogEnteringEachGroupAtItsSelectedButtonAndArrowsMoveTheSelection)
{
    // In each group the second radio is the one selected: the welcome window shown,
    // traditional characters, financial notation; "Default" off.
    LaunchWithFile(Bytes("\x01\x00\x00\x00"));
    QWidget *dialog = OpenFromMenu("preferences", "FPreferences");
    ASSERT_NE(dialog, nullptr);

    // The dialog opens with the focus in its first group; Tab goes down the dialog as it reads,
    // "Default" before the two boxes below it, then round again.
    EXPECT_EQ(FocusedName(), QStringLiteral("RBafficherbienvenue"));
    for (const char *next : {"CBdefaut", "RBtraditionnel", "RBfinanciere", "PBOK", "RBafficherbienvenue"}) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusedName(), QLatin1String(next));
    }

    // An arrow towards the other radio of each group selects it. A traditional-Chinese
    // interface shows traditional above simplified.
    struct Step {
        Qt::Key key;
        const char *focused;
    };
    const Step steps[] = {
        {Qt::Key_Down, "RBnepasafficherbienvenue"},
        {Qt::Key_Tab, "CBdefaut"},
        {Qt::Key_Tab, "RBtraditionnel"},
        {TraditionalInterface() ? Qt::Key_Down : Qt::Key_Up, "RBsimplifie"},
        {Qt::Key_Tab, "RBfinanciere"},
        {Qt::Key_Up, "RBusuelle"},
        // Tab now enters each group at its new selection.
        {Qt::Key_Tab, "PBOK"},
        {Qt::Key_Tab, "RBnepasafficherbienvenue"},
        {Qt::Key_Tab, "CBdefaut"},
        {Qt::Key_Tab, "RBsimplifie"},
    };
    for (const Step &step : steps) {
        Key(step.key);
        EXPECT_EQ(FocusedName(), QLatin1String(step.focused));
    }
    for (const char *radio : {"RBnepasafficherbienvenue", "RBsimplifie", "RBusuelle"})
        EXPECT_TRUE(Selected(dialog, radio)) << radio;
    for (const char *radio : {"RBafficherbienvenue", "RBtraditionnel", "RBfinanciere"})
        EXPECT_FALSE(Selected(dialog, radio)) << radio;
    dialog->close();
}
