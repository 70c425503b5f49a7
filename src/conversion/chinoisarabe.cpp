#include "conversion/chinoisarabe.h"

#include <iterator>

#include "app/App.h"
#include "app/CharacterSets.h"
#include "conversion/rognage.h"
#include "framework/Text.h"
#include "window/Fpr.h"

namespace chinoisarabe {

QString textaarabiser;
QString textactuel;
QString tradenarabe;
int64_t actuel = 0;
int64_t fraction = 0;
int64_t diviseurdecimal = 0;
int32_t rangdecimal = 0;
int32_t valeur = 0;
int32_t dernierevaleur = 0;
int32_t dernierepuissance = 0;
int32_t dernierseparateur = 0;
int32_t k = 1;
int32_t Actuelreserve = 0;
int32_t actuelprovisoire = 0;
int32_t ling = 0;
int32_t negatif = 1;
int32_t longeur = 0;
int32_t italique = 0;
int32_t sature = 0;
bool efcamauvais = false;
int32_t fouimaisdemandee = 0;

namespace {

// The selected set's form of each numeral, read from the application object once per run.
struct Choisis {
    char32_t formes[std::size(charactersets::numerals)];

    char32_t De(const charactersets::Numeral &numeral) const { return formes[&numeral - charactersets::numerals]; }
};

char32_t Unique(const QString &s) { return fw::text::Len(s) == 1 ? fw::text::Asc(s) : 0; }

Choisis LireChoisis()
{
    const class App *app = App();
    Choisis choisis {};
    for (std::size_t i = 0; i < std::size(charactersets::numerals); ++i)
        choisis.formes[i] = Unique(app->*charactersets::numerals[i].character);
    return choisis;
}

// The numeral of which the character is a form in any set; none for any other. Zero is
// matched apart, against the selected set's zero only.
const charactersets::Numeral *Reconnaitre(char32_t caractere)
{
    for (const charactersets::Numeral &numeral : charactersets::numerals) {
        if (numeral.value != classezero && numeral.HasForm(caractere))
            return &numeral;
    }
    return nullptr;
}

bool EstSource() { return App()->position == App::positionEFca; }

// Writes into a field only what changes it: each write raises the field's change event.
void Ecrire(fw::EditField *field, const QString &text)
{
    if (field->Text() != text)
        field->SetText(text);
}

// What EFcr is to show, text and style. Within a run the field is written when the rules
// read its style back and at the end: the readings of the characters before the last are
// never seen, and each write of the field costs a layout.
QString lecture;
bool penche = false;
bool enlecture = false;

void Montrer(const QString &texte)
{
    lecture = texte;
    if (enlecture)
        return;
    fw::EditField *cr = ::Fpr()->EFcr();
    cr->SetItalic(penche);
    Ecrire(cr, lecture);
}

QString Chiffres(int64_t n, int32_t nombre) { return QString::number(n).rightJustified(nombre, QLatin1Char('0')); }

} // namespace

void montrerstyle()
{
    if (enlecture && EstSource())
        ::Fpr()->EFcr()->SetItalic(penche);
}

void initialisernombre()
{
    textactuel.clear();
    actuel = 0;
    fraction = 0;
    diviseurdecimal = 0;
    rangdecimal = 0;
    valeur = 0;
    dernierevaleur = 0;
    dernierepuissance = 0;
    dernierseparateur = 0;
    k = 1;
    Actuelreserve = 0;
    actuelprovisoire = 0;
    ling = 0;
    negatif = 1;
    longeur = 0;
    sature = 0;
}

void reinitialiser()
{
    fouimaisdemandee = -1;
    efcamauvais = false;
    textaarabiser.clear();
    tradenarabe.clear();
    italique = 0;
    lecture.clear();
    penche = false;
    enlecture = false;
    initialisernombre();
}

void cachange()
{
    class Fpr *fenetre = ::Fpr();
    fw::EditField *ca = fenetre->EFca();

    // The write raises the field's change event, whose handler reads the trimmed text.
    if (conversion::rogner(ca))
        return;

    if (!EstSource())
        return;

    const QString texte = ca->Text();
    const qsizetype caret = ca->SelStart();
    fenetre->StaticText4()->SetText(QString());
    fouimaisdemandee = 0;
    initialisernombre();
    // EFcr is emptied by the run, which shows nothing until a character is accepted.
    textaarabiser = texte;
    arabisertexte();
    // Reading a point or a separator clears the focus; the focus handler moves the caret to
    // the end, so the caret is put back after it.
    ca->SetFocus();
    ca->SetSelStart(caret);
}

void arabisertexte()
{
    class Fpr *fenetre = ::Fpr();
    // Every run starts upright, so a point that opens the text never depends on the last one.
    enlecture = true;
    penche = false;
    lecture.clear();
    const Choisis choisis = LireChoisis();
    const char32_t zerochoisi = choisis.De(charactersets::Of(classezero));
    const QString &texte = textaarabiser;
    const qsizetype taille = texte.size();
    for (qsizetype i = 0; i < taille; ++i) {
        char32_t caractere = texte.at(i).unicode();
        qsizetype longueur = 1;
        if (texte.at(i).isHighSurrogate() && i + 1 < taille && texte.at(i + 1).isLowSurrogate()) {
            caractere = QChar::surrogateToUcs4(texte.at(i), texte.at(i + 1));
            longueur = 2;
        }
        fenetre->c = texte.mid(i, longueur);
        i += longueur - 1;

        if (const charactersets::Numeral *numeral = Reconnaitre(caractere)) {
            valeur = numeral->value;
            // Asked before the gate: an ignored character of another set still asks.
            if (caractere != choisis.De(*numeral) && fouimaisdemandee == 0)
                fouimaisdemandee = 1;
            arrivage();
        } else if (caractere == zerochoisi && zerochoisi != 0) {
            valeur = classezero;
            arrivage();
        } else {
            refuse();
        }
        // Once refused, the mark stays whatever follows.
        if (efcamauvais)
            break;
    }

    enlecture = false;
    if (EstSource()) {
        fenetre->EFcr()->SetItalic(penche);
        Ecrire(fenetre->EFcr(), lecture);
    }

    if (fouimaisdemandee == 1 && lecture != marquerefus) {
        fenetre->afficherouimais();
        fouimaisdemandee = -1;
    }
    if (EstSource())
        efcamauvais = false;
}

void arrivage()
{
    if (efcamauvais || sature == 1)
        return;
    // After a leading zero (零, 负零) only the point may follow.
    const bool apreszeroinitial = longeur > 0 && dernierevaleur == classezero && actuel == 0 && diviseurdecimal == 0;
    if (apreszeroinitial && valeur != classepoint) {
        refuse();
        return;
    }
    italique = 0;
    switch (valeur) {
    case classezero:
        methodez();
        break;
    case 10:
    case 100:
    case 1000:
        methodepuissance();
        break;
    case 10000:
    case 100000000:
        methodeseparateur();
        break;
    case classemoins:
        methoden();
        break;
    case classepoint:
        methodep();
        break;
    default:
        methodeunite();
        break;
    }
}

void accepte()
{
    ++longeur;
    dernierevaleur = valeur;
    textactuel += ::Fpr()->c;

    tradenarabe.clear();
    if (negatif == -1)
        tradenarabe += QLatin1Char('-');
    tradenarabe += QString::number(actuel);
    if (diviseurdecimal != 0) {
        tradenarabe += QLatin1Char('.');
        if (rangdecimal > 0)
            tradenarabe += Chiffres(fraction, rangdecimal);
    }

    if (EstSource()) {
        penche = italique == 1 || (k == 10000 && valeur != 100000000 && valeur != classepoint);
        // A lone minus sign shows "-" alone, without the digit 0.
        const bool moinsseul = valeur == classemoins && fw::text::Len(textaarabiser) == 1;
        Montrer(moinsseul ? QStringLiteral("-") : tradenarabe);
    }

    if (diviseurdecimal != 0) {
        int32_t chiffresentiers = 0;
        for (int64_t n = actuel; n > 0; n /= 10)
            ++chiffresentiers;
        if (chiffresentiers + rangdecimal >= chiffressignificatifs)
            sature = 1;
    }
}

void refuse()
{
    if (!EstSource())
        return;
    Montrer(marquerefus);
    efcamauvais = true;
}

} // namespace chinoisarabe
