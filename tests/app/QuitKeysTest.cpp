// Ctrl+Q quits Hanum from any of its windows, as closing the converter window does: the
// program's real event loop returns with status 0, and nothing is saved.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "app/Startup.h"
#include "framework/Application.h"
#include "support/Harness.h"
#include "support/User.h"

namespace {

QByteArray Bytes(const char (&four)[5]) { return QByteArray(four, 4); }

// Runs the program's real start-up and event loop, from nothing as a new process does. A
// welcome window is answered by `welcome`; once the converter window is on screen and active,
// `then` acts as the user. Returns the loop's exit status; a loop that nothing ends is stopped
// after a while with status 1.
int RunHanum(const std::function<void()> &then, const std::function<void(QWidget *)> &welcome = {})
{
    harness::Restart();
    Shutdown();
    harness::AnswerModals(welcome);

    QTimer launched;
    launched.setInterval(0);
    QObject::connect(&launched, &QTimer::timeout, [&] {
        QWidget *converter = user::WindowOnScreen("Fpr");
        if (!converter)
            return;
        launched.stop();
        QApplication::setActiveWindow(converter);
        EXPECT_TRUE(QTest::qWaitForWindowActive(converter));
        if (then)
            then();
    });
    launched.start();
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);

    const int status = fw::RunApplication(HanumProgram());
    harness::AnswerModals({});
    return status;
}

void PressQuit() { user::Key(Qt::Key_Q, Qt::ControlModifier); }

// Chooses the menu item that opens a window and waits until that window is active.
void OpenFromMenu(const char *itemName, const char *windowName)
{
    user::Choose(user::WindowOnScreen("Fpr"), QLatin1String(itemName));
    QWidget *window = user::WindowOnScreen(windowName);
    if (!window) {
        ADD_FAILURE() << windowName << " is not on screen";
        return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

} // namespace

// Where the user is when pressing Ctrl+Q.
struct Place {
    const char *name;
    std::function<void()> before; // what the user does before Ctrl+Q
};
void PrintTo(const Place &place, std::ostream *os) { *os << place.name; }

const Place kPlaces[] = {
    {"ConverterWindowTypingInTheArabicField",
        [] {
            user::Click("EFcr");
            user::Type(QStringLiteral("12"));
        }},
    {"AboutBox", [] { OpenFromMenu("menuapropos", "fapropos"); }},
    {"PreferencesDialogWithChoicesChanged",
        [] {
            OpenFromMenu("preferences", "FPreferences");
            user::Click("RBafficherbienvenue");
            user::Click("RBtraditionnel");
        }},
};

class QuitKeysIn : public ::testing::TestWithParam<Place>
{
};

TEST_P(QuitKeysIn, CtrlQQuitsAndSavesNothing)
{
    // No welcome window, the user's own characters: simplified, usual.
    const QByteArray saved = Bytes("\x00\x00\x01\x01");
    ASSERT_TRUE(harness::WritePreferences(saved));
    const int status = RunHanum([] {
        GetParam().before();
        PressQuit();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(harness::SavedPreferences(), saved) << "quitting saves nothing";
}

INSTANTIATE_TEST_SUITE_P(Places, QuitKeysIn, ::testing::ValuesIn(kPlaces),
    [](const ::testing::TestParamInfo<Place> &info) { return std::string(info.param.name); });

// At the first launch the welcome window shows before the converter window exists. Ctrl+Q
// there quits at once: the launch goes no further and, as any quit, saves nothing, so the
// welcome window shows again next time.
TEST(QuitKeys, CtrlQInTheWelcomeWindowEndsTheLaunchThere)
{
    harness::ForgetPreferences();
    int welcomes = 0;
    const int status = RunHanum({}, [&welcomes](QWidget *welcome) {
        ++welcomes;
        EXPECT_TRUE(QTest::qWaitForWindowActive(welcome));
        PressQuit();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(welcomes, 1);
    EXPECT_EQ(user::WindowOnScreen("Fpr"), nullptr) << "the converter window never shows";
    EXPECT_TRUE(harness::SavedPreferences().isEmpty()) << "no preferences file is written";
}
