// The two on-screen keyboards as a person uses them: a click on a key types its character
// at the caret of its field and makes that field the one that converts; the Help menu's
// key values item writes each character key's value on it.

#include <QImage>
#include <QLabel>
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

// Where a legend's text is drawn, in the coordinates of the window's content.
QRect TextPlace(const QLabel *legend)
{
    const QRect drawn = legend->fontMetrics().boundingRect(legend->contentsRect(), int(legend->alignment()), legend->text());
    return drawn.translated(legend->mapTo(Fpr()->Content(), QPoint()));
}

// Pixels of the legends' pink (245, 16, 119), whole or blended into the grey of a key, inside
// a rectangle of the window as it is drawn.
int LegendPixels(const QImage &window, const QRect &inside)
{
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = window.pixelColor(x, y);
            count += c.red() - c.green() > 60 ? 1 : 0;
        }
    }
    return count;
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

TEST_F(Keyboards, AKeyTypesTheCharacterOfTheSetChosenBeforeThePress)
{
    // The keys' indexes in the sets: 3, the negative sign and the decimal point.
    const qsizetype three = 2, minus = 15, point = 16;
    for (const harness::Set set : harness::sets) {
        SCOPED_TRACE(harness::Name(set));
        harness::StartConverter(harness::Set::SimpUsual);
        harness::ChooseSet(set);
        Click("BBchm");
        Click("BBch3");
        Click("BBchp");
        Click("BBch3");
        const QString characters = Z(keys::Characters(set));
        const QChar expected[] = {characters.at(minus), characters.at(three), characters.at(point), characters.at(three)};
        EXPECT_EQ(Chinese()->Text(), QString(expected, 4));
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

// The key values item of the Help menu: each character key shows its value, written in
// full and drawn on the key itself.
TEST_F(Keyboards, TheKeyValuesItemWritesEachKeysValueOnIt)
{
    Choose(QStringLiteral("AideAidesurtouches"));
    const QImage drawn = Fpr()->Content()->grab().toImage();
    for (const keys::CharacterKey &key : keys::characterKeys) {
        SCOPED_TRACE(key.legend);
        const auto *legend = qobject_cast<QLabel *>(Fpr()->Content()->findChild<QWidget *>(QLatin1String(key.legend)));
        ASSERT_NE(legend, nullptr);
        EXPECT_EQ(legend->text(), Z(key.legendText));
        EXPECT_TRUE(legend->isVisible());

        const QWidget *button = Fpr()->Key(QLatin1String(key.name));
        const QRect text = TextPlace(legend);
        EXPECT_TRUE(button->geometry().contains(text)) << "the value is written outside its key";
        EXPECT_GT(LegendPixels(drawn, text & button->geometry()), 0) << "the value does not show on its key";
    }
}
