#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace {

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

// A character of another set typed with one set selected, and the sentence that names the
// selected set in each interface language (de has no table and gets the English one).
struct Row {
    const char *language;
    harness::Set set;
    const char16_t *typed;
    const char16_t *sentence;
};

using harness::Set;

const Row kRows[] = {
    {"en", Set::SimpUsual, u"貳", u"Not all characters are in \"Simplified Chinese Usual notation\"."},
    {"en", Set::SimpFinancial, u"二", u"Not all characters are in \"Simplified Chinese Financial notation\"."},
    {"en", Set::TradUsual, u"贰", u"Not all characters are in \"Traditional Chinese Usual notation\"."},
    {"en", Set::TradFinancial, u"二", u"Not all characters are in \"Traditional Chinese Financial notation\"."},
    {"de", Set::SimpUsual, u"貳", u"Not all characters are in \"Simplified Chinese Usual notation\"."},
    {"de", Set::TradFinancial, u"二", u"Not all characters are in \"Traditional Chinese Financial notation\"."},
    {"fr", Set::SimpUsual, u"貳", u"Tout n'est pas en \"Chinois simplifié Notation usuelle\"."},
    {"fr", Set::SimpFinancial, u"二", u"Tout n'est pas en \"Chinois simplifié Notation financière\"."},
    {"fr", Set::TradUsual, u"贰", u"Tout n'est pas en \"Chinois traditionnel Notation usuelle\"."},
    {"fr", Set::TradFinancial, u"二", u"Tout n'est pas en \"Chinois traditionnel Notation financière\"."},
    {"zh_CN", Set::SimpUsual, u"貳", u"有些字不是简体小写的。"},
    {"zh_CN", Set::SimpFinancial, u"二", u"有些字不是简体大写的。"},
    {"zh_CN", Set::TradUsual, u"贰", u"有些字不是繁体小写的。"},
    {"zh_CN", Set::TradFinancial, u"二", u"有些字不是繁体大写的。"},
    {"zh_TW", Set::SimpUsual, u"貳", u"有些字不是簡體小寫的。"},
    {"zh_TW", Set::TradFinancial, u"二", u"有些字不是繁體大寫的。"},
};

bool Chinese(const Row &row) { return QByteArray(row.language).startsWith("zh"); }

bool ForThisLanguage(const Row &row) { return harness::TestLanguage() == QLatin1String(row.language); }

// The sentence that names the set in the interface language the test runs under.
QString Sentence(Set set)
{
    for (const Row &row : kRows) {
        if (ForThisLanguage(row) && row.set == set)
            return Z(row.sentence);
    }
    ADD_FAILURE() << "no sentence for " << harness::Name(set) << " in " << harness::TestLanguage().toStdString();
    return {};
}

class Fpr *Converter() { return user::WindowOnScreen<class Fpr>("Fpr"); }

} // namespace

TEST(NoticeLine, NamesTheSelectedSetInTheInterfaceLanguage)
{
    int rows = 0;
    for (const Row &row : kRows) {
        if (!ForThisLanguage(row))
            continue;
        ++rows;
        SCOPED_TRACE(harness::Name(row.set));
        harness::StartConverter(row.set);
        class Fpr *window = Converter();
        ASSERT_NE(window, nullptr);
        user::ClickAndType(window->EFca(), Z(row.typed));

        EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("2"));
        EXPECT_EQ(window->StaticText4()->Text(), Z(row.sentence));
        EXPECT_EQ(window->StaticText4()->TextSize(), Chinese(row) ? 17 : 10);
    }
    EXPECT_GT(rows, 0) << "no sentence for this interface language";
}

// Choosing the notation rewrites nothing; a click into the Chinese field reads the text again
// and, the text being all of the chosen set now, the line names nothing.
TEST(NoticeLine, AClickIntoTheChineseFieldClearsANoticeThatNoLongerHolds)
{
    harness::StartConverter(Set::SimpUsual);
    class Fpr *window = Converter();
    ASSERT_NE(window, nullptr);
    user::ClickAndType(window->EFca(), Z(u"壹佰"));
    ASSERT_EQ(window->EFcr()->Text(), QStringLiteral("100"));
    ASSERT_EQ(window->StaticText4()->Text(), Sentence(Set::SimpUsual));

    user::Choose(window, QStringLiteral("caracteresnotationfinanciere"));
    EXPECT_EQ(window->StaticText4()->Text(), Sentence(Set::SimpUsual));

    user::Click(window->EFca());
    EXPECT_EQ(window->EFca()->Text(), Z(u"壹佰"));
    EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("100"));
    EXPECT_EQ(window->StaticText4()->Text(), QString());
}
