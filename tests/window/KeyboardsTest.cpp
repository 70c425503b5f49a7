// The two on-screen keyboards as a person uses them: a click on a key types its character
// at the caret of its field and makes that field the one that converts.

#include <gtest/gtest.h>

#include "support/Keys.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

namespace {

using namespace user;
using Keyboards = UserFixture;

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

fw::EditField *Chinese() { return Fpr()->EFca(); }
fw::EditField *Arabic() { return Fpr()->EFcr(); }

struct KeyCase {
    const char *key;
    bool chinese;
    QString types;
    QString reading; // what the other field then shows
};

// Every key, pressed in the simplified usual set.
std::vector<KeyCase> AllKeys()
{
    const QString characters = Z(keys::Characters(harness::Set::SimpUsual));
    // A unit above ten needs a digit before it; a point alone reads as zero and the point.
    const char16_t *const readings[] = {
        u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"????????", u"????????", u"????????", u"????????", u"0", u"-", u"0."};
    std::vector<KeyCase> all;
    for (std::size_t i = 0; i < std::size(keys::characterKeys); ++i)
        all.push_back({keys::characterKeys[i].name, true, characters.mid(qsizetype(i), 1), Z(readings[i])});
    const char16_t *const writings[] = {u"零", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"点", u"负"};
    for (std::size_t i = 0; i < std::size(keys::digitKeys); ++i)
        all.push_back({keys::digitKeys[i].name, false, Z(keys::digitKeys[i].types), Z(writings[i])});
    return all;
}

} // namespace

TEST_F(Keyboards, EachKeyTypesItsCharacterIntoItsFieldAndMakesItTheSource)
{
    for (const KeyCase &k : AllKeys()) {
        SCOPED_TRACE(k.key);
        harness::StartConverter(harness::Set::SimpUsual);
        fw::EditField *field = k.chinese ? Chinese() : Arabic();
        fw::EditField *other = k.chinese ? Arabic() : Chinese();
        // From the other field, so that every key has to move the source and the focus.
        Click(other);
        Click(k.key);
        EXPECT_EQ(field->Text(), k.types);
        EXPECT_EQ(other->Text(), k.reading);
        EXPECT_EQ(Focused(), field);
    }
}

TEST_F(Keyboards, AKeyInsertsAtTheCaretOrReplacesTheSelection)
{
    ClickAndType(Chinese(), Z(u"一三"));
    Key(Qt::Key_Left);
    Click("BBch2");
    EXPECT_EQ(Chinese()->Text(), Z(u"一二三"));
    EXPECT_EQ(Chinese()->SelStart(), 2);

    Key(Qt::Key_Home);
    Click("BBchm");
    EXPECT_EQ(Chinese()->Text(), Z(u"负一二三"));
    EXPECT_EQ(Chinese()->SelStart(), 1);

    harness::StartConverter();
    ClickAndType(Arabic(), QStringLiteral("1234"));
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Click("BB9");
    EXPECT_EQ(Arabic()->Text(), QStringLiteral("194"));
    EXPECT_EQ(Arabic()->SelStart(), 2);
    EXPECT_EQ(Arabic()->SelLength(), 0);
    EXPECT_EQ(Chinese()->Text(), Z(u"一百九十四"));
}

TEST_F(Keyboards, SwitchingKeyboardsMovesTheFocusAndAppendsAtTheEnd)
{
    ClickAndType(Chinese(), Z(u"十"));
    // The Arabic field becomes the source, its caret at its start.
    Click(Arabic());
    Key(Qt::Key_Home);
    ASSERT_EQ(Chinese()->Text(), Z(u"十"));

    Click("BBch2");
    EXPECT_EQ(Focused(), Chinese());
    EXPECT_EQ(Chinese()->Text(), Z(u"十二"));
    EXPECT_EQ(Chinese()->SelStart(), 2);
    EXPECT_EQ(Arabic()->Text(), QStringLiteral("12"));

    Key(Qt::Key_Home);
    Click("BB3");
    EXPECT_EQ(Focused(), Arabic());
    EXPECT_EQ(Arabic()->Text(), QStringLiteral("123"));
    EXPECT_EQ(Arabic()->SelStart(), 3);
    EXPECT_EQ(Chinese()->Text(), Z(u"一百二十三"));
}

// Every character key, pressed in each set chosen from the Characters menu.
TEST_F(Keyboards, AKeyTypesTheCharacterOfTheSetChosenBeforeThePress)
{
    for (const harness::Set set : harness::sets) {
        SCOPED_TRACE(harness::Name(set));
        harness::StartConverter(harness::Set::SimpUsual);
        harness::ChooseSet(set);
        for (const keys::CharacterKey &key : keys::characterKeys)
            Click(key.name);
        EXPECT_EQ(Chinese()->Text(), Z(keys::Characters(set)));
    }
}

TEST_F(Keyboards, PressingAKeyTwiceTypesItTwice)
{
    Click("BB7");
    Click("BB7");
    EXPECT_EQ(Arabic()->Text(), QStringLiteral("77"));
    Click("BBch1");
    Click("BBch1");
    EXPECT_EQ(Chinese()->Text(), Z(u"七十七一一"));
}
