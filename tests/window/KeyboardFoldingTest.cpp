// Folding and unfolding the two keyboards, with a click on their triangles where they stand
// on screen and with the Window menu, from the converter as the launch leaves it.

#include <QFrame>
#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "support/Ink.h"
#include "support/Keys.h"
#include "support/Texts.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

namespace {

using namespace user;
using texts::Q;

using texts::ChineseInterface;

// Tops with both keyboards shown; everything here moves with the characters keyboard.
struct Place {
    const char *name;
    int top;
};
const Place kMoving[] = {
    {"EFca", 146},
    {"EFcr", 215},
    {"BevelButton1", 191},
    {"BevelButton2", 191},
    {"BBm", 252},
    {"BBz", 252},
    {"BB1", 252},
    {"BB2", 252},
    {"BB3", 252},
    {"BB4", 252},
    {"BBp", 293},
    {"BB5", 293},
    {"BB6", 293},
    {"BB7", 293},
    {"BB8", 293},
    {"BB9", 293},
    {"DisclosureTriangle1", 237},
    {"StaticText1", 156},
};
// What stays in the top band.
const Place kFixed[] = {{"DisclosureTriangle2", -3}, {"BBch1", 12}, {"BBchp", 94}, {"ST0", 34}, {"STP", 114}};

// Where the launch puts the notice line: lower in a Chinese interface.
int NoticeTop() { return ChineseInterface() ? 192 : 189; }

const QString kCharactersItem = QStringLiteral("FenetreClavierCaracteres");
const QString kNumeralsItem = QStringLiteral("Fenetreclavierchiffres");
const QString kLegendsItem = QStringLiteral("AideAidesurtouches");

class KeyboardFolding : public UserFixture
{
protected:
    static QWidget *ControlNamed(const char *name) { return Fpr()->Content()->findChild<QWidget *>(QLatin1String(name)); }

    // A click in the middle of each triangle where the window's design puts it: the
    // characters keyboard's in the top left corner, the numerals keyboard's at the left
    // above its keys, 132 higher while the characters keyboard is folded.
    void ClickCharactersTriangle() { ClickAt(Fpr()->Content(), QPoint(9, 6)); }
    void ClickNumeralsTriangle() { ClickAt(Fpr()->Content(), QPoint(12, characters_ ? 246 : 114)); }

    // One flip of a keyboard, by its triangle or by its Window-menu item.
    void Flip(bool charactersKeyboard, bool byMenu)
    {
        if (byMenu)
            Choose(charactersKeyboard ? kCharactersItem : kNumeralsItem);
        else if (charactersKeyboard)
            ClickCharactersTriangle();
        else
            ClickNumeralsTriangle();
        bool &shown = charactersKeyboard ? characters_ : numerals_;
        shown = !shown;
    }

    void ExpectState(bool legendsWanted) const
    {
        const bool characters = characters_;
        const bool numerals = numerals_;
        const texts::Sentences &words = texts::OfThisRun();
        const int heights[2][2] = {{121, 211}, {253, 343}};
        EXPECT_EQ(Fpr()->Height(), heights[characters][numerals]);
        EXPECT_EQ(Fpr()->DisclosureTriangle2()->Value(), characters);
        EXPECT_EQ(Fpr()->DisclosureTriangle1()->Value(), numerals);
        EXPECT_EQ(Marked(kCharactersItem), characters);
        EXPECT_EQ(Marked(kNumeralsItem), numerals);
        EXPECT_EQ(Marked(kLegendsItem), legendsWanted);
        EXPECT_EQ(HelpTagShown(Fpr()->DisclosureTriangle2()), Q(characters ? words.hideCharacters : words.showCharacters));
        EXPECT_EQ(HelpTagShown(Fpr()->DisclosureTriangle1()), Q(numerals ? words.hideNumerals : words.showNumerals));
        for (const keys::CharacterKey &key : keys::characterKeys) {
            EXPECT_EQ(ControlNamed(key.name)->isVisible(), characters) << key.name;
            EXPECT_EQ(ControlNamed(key.legend)->isVisible(), characters && legendsWanted) << key.legend;
        }
        for (const keys::DigitKey &key : keys::digitKeys)
            EXPECT_EQ(ControlNamed(key.name)->isVisible(), numerals) << key.name;
        const int shift = characters ? 0 : -132;
        for (const Place &p : kMoving)
            EXPECT_EQ(ControlNamed(p.name)->y(), p.top + shift) << p.name;
        EXPECT_EQ(ControlNamed("StaticText4")->y(), NoticeTop() + shift) << "StaticText4";
        for (const Place &p : kFixed)
            EXPECT_EQ(ControlNamed(p.name)->y(), p.top) << p.name;
        // The Arabic placeholder rides inside its field, its words within the field's border,
        // and never leaves the window.
        QWidget *placeholder = ControlNamed("StaticText5");
        const auto *arabic = qobject_cast<const QFrame *>(ControlNamed("EFcr"));
        ASSERT_NE(arabic, nullptr);
        EXPECT_EQ(placeholder->parentWidget(), arabic);
        EXPECT_TRUE(arabic->contentsRect().contains(ink::Of(placeholder).translated(placeholder->pos())));
        EXPECT_LE(arabic->geometry().bottom(), Fpr()->Height());
    }

    bool characters_ = true;
    bool numerals_ = true;
};

} // namespace

TEST_F(KeyboardFolding, TheLaunchShowsBothKeyboards) { ExpectState(false); }

// Every sequence of up to four flips, by a click on the triangle or from the Window menu in
// turn, checked after each step.
TEST_F(KeyboardFolding, EverySequenceOfFoldsKeepsTheFourStates)
{
    for (int length = 1; length <= 4; ++length) {
        for (int sequence = 0; sequence < (1 << length); ++sequence) {
            harness::StartConverter();
            characters_ = numerals_ = true;
            std::string steps;
            for (int step = 0; step < length; ++step) {
                const bool charactersKeyboard = sequence & (1 << step);
                const bool byMenu = step % 2 == 0;
                Flip(charactersKeyboard, byMenu);
                steps += std::string(charactersKeyboard ? "C" : "N") + (byMenu ? "m " : "t ");
                SCOPED_TRACE(steps);
                ExpectState(false);
            }
        }
    }
}

TEST_F(KeyboardFolding, LegendsComeBackWithTheKeyboardOnlyWhenWanted)
{
    Choose(kLegendsItem);
    ExpectState(true);
    Flip(true, false);
    ExpectState(true);
    Flip(true, false);
    ExpectState(true);

    Choose(kLegendsItem);
    Flip(true, false);
    Flip(true, false);
    ExpectState(false);

    // Wanted while the keyboard is folded: they show when it unfolds.
    Flip(true, false);
    Choose(kLegendsItem);
    ExpectState(true);
    Flip(true, false);
    ExpectState(true);

    // No longer wanted while it is folded: they stay away when it unfolds.
    Flip(true, true);
    Choose(kLegendsItem);
    ExpectState(false);
    Flip(true, true);
    ExpectState(false);
}

// No person meets a hidden converter window: the launch shows it before anything can be
// clicked. The rule that unfolding the numerals keyboard shows the window is kept on the
// window as it is built, its triangles turned over from code.
TEST_F(KeyboardFolding, OnlyUnfoldingTheNumeralsKeyboardShowsTheWindow)
{
    harness::Restart();
    class Fpr *window = ::Fpr();
    ASSERT_FALSE(window->Visible());
    window->DisclosureTriangle2()->SetValue(false);
    window->DisclosureTriangle1()->SetValue(false);
    window->DisclosureTriangle2()->SetValue(true);
    EXPECT_FALSE(window->Visible());
    window->DisclosureTriangle1()->SetValue(true);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Height(), 343);
    for (const keys::DigitKey &key : keys::digitKeys)
        EXPECT_TRUE(window->Key(QLatin1String(key.name))->isVisible()) << key.name;
}

// The window's links find the very items the application's accessors find, and a missing
// item is the nil-object error there too, naming the item, never a null item to crash on later.
TEST_F(KeyboardFolding, TheWindowsMenuLinksFailLikeTheApplicationsAccessors)
{
    using Link = fw::MenuItem *(Fpr::*)() const;
    const struct {
        const char16_t *name;
        Link link;
    } links[] = {
        {u"AideAidesurtouches", &Fpr::AideAidesurtouches},
        {u"caracteresnotationfinanciere", &Fpr::caracteresnotationfinanciere},
        {u"caracteresnotationsusuelle", &Fpr::caracteresnotationsusuelle},
        {u"caracteresChinoistraditionnel", &Fpr::caracteresChinoistraditionnel},
        {u"caracteresChinoissimplifié", &Fpr::caracteresChinoissimplifié},
        {u"Fenetreclavierchiffres", &Fpr::Fenetreclavierchiffres},
        {u"FenetreClavierCaracteres", &Fpr::FenetreClavierCaracteres},
    };
    class Fpr *window = ::Fpr();
    for (const auto &l : links) {
        const QString name = QString::fromUtf16(l.name);
        SCOPED_TRACE(name.toStdString());
        fw::MenuItem *item = Menu()->Lookup(name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ((window->*l.link)(), item);
        item->SetName(QStringLiteral("gone"));
        try {
            (window->*l.link)();
            ADD_FAILURE() << "a missing item was found";
        } catch (const fw::NilObjectException &missing) {
            EXPECT_EQ(missing.what(), "nil object: no menu item named \"" + name.toStdString() + '"');
        }
        item->SetName(name);
    }
}
