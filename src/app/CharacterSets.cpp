#include "app/App.h"

#include "window/Fpr.h"
#include "window/KeyTable.h"

namespace {

// One set's seventeen characters: 1 to 9, ten, hundred, thousand, ten thousand,
// hundred million, zero, negative sign, decimal point.
struct CharacterSet {
    char16_t c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c100, c1000, c104, c108, cz, cn, cp;
};

// Zero is the same everywhere; the financial sets share all but 2, 3 and 6, and ten
// thousand, hundred million, the sign and the point follow the script.
constexpr CharacterSet kSimpUsuel {
    0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94, 0x516D, 0x4E03, 0x516B, 0x4E5D, 0x5341, 0x767E, 0x5343, 0x4E07, 0x4EBF, 0x96F6, 0x8D1F, 0x70B9};
constexpr CharacterSet kSimpFinancier {
    0x58F9, 0x8D30, 0x53C1, 0x8086, 0x4F0D, 0x9646, 0x67D2, 0x634C, 0x7396, 0x62FE, 0x4F70, 0x4EDF, 0x4E07, 0x4EBF, 0x96F6, 0x8D1F, 0x70B9};
constexpr CharacterSet kTradUsuel {
    0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94, 0x516D, 0x4E03, 0x516B, 0x4E5D, 0x5341, 0x767E, 0x5343, 0x842C, 0x5104, 0x96F6, 0x8CA0, 0x9EDE};
constexpr CharacterSet kTradFinancier {
    0x58F9, 0x8CB3, 0x53C3, 0x8086, 0x4F0D, 0x9678, 0x67D2, 0x634C, 0x7396, 0x62FE, 0x4F70, 0x4EDF, 0x842C, 0x5104, 0x96F6, 0x8CA0, 0x9EDE};

void Load(class App *app, const CharacterSet &set)
{
    app->c1 = QChar(set.c1);
    app->c2 = QChar(set.c2);
    app->c3 = QChar(set.c3);
    app->c4 = QChar(set.c4);
    app->c5 = QChar(set.c5);
    app->c6 = QChar(set.c6);
    app->c7 = QChar(set.c7);
    app->c8 = QChar(set.c8);
    app->c9 = QChar(set.c9);
    app->c10 = QChar(set.c10);
    app->c100 = QChar(set.c100);
    app->c1000 = QChar(set.c1000);
    app->c104 = QChar(set.c104);
    app->c108 = QChar(set.c108);
    app->cz = QChar(set.cz);
    app->cn = QChar(set.cn);
    app->cp = QChar(set.cp);
}

} // namespace

// Relabels the character keys only: neither field is converted again.
void App::touches()
{
    class Fpr *window = Fpr();
    for (const keytable::CharacterKey &key : keytable::characterKeys)
        window->Key(keytable::Name(key.name))->SetCaption(this->*key.character);
}

void App::simpusuel()
{
    Load(this, kSimpUsuel);
    touches();
}

void App::tradfinancier()
{
    Load(this, kTradFinancier);
    touches();
}

void App::simpfinancier()
{
    Load(this, kSimpFinancier);
    touches();
}

void App::tradusuel()
{
    Load(this, kTradUsuel);
    touches();
}
