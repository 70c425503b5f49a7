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
        box->buttons().value(0)->click();
    });

    Choose(QStringLiteral("aideregles"));
    Choose(QStringLiteral("aideaideaHanum"));

    EXPECT_TRUE(catcher.opened.isEmpty());
    EXPECT_EQ(messages, QStringList({langues::lxlefichierregleestintrouvable(), langues::lxlefichieraideestintrouvable()}));
}

TEST_F(ChangedResources, ReturnPressesTheSettingsButtonUntilItHasBeenUsedThenOk)
{
    WriteMarkingScript();
    StartConverter();
    harness::SetPreferences({true, false, false, true});
    class Fbienvenueavec *welcome = Fbienvenueavec();
    welcome->Show();

    QTest::keyClick(welcome, Qt::Key_Return);
    EXPECT_EQ(WaitForMark(), QStringLiteral("0:\n"));
    EXPECT_FALSE(welcome->IsClosed()) << "the window stays open over the settings";
    EXPECT_FALSE(welcome->PushButton1()->Default());
    EXPECT_TRUE(welcome->PushButton2()->Default());
    EXPECT_TRUE(SavedPreferences().isEmpty());

    QTest::keyClick(welcome, Qt::Key_Return);
    EXPECT_TRUE(welcome->IsClosed());
    EXPECT_EQ(SavedPreferences(), harness::PreferenceBytes(true, false, false, true));
}

TEST_F(ChangedResources, TheSettingsScriptGetsItsParametersInOrder)
{
    WriteMarkingScript();
    StartConverter();
    Ouvririnternational({QVariant(168), QVariant(QStringLiteral("zh_TW")), QVariant(2.5)});
    EXPECT_EQ(WaitForMark(), QStringLiteral("3:168 zh_TW 2.5\n"));
}
