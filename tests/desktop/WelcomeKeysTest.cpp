// Return in the welcome window on a GNOME desktop, where Qt follows GNOME's convention that a
// focused button takes Return as Space: the settings button, which the user has just used,
// must not keep it.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "support/Harness.h"
#include "support/Scripts.h"
#include "support/User.h"

namespace {

// Whether the window manager has given the window the keys, once it has settled.
bool BecomesActive(const QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

enum class Use { Click, Return, Space };
enum class Settings { Open, Fail, Missing };

struct Row {
    const char *name;
    Use use;
    Settings settings;
};

} // namespace

// Once the settings button has been used, by a click, Return or Space, and whether the settings
// opened or not, Return presses OK: the window closes and the preferences are saved, and the
// settings do not open again.
TEST(WelcomeKeys, OnceTheSettingsButtonHasBeenUsedReturnPressesOkWhetherTheSettingsOpenedOrNot)
{
    const Row rows[] = {
        {"a click, settings that open", Use::Click, Settings::Open},
        {"a click, settings that fail", Use::Click, Settings::Fail},
        {"a click, no settings", Use::Click, Settings::Missing},
        {"Return, settings that open", Use::Return, Settings::Open},
        {"Return, settings that fail", Use::Return, Settings::Fail},
        {"Return, no settings", Use::Return, Settings::Missing},
        {"Space, settings that open", Use::Space, Settings::Open},
        {"Space, settings that fail", Use::Space, Settings::Fail},
        {"Space, no settings", Use::Space, Settings::Missing},
    };
    const scripts::BareDesktop bare;
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // GNOME's settings: they stay open until the test lets them end, or they end at once
        // with a failure.
        const QTemporaryDir gate;
        const QString release = gate.filePath(QStringLiteral("release"));
        scripts::Tools tools;
        if (row.settings == Settings::Open)
            tools.Add({"gnome-control-center", "--version", "gnome-control-center 43.6",
                "while [ ! -e '" + QFile::encodeName(release) + "' ]; do /bin/sleep 0.05; done"});
        else if (row.settings == Settings::Fail)
            tools.Add({"gnome-control-center", "--version", "gnome-control-center 43.6", {}, 1});
        scripts::BareDesktop::UsePath(tools.Folder());
        harness::ForgetPreferences();
        int alerts = 0;
        bool closedByReturn = false;
        QByteArray savedByReturn;
        harness::Launch([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                ++alerts;
                user::Click(box->buttons().value(0));
                return;
            }
            ASSERT_TRUE(BecomesActive(modal));
            ASSERT_EQ(user::FocusedName(), QStringLiteral("PushButton1"));
            if (row.use == Use::Click)
                user::Click(modal->findChild<QWidget *>(QStringLiteral("PushButton1")));
            else
                user::Key(row.use == Use::Return ? Qt::Key_Return : Qt::Key_Space);
            // The user reads the alert, if any, and answers it; the desktop then gives the
            // window back the keys.
            if (row.settings == Settings::Open)
                EXPECT_FALSE(tools.WaitForMark().isEmpty());
            else
                EXPECT_TRUE(QTest::qWaitFor([&alerts] { return alerts == 1; }));
            ASSERT_TRUE(BecomesActive(modal));
            EXPECT_TRUE(harness::SavedPreferences().isEmpty());

            user::Key(Qt::Key_Return);
            closedByReturn = user::WindowOnScreen("Fbienvenueavec") == nullptr;
            savedByReturn = harness::SavedPreferences();
            if (!closedByReturn)
                modal->close();
        });
        QFile(release).open(QIODevice::WriteOnly);
        EXPECT_TRUE(scripts::WaitForProgramsToEnd());

        EXPECT_TRUE(closedByReturn);
        // A first launch in English: show the welcome window, default characters, simplified,
        // usual.
        EXPECT_EQ(savedByReturn, QByteArray("\x01\x01\x01\x01", 4));
        EXPECT_EQ(alerts, row.settings == Settings::Open ? 0 : 1);
        EXPECT_EQ(tools.Lines(), row.settings == Settings::Missing ? QString() : QStringLiteral("gnome-control-center keyboard\n"))
            << "the settings opened again";
    }
}
