#pragma once

#include <QString>

#include "support/Harness.h"

class QWidget;

// The converter window as the launch leaves it, driven through its real fields.
namespace conversiontest {

enum class Jeu { simpusuel, simpfinancier, tradusuel, tradfinancier };
inline constexpr Jeu jeux[] = {Jeu::simpusuel, Jeu::simpfinancier, Jeu::tradusuel, Jeu::tradfinancier};
const char *Nom(Jeu jeu);

// A fresh application and window with the simplified usual set, the Chinese field the source.
void Ouvrir();
// Loads a set and moves the Characters-menu marks to it, as the menu commands do.
void Choisir(Jeu jeu);

struct Lecture {
    QString arabe; // text of EFcr
    bool italique; // italic style of EFcr
    QString avis; // text of the notice line
};

// Empties the Chinese field and types text into it, one character per keystroke
// (or all at once), with the Chinese field the source.
Lecture Lire(const QString &chinois, bool parcaractere = true);
// Empties the Arabic field and types text into it with the Arabic field the source;
// returns the text of EFca.
QString Ecrire(const QString &arabe, bool parcaractere = true);

// Click into a field, as the mouse does.
void Cliquer(QWidget *field);

} // namespace conversiontest
