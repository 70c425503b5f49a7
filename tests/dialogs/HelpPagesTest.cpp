// The two page items of the Help menu, chosen with the mouse: the page each hands to the
// desktop in each interface language, and what each says when its page is missing.

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "UrlCatcher.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"
#include "support/UserFixture.h"

using dialogs_test::UrlCatcher;

namespace {

struct Message {
    QString text;
    QStringList buttons;
};

// Answers each message box with its first button, noting what it said.
void Record(QList<Message> &messages)
{
    harness::AnswerModals([&messages](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        Message message {box->text(), {}};
        for (const QAbstractButton *button : box->buttons())
            message.buttons << button->text();
        messages << message;
        box->buttons().value(0)->click();
    });
}

// The page handed to the desktop: a file of the resources' Textes folder, by its exact name.
void ExpectOpened(const UrlCatcher &catcher, const char16_t *page)
{
    ASSERT_EQ(catcher.opened.size(), 1);
    const QUrl url = catcher.opened.first();
    ASSERT_TRUE(url.isLocalFile()) << url.toString().toStdString();
    const QFileInfo file(url.toLocalFile());
    EXPECT_EQ(file.fileName(), texts::Q(page));
    EXPECT_EQ(file.dir().dirName(), QStringLiteral("Textes"));
    EXPECT_TRUE(file.isFile());
}

class HelpPages : public UserFixture
{
protected:
    void TearDown() override
    {
        harness::AnswerModals({});
        harness::RestoreShare(QStringLiteral(HANUM_BUILT_SHARE));
    }
};

} // namespace

TEST_F(HelpPages, TheHelpItemOpensThePageOfTheInterfaceLanguage)
{
    const texts::HelpPages &help = texts::OfThisRun().help;
    UrlCatcher catcher;
    QList<Message> messages;
    Record(messages);

    EXPECT_EQ(user::ItemText(QStringLiteral("aideaideaHanum")), texts::Q(help.helpItem));
    user::Choose(QStringLiteral("aideaideaHanum"));

    ExpectOpened(catcher, help.helpPage);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HelpPages, TheRulesItemOpensTheFrenchPageOrTheEnglishOneAndIsNotOfferedInChinese)
{
    const texts::HelpPages &help = texts::OfThisRun().help;
    UrlCatcher catcher;
    QList<Message> messages;
    Record(messages);

    if (!help.rulesItem) {
        EXPECT_FALSE(user::TryToChoose(QStringLiteral("aideregles"))) << "the rules item is shown";
        EXPECT_TRUE(catcher.opened.isEmpty());
        EXPECT_TRUE(messages.isEmpty());
        return;
    }
    EXPECT_EQ(user::ItemText(QStringLiteral("aideregles")), texts::Q(help.rulesItem));
    user::Choose(QStringLiteral("aideregles"));

    ExpectOpened(catcher, help.rulesPage);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HelpPages, WithoutThePagesEachItemSaysItsPageIsMissing)
{
    ASSERT_TRUE(QDir(harness::Share() + QStringLiteral("/Textes")).removeRecursively());
    const texts::HelpPages &help = texts::OfThisRun().help;
    UrlCatcher catcher;
    QList<Message> messages;
    Record(messages);

    user::Choose(QStringLiteral("aideaideaHanum"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, texts::Q(help.helpMissing));
    EXPECT_EQ(messages[0].buttons, QStringList {texts::Q(texts::OfThisRun().ok)});

    if (help.rulesItem) {
        user::Choose(QStringLiteral("aideregles"));
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[1].text, texts::Q(help.rulesMissing));
        // The rules' message is a plain message box, its button the same in every language.
        EXPECT_EQ(messages[1].buttons, QStringList {QStringLiteral("OK")});
    }
    EXPECT_TRUE(catcher.opened.isEmpty());
}
