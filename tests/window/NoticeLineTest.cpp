#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace {

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

using harness::Set;

// For each set, a character of another set: typed with that set selected, it brings the
// notice that names the set.
struct Row {
    Set set;
    const char16_t *typed;
};

const Row kRows[] = {
    {Set::SimpUsual, u"貳"},
    {Set::SimpFinancial, u"二"},
    {Set::TradUsual, u"贰"},
    {Set::TradFinancial, u"二"},
};

class Fpr *Converter() { return user::WindowOnScreen<class Fpr>("Fpr"); }

} // namespace

TEST(NoticeLine, NamesTheSelectedSetInTheInterfaceLanguage)
{
    for (const Row &row : kRows) {
        SCOPED_TRACE(harness::Name(row.set));
        harness::StartConverter(row.set);
        class Fpr *window = Converter();
        ASSERT_NE(window, nullptr);
        user::ClickAndType(window->EFca(), Z(row.typed));

        EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("2"));
        EXPECT_EQ(window->StaticText4()->Text(), texts::Notice(row.set));
        EXPECT_EQ(window->StaticText4()->TextSize(), texts::ChineseInterface() ? 17 : 10);
    }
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
    ASSERT_EQ(window->StaticText4()->Text(), texts::Notice(Set::SimpUsual));

    user::Choose(window, QStringLiteral("caracteresnotationfinanciere"));
    EXPECT_EQ(window->StaticText4()->Text(), texts::Notice(Set::SimpUsual));

    user::Click(window->EFca());
    EXPECT_EQ(window->EFca()->Text(), Z(u"壹佰"));
    EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("100"));
    EXPECT_EQ(window->StaticText4()->Text(), QString());
}
