#pragma once

#include "framework/EditField.h"
#include "framework/Text.h"

namespace conversion {

// Removes every character of code below 33 from both ends of the field in one write, the
// caret keeping its place among the characters that remain. Returns whether it wrote.
inline bool rogner(fw::EditField *field)
{
    const QString texte = field->Text();
    const QString net = fw::text::TrimControls(texte);
    if (net.size() == texte.size())
        return false;
    // The characters trimmed are all single UTF-16 units.
    qsizetype devant = 0;
    while (devant < texte.size() && texte.at(devant).unicode() < 33)
        ++devant;
    const qsizetype caret = qBound<qsizetype>(0, field->SelStart() - devant, fw::text::Len(net));
    field->SetText(net);
    field->SetSelStart(caret);
    return true;
}

} // namespace conversion
