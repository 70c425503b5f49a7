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

// A click into the Chinese field, which makes it the source, Ctrl+A and Delete, then text
// typed one character per keystroke (or committed all at once by an input method).
Lecture Lire(const QString &chinois, bool parcaractere = true);
// The same in the Arabic field; returns the text of EFca.
QString Ecrire(const QString &arabe, bool parcaractere = true);

} // namespace conversiontest
