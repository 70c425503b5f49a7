#pragma once

#include <QString>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "app/App.h"
#include "window/Fpr.h"

// The keys of the converter window's two keyboards, and the legends that give the value of
// each character key. Every part of the program that names a key or a legend takes it here.
namespace keytable {

struct Legend {
    const char16_t *name;
    const char16_t *text;
    int left, top;
    int textSize; // 0 keeps the system's size
    int made; // the legends are made after the keys, in an order of their own: 1 first
};

// A key of the characters keyboard: it shows and types the loaded set's form of one numeral.
struct CharacterKey {
    const char16_t *name;
    QString App::*character;
    void (Fpr::*action)();
    int left, top;
    Legend legend;
};

// In the order the window makes them. Each legend ends inside its key's lower right corner,
// at the key's left - 2 and top + 22; the point's stands 2 higher.
inline constexpr CharacterKey characterKeys[] = {
    {u"BBchp", &App::cp, &Fpr::BBchp_Action, 12, 94, {u"STP", u".", 10, 114, 0, 4}},
    {u"BBchm", &App::cn, &Fpr::BBchm_Action, 12, 53, {u"STm", u"(-)", 10, 75, 10, 3}},
    {u"BBch3", &App::c3, &Fpr::BBch3_Action, 195, 12, {u"ST3", u"3", 193, 34, 10, 15}},
    {u"BBch2", &App::c2, &Fpr::BBch2_Action, 154, 12, {u"ST2", u"2", 152, 34, 10, 16}},
    {u"BBch4", &App::c4, &Fpr::BBch4_Action, 236, 12, {u"ST4", u"4", 234, 34, 10, 17}},
    {u"BBchz", &App::cz, &Fpr::BBchz_Action, 72, 12, {u"ST0", u"0", 70, 34, 10, 13}},
    {u"BBch1", &App::c1, &Fpr::BBch1_Action, 113, 12, {u"ST1", u"1", 111, 34, 10, 14}},
    {u"BBch8", &App::c8, &Fpr::BBch8_Action, 195, 53, {u"ST8", u"8", 193, 75, 10, 12}},
    {u"BBch9", &App::c9, &Fpr::BBch9_Action, 236, 53, {u"ST9", u"9", 234, 75, 10, 2}},
    {u"BBch5", &App::c5, &Fpr::BBch5_Action, 72, 53, {u"ST5", u"5", 70, 75, 10, 9}},
    {u"BBch6", &App::c6, &Fpr::BBch6_Action, 113, 53, {u"ST6", u"6", 111, 75, 10, 10}},
    {u"BBch7", &App::c7, &Fpr::BBch7_Action, 154, 53, {u"ST7", u"7", 152, 75, 10, 11}},
    {u"BBch104", &App::c104, &Fpr::BBch104_Action, 195, 94, {u"ST104", u"10⁴", 193, 116, 10, 8}},
    {u"BBch108", &App::c108, &Fpr::BBch108_Action, 236, 94, {u"ST108", u"10⁸", 234, 116, 10, 1}},
    {u"BBch1000", &App::c1000, &Fpr::BBch1000_Action, 154, 94, {u"ST1000", u"1000", 152, 116, 10, 6}},
    {u"BBch10", &App::c10, &Fpr::BBch10_Action, 72, 94, {u"ST10", u"10", 70, 116, 10, 5}},
    {u"BBch100", &App::c100, &Fpr::BBch100_Action, 113, 94, {u"ST100", u"100", 111, 116, 10, 7}},
};

// A key of the numerals keyboard: it shows its caption and types its text.
struct DigitKey {
    const char16_t *name;
    const char16_t *caption;
    const char16_t *types;
    void (Fpr::*action)();
    int left, top;
};

// In the order the window makes them: the first digitKeysMadeFirst with the first half of
// the controls, the others with the second. The minus key shows "(-)" but types a plain
// hyphen-minus.
inline constexpr DigitKey digitKeys[] = {
    {u"BBp", u".", u".", &Fpr::BBp_Action, 12, 293},
    {u"BB3", u"3", u"3", &Fpr::BB3_Action, 195, 252},
    {u"BB2", u"2", u"2", &Fpr::BB2_Action, 154, 252},
    {u"BB4", u"4", u"4", &Fpr::BB4_Action, 236, 252},
    {u"BBz", u"0", u"0", &Fpr::BBz_Action, 72, 252},
    {u"BB8", u"8", u"8", &Fpr::BB8_Action, 195, 293},
    {u"BB1", u"1", u"1", &Fpr::BB1_Action, 113, 252},
    {u"BB9", u"9", u"9", &Fpr::BB9_Action, 236, 293},
    {u"BB5", u"5", u"5", &Fpr::BB5_Action, 72, 293},
    {u"BB6", u"6", u"6", &Fpr::BB6_Action, 113, 293},
    {u"BB7", u"7", u"7", &Fpr::BB7_Action, 154, 293},
    {u"BBm", u"(-)", u"-", &Fpr::BBm_Action, 12, 252},
};
inline constexpr int digitKeysMadeFirst = 4;

constexpr bool EachLegendMadeOnce()
{
    constexpr int count = int(sizeof characterKeys / sizeof characterKeys[0]);
    for (int made = 1; made <= count; ++made) {
        int times = 0;
        for (const CharacterKey &key : characterKeys)
            times += key.legend.made == made ? 1 : 0;
        if (times != 1)
            return false;
    }
    return true;
}
static_assert(EachLegendMadeOnce(), "every legend is made, once");

// The row of the key of that name. Asked for where only a constant will do (a template
// argument), a name that is not in the table does not compile.
template <class Key, std::size_t count> constexpr std::size_t RowNamed(const Key (&keys)[count], std::u16string_view name)
{
    for (std::size_t row = 0; row < count; ++row) {
        if (name == keys[row].name)
            return row;
    }
    throw std::logic_error("no key of that name");
}

// The table's names, captions and legends as the controls take them.
inline QString ToQString(const char16_t *text) { return QString::fromUtf16(text); }

// Shows or hides every key of one keyboard, or every legend.
void ShowCharacterKeys(const class Fpr *window, bool visible);
void ShowDigitKeys(const class Fpr *window, bool visible);
void ShowLegends(const class Fpr *window, bool visible);

} // namespace keytable
