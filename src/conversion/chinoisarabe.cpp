#include "conversion/chinoisarabe.h"

#include "app/App.h"
#include "conversion/rognage.h"
#include "framework/Text.h"
#include "window/Fpr.h"

namespace chinoisarabe {

QString textaarabiser;
QString textactuel;
QString tradenarabe;
int64_t actuel = 0;
int64_t fraction = 0;
int64_t decimal = 0;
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

struct Forme {
    char16_t caractere;
    int32_t classe;
};

// Every form of the four sets, by value class. Zero is 零 in all four and is matched apart.
constexpr Forme formes[] = {
    {u'一', 1},
    {u'壹', 1},
    {u'二', 2},
    {u'贰', 2},
    {u'貳', 2},
    {u'三', 3},
    {u'叁', 3},
    {u'參', 3},
    {u'四', 4},
    {u'肆', 4},
    {u'五', 5},
    {u'伍', 5},
    {u'六', 6},
    {u'陆', 6},
    {u'陸', 6},
    {u'七', 7},
    {u'柒', 7},
    {u'八', 8},
    {u'捌', 8},
    {u'九', 9},
    {u'玖', 9},
    {u'十', 10},
    {u'拾', 10},
    {u'百', 100},
    {u'佰', 100},
    {u'千', 1000},
    {u'仟', 1000},
    {u'万', 10000},
    {u'萬', 10000},
    {u'亿', 100000000},
    {u'億', 100000000},
    {u'负', classemoins},
    {u'負', classemoins},
    {u'点', classepoint},
    {u'點', classepoint},
};

// The selected set's character of each row, read from the application object once per run.
struct Choisis {
    char32_t parclasse[16];
    char32_t zero;

    char32_t De(int32_t classe) const
    {
        for (int i = 0; i < 16; ++i) {
            if (classes[i] == classe)
                return parclasse[i];
        }
        return 0;
    }
};

char32_t Unique(const QString &s) { return fw::text::Len(s) == 1 ? fw::text::Asc(s) : 0; }

Choisis LireChoisis()
{
    const class App *app = App();
    const QString *props[16] = {&app->c1, &app->c2, &app->c3, &app->c4, &app->c5, &app->c6, &app->c7, &app->c8, &app->c9, &app->c10,
        &app->c100, &app->c1000, &app->c104, &app->c108, &app->cn, &app->cp};
    Choisis choisis {};
    for (int i = 0; i < 16; ++i)
        choisis.parclasse[i] = Unique(*props[i]);
    choisis.zero = Unique(app->cz);
    return choisis;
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

int32_t classer(char32_t caractere)
{
    for (const Forme &f : formes) {
        if (f.caractere == caractere)
            return f.classe;
    }
    return classeaucune;
}

void initialisernombre()
{
    textactuel.clear();
    actuel = 0;
    fraction = 0;
    decimal = 0;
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

        const int32_t classe = classer(caractere);
        if (classe != classeaucune) {
            valeur = classe;
            // Asked before the gate: an ignored character of another set still asks.
            if (caractere != choisis.De(classe) && fouimaisdemandee == 0)
                fouimaisdemandee = 1;
            arrivage();
        } else if (caractere == choisis.zero && choisis.zero != 0) {
            valeur = classezero;
            arrivage();
        } else {
            refuse();
        }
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
    const bool apreszeroinitial = longeur > 0 && dernierevaleur == classezero && actuel == 0 && decimal == 0;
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
    if (decimal != 0) {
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

    if (decimal != 0) {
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
