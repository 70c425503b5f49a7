/*
 * Drives the converter window's real fields as a user types into them. Lire and Ecrire set
 * App()->position to make their field the source, empty it and type into it. They then return what
 * the other field shows.
 */
#include "ConversionFixture.h"

#include "app/App.h"
#include "conversion/chinoisarabe.h"
#include "framework/Text.h"
#include "menus/Menu.h"
#include "support/Harness.h"
#include "window/Fpr.h"

namespace conversiontest {

namespace {

void Taper(fw::EditField *field, const QString &text, bool parcaractere)
{
    field->SetFocus();
    // Puts the caret at the end, so the typing appends to the text.
    field->SetSelStart(fw::text::Len(field->Text()));
    if (!parcaractere) {
        harness::Type(field, text);
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is a surrogate pair of two QChars. It is typed as
        // one keystroke, and the loop then steps past its low half.
        const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
        harness::Type(field, text.mid(i, n));
        i += n - 1;
    }
}

} // namespace

Lecture Lire(const QString &chinois, bool parcaractere)
{
    class Fpr *w = Fpr();
    App()->position = 2;
    w->EFca()->SetText(QString());
    Taper(w->EFca(), chinois, parcaractere);
    return {w->EFcr()->Text(), w->EFcr()->Italic(), w->StaticText4()->Text()};
}

QString Ecrire(const QString &arabe, bool parcaractere)
{
    class Fpr *w = Fpr();
    App()->position = 3;
    w->EFcr()->SetText(QString());
    Taper(w->EFcr(), arabe, parcaractere);
    return w->EFca()->Text();
}

} // namespace conversiontest
