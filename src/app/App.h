#pragma once

#include <QString>
#include <cstdint>

#include "framework/Application.h"

// The application object: the numeral characters of the selected set, the source field
// of the conversion and the four launch preferences, shared by every part of Hanum.
class App : public fw::Application
{
public:
    // The seventeen numeral characters of the current set; empty until the launch loads one.
    QString c2, c1, c3, c4, c6, c5, c7, c8, c9, c10, c100, c1000, cn, cp, c104, c108, cz;

    // Source field of the conversion: positionEFca or positionEFcr once the launch has set it.
    int32_t position = 0;
    static constexpr int32_t positionEFca = 2;
    static constexpr int32_t positionEFcr = 3;

    bool preflueafficherbienvenue = false;
    bool prefluedefaut = false;
    bool prefluesimplifie = false;
    bool preflueusuelle = false;

    // The launch sequence.
    void Event_Open() override;
    // The converter window, its menus and both converters as the launch leaves them, from
    // whatever state the user left them in; the launch calls it once the window shows.
    void PrepareConverter();

    // Menu commands; each returns False.
    bool AideAidesurtouches_Action();
    bool caracteresnotationfinanciere_Action();
    bool caracteresnotationsusuelle_Action();
    bool caracteresChinoistraditionnel_Action();
    bool caracteresChinoissimplifié_Action();
    bool menuapropos_Action();
    bool caracteresChinoissimplifié1_Action();
    bool aideregles_Action();
    bool aideaideaHanum_Action();
    bool FenetreClavierCaracteres_Action();
    bool Fenetreclavierchiffres_Action();
    bool preferences_Action();

    // Character sets.
    void touches();
    void simpusuel();
    void tradfinancier();
    void simpfinancier();
    void tradusuel();

    // Clears the keyboard focus and tells whether the Arabic reading shown is provisional.
    bool verifier2italique();

    // The preferences file.
    void sauverpref();
    void lirepref();

    // Gives the open preferences dialog its default look.
    void aspectpreferencesdefaut();
};

// The application object made at start-up.
App *App();
