#pragma once

#include <QString>

#include "support/Harness.h"

// Typing into the converter window's real fields and reading what the other field shows.
namespace conversiontest {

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

} // namespace conversiontest
