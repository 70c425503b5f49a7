#include "conversion/arabechinois.h"

#include "app/App.h"
#include "app/CharacterSets.h"
#include "conversion/limites.h"
#include "conversion/rognage.h"
#include "framework/Dialogs.h"
#include "framework/Focus.h"
#include "framework/Text.h"
#include "texts/langues.h"
#include "window/Fpr.h"

namespace arabechinois {

QString textachinoiserbrut;
QString textachinoisernet;
QString pentiere;
QString unite;
QString tradenchinois;
int32_t negatifa = 1;
bool stoperreur = false;
bool tropbig = false;

namespace {

// The rewriting rules name the zero, the same in every set, and the separators 万 and 亿 of
// any set.
constexpr QChar zero = QChar(charactersets::Of(charactersets::zero).forms[0]);
constexpr const charactersets::Numeral &wan = charactersets::Of(10000);
constexpr const charactersets::Numeral &yi = charactersets::Of(100000000);

constexpr int32_t chiffresentiersmax = 12;

// The selected set's character for a digit from 0 to 9.
const QString &Chiffre(const class App *app, int chiffre) { return app->*charactersets::Of(chiffre).character; }

bool EstChiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool EstSeparateur(QChar c) { return wan.HasForm(c.unicode()) || yi.HasForm(c.unicode()); }

// A zero at the ten-thousands place: 万 closes the group unless the whole group is zero
// right after 亿 (100000000, 100001000).
void FermerGroupeDesDixMille(const class App *app)
{
    const qsizetype n = fw::text::Len(tradenchinois);
    for (qsizetype k = 1;; ++k) {
        if (fw::text::At(tradenchinois, n - k - 1) != app->cz) {
            tradenchinois += app->c104;
            return;
        }
        if (fw::text::At(tradenchinois, n - k - 2) == app->c108)
            return;
    }
}

// The zeros were written one per digit; the cycle keeps one 零 per gap and drops the rest.
void Recrire(const class App *app)
{
    const QString yishi = app->c1 + app->c10;
    for (;;) {
        // A run of zeros reads as one 零: drop the second of the first pair and start over.
        const qsizetype paire = tradenchinois.indexOf(QString(2, zero));
        if (paire >= 0) {
            tradenchinois.remove(paire + 1, 1);
            continue;
        }
        // A leading 一十 loses its 一: 十九 for 19, 十五万 for 150000, 十亿 for 1000000000.
        if (tradenchinois.startsWith(yishi))
            tradenchinois.remove(0, app->c1.size());
        // Trailing zeros of an integer say nothing; a lone 零 stays. (With a point they
        // are left to the decimal part.)
        if (textachinoisernet.isEmpty()) {
            while (tradenchinois.endsWith(app->cz) && fw::text::Len(tradenchinois) > 1)
                tradenchinois.chop(app->cz.size());
        }
        // No 零 right before 万 or 亿: drop it and start over.
        bool retire = false;
        for (qsizetype i = 0; i + 1 < tradenchinois.size(); ++i) {
            if (tradenchinois.at(i) == zero && EstSeparateur(tradenchinois.at(i + 1))) {
                tradenchinois.remove(i, 1);
                retire = true;
                break;
            }
        }
        if (!retire)
            return;
    }
}

} // namespace

void crchange()
{
    fw::EditField *cr = ::Fpr()->EFcr();
    // The write raises the field's change event, whose handler converts the trimmed text.
    if (conversion::rogner(cr))
        return;
    // The Chinese reader writing its reading into this field: never converted back.
    if (App()->position != App::positionEFcr)
        return;

    // A number typed on the Arabic side is never provisional.
    cr->SetItalic(false);
    reinitialiser();
    textachinoiserbrut = cr->Text();
    chinoisertexte();
}

void reinitialiser()
{
    textachinoiserbrut.clear();
    textachinoisernet.clear();
    pentiere.clear();
    unite.clear();
    tradenchinois.clear();
    negatifa = 1;
    stoperreur = false;
    tropbig = false;
}

void chinoisertexte()
{
    stoperreur = false;
    brutanet();
    partieentiere();
    if (tropbig)
        return;
    partiedecimale();
    affichertradenchinois();
}

void brutanet()
{
    tropbig = false;
    textachinoisernet.clear();

    QString &texte = textachinoiserbrut;
    // Only one leading "-" is the sign; a second one is an error later.
    if (texte.startsWith(QLatin1Char('-'))) {
        negatifa = -1;
        texte.remove(0, 1);
    } else {
        negatifa = 1;
    }
    while (texte.startsWith(QLatin1Char('0')) && texte.size() > 1 && !texte.startsWith(QLatin1String("0.")))
        texte.remove(0, 1);

    // The significant digits, and the point; the zero of "0." is not one of them.
    const int limite = texte.startsWith(QLatin1String("0.")) ? conversion::chiffressignificatifs + 1 : conversion::chiffressignificatifs;
    int comptes = 0;
    for (qsizetype i = 0; i < texte.size() && comptes < limite; ++i) {
        qsizetype longueur = 1;
        if (texte.at(i).isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate())
            longueur = 2;
        textachinoisernet += texte.mid(i, longueur);
        if (texte.at(i) != QLatin1Char('.'))
            ++comptes;
        i += longueur - 1;
    }
}

void partieentiere()
{
    tradenchinois.clear();
    pentiere.clear();

    qsizetype lus = 0;
    for (; lus < textachinoisernet.size(); ++lus) {
        const QChar c = textachinoisernet.at(lus);
        if (c == QLatin1Char('.'))
            break;
        if (!EstChiffre(c)) {
            erreur();
            return;
        }
        pentiere += c;
    }
    textachinoisernet.remove(0, lus);

    if (pentiere.size() > chiffresentiersmax) {
        tropgrand();
        return;
    }

    const class App *app = App();
    const qsizetype nombre = pentiere.size();
    for (qsizetype j = 0; j < nombre; ++j) {
        const int32_t p = int32_t(nombre - 1 - j);
        const int chiffre = pentiere.at(j).unicode() - u'0';
        unite = Chiffre(app, chiffre);
        tradenchinois += unite;
        if (chiffre != 0)
            tradenchinois += puiss(p + 1);
        else if (p == 4)
            FermerGroupeDesDixMille(app);
        else if (p == 8)
            tradenchinois += app->c108;
    }

    Recrire(app);

    if (negatifa == -1)
        tradenchinois.prepend(app->cn);
}

QString puiss(int32_t i)
{
    const class App *app = App();
    switch (i) {
    case 2:
    case 6:
    case 10:
        return app->c10;
    case 3:
    case 7:
    case 11:
        return app->c100;
    case 4:
    case 8:
    case 12:
        return app->c1000;
    case 5:
        return app->c104;
    case 9:
        return app->c108;
    default:
        return QString();
    }
}

void partiedecimale()
{
    if (stoperreur || textachinoisernet.isEmpty())
        return;
    const class App *app = App();

    // The rewriting kept the zeros before the point: 10.5 is 十零 here and becomes 十,
    // while 0.5 and -0.5 keep their 零.
    if (tradenchinois.endsWith(zero) && tradenchinois != app->cz && tradenchinois != app->cn + app->cz)
        tradenchinois.chop(1);
    tradenchinois += app->cp;

    textachinoisernet.remove(0, 1);
    for (const QChar c : std::as_const(textachinoisernet)) {
        if (!EstChiffre(c)) {
            erreur();
            return;
        }
        // Decimal digits are read one by one, trailing zeros included.
        tradenchinois += Chiffre(app, c.unicode() - u'0');
    }
}

void erreur()
{
    tradenchinois = marqueerreur;
    stoperreur = true;
}

void tropgrand()
{
    class Fpr *fenetre = ::Fpr();
    fenetre->EFca()->SetText(marquetropgrand);

    fw::MessageDialog alerte;
    alerte.ActionButtonCaption = langues::lbOK();
    alerte.Message = langues::lxhorslimites();
    alerte.ShowModal();

    fw::ClearFocus();
    fenetre->EFcr()->SetFocus();
    tropbig = true;
}

void affichertradenchinois() { ::Fpr()->EFca()->SetText(tradenchinois); }

} // namespace arabechinois
