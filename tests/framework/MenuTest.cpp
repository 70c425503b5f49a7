/*
 * Checks the application's menu bar after a restart. The tests cover the order and names of its
 * menus and items, separators included, and each item's shortcut, auto-enable flag, role,
 * visibility and mark. They also check that Lookup searches every depth while Child looks one
 * level down, that the accessor functions return the same items, and which items have application
 * handlers. Names flattens one level of children into a list, so whole menus can be compared at
 * once.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "menus/Menu.h"
#include "support/Harness.h"

namespace {

QStringList Names(const fw::MenuItem *item)
{
    // Only direct children are listed, in the order Children() gives them; deeper items are left
    // out.
    QStringList names;
    for (const fw::MenuItem *child : item->Children())
        names << child->Name();
    return names;
}

} // namespace

TEST(MenuBar, MenusAndItemsComeInOrderWithTheirNames)
{
    // Restarting first drops anything changed by earlier tests, such as the mark set at 535.
    harness::Restart();
    fw::MenuItem *bar = Menu();
    // Menu() hands back the same bar on each call.
    EXPECT_EQ(Menu(), bar);
    EXPECT_EQ(App()->MenuBar(), bar) << "the menu bar is attached at start-up, before the Open event";
    // Separators count as items with names of their own, as in UntitledSeparator1.
    EXPECT_EQ(Names(bar),
        (QStringList {
            QStringLiteral("EditMen"), QStringLiteral("fenetremenue"), QStringLiteral("caracteresMenu"), QStringLiteral("aidemenu")}));
    EXPECT_EQ(Names(bar->Child(QStringLiteral("EditMen"))),
        (QStringList {QStringLiteral("EditCut"), QStringLiteral("EditCopy"), QStringLiteral("EditPaste")}));
    EXPECT_EQ(Names(bar->Child(QStringLiteral("fenetremenue"))),
        (QStringList {
            QStringLiteral("FenetreClavierCaracteres"), QStringLiteral("Fenetreclavierchiffres"), QStringLiteral("UntitledSeparator1")}));
    EXPECT_EQ(Names(bar->Child(QStringLiteral("caracteresMenu"))),
        (QStringList {QString::fromUtf16(u"caracteresChinoissimplifié"), QStringLiteral("caracteresChinoistraditionnel"),
            QString::fromUtf16(u"caracteresChinoissimplifié1"), QStringLiteral("UntitledSeparator0"),
            QStringLiteral("caracteresnotationsusuelle"), QStringLiteral("caracteresnotationfinanciere")}));
    EXPECT_EQ(Names(bar->Child(QStringLiteral("aidemenu"))),
        (QStringList {QStringLiteral("aideaideaHanum"), QStringLiteral("aideregles"), QStringLiteral("UntitledSeparator"),
            QStringLiteral("AideAidesurtouches"), QStringLiteral("menuapropos"), QStringLiteral("preferences")}));
}

TEST(MenuBar, ItemsCarryTheirShortcutsSeparatorsAndRoles)
{
    harness::Restart();
    fw::MenuItem *bar = Menu();
    EXPECT_EQ(bar->Lookup(QStringLiteral("EditCopy"))->Action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    // EditCut is the one item checked for having automatic enabling off.
    EXPECT_FALSE(bar->Lookup(QStringLiteral("EditCut"))->AutoEnable());
    EXPECT_TRUE(bar->Lookup(QStringLiteral("UntitledSeparator0"))->Action()->isSeparator());
    EXPECT_EQ(bar->Lookup(QStringLiteral("menuapropos"))->Action()->menuRole(), QAction::AboutRole);
    EXPECT_EQ(bar->Lookup(QStringLiteral("preferences"))->Action()->menuRole(), QAction::PreferencesRole);
    // All three are checked for being visible and unmarked straight after a restart.
    for (const char16_t *name : {u"AideAidesurtouches", u"aideregles", u"caracteresnotationfinanciere"}) {
        fw::MenuItem *item = bar->Lookup(QString::fromUtf16(name));
        EXPECT_TRUE(item->Visible());
        EXPECT_FALSE(item->Checked());
    }
}

TEST(MenuBar, LookupFindsAnItemAtAnyDepthAndChildOnlyADirectOne)
{
    // A bare fw::MenuBar, apart from the application's, so the search rules are tested on a known
    // tree three levels deep.
    fw::MenuBar bar;
    auto *first = new fw::MenuItem;
    first->SetName(QStringLiteral("first"));
    bar.Append(first);
    auto *second = new fw::MenuItem;
    second->SetName(QStringLiteral("second"));
    bar.Append(second);
    auto *inner = new fw::MenuItem;
    inner->SetName(QStringLiteral("inner"));
    second->Append(inner);
    auto *deep = new fw::MenuItem;
    deep->SetName(QStringLiteral("deep"));
    inner->Append(deep);

    EXPECT_EQ(bar.Lookup(QStringLiteral("second")), second);
    EXPECT_EQ(bar.Lookup(QStringLiteral("inner")), inner);
    EXPECT_EQ(bar.Lookup(QStringLiteral("deep")), deep);
    // A prefix of a name does not match.
    EXPECT_EQ(bar.Lookup(QStringLiteral("dee")), nullptr);
    EXPECT_EQ(bar.Lookup(QStringLiteral("Deep")), nullptr) << "names are compared exactly";
    EXPECT_EQ(bar.Child(QStringLiteral("second")), second);
    // inner sits under second, not under the bar, so Child does not find it.
    EXPECT_EQ(bar.Child(QStringLiteral("inner")), nullptr);
}

TEST(MenuBar, AccessorsFindTheItemsInTheirMenusAndMarksStayTheProgramsToSet)
{
    harness::Restart();
    const fw::MenuItem *characters = Menu()->Child(QStringLiteral("caracteresMenu"));
    EXPECT_EQ(caracteresChinoissimplifié1(), characters->Child(QString::fromUtf16(u"caracteresChinoissimplifié1")));
    EXPECT_EQ(FenetreClavierCaracteres(), Menu()->Child(QStringLiteral("fenetremenue"))->Child(QStringLiteral("FenetreClavierCaracteres")));
    fw::MenuItem *usual = caracteresnotationsusuelle();
    ASSERT_EQ(usual, characters->Child(QStringLiteral("caracteresnotationsusuelle")));
    // The mark is set from code before the item's action is triggered.
    usual->SetChecked(true);
    // A click on a marked item reaches its command but does not turn the mark over by itself.
    usual->Action()->trigger();
    // After trigger, both the item's own mark and its QAction's are still set, so the mark the
    // program set survives the click.
    EXPECT_TRUE(usual->Checked());
    EXPECT_TRUE(usual->Action()->isChecked());
}

TEST(MenuBar, EditItemsReachNoCommandOfTheApplication)
{
    harness::Restart();
    // The three Edit items have no application handler, while items from the other menus do.
    for (const char16_t *name : {u"EditCut", u"EditCopy", u"EditPaste"})
        EXPECT_FALSE(App()->HasMenuHandler(QString::fromUtf16(name)));
    for (const char16_t *name : {u"AideAidesurtouches", u"preferences", u"caracteresChinoissimplifié1", u"aideregles"})
        EXPECT_TRUE(App()->HasMenuHandler(QString::fromUtf16(name)));
}
