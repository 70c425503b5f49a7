/*
 * Builds the one menu bar from menutable::rows and reaches its items by name. Menu() makes the bar
 * on its first call and runs Constructor, which appends the four menus in bar order, each by a
 * pass over the whole table. The named accessors search the application's menu bar on every call
 * and throw when no item bears the name, so they serve only once that bar holds these items.
 */
#include "Menu.h"

#include <memory>

#include "app/App.h"
#include "framework/Control.h"
#include "menus/MenuTable.h"

namespace {

std::unique_ptr<class Menu> implicitInstance;

fw::MenuItem *MakeItem(const menutable::Row &row)
{
    auto *item = new fw::MenuItem(row.kind);
    item->SetName(QString::fromUtf16(row.name));
    item->SetAutoEnable(row.autoEnable);
    // A separator's row has no text function, so this returns before row.text would be called.
    if (row.place == menutable::Separator) {
        item->SetText(QStringLiteral("-"));
        return item;
    }
    // Fetched once: the interface language does not change while the program runs.
    item->SetText(row.text());
    item->SetKeyboardShortcut(QString::fromUtf16(row.shortcut));
    return item;
}

// The title goes on the bar, each item below the title found there by its name.
void BuildMenu(fw::MenuBar *bar, menutable::Bar menu)
{
    // Holds the name of the current menu's title; the table's static checks put the title first,
    // so Child(title) finds it for each later item. For example, aideaideaHanum goes below
    // aidemenu.
    QString title;
    for (const menutable::Row &row : menutable::rows) {
        if (row.menu != menu)
            continue;
        fw::MenuItem *item = MakeItem(row);
        if (row.place == menutable::Title) {
            title = item->Name();
            bar->Append(item);
        } else {
            bar->Child(title)->Append(item);
        }
    }
}

fw::MenuItem *Item(const char16_t *name)
{
    fw::MenuItem *item = App()->MenuBar()->Lookup(QString::fromUtf16(name));
    // A missing name throws instead of handing a null item to the caller.
    if (!item)
        throw fw::NilObjectException(QStringLiteral("no menu item named \"%1\"").arg(QString::fromUtf16(name)));
    return item;
}

} // namespace

void Menu::Constructor()
{
    Untitled1();
    Untitled2();
    Untitled4();
    Untitled5();
}

void Menu::Untitled1() { BuildMenu(this, menutable::Edit); }

void Menu::Untitled2() { BuildMenu(this, menutable::Window); }

void Menu::Untitled4() { BuildMenu(this, menutable::Characters); }

void Menu::Untitled5() { BuildMenu(this, menutable::Help); }

class Menu *Menu()
{
    if (!implicitInstance) {
        implicitInstance = std::make_unique<class Menu>();
        implicitInstance->Constructor();
    }
    return implicitInstance.get();
}

// Deletes the bar, so pointers that Menu() returned earlier dangle; a later call to Menu() builds
// a fresh bar.
void ReleaseMenu() { implicitInstance.reset(); }

fw::MenuItem *AideAidesurtouches() { return Item(u"AideAidesurtouches"); }
fw::MenuItem *aideregles() { return Item(u"aideregles"); }
fw::MenuItem *caracteresnotationfinanciere() { return Item(u"caracteresnotationfinanciere"); }
fw::MenuItem *caracteresnotationsusuelle() { return Item(u"caracteresnotationsusuelle"); }
fw::MenuItem *caracteresChinoissimplifié1() { return Item(u"caracteresChinoissimplifié1"); }
fw::MenuItem *caracteresChinoistraditionnel() { return Item(u"caracteresChinoistraditionnel"); }
fw::MenuItem *caracteresChinoissimplifié() { return Item(u"caracteresChinoissimplifié"); }
fw::MenuItem *Fenetreclavierchiffres() { return Item(u"Fenetreclavierchiffres"); }
fw::MenuItem *FenetreClavierCaracteres() { return Item(u"FenetreClavierCaracteres"); }
