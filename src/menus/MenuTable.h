#pragma once

#include <QString>

#include "app/App.h"
#include "framework/EditCommands.h"
#include "framework/Menu.h"
#include "texts/langues.h"

// Every item of the menu bar, once: the menu bar is built from these rows and the menu
// commands are bound from them, so an item's name, text and command cannot drift apart.
namespace menutable {

// The four menus, in their order on the bar.
enum Bar { Edit, Window, Characters, Help };

// A menu's title comes first among its rows; a separator shows as a line.
enum Place { Title, Item, Separator };

// The class of an item: plain, or one that a desktop may show in its application menu.
inline constexpr fw::MenuItem::Kind Plain = fw::MenuItem::Plain;
inline constexpr fw::MenuItem::Kind AppleMenu = fw::MenuItem::AppleMenu;
inline constexpr fw::MenuItem::Kind Prefs = fw::MenuItem::Prefs;

struct Row {
    Bar menu;
    Place place;
    const char16_t *name;
    fw::MenuItem::Kind kind;
    QString (*text)(); // nothing for a separator, which shows "-"
    const char16_t *shortcut; // "Cmd+X" style; "" for none
    bool autoEnable;
    bool (App::*command)(); // nothing where the program has no command of its own
};

// In the order of the screen. The Edit menu's items are the framework's own Cut, Copy and
// Paste: no command of the program's, and enabled only while they can act. About and
// Preferences come last, being the kinds that a desktop may move to its application menu.
// Both simplified items run the same steps; the launch shows one of them, the one after the
// traditional item in a traditional-Chinese interface.
// clang-format off
inline constexpr Row rows[] = {
    {Edit, Title, u"EditMen", AppleMenu, &langues::lmedition, u"", false, nullptr},
    {Edit, Item, fw::editCut, Plain, &langues::lmcouper, u"Cmd+X", false, nullptr},
    {Edit, Item, fw::editCopy, Plain, &langues::lmcopier, u"Cmd+C", false, nullptr},
    {Edit, Item, fw::editPaste, Plain, &langues::lmcoller, u"Cmd+V", false, nullptr},

    {Window, Title, u"fenetremenue", Plain, &langues::lmfenetre, u"", true, nullptr},
    {Window, Item, u"FenetreClavierCaracteres", Plain, &langues::lmclaviercaracteres, u"", true, &App::FenetreClavierCaracteres_Action},
    {Window, Item, u"Fenetreclavierchiffres", Plain, &langues::lmclavierchiffres, u"", true, &App::Fenetreclavierchiffres_Action},
    {Window, Separator, u"UntitledSeparator1", Plain, nullptr, u"", true, nullptr},

    {Characters, Title, u"caracteresMenu", Plain, &langues::lmcaracteres, u"", true, nullptr},
    {Characters, Item, u"caracteresChinoissimplifié", Plain, &langues::lmsimplifie, u"", true, &App::caracteresChinoissimplifié_Action},
    {Characters, Item, u"caracteresChinoistraditionnel", Plain, &langues::lmtraditionnel, u"", true, &App::caracteresChinoistraditionnel_Action},
    {Characters, Item, u"caracteresChinoissimplifié1", Plain, &langues::lmsimplifie, u"", true, &App::caracteresChinoissimplifié1_Action},
    {Characters, Separator, u"UntitledSeparator0", Plain, nullptr, u"", true, nullptr},
    {Characters, Item, u"caracteresnotationsusuelle", Plain, &langues::lmusuelle, u"", true, &App::caracteresnotationsusuelle_Action},
    {Characters, Item, u"caracteresnotationfinanciere", Plain, &langues::lmfinanciere, u"", true, &App::caracteresnotationfinanciere_Action},

    {Help, Title, u"aidemenu", Plain, &langues::lmaide, u"", true, nullptr},
    {Help, Item, u"aideaideaHanum", Plain, &langues::lmaideaHanum, u"", true, &App::aideaideaHanum_Action},
    {Help, Item, u"aideregles", Plain, &langues::lmregles, u"", true, &App::aideregles_Action},
    {Help, Separator, u"UntitledSeparator", Plain, nullptr, u"", true, nullptr},
    {Help, Item, u"AideAidesurtouches", Plain, &langues::lmaidesurtouche, u"", true, &App::AideAidesurtouches_Action},
    {Help, Item, u"menuapropos", AppleMenu, &langues::lmapropos, u"", true, &App::menuapropos_Action},
    {Help, Item, u"preferences", Prefs, &langues::lfpreferences, u"", true, &App::preferences_Action},
};
// clang-format on

constexpr bool SameName(const char16_t *a, const char16_t *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// Items are found by name anywhere in the bar: a name borne twice would find the wrong one.
constexpr bool NamesAreUnique()
{
    for (const Row &a : rows) {
        for (const Row &b : rows) {
            if (&a != &b && SameName(a.name, b.name))
                return false;
        }
    }
    return true;
}
static_assert(NamesAreUnique(), "each item of the menu bar has a name of its own");

// Each menu's items go below its title, which must come first.
constexpr bool EachMenuStartsWithItsTitle()
{
    for (const Row &row : rows) {
        int titlesBefore = 0;
        for (const Row &other : rows) {
            if (&other == &row)
                break;
            titlesBefore += other.menu == row.menu && other.place == Title ? 1 : 0;
        }
        if (titlesBefore != (row.place == Title ? 0 : 1))
            return false;
    }
    return true;
}
static_assert(EachMenuStartsWithItsTitle(), "each menu has one title, before its items");

} // namespace menutable
