#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "support/Harness.h"
#include "texts/langues.h"
#include "window/Fpr.h"

namespace {

constexpr int kNoticeTop = 192; // where the launch puts the notice line in a Chinese interface

const char *const kCharacterKeys[] = {"BBch1", "BBch2", "BBch3", "BBch4", "BBch5", "BBch6", "BBch7", "BBch8", "BBch9", "BBchz", "BBch10",
    "BBch100", "BBch1000", "BBch104", "BBch108", "BBchp", "BBchm"};
const char *const kDigitKeys[] = {"BBm", "BBp", "BBz", "BB1", "BB2", "BB3", "BB4", "BB5", "BB6", "BB7", "BB8", "BB9"};
const char *const kLegends[]
    = {"ST0", "ST1", "ST2", "ST3", "ST4", "ST5", "ST6", "ST7", "ST8", "ST9", "ST10", "ST100", "ST1000", "ST104", "ST108", "STm", "STP"};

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
    {"StaticText4", kNoticeTop},
};
// What stays in the top band.
const Place kFixed[] = {{"DisclosureTriangle2", -3}, {"BBch1", 12}, {"BBchp", 94}, {"ST0", 34}, {"STP", 114}};

class KeyboardFolding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness::Restart();
        window = ::Fpr();
        // As the launch leaves them.
        FenetreClavierCaracteres()->SetChecked(true);
        Fenetreclavierchiffres()->SetChecked(true);
        window->StaticText4()->SetTop(kNoticeTop);
    }

    QWidget *Control(const char *name) const { return window->Content()->findChild<QWidget *>(QLatin1String(name)); }

    void ExpectState(bool characters, bool numerals, bool legendsWanted) const
    {
        const int heights[2][2] = {{121, 211}, {253, 343}};
        EXPECT_EQ(window->Height(), heights[characters][numerals]);
        EXPECT_EQ(window->DisclosureTriangle2()->Value(), characters);
        EXPECT_EQ(window->DisclosureTriangle1()->Value(), numerals);
        EXPECT_EQ(FenetreClavierCaracteres()->Checked(), characters);
        EXPECT_EQ(Fenetreclavierchiffres()->Checked(), numerals);
        EXPECT_EQ(window->DisclosureTriangle2()->HelpTag(),
            characters ? langues::lhmasquerclaviercaracteres() : langues::lhafficherclaviercaracteres());
        EXPECT_EQ(window->DisclosureTriangle1()->HelpTag(),
            numerals ? langues::lhmasquerclavierchiffres() : langues::lhafficherclavierchiffres());
        for (const char *key : kCharacterKeys)
            EXPECT_EQ(window->Key(QLatin1String(key))->Visible(), characters) << key;
        for (const char *key : kDigitKeys)
            EXPECT_EQ(window->Key(QLatin1String(key))->Visible(), numerals) << key;
        for (const char *legend : kLegends)
            EXPECT_EQ(window->Legend(QLatin1String(legend))->Visible(), characters && legendsWanted) << legend;
        const int shift = characters ? 0 : -132;
        for (const Place &p : kMoving)
            EXPECT_EQ(Control(p.name)->y(), p.top + shift) << p.name;
        for (const Place &p : kFixed)
            EXPECT_EQ(Control(p.name)->y(), p.top) << p.name;
        // The Arabic placeholder rides inside its field and never leaves the window.
        fw::StaticText *placeholder = window->StaticText5();
        EXPECT_EQ(placeholder->parentWidget(), window->EFcr());
        EXPECT_TRUE(window->EFcr()->rect().contains(placeholder->geometry()));
        EXPECT_LE(window->EFcr()->geometry().bottom(), window->Height());
    }

    class Fpr *window = nullptr;
};

TEST_F(KeyboardFolding, BuiltWithBothKeyboardsShown) { ExpectState(true, true, false); }

// Every sequence of up to four flips, by click or by turning the triangle's Value over as
// the Window menu does, checked after each step.
TEST_F(KeyboardFolding, EverySequenceOfFoldsKeepsTheFourStates)
{
    for (int length = 1; length <= 4; ++length) {
        for (int sequence = 0; sequence < (1 << length); ++sequence) {
            SetUp();
            bool characters = true;
            bool numerals = true;
            std::string steps;
            for (int step = 0; step < length; ++step) {
                const bool flipCharacters = sequence & (1 << step);
                fw::DisclosureTriangle *triangle = flipCharacters ? window->DisclosureTriangle2() : window->DisclosureTriangle1();
                if (step % 2)
                    triangle->click();
                else
                    triangle->SetValue(!triangle->Value());
                (flipCharacters ? characters : numerals) = !(flipCharacters ? characters : numerals);
                steps += flipCharacters ? 'C' : 'N';
                SCOPED_TRACE(steps);
                ExpectState(characters, numerals, false);
            }
        }
    }
}

TEST_F(KeyboardFolding, LegendsComeBackWithTheKeyboardOnlyWhenWanted)
{
    AideAidesurtouches()->SetChecked(true);
    for (const char *legend : kLegends)
        window->Legend(QLatin1String(legend))->SetVisible(true);

    window->DisclosureTriangle2()->SetValue(false);
    ExpectState(false, true, true);
    window->DisclosureTriangle2()->SetValue(true);
    ExpectState(true, true, true);

    AideAidesurtouches()->SetChecked(false);
    for (const char *legend : kLegends)
        window->Legend(QLatin1String(legend))->SetVisible(false);
    window->DisclosureTriangle2()->SetValue(false);
    window->DisclosureTriangle2()->SetValue(true);
    ExpectState(true, true, false);

    // Wanted while the keyboard is folded: they show when it unfolds.
    window->DisclosureTriangle2()->SetValue(false);
    AideAidesurtouches()->SetChecked(true);
    ExpectState(false, true, true);
    window->DisclosureTriangle2()->SetValue(true);
    ExpectState(true, true, true);
}

TEST_F(KeyboardFolding, OnlyUnfoldingTheNumeralsKeyboardShowsTheWindow)
{
    ASSERT_FALSE(window->Visible());
    window->DisclosureTriangle2()->SetValue(false);
    window->DisclosureTriangle1()->SetValue(false);
    window->DisclosureTriangle2()->SetValue(true);
    EXPECT_FALSE(window->Visible());
    window->DisclosureTriangle1()->SetValue(true);
    EXPECT_TRUE(window->Visible());
    ExpectState(true, true, false);
}

// The window's links find the very items the application's accessors find, and a missing
// item is the nil-object error there too, never a null item to crash on later.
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
    for (const auto &l : links) {
        const QString name = QString::fromUtf16(l.name);
        SCOPED_TRACE(name.toStdString());
        fw::MenuItem *item = Menu()->Lookup(name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ((window->*l.link)(), item);
        item->SetName(QStringLiteral("gone"));
        EXPECT_THROW((window->*l.link)(), fw::NilObjectException);
        item->SetName(name);
    }
}

} // namespace
