#include <gtest/gtest.h>

#include "app/App.h"
#include "support/Harness.h"
#include "window/Fpr.h"

namespace {

struct Set {
    const char *name;
    void (App::*load)();
    // As the keys show them: 1 to 9, ten, hundred, thousand, ten thousand, hundred million,
    // zero, negative sign, decimal point.
    const char16_t *characters;
};

const Set kSets[] = {
    {"simpusuel", &App::simpusuel, u"一二三四五六七八九十百千万亿零负点"},
    {"simpfinancier", &App::simpfinancier, u"壹贰叁肆伍陆柒捌玖拾佰仟万亿零负点"},
    {"tradusuel", &App::tradusuel, u"一二三四五六七八九十百千萬億零負點"},
    {"tradfinancier", &App::tradfinancier, u"壹貳參肆伍陸柒捌玖拾佰仟萬億零負點"},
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
    const QString characters = QString::fromUtf16(set.characters);
    ASSERT_EQ(characters.size(), qsizetype(std::size(kSlots)));
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        const QString expected = characters.mid(qsizetype(i), 1);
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
