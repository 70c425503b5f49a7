#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace {

// A character of another set typed with one set selected, and the sentence that names the
// selected set in each interface language (de has no table and gets the English one).
struct Row {
    const char *language;
    bool simplified;
    bool usual;
    const char16_t *typed;
    const char16_t *sentence;
};

const Row kRows[] = {
    {"en", true, true, u"貳", u"Not all characters are in \"Simplified Chinese Usual notation\"."},
    {"en", true, false, u"二", u"Not all characters are in \"Simplified Chinese Financial notation\"."},
    {"en", false, true, u"贰", u"Not all characters are in \"Traditional Chinese Usual notation\"."},
    {"en", false, false, u"二", u"Not all characters are in \"Traditional Chinese Financial notation\"."},
    {"de", false, false, u"二", u"Not all characters are in \"Traditional Chinese Financial notation\"."},
    {"fr", true, true, u"貳", u"Tout n'est pas en \"Chinois simplifié Notation usuelle\"."},
    {"fr", true, false, u"二", u"Tout n'est pas en \"Chinois simplifié Notation financière\"."},
    {"fr", false, true, u"贰", u"Tout n'est pas en \"Chinois traditionnel Notation usuelle\"."},
    {"fr", false, false, u"二", u"Tout n'est pas en \"Chinois traditionnel Notation financière\"."},
    {"zh_CN", true, true, u"貳", u"有些字不是简体小写的。"},
    {"zh_CN", true, false, u"二", u"有些字不是简体大写的。"},
    {"zh_CN", false, true, u"贰", u"有些字不是繁体小写的。"},
    {"zh_CN", false, false, u"二", u"有些字不是繁体大写的。"},
    {"zh_TW", true, true, u"貳", u"有些字不是簡體小寫的。"},
    {"zh_TW", false, false, u"二", u"有些字不是繁體大寫的。"},
};

bool Chinese(const Row &row) { return QByteArray(row.language).startsWith("zh"); }

} // namespace

TEST(NoticeLine, NamesTheSelectedSetInTheInterfaceLanguage)
{
    const QByteArray language = qgetenv("TEST_INTERFACE_LANGUAGE");
    int rows = 0;
    for (const Row &row : kRows) {
        if (language != row.language)
            continue;
        ++rows;
        harness::LaunchWith(row.simplified, row.usual);
        class Fpr *window = Fpr();
        user::ClickAndType(window->EFca(), QString::fromUtf16(row.typed));

        EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("2"));
        EXPECT_EQ(window->StaticText4()->Text(), QString::fromUtf16(row.sentence));
        EXPECT_EQ(window->StaticText4()->TextSize(), Chinese(row) ? 17 : 10);
    }
    EXPECT_GT(rows, 0) << "no sentence for this interface language";
}
