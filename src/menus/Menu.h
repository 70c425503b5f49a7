#pragma once

#include "framework/Menu.h"

// The one menu bar: Edit, Window, Characters and Help, built from the rows of the menu
// table (menus/MenuTable.h).
class Menu : public fw::MenuBar
{
public:
    void Constructor();

private:
    // One menu each, in the order of the bar.
    void Untitled1();
    void Untitled2();
    void Untitled4();
    void Untitled5();
};

// The one menu bar, made on first use.
Menu *Menu();
// Forgets it at the end of the program.
void ReleaseMenu();

// The items that the launch and the commands reach, found by name in the
// application's menu bar on every call.
fw::MenuItem *AideAidesurtouches();
fw::MenuItem *aideregles();
fw::MenuItem *caracteresnotationfinanciere();
fw::MenuItem *caracteresnotationsusuelle();
fw::MenuItem *caracteresChinoissimplifié1();
fw::MenuItem *caracteresChinoistraditionnel();
fw::MenuItem *caracteresChinoissimplifié();
fw::MenuItem *Fenetreclavierchiffres();
fw::MenuItem *FenetreClavierCaracteres();

// The Characters-menu marks are the only record of the selected set. These mark a script
// (both simplified items together) or a notation and clear the other.
void MarkScript(bool simplified);
void MarkNotation(bool usual);
// Loads the set that the marks name into the application object and onto the keys.
void LoadMarkedSet(class App *app);
