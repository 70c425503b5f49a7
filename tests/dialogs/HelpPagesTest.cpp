#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <stdexcept>

#include "Fixture.h"
#include "support/Harness.h"
#include "texts/langues.h"

using dialogs_test::UrlCatcher;
using harness::Choose;
using harness::StartConverter;
using harness::TestLanguage;

namespace {

struct Pages {
    const char *language;
    const char16_t *help; // nothing: no help page for this interface language
    const char16_t *rules;
};

const Pages kPages[] = {
    {"en", u"Hanum help.html", u"Rules of writing.html"},
    {"fr", u"Aide à Hanum.html", u"Règles d'écriture.html"},
    {"zh_CN", u"Hanum 帮助.html", u"Rules of writing.html"},
    {"zh_TW", u"Hanum 幫助.html", u"Rules of writing.html"},
    // No German table: the English interface.
    {"de", u"Hanum help.html", u"Rules of writing.html"},
};

const Pages &PagesOfThisRun()
{
    for (const Pages &pages : kPages) {
        if (TestLanguage() == QLatin1String(pages.language))
            return pages;
    }
    throw std::runtime_error("no pages for this interface language");
}

struct Message {
    int shown = 0;
    QString text;
    QString button;
};

// Answers each message box, noting what it said.
void Record(Message &message)
{
    harness::AnswerModals([&message](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        ++message.shown;
        message.text = box->text();
        message.button = box->buttons().value(0)->text();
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
    EXPECT_EQ(file.fileName(), QString::fromUtf16(page));
    EXPECT_EQ(file.dir().dirName(), QStringLiteral("Textes"));
    EXPECT_TRUE(file.isFile());
}

} // namespace

TEST(HelpPages, TheHelpCommandOpensThePageOfTheInterfaceLanguage)
{
    StartConverter();
    const Pages &pages = PagesOfThisRun();
    UrlCatcher catcher;
    Message message;
    Record(message);

    Choose(QStringLiteral("aideaideaHanum"));

    if (pages.help) {
        ExpectOpened(catcher, pages.help);
        EXPECT_EQ(message.shown, 0);
    } else {
        EXPECT_TRUE(catcher.opened.isEmpty());
        EXPECT_EQ(message.shown, 1);
        EXPECT_EQ(message.text, langues::lxlefichieraideestintrouvable());
        EXPECT_EQ(message.button, langues::lbOK());
    }
}

TEST(HelpPages, TheRulesCommandOpensTheFrenchPageOrTheEnglishOne)
{
    StartConverter();
    UrlCatcher catcher;
    Message message;
    Record(message);

    Choose(QStringLiteral("aideregles"));

    ExpectOpened(catcher, PagesOfThisRun().rules);
    EXPECT_EQ(message.shown, 0);
}
