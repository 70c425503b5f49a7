#include <gtest/gtest.h>

#include "app/App.h"
#include "support/Harness.h"
#include "window/Fpr.h"

namespace {

struct Set {
    const char *name;
    void (App::*load)();
    // 1 to 9, ten, hundred, thousand, ten thousand, hundred million, zero, negative sign, point.
    char16_t characters[17];
};

const Set kSets[] = {
    {"simpusuel", &App::simpusuel,
        {0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94, 0x516D, 0x4E03, 0x516B, 0x4E5D, 0x5341, 0x767E, 0x5343, 0x4E07, 0x4EBF, 0x96F6, 0x8D1F,
            0x70B9}},
    {"simpfinancier", &App::simpfinancier,
        {0x58F9, 0x8D30, 0x53C1, 0x8086, 0x4F0D, 0x9646, 0x67D2, 0x634C, 0x7396, 0x62FE, 0x4F70, 0x4EDF, 0x4E07, 0x4EBF, 0x96F6, 0x8D1F,
            0x70B9}},
    {"tradusuel", &App::tradusuel,
        {0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94, 0x516D, 0x4E03, 0x516B, 0x4E5D, 0x5341, 0x767E, 0x5343, 0x842C, 0x5104, 0x96F6, 0x8CA0,
            0x9EDE}},
    {"tradfinancier", &App::tradfinancier,
        {0x58F9, 0x8CB3, 0x53C3, 0x8086, 0x4F0D, 0x9678, 0x67D2, 0x634C, 0x7396, 0x62FE, 0x4F70, 0x4EDF, 0x842C, 0x5104, 0x96F6, 0x8CA0,
            0x9EDE}},
};

// Each property with the key that shows it, in the order of Set::characters.
struct Slot {
    QString App::*property;
    const char16_t *key;
};

const Slot kSlots[] = {
    {&App::c1, u"BBch1"},
    {&App::c2, u"BBch2"},
    {&App::c3, u"BBch3"},
    {&App::c4, u"BBch4"},
    {&App::c5, u"BBch5"},
    {&App::c6, u"BBch6"},
    {&App::c7, u"BBch7"},
    {&App::c8, u"BBch8"},
    {&App::c9, u"BBch9"},
    {&App::c10, u"BBch10"},
    {&App::c100, u"BBch100"},
    {&App::c1000, u"BBch1000"},
    {&App::c104, u"BBch104"},
    {&App::c108, u"BBch108"},
    {&App::cz, u"BBchz"},
    {&App::cn, u"BBchm"},
    {&App::cp, u"BBchp"},
};

void ExpectLoaded(const Set &set)
{
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        const QString expected(QChar(set.characters[i]));
        const QString key = QString::fromUtf16(kSlots[i].key);
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(App()->*kSlots[i].property, expected);
        EXPECT_EQ(::Fpr()->Key(key)->Caption(), expected);
    }
}

TEST(CharacterSets, EachSetLoadsItsSeventeenCharactersAndRelabelsTheKeys)
{
    harness::Restart();
    for (const Set &set : kSets) {
        SCOPED_TRACE(set.name);
        (App()->*set.load)();
        ExpectLoaded(set);
    }
}

TEST(CharacterSets, EverySetReplacesEveryCharacterOfEveryOther)
{
    for (const Set &from : kSets) {
        for (const Set &to : kSets) {
            SCOPED_TRACE(std::string(from.name) + " then " + to.name);
            harness::Restart();
            (App()->*from.load)();
            (App()->*to.load)();
            ExpectLoaded(to);
        }
    }
}

TEST(CharacterSets, LoadingASetConvertsNeitherField)
{
    harness::Restart();
    App()->simpusuel();
    App()->position = 2;
    class Fpr *window = ::Fpr();
    window->EFca()->SetText(QString::fromUtf16(u"一百"));
    const QString arabic = window->EFcr()->Text();
    const QString notice = window->StaticText4()->Text();
    int changes = 0;
    window->EFca()->TextChange = [&] { ++changes; };
    window->EFcr()->TextChange = [&] { ++changes; };

    App()->tradfinancier();

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(window->EFca()->Text(), QString::fromUtf16(u"一百"));
    EXPECT_EQ(window->EFcr()->Text(), arabic);
    EXPECT_EQ(window->StaticText4()->Text(), notice);
}

TEST(CharacterSets, TouchesMakesTheWindowWhenItDoesNotExistYet)
{
    harness::Restart();
    App()->tradusuel();
    EXPECT_EQ(::Fpr()->Key(QStringLiteral("BBch104"))->Caption(), QString::fromUtf16(u"萬"));
    EXPECT_FALSE(::Fpr()->Visible());
}

} // namespace
