// The menu commands chosen with the mouse: character sets, keyboards, key legends, the about box.

#include <QApplication>
#include <gtest/gtest.h>

#include "dialogs/fapropos.h"
#include "support/Keys.h"
#include "support/Texts.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

using harness::Set;
using harness::StartConverter;

namespace {

using MenuCommands = UserFixture;

// Turns a UTF-16 literal, such as the accented item names and the Chinese text typed below, into a
// QString.
QString Z(const char16_t *s) { return QString::fromUtf16(s); }

using harness::Simplified;
using harness::Usual;

// One row of the table below: the set the converter starts in, the item chosen, and the set the
// marks and key captions must show afterwards.
struct SetCommand {
    Set from;
    const char16_t *item;
    Set expected;
};

// Each of the four sets is paired with each of the five items. A script item keeps the notation
// and a notation item keeps the script: from TradFinancial, the usual item gives TradUsual. Both
// simplified items are listed, but only the one the menu shows is chosen.
const SetCommand kSetCommands[] = {
    {Set::SimpUsual, u"caracteresChinoissimplifié", Set::SimpUsual},
    {Set::SimpUsual, u"caracteresChinoissimplifié1", Set::SimpUsual},
    {Set::SimpUsual, u"caracteresChinoistraditionnel", Set::TradUsual},
    {Set::SimpUsual, u"caracteresnotationsusuelle", Set::SimpUsual},
    {Set::SimpUsual, u"caracteresnotationfinanciere", Set::SimpFinancial},
    {Set::SimpFinancial, u"caracteresChinoissimplifié", Set::SimpFinancial},
    {Set::SimpFinancial, u"caracteresChinoissimplifié1", Set::SimpFinancial},
    {Set::SimpFinancial, u"caracteresChinoistraditionnel", Set::TradFinancial},
    {Set::SimpFinancial, u"caracteresnotationsusuelle", Set::SimpUsual},
    {Set::SimpFinancial, u"caracteresnotationfinanciere", Set::SimpFinancial},
    {Set::TradUsual, u"caracteresChinoissimplifié", Set::SimpUsual},
    {Set::TradUsual, u"caracteresChinoissimplifié1", Set::SimpUsual},
    {Set::TradUsual, u"caracteresChinoistraditionnel", Set::TradUsual},
    {Set::TradUsual, u"caracteresnotationsusuelle", Set::TradUsual},
    {Set::TradUsual, u"caracteresnotationfinanciere", Set::TradFinancial},
    {Set::TradFinancial, u"caracteresChinoissimplifié", Set::SimpFinancial},
    {Set::TradFinancial, u"caracteresChinoissimplifié1", Set::SimpFinancial},
    {Set::TradFinancial, u"caracteresChinoistraditionnel", Set::TradFinancial},
    {Set::TradFinancial, u"caracteresnotationsusuelle", Set::TradUsual},
    {Set::TradFinancial, u"caracteresnotationfinanciere", Set::TradFinancial},
};

// The simplified item shown: a traditional-Chinese interface lists traditional first, and
// shows the second simplified item instead of the first.
QString ShownSimplifiedItem() { return Z(texts::TraditionalInterface() ? u"caracteresChinoissimplifié1" : u"caracteresChinoissimplifié"); }

// Any item outside the simplified pair counts as shown. Of the pair, only ShownSimplifiedItem
// counts: in a traditional-Chinese interface, "caracteresChinoissimplifié" has the prefix but is
// not the "1" item, so it is skipped.
bool Shown(const QString &item) { return !item.startsWith(QStringLiteral("caracteresChinoissimplifi")) || item == ShownSimplifiedItem(); }

void ExpectCaptions(Set set)
{
    // The i-th UTF-16 unit of the set's string is the caption expected on the i-th entry of
    // keys::characterKeys, so the string and the table must list the keys in the same order.
    const QString characters = Z(keys::Characters(set));
    for (std::size_t i = 0; i < std::size(keys::characterKeys); ++i) {
        const char *key = keys::characterKeys[i].name;
        EXPECT_EQ(Fpr()->Key(QLatin1String(key))->Caption(), characters.mid(qsizetype(i), 1)) << key;
    }
}

// Counts the character keys whose legend is visible; the tests below expect either 17 or 0.
int VisibleLegends()
{
    int visible = 0;
    for (const keys::CharacterKey &key : keys::characterKeys)
        visible += Fpr()->Legend(QLatin1String(key.legend))->isVisible() ? 1 : 0;
    return visible;
}

} // namespace

TEST_F(MenuCommands, EachCharacterSetCommandSetsTheMarksThenLoadsTheMarkedSet)
{
    for (const SetCommand &row : kSetCommands) {
        const QString item = Z(row.item);
        if (!Shown(item))
            continue;
        SCOPED_TRACE(std::string("from ") + harness::Name(row.from) + ", choosing " + item.toStdString());
        // Each row starts the converter in its own starting set.
        StartConverter(row.from);
        // Texts typed before the command stay as they are: nothing converts again.
        user::ClickAndType(Fpr()->EFca(), Z(u"三百"));
        // Checks that the conversion worked before the command, so the later check shows the
        // command left both fields alone.
        ASSERT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("300"));

        user::Choose(item);

        // Each pair of marks is exclusive: exactly one script item and one notation item are
        // marked, following the expected set.
        EXPECT_EQ(user::Marked(ShownSimplifiedItem()), Simplified(row.expected));
        EXPECT_EQ(user::Marked(QStringLiteral("caracteresChinoistraditionnel")), !Simplified(row.expected));
        EXPECT_EQ(user::Marked(QStringLiteral("caracteresnotationsusuelle")), Usual(row.expected));
        EXPECT_EQ(user::Marked(QStringLiteral("caracteresnotationfinanciere")), !Usual(row.expected));
        ExpectCaptions(row.expected);
        EXPECT_EQ(Fpr()->EFca()->Text(), Z(u"三百"));
        EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("300"));
    }
}

TEST_F(MenuCommands, AKeyboardCommandChosenTwiceLeavesTheKeyboardAsItWas)
{
    struct Row {
        const char *item;
        const char *triangle;
        int foldedHeight;
    };
    // Unfolded, the window is 343 high, so folding the characters keyboard takes off 132 (343 −
    // 211) and folding the numerals keyboard takes off 90 (343 − 253).
    const Row rows[] = {{"FenetreClavierCaracteres", "DisclosureTriangle2", 211}, {"Fenetreclavierchiffres", "DisclosureTriangle1", 253}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        StartConverter();
        // The class keyword is needed because the function Fpr() hides the class name in this
        // scope.
        class Fpr *window = Fpr();
        const QString item = QLatin1String(row.item);
        auto triangle = [&] { return window->Find<fw::DisclosureTriangle>(QLatin1String(row.triangle)); };

        user::Choose(item);
        EXPECT_FALSE(triangle()->Value());
        EXPECT_FALSE(user::Marked(item));
        EXPECT_EQ(window->Height(), row.foldedHeight);

        // Choosing the same item a second time unfolds the keyboard: the triangle is set, the mark
        // returns and the full height comes back.
        user::Choose(item);
        EXPECT_TRUE(triangle()->Value());
        EXPECT_TRUE(user::Marked(item));
        EXPECT_EQ(window->Height(), 343);
    }
}

TEST_F(MenuCommands, KeyLegendsShowOnlyOverAnUnfoldedCharactersKeyboard)
{
    const QString legends = QStringLiteral("AideAidesurtouches");
    const QString keyboard = QStringLiteral("FenetreClavierCaracteres");

    user::Choose(legends);
    EXPECT_TRUE(user::Marked(legends));
    EXPECT_EQ(VisibleLegends(), 17);
    user::Choose(legends);
    EXPECT_FALSE(user::Marked(legends));
    EXPECT_EQ(VisibleLegends(), 0);

    // Folded: the command only sets the mark; unfolding the keyboard then shows them.
    user::Choose(keyboard);
    // The keyboard is folded here, so the mark is set while no legend shows yet.
    user::Choose(legends);
    EXPECT_TRUE(user::Marked(legends));
    EXPECT_EQ(VisibleLegends(), 0);
    user::Choose(keyboard);
    EXPECT_EQ(VisibleLegends(), 17);

    // Hiding works folded or not, and removes the mark.
    user::Choose(keyboard);
    user::Choose(legends);
    EXPECT_FALSE(user::Marked(legends));
    user::Choose(keyboard);
    EXPECT_EQ(VisibleLegends(), 0);
}

TEST_F(MenuCommands, AboutTwiceShowsOneAboutBox)
{
    user::Choose(QStringLiteral("menuapropos"));
    user::Choose(QStringLiteral("menuapropos"));
    // Counts the visible top-level about boxes, so the second choice passes only if it brings up
    // no second box.
    int open = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        open += dynamic_cast<class fapropos *>(widget) && widget->isVisible() ? 1 : 0;
    EXPECT_EQ(open, 1);
}
