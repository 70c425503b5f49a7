#include "Typing.h"

#include <gtest/gtest.h>

#include "support/User.h"
#include "window/Fpr.h"

namespace conversiontest {

namespace {

class Fpr *Converter()
{
    auto *window = user::WindowOnScreen<class Fpr>("Fpr");
    if (!window)
        ADD_FAILURE() << "the converter window is not on screen";
    return window;
}

// As a person starts a new number: a click into the field, which makes it the source, all
// of its text selected and deleted, then the text typed or committed at the caret.
void Taper(fw::EditField *field, const QString &text, bool parcaractere)
{
    user::Empty(field);
    if (parcaractere)
        user::Type(text);
    else
        user::Commit(text);
}

} // namespace

Lecture Lire(const QString &chinois, bool parcaractere)
{
    class Fpr *w = Converter();
    if (!w)
        return {};
    Taper(w->EFca(), chinois, parcaractere);
    return {w->EFcr()->Text(), w->EFcr()->Italic(), w->StaticText4()->Text()};
}

QString Ecrire(const QString &arabe, bool parcaractere)
{
    class Fpr *w = Converter();
    if (!w)
        return {};
    Taper(w->EFcr(), arabe, parcaractere);
    return w->EFca()->Text();
}

} // namespace conversiontest
