/*
 * Runs the converter with its shared resources changed: the Textes folder removed, or script 168
 * replaced by one that notes its runs or waits for a file. The fixture writes that script through
 * a mark, reads back the lines its runs leave, and restores the built share after each test. The
 * tests answer modal windows through a callback and check what the Help menu, the welcome window's
 * buttons and keys, and the saved preferences do.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "UrlCatcher.h"
#include "app/App.h"
#include "dialogs/Fbienvenueavec.h"
#include "support/Harness.h"
#include "support/Scripts.h"
#include "support/Texts.h"
#include "support/User.h"

using dialogs_test::UrlCatcher;
using harness::SavedPreferences;
using harness::StartConverter;
using user::Choose;

namespace {

class ChangedResources : public ::testing::Test
{
protected:
    // Runs after every test, so a removed folder or a rewritten script never reaches the next
    // test.
    void TearDown() override { harness::RestoreShare(QStringLiteral(HANUM_BUILT_SHARE)); }

    // Script 168 notes each run, with its arguments.
    void WriteMarkingScript() { mark_.WriteScript(harness::Share() + QStringLiteral("/scripts/168"), "'%s:%s\\n' \"$#\" \"$*\""); }

    // The script runs while the windows go on answering: its line comes once it has run.
    QString Mark() const { return mark_.WaitForLine(); }
    // Every line, once each script that was started has ended.
    QString MarkOnceEnded() const
    {
        // Waits for every started script to end before reading, so a late second run would still
        // show in the lines.
        EXPECT_TRUE(scripts::WaitForProgramsToEnd());
        return mark_.Lines();
    }

    scripts::Mark mark_;
};

} // namespace

TEST_F(ChangedResources, WithoutTheTextesFolderBothHelpCommandsSayTheirPageIsMissing)
{
    ASSERT_TRUE(QDir(harness::Share() + QStringLiteral("/Textes")).removeRecursively());
    StartConverter();
    UrlCatcher catcher;
    QStringList messages;
    // Each modal box must hold exactly one button, which is clicked to close it. Its text is kept
    // so the order of the two messages can be checked.
    harness::AnswerModals([&messages](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        messages.append(box->text());
        ASSERT_EQ(box->buttons().size(), 1);
        user::Click(box->buttons().constFirst());
    });

    QWidget *converter = user::WindowOnScreen("Fpr");
    ASSERT_NE(converter, nullptr);
    user::Choose(converter, QStringLiteral("aideregles"));
    user::Choose(converter, QStringLiteral("aideaideaHanum"));

    EXPECT_TRUE(catcher.opened.isEmpty());
    const texts::HelpPages &help = texts::OfThisRun().help;
    EXPECT_EQ(messages, QStringList({texts::Q(help.rulesMissing), texts::Q(help.helpMissing)}));
}

TEST_F(ChangedResources, ReturnPressesTheSettingsButtonUntilItHasBeenUsedThenOk)
{
    WriteMarkingScript();
    // No preferences file: the welcome window shows at launch.
    harness::ForgetPreferences();
    bool shown = false;
    bool closedByOk = false;
    harness::Launch([&](QWidget *) {
        auto *welcome = user::WindowOnScreen<class Fbienvenueavec>("Fbienvenueavec");
        ASSERT_NE(welcome, nullptr);
        shown = true;
        QApplication::setActiveWindow(welcome);
        ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));

        user::Key(Qt::Key_Return);
        // The marking script writes the number of arguments, a colon, then the arguments. "0:"
        // means one run with none.
        EXPECT_EQ(Mark(), QStringLiteral("0:\n"));
        EXPECT_EQ(user::WindowOnScreen("Fbienvenueavec"), welcome) << "the window stays open over the settings";
        // After the first run, Return no longer presses the settings button but OK. The second
        // Return must close the window without running the script again, so the lines still hold
        // one run.
        EXPECT_FALSE(welcome->PushButton1()->Default());
        EXPECT_TRUE(welcome->PushButton2()->Default());
        EXPECT_TRUE(SavedPreferences().isEmpty());

        user::Key(Qt::Key_Return);
        closedByOk = user::WindowOnScreen("Fbienvenueavec") == nullptr;
        EXPECT_EQ(MarkOnceEnded(), QStringLiteral("0:\n")) << "the settings opened again";
        // Ends the launch should Return have missed OK.
        if (!closedByOk)
            welcome->close();
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closedByOk);
    // The defaults of a missing file in a Western interface, saved by OK.
    EXPECT_EQ(SavedPreferences(), harness::PreferenceBytes(true, true, true, true));
}

TEST_F(ChangedResources, TheSettingsScriptGetsItsParametersInOrder)
{
    WriteMarkingScript();
    StartConverter();
    Ouvririnternational({QVariant(168), QVariant(QStringLiteral("zh_TW")), QVariant(2.5)});
    // The three parameters come through in the order given, with 2.5 written as text: "3:" then
    // "168 zh_TW 2.5".
    EXPECT_EQ(Mark(), QStringLiteral("3:168 zh_TW 2.5\n"));
}

// The settings tool may take its time to start: the welcome window answers meanwhile, and a
// failure is told once the script has ended.
TEST_F(ChangedResources, TheWelcomeWindowAnswersWhileTheSettingsScriptRunsAndItsFailureIsToldWhenItEnds)
{
    const QTemporaryDir gate;
    const QString release = gate.filePath(QStringLiteral("release"));
    // The script polls every 0.05 seconds until the release file exists, so the test decides when
    // it ends. Only then does it write "ended".
    mark_.WriteScript(harness::Share() + QStringLiteral("/scripts/168"), "'ended\\n'",
        "while [ ! -e '" + QFile::encodeName(release) + "' ]; do sleep 0.05; done", 1);
    harness::ForgetPreferences();
    QStringList alerts;
    QStringList alertsBeforeTheEnd;
    bool ticked = false;
    // The callback receives both the welcome window and any message box. Boxes are recorded and
    // dismissed by their first button.
    harness::Launch([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            alerts.append(box->text());
            user::Click(box->buttons().value(0));
            return;
        }
        auto *welcome = user::WindowOnScreen<class Fbienvenueavec>("Fbienvenueavec");
        ASSERT_EQ(modal, welcome);
        user::Click(welcome->PushButton1());
        // Read right after the click and before the release, so any alert here would mean the
        // failure was told early.
        alertsBeforeTheEnd = alerts;
        user::Click(welcome->CheckBox1());
        // Ticking the box while the script still waits shows that the window keeps answering.
        ticked = welcome->CheckBox1()->Value();

        // Creating the file releases the script. Mark then waits for its line.
        QFile(release).open(QIODevice::WriteOnly);
        EXPECT_EQ(Mark(), QStringLiteral("ended\n"));
        EXPECT_TRUE(scripts::WaitForProgramsToEnd());
        welcome->close();
    });
    EXPECT_TRUE(alertsBeforeTheEnd.isEmpty()) << "told before the script ended";
    EXPECT_TRUE(ticked) << "the window did not answer while the script ran";
    EXPECT_EQ(alerts, QStringList {texts::Q(texts::OfThisRun().notOpened.settings)});
}
