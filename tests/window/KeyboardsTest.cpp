#include <gtest/gtest.h>

#include "app/App.h"
#include "framework/Focus.h"
#include "support/Harness.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace {

class Fpr *Fresh()
{
    harness::StartConverter();
    return ::Fpr();
}

void Press(const char *key) { user::Click(::Fpr()->Key(QLatin1String(key))); }

struct KeyCase {
    const char *key;
    bool chinese;
    const char16_t *types;
};

// With the simplified usual set loaded.
const KeyCase kKeys[] = {
    {"BBchz", true, u"零"},
    {"BBch1", true, u"一"},
    {"BBch2", true, u"二"},
    {"BBch3", true, u"三"},
    {"BBch4", true, u"四"},
    {"BBch5", true, u"五"},
    {"BBch6", true, u"六"},
    {"BBch7", true, u"七"},
    {"BBch8", true, u"八"},
    {"BBch9", true, u"九"},
    {"BBch10", true, u"十"},
    {"BBch100", true, u"百"},
    {"BBch1000", true, u"千"},
    {"BBch104", true, u"万"},
    {"BBch108", true, u"亿"},
    {"BBchm", true, u"负"},
    {"BBchp", true, u"点"},
    {"BBz", false, u"0"},
    {"BB1", false, u"1"},
    {"BB2", false, u"2"},
    {"BB3", false, u"3"},
    {"BB4", false, u"4"},
    {"BB5", false, u"5"},
    {"BB6", false, u"6"},
    {"BB7", false, u"7"},
    {"BB8", false, u"8"},
    {"BB9", false, u"9"},
    {"BBp", false, u"."},
    {"BBm", false, u"-"},
};

TEST(Keyboards, EachKeyTypesItsCharacterIntoItsFieldAndMakesItTheSource)
{
    for (const KeyCase &k : kKeys) {
        SCOPED_TRACE(k.key);
        class Fpr *window = Fresh();
        // Start from the other field so that every key has to move the source and the focus.
        App()->position = k.chinese ? 3 : 2;
        fw::EditField *field = k.chinese ? window->EFca() : window->EFcr();
        Press(k.key);
        EXPECT_EQ(field->Text(), QString::fromUtf16(k.types));
        EXPECT_EQ(App()->position, k.chinese ? 2 : 3);
        EXPECT_TRUE(field->HasFocus());
        EXPECT_EQ(fw::FocusedControl(), field);
    }
}

TEST(Keyboards, AKeyInsertsAtTheCaretOrReplacesTheSelection)
{
    class Fpr *window = Fresh();
    fw::EditField *chinese = window->EFca();
    chinese->SetFocus();
    chinese->SetText(QString::fromUtf16(u"一三"));
    chinese->SetSelStart(1);
    Press("BBch2");
    EXPECT_EQ(chinese->Text(), QString::fromUtf16(u"一二三"));
    EXPECT_EQ(chinese->SelStart(), 2);

    chinese->SetSelStart(0);
    Press("BBchm");
    EXPECT_EQ(chinese->Text(), QString::fromUtf16(u"负一二三"));
    EXPECT_EQ(chinese->SelStart(), 1);

    App()->position = 3;
    fw::EditField *arabic = window->EFcr();
    arabic->SetFocus();
    arabic->SetText(QStringLiteral("1234"));
    arabic->SetSelStart(1);
    arabic->SetSelLength(2);
    Press("BB9");
    EXPECT_EQ(arabic->Text(), QStringLiteral("194"));
    EXPECT_EQ(arabic->SelStart(), 2);
    EXPECT_EQ(arabic->SelLength(), 0);
}

TEST(Keyboards, SwitchingKeyboardsMovesTheFocusAndAppendsAtTheEnd)
{
    class Fpr *window = Fresh();
    // Neither field is the source while the texts are set up, so nothing converts.
    App()->position = 0;
    window->EFca()->SetText(QString::fromUtf16(u"一二"));
    window->EFca()->SetSelStart(0);
    window->EFcr()->SetText(QStringLiteral("12"));
    window->EFcr()->SetFocus();
    window->EFcr()->SetSelStart(0);
    App()->position = 3;

    Press("BBch3");
    EXPECT_TRUE(window->EFca()->HasFocus());
    EXPECT_EQ(window->EFca()->Text(), QString::fromUtf16(u"一二三"));
    EXPECT_EQ(window->EFca()->SelStart(), 3);
    EXPECT_EQ(App()->position, 2);

    Press("BB3");
    EXPECT_TRUE(window->EFcr()->HasFocus());
    EXPECT_EQ(window->EFcr()->Text().right(1), QStringLiteral("3"));
    EXPECT_EQ(window->EFcr()->SelStart(), window->EFcr()->Text().size());
    EXPECT_EQ(App()->position, 3);
}

TEST(Keyboards, AKeyTypesTheCharacterOfTheSetLoadedAtThePress)
{
    struct Row {
        void (App::*load)();
        const char16_t *three, *minus, *point;
    };
    const Row rows[] = {
        {&App::simpusuel, u"三", u"负", u"点"},
        {&App::simpfinancier, u"叁", u"负", u"点"},
        {&App::tradusuel, u"三", u"負", u"點"},
        {&App::tradfinancier, u"參", u"負", u"點"},
    };
    for (const Row &row : rows) {
        class Fpr *window = Fresh();
        (App()->*row.load)();
        Press("BBchm");
        Press("BBch3");
        Press("BBchp");
        Press("BBch3");
        const QString three = QString::fromUtf16(row.three);
        EXPECT_EQ(window->EFca()->Text(), QString::fromUtf16(row.minus) + three + QString::fromUtf16(row.point) + three);
    }
}

TEST(Keyboards, PressingAKeyTwiceTypesItTwice)
{
    class Fpr *window = Fresh();
    Press("BB7");
    Press("BB7");
    EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("77"));
    Press("BBch1");
    Press("BBch1");
    EXPECT_EQ(window->EFca()->Text().right(2), QString::fromUtf16(u"一一"));
}

} // namespace
