#include "Menu.h"

#include <memory>

#include "app/App.h"
#include "framework/Control.h"
#include "texts/langues.h"

namespace {

std::unique_ptr<class Menu> implicitInstance;

struct ItemDesign {
    const char16_t *name;
    fw::MenuItem::Kind kind;
    QString text;
    const char16_t *shortcut;
    bool autoEnable;
};

fw::MenuItem *MakeItem(const ItemDesign &design)
{
    auto *item = new fw::MenuItem(design.kind);
    item->SetName(QString::fromUtf16(design.name));
    item->SetAutoEnable(design.autoEnable);
    item->SetText(design.text);
    item->SetKeyboardShortcut(QString::fromUtf16(design.shortcut));
    return item;
}

fw::MenuItem *MakeSeparator(const char16_t *name)
{
    auto *item = new fw::MenuItem;
    item->SetName(QString::fromUtf16(name));
    item->SetAutoEnable(true);
    item->SetText(QStringLiteral("-"));
    return item;
}

void AppendTo(fw::MenuBar *bar, const char16_t *menuName, fw::MenuItem *item) { bar->Child(QString::fromUtf16(menuName))->Append(item); }

fw::MenuItem *Item(const char16_t *name)
{
    fw::MenuItem *item = App()->MenuBar()->Lookup(QString::fromUtf16(name));
    if (!item)
        throw fw::NilObjectException {QString::fromUtf16(name)};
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

void Menu::Untitled1()
{
    using K = fw::MenuItem::Kind;
    Append(MakeItem({u"EditMen", K::AppleMenu, langues::lmedition(), u"", false}));
    AppendTo(this, u"EditMen", MakeItem({u"EditCut", K::Plain, langues::lmcouper(), u"Cmd+X", false}));
    AppendTo(this, u"EditMen", MakeItem({u"EditCopy", K::Plain, langues::lmcopier(), u"Cmd+C", false}));
    AppendTo(this, u"EditMen", MakeItem({u"EditPaste", K::Plain, langues::lmcoller(), u"Cmd+V", false}));
}

void Menu::Untitled2()
{
    using K = fw::MenuItem::Kind;
    Append(MakeItem({u"fenetremenue", K::Plain, langues::lmfenetre(), u"", true}));
    AppendTo(this, u"fenetremenue", MakeItem({u"FenetreClavierCaracteres", K::Plain, langues::lmclaviercaracteres(), u"", true}));
    AppendTo(this, u"fenetremenue", MakeItem({u"Fenetreclavierchiffres", K::Plain, langues::lmclavierchiffres(), u"", true}));
    AppendTo(this, u"fenetremenue", MakeSeparator(u"UntitledSeparator1"));
}

void Menu::Untitled4()
{
    using K = fw::MenuItem::Kind;
    Append(MakeItem({u"caracteresMenu", K::Plain, langues::lmcaracteres(), u"", true}));
    AppendTo(this, u"caracteresMenu", MakeItem({u"caracteresChinoissimplifié", K::Plain, langues::lmsimplifie(), u"", true}));
    AppendTo(this, u"caracteresMenu", MakeItem({u"caracteresChinoistraditionnel", K::Plain, langues::lmtraditionnel(), u"", true}));
    AppendTo(this, u"caracteresMenu", MakeItem({u"caracteresChinoissimplifié1", K::Plain, langues::lmsimplifie(), u"", true}));
    AppendTo(this, u"caracteresMenu", MakeSeparator(u"UntitledSeparator0"));
    AppendTo(this, u"caracteresMenu", MakeItem({u"caracteresnotationsusuelle", K::Plain, langues::lmusuelle(), u"", true}));
    AppendTo(this, u"caracteresMenu", MakeItem({u"caracteresnotationfinanciere", K::Plain, langues::lmfinanciere(), u"", true}));
}

void Menu::Untitled5()
{
    using K = fw::MenuItem::Kind;
    Append(MakeItem({u"aidemenu", K::Plain, langues::lmaide(), u"", true}));
    AppendTo(this, u"aidemenu", MakeItem({u"aideaideaHanum", K::Plain, langues::lmaideaHanum(), u"", true}));
    AppendTo(this, u"aidemenu", MakeItem({u"aideregles", K::Plain, langues::lmregles(), u"", true}));
    AppendTo(this, u"aidemenu", MakeSeparator(u"UntitledSeparator"));
    AppendTo(this, u"aidemenu", MakeItem({u"AideAidesurtouches", K::Plain, langues::lmaidesurtouche(), u"", true}));
    AppendTo(this, u"aidemenu", MakeItem({u"menuapropos", K::AppleMenu, langues::lmapropos(), u"", true}));
    AppendTo(this, u"aidemenu", MakeItem({u"preferences", K::Prefs, langues::lfpreferences(), u"", true}));
}

class Menu *Menu()
{
    if (!implicitInstance) {
        implicitInstance = std::make_unique<class Menu>();
        implicitInstance->Constructor();
    }
    return implicitInstance.get();
}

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
