#include <QApplication>
#include <gtest/gtest.h>

#include "Fixture.h"
#include "app/App.h"
#include "dialogs/fapropos.h"
#include "menus/Menu.h"
#include "window/Fpr.h"

using harness::Choose;
using harness::Set;
using harness::StartConverter;

namespace {

// Two characters tell the four sets apart: 2 differs by notation, ten thousand by script.
struct SetSignature {
    const char16_t *two;
    const char16_t *tenThousand;
    bool simplified;
    bool usual;
};

SetSignature Signature(Set set)
{
    switch (set) {
    case Set::SimpUsual:
        return {u"二", u"万", true, true};
    case Set::SimpFinancial:
        return {u"贰", u"万", true, false};
    case Set::TradUsual:
        return {u"二", u"萬", false, true};
    case Set::TradFinancial:
        return {u"貳", u"萬", false, false};
    }
    return {};
}

struct SetCommand {
    Set from;
    const char16_t *item;
    Set expected;
};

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

const char16_t *const kLegends[] = {u"ST0", u"ST1", u"ST10", u"ST100", u"ST1000", u"ST104", u"ST108", u"ST2", u"ST3", u"ST4", u"ST5",
    u"ST6", u"ST7", u"ST8", u"ST9", u"STm", u"STP"};

int VisibleLegends()
{
    int visible = 0;
    for (const char16_t *name : kLegends)
        visible += Fpr()->Legend(QString::fromUtf16(name))->Visible() ? 1 : 0;
    return visible;
}

} // namespace

TEST(MenuCommands, EachCharacterSetCommandSetsTheMarksThenLoadsTheMarkedSet)
{
    for (const SetCommand &row : kSetCommands) {
        const QString item = QString::fromUtf16(row.item);
        SCOPED_TRACE(std::string("from ") + harness::Name(row.from) + ", choosing " + item.toStdString());
        StartConverter(row.from);
        class Fpr *window = Fpr();
        // Texts typed before the command stay as they are: nothing converts again.
        App()->position = 0;
        window->EFca()->SetText(QString::fromUtf16(u"三百"));
        window->EFcr()->SetText(QStringLiteral("300"));
        App()->position = 2;
        // Spoil the current characters, so that only a set method run by the command restores them.
        App()->c2 = QStringLiteral("?");
        window->Key(QStringLiteral("BBch2"))->SetCaption(QStringLiteral("?"));

        Choose(item);

        const SetSignature expected = Signature(row.expected);
        EXPECT_EQ(caracteresChinoissimplifié()->Checked(), expected.simplified);
        EXPECT_EQ(caracteresChinoissimplifié1()->Checked(), expected.simplified);
        EXPECT_EQ(caracteresChinoistraditionnel()->Checked(), !expected.simplified);
        EXPECT_EQ(caracteresnotationsusuelle()->Checked(), expected.usual);
        EXPECT_EQ(caracteresnotationfinanciere()->Checked(), !expected.usual);
        EXPECT_EQ(App()->c2, QString::fromUtf16(expected.two));
        EXPECT_EQ(window->Key(QStringLiteral("BBch2"))->Caption(), QString::fromUtf16(expected.two));
        EXPECT_EQ(App()->c104, QString::fromUtf16(expected.tenThousand));
        EXPECT_EQ(window->Key(QStringLiteral("BBch104"))->Caption(), QString::fromUtf16(expected.tenThousand));
        EXPECT_EQ(window->EFca()->Text(), QString::fromUtf16(u"三百"));
        EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("300"));
    }
}

TEST(MenuCommands, AKeyboardCommandChosenTwiceLeavesTheKeyboardAsItWas)
{
    struct Row {
        const char *item;
        const char *triangle;
        int foldedHeight;
    };
    const Row rows[] = {{"FenetreClavierCaracteres", "DisclosureTriangle2", 211}, {"Fenetreclavierchiffres", "DisclosureTriangle1", 253}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        StartConverter();
        class Fpr *window = Fpr();
        fw::MenuItem *item = Menu()->Lookup(QLatin1String(row.item));
        auto triangle = [&] { return window->Find<fw::DisclosureTriangle>(QLatin1String(row.triangle)); };

        Choose(QLatin1String(row.item));
        EXPECT_FALSE(triangle()->Value());
        EXPECT_FALSE(item->Checked());
        EXPECT_EQ(window->Height(), row.foldedHeight);

        Choose(QLatin1String(row.item));
        EXPECT_TRUE(triangle()->Value());
        EXPECT_TRUE(item->Checked());
        EXPECT_EQ(window->Height(), 343);
    }
}

TEST(MenuCommands, KeyLegendsShowOnlyOverAnUnfoldedCharactersKeyboard)
{
    StartConverter();
    fw::MenuItem *legends = AideAidesurtouches();

    Choose(QStringLiteral("AideAidesurtouches"));
    EXPECT_TRUE(legends->Checked());
    EXPECT_EQ(VisibleLegends(), 17);
    Choose(QStringLiteral("AideAidesurtouches"));
    EXPECT_FALSE(legends->Checked());
    EXPECT_EQ(VisibleLegends(), 0);

    // Folded: the command only sets the mark; unfolding the keyboard then shows them.
    Choose(QStringLiteral("FenetreClavierCaracteres"));
    Choose(QStringLiteral("AideAidesurtouches"));
    EXPECT_TRUE(legends->Checked());
    EXPECT_EQ(VisibleLegends(), 0);
    Choose(QStringLiteral("FenetreClavierCaracteres"));
    EXPECT_EQ(VisibleLegends(), 17);

    // Hiding works folded or not, and removes the mark.
    Choose(QStringLiteral("FenetreClavierCaracteres"));
    Choose(QStringLiteral("AideAidesurtouches"));
    EXPECT_FALSE(legends->Checked());
    Choose(QStringLiteral("FenetreClavierCaracteres"));
    EXPECT_EQ(VisibleLegends(), 0);
}

TEST(MenuCommands, AboutTwiceShowsOneAboutBox)
{
    StartConverter();
    Choose(QStringLiteral("menuapropos"));
    class fapropos *first = fapropos();
    Choose(QStringLiteral("menuapropos"));
    EXPECT_EQ(fapropos(), first);
    int open = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = dynamic_cast<class fapropos *>(widget);
        open += box && !box->IsClosed() && box->Visible() ? 1 : 0;
    }
    EXPECT_EQ(open, 1);
}
