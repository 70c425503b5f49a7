// The four character sets chosen from the Characters menu: the keys show and type the
// chosen set's characters, and nothing already typed converts again.

#include <gtest/gtest.h>

#include "app/App.h"
#include "support/Keys.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace {

using harness::Set;

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

void ExpectCaptions(Set set)
{
    const QString characters = Z(keys::Characters(set));
    for (std::size_t i = 0; i < std::size(keys::characterKeys); ++i) {
        const char *key = keys::characterKeys[i].name;
        EXPECT_EQ(::Fpr()->Key(QLatin1String(key))->Caption(), characters.mid(qsizetype(i), 1)) << key;
    }
}

TEST(CharacterSets, EachSetShowsAndTypesItsSeventeenCharacters)
{
    for (const Set set : harness::sets) {
        SCOPED_TRACE(harness::Name(set));
        harness::StartConverter(Set::SimpUsual);
        harness::ChooseSet(set);
        ExpectCaptions(set);
        for (const keys::CharacterKey &key : keys::characterKeys)
            user::Click(key.name);
        EXPECT_EQ(::Fpr()->EFca()->Text(), Z(keys::Characters(set)));
    }
}

TEST(CharacterSets, EverySetReplacesEveryCharacterOfEveryOther)
{
    for (const Set from : harness::sets) {
        for (const Set to : harness::sets) {
            SCOPED_TRACE(std::string(harness::Name(from)) + " then " + harness::Name(to));
            harness::StartConverter(from);
            ExpectCaptions(from);
            harness::ChooseSet(to);
            ExpectCaptions(to);
        }
    }
}

// Read again in the traditional financial set, the Chinese text would bring the notice;
// written again, the Arabic text would come back as 壹佰.
TEST(CharacterSets, ChoosingASetConvertsNeitherField)
{
    harness::StartConverter(Set::SimpUsual);
    class Fpr *window = ::Fpr();
    user::ClickAndType(window->EFca(), Z(u"一百"));
    ASSERT_EQ(window->EFcr()->Text(), QStringLiteral("100"));
    harness::ChooseSet(Set::TradFinancial);
    EXPECT_EQ(window->EFca()->Text(), Z(u"一百"));
    EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("100"));
    EXPECT_EQ(window->StaticText4()->Text(), QString());

    harness::StartConverter(Set::SimpUsual);
    window = ::Fpr();
    user::ClickAndType(window->EFcr(), QStringLiteral("100"));
    ASSERT_EQ(window->EFca()->Text(), Z(u"一百"));
    harness::ChooseSet(Set::TradFinancial);
    EXPECT_EQ(window->EFca()->Text(), Z(u"一百"));
    EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("100"));
}

// The set methods relabel the keys of a converter window that no launch has shown yet.
TEST(CharacterSets, TouchesMakesTheWindowWhenItDoesNotExistYet)
{
    harness::Restart();
    App()->tradusuel();
    EXPECT_EQ(::Fpr()->Key(QStringLiteral("BBch104"))->Caption(), QString::fromUtf16(u"萬"));
    EXPECT_FALSE(::Fpr()->Visible());
}

} // namespace
