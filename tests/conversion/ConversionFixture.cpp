#include "ConversionFixture.h"

#include <QAbstractScrollArea>
#include <QTest>

#include "app/App.h"
#include "conversion/chinoisarabe.h"
#include "menus/Menu.h"
#include "framework/Text.h"
#include "support/Harness.h"
#include "window/Fpr.h"

namespace conversiontest {

namespace {

void Taper(fw::EditField *field, const QString &text, bool parcaractere)
{
    field->SetFocus();
    field->SetSelStart(fw::text::Len(field->Text()));
    if (!parcaractere) {
        harness::Type(field, text);
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
        harness::Type(field, text.mid(i, n));
        i += n - 1;
    }
}

} // namespace

const char *Nom(Jeu jeu)
{
    switch (jeu) {
    case Jeu::simpusuel:
        return "simpusuel";
    case Jeu::simpfinancier:
        return "simpfinancier";
    case Jeu::tradusuel:
        return "tradusuel";
    case Jeu::tradfinancier:
        return "tradfinancier";
    }
    return "";
}

void Ouvrir() { harness::LaunchWith(true, true); }

// As the user does: the script, then the notation, from the Characters menu.
void Choisir(Jeu jeu)
{
    const bool simplifie = jeu == Jeu::simpusuel || jeu == Jeu::simpfinancier;
    const bool usuelle = jeu == Jeu::simpusuel || jeu == Jeu::tradusuel;
    if (simplifie)
        App()->caracteresChinoissimplifié_Action();
    else
        App()->caracteresChinoistraditionnel_Action();
    if (usuelle)
        App()->caracteresnotationsusuelle_Action();
    else
        App()->caracteresnotationfinanciere_Action();
}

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

void Cliquer(QWidget *field)
{
    auto *edit = qobject_cast<QAbstractScrollArea *>(field);
    QTest::mouseClick(edit ? edit->viewport() : field, Qt::LeftButton);
}

} // namespace conversiontest
