#pragma once

#include "framework/EditField.h"
#include "framework/Text.h"

namespace conversion {

// What goes from both ends of a field: spaces and control characters, every code below 33.
// All of them lie in the Basic Multilingual Plane, so UTF-16 units will do.
constexpr bool rognable(QChar c) { return c.unicode() < 33; }

// Removes what is rognable from both ends of the field in one write, the caret keeping its
// place among the characters that remain. Returns whether it wrote.
inline bool rogner(fw::EditField *field)
{
    const QString texte = field->Text();
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && rognable(texte.at(debut)))
        ++debut;
    while (fin > debut && rognable(texte.at(fin - 1)))
        --fin;
    if (debut == 0 && fin == texte.size())
        return false;
    const QString net = texte.mid(debut, fin - debut);
    const qsizetype caret = qBound<qsizetype>(0, field->SelStart() - debut, fw::text::Len(net));
    field->SetText(net);
    field->SetSelStart(caret);
    return true;
}

} // namespace conversion
