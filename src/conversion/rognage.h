#pragma once

#include "conversion/limites.h"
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
    field->RemoveAtEnds(debut, texte.size() - fin);
    return true;
}

inline bool toutrognable(QStringView texte)
{
    for (const QChar c : texte) {
        if (!rognable(c))
            return false;
    }
    return true;
}

// What the field takes of a text arriving in place of its selection: all of it while the field
// then holds no more than caracteresparchamp characters. Beyond, the characters that fit, from
// the first; blanks and controls that would stand at an end of the field, which the trimming
// would remove at once, count for nothing.
inline QString admettre(const fw::EditField *field, const QString &arrivant)
{
    const QString texte = field->Text();
    // UTF-16 units are never fewer than characters: what fits in units fits.
    if (texte.size() + arrivant.size() <= caracteresparchamp)
        return arrivant;
    const qsizetype debut = fw::text::Offset(texte, field->SelStart());
    const qsizetype fin = fw::text::Offset(texte, field->SelStart() + field->SelLength());
    const qsizetype place = caracteresparchamp - fw::text::Len(texte) + fw::text::Len(texte.mid(debut, fin - debut));
    if (fw::text::Len(arrivant) <= place)
        return arrivant;

    // What is rognable is one UTF-16 unit: skipped units are skipped characters.
    qsizetype premier = 0;
    if (toutrognable(QStringView(texte).left(debut))) {
        while (premier < arrivant.size() && rognable(arrivant.at(premier)))
            ++premier;
    }
    qsizetype dernier = fw::text::Offset(arrivant, premier + qMax<qsizetype>(place, 0));
    if (toutrognable(QStringView(texte).mid(fin))) {
        while (dernier > premier && rognable(arrivant.at(dernier - 1)))
            --dernier;
    }
    return arrivant.mid(premier, dernier - premier);
}

} // namespace conversion
