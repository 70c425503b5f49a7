// The rules of the Chinese-numeral reader, one per group of value classes. Each rule
// checks the current character against what was accepted before it and ends in exactly
// one call of accepte or of refuse; the first check that holds refuses.

#include "app/App.h"
#include "conversion/chinoisarabe.h"

namespace chinoisarabe {

namespace {

constexpr int32_t yi = 100000000; // 亿
constexpr int32_t wan = 10000; // 万

bool estchiffre(int32_t classe) { return classe >= 1 && classe <= 9; }

// The last digit was read in the abbreviated form: right after 百, 千, 万 or 亿 with no zero
// between, counted as a multiple of the next lower unit (一百五 is 150).
bool chiffreabrege() { return estchiffre(dernierevaleur) && ling == 0 && dernierepuissance >= 100; }

// A zero came right after 亿: only that zero brings k back to 1 before 万 or the point.
bool zeroapresyi() { return dernierseparateur == yi && k == 1; }

} // namespace

void methoden()
{
    // The minus sign comes first or not at all.
    if (longeur != 0)
        return refuse();
    negatif = -1;
    accepte();
}

void methodep()
{
    // One point only.
    if (diviseurdecimal != 0)
        return refuse();
    // No point after a provisional reading: 一百五点 could still mean 150 or 1500.
    if (App()->verifier2italique())
        return refuse();
    diviseurdecimal = 10;
    k = 1;
    accepte();
}

void methodez()
{
    // 十 is never followed by a zero: 二十零.
    if (dernierevaleur == 10)
        return refuse();
    // After the point a zero is a decimal digit like any other.
    if (diviseurdecimal != 0)
        return methodeunite();
    // A leading zero, after nothing or after the minus sign only (any set's sign).
    if (longeur == 0 || dernierevaleur == classemoins) {
        ling = 1;
        return accepte();
    }
    // A zero after other text stands for missing units, which may still follow.
    italique = 1;
    // Only after 百, 千, 万 or 亿: not after a digit (一零) nor another zero (一百零零).
    if (dernierevaleur < 10)
        return refuse();
    // After 亿零 the digits are plain units again.
    if (dernierevaleur == yi)
        k = 1;
    ling = 1;
    accepte();
}

void methodeunite()
{
    if (diviseurdecimal != 0) {
        fraction = fraction * 10 + valeur;
        diviseurdecimal *= 10;
        ++rangdecimal;
        return accepte();
    }

    // Two digits never follow each other: 一二.
    if (estchiffre(dernierevaleur))
        return refuse();

    if (dernierepuissance == 10 && ling == 0) {
        // The units digit after 十.
        actuel += int64_t(valeur) * k;
        Actuelreserve += valeur;
    } else if (dernierepuissance == 0 || ling == 1) {
        // Plain units for now: a unit that follows multiplies the digit.
        actuel += int64_t(valeur) * k;
        Actuelreserve += valeur;
        actuelprovisoire = 1;
    } else {
        // The abbreviated form: a multiple of the next lower unit, until that unit confirms it.
        const int32_t unite = dernierepuissance / 10;
        actuel += int64_t(unite) * valeur * k;
        Actuelreserve += unite * valeur;
        actuelprovisoire = 0;
        italique = 1;
    }
    accepte();
}

void methodepuissance()
{
    // No unit after the point.
    if (diviseurdecimal != 0)
        return refuse();
    // 十 may open the number, alone or after the minus sign: 十五, 负十.
    if (actuel == 0 && valeur == 10) {
        actuel = 10;
        dernierepuissance = 10;
        return accepte();
    }
    // A unit follows a digit: not 百 first, nor 五百千, nor 一百零十.
    if (!estchiffre(dernierevaleur))
        return refuse();
    // Without a zero, each unit is one step below the last one: not 一千五十, nor 一百二百.
    if (ling == 0 && dernierepuissance != 0 && valeur * 10 != dernierepuissance)
        return refuse();
    // After a zero, at least two steps below: 一千零五十, not 一千零五百. Only 亿零 skips
    // straight to 千, with no unit between 亿 and the zero: 一亿零五千, not 一亿二千零三千.
    const bool millesapresyizero = valeur == 1000 && dernierseparateur == yi && dernierepuissance == wan;
    if (ling == 1 && dernierepuissance < valeur * 100 && !millesapresyizero)
        return refuse();
    // The digit counted as plain units is now multiplied by the unit.
    if (actuelprovisoire == 1) {
        const int32_t d = dernierevaleur;
        actuel += int64_t(valeur - 1) * d * k;
        Actuelreserve += (valeur - 1) * d;
    }
    dernierepuissance = valeur;
    actuelprovisoire = 0;
    ling = 0;
    accepte();
}

void methodeseparateur()
{
    // No separator after the point.
    if (diviseurdecimal != 0)
        return refuse();
    // A separator needs a value before it: not 万 first, nor 负万.
    if (actuel == 0)
        return refuse();
    // Not right after a separator and a zero: 一万零万, 一亿零万.
    if (dernierepuissance == wan && !estchiffre(dernierevaleur) && ling == 1)
        return refuse();
    // Not right after a digit read in the abbreviated form: 一百五万 could be 1500000 or
    // 1050000. A digit read as units (after a zero, or after 十) may be followed:
    // 一亿二千零五万, 一百二十九万.
    if (chiffreabrege() && App()->verifier2italique())
        return refuse();
    // Two separators never follow each other: 一万亿.
    if (dernierevaleur == wan || dernierevaleur == yi)
        return refuse();

    if (valeur == yi) {
        // 亿 once, and never after 万.
        if (dernierseparateur != 0)
            return refuse();
        actuel *= yi;
        k = wan;
        Actuelreserve = 0;
        ling = 0;
        dernierseparateur = yi;
        dernierepuissance = wan;
        return accepte();
    }

    // 万 once.
    if (dernierseparateur == wan)
        return refuse();
    // After 亿零 the group before 万 stays below 1000: 一亿零五百万, not 一亿零五千万.
    if (dernierseparateur == yi && Actuelreserve > 999 && zeroapresyi())
        return refuse();
    if (dernierseparateur == 0) {
        actuel *= wan;
    } else if (k == wan) {
        // The group's digits were already counted in ten-thousands.
        k = 1;
    } else {
        // The group was read in units after 亿零: it becomes ten-thousands.
        actuel += int64_t(Actuelreserve) * (wan - 1);
    }
    Actuelreserve = 0;
    ling = 0;
    dernierseparateur = wan;
    dernierepuissance = wan;
    accepte();
}

} // namespace chinoisarabe
