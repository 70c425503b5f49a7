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
#include "support/User.h"
#include "texts/langues.h"

using dialogs_test::UrlCatcher;
using harness::SavedPreferences;
using harness::StartConverter;
using user::Choose;

namespace {

// The messages of the two help commands in the interface language of the test.
QStringList HelpMessagesOfTheInterface()
{
    const QString language = harness::TestLanguage();
    if (language == QLatin1String("fr"))
        return {QString::fromUtf16(u"«\u00A0Règles d'écriture\u00A0» est introuvable."),
            QString::fromUtf16(u"«\u00A0Aide de Hanum\u00A0» est introuvable.")};
    if (language == QLatin1String("en"))
        return {QString::fromUtf16(u"“How Chinese numerals are written” not found."), QString::fromUtf16(u"“Hanum help” not found.")};
    ADD_FAILURE() << "no messages for " << language.toStdString();
    return {};
}

class ChangedResources : public ::testing::Test
{
protected:
    void TearDown() override { harness::RestoreShare(QStringLiteral(HANUM_BUILT_SHARE)); }

    // Script 168 notes each run, with its arguments, in a file of its own.
    void WriteMarkingScript()
    {
        ASSERT_TRUE(marks_.isValid());
        const QString script = harness::Share() + QStringLiteral("/scripts/168");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\nprintf '%s:%s\\n' \"$#\" \"$*\" >> '" + MarkPath().toLocal8Bit() + "'\n");
        file.close();
        ASSERT_TRUE(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser));
    }

    QString MarkPath() const { return marks_.filePath(QStringLiteral("mark")); }

    // The script runs detached: wait for its line.
    QString WaitForMark() const
    {
        QString mark;
        const bool written = QTest::qWaitFor(
            [&] {
                QFile file(MarkPath());
                mark = file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
                return mark.endsWith(QLatin1Char('\n'));
            },
            20000);
        return written ? mark : QString();
    }

private:
    QTemporaryDir marks_;
};

} // namespace

TEST_F(ChangedResources, WithoutTheTextesFolderBothHelpCommandsSayTheirPageIsMissing)
{
    ASSERT_TRUE(QDir(harness::Share() + QStringLiteral("/Textes")).removeRecursively());
    StartConverter();
    UrlCatcher catcher;
    QStringList messages;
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
    EXPECT_EQ(messages, HelpMessagesOfTheInterface());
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
        EXPECT_EQ(WaitForMark(), QStringLiteral("0:\n"));
        EXPECT_EQ(user::WindowOnScreen("Fbienvenueavec"), welcome) << "the window stays open over the settings";
        EXPECT_FALSE(welcome->PushButton1()->Default());
        EXPECT_TRUE(welcome->PushButton2()->Default());
        EXPECT_TRUE(SavedPreferences().isEmpty());

        user::Key(Qt::Key_Return);
        closedByOk = user::WindowOnScreen("Fbienvenueavec") == nullptr;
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
    EXPECT_EQ(WaitForMark(), QStringLiteral("3:168 zh_TW 2.5\n"));
}
