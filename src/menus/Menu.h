#pragma once

#include "framework/Menu.h"

// The one menu bar: Edit, Window, Characters and Help, built in code.
class Menu : public fw::MenuBar
{
public:
    void Constructor();

private:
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
