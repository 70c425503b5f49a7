#pragma once

#include <QString>
#include <cstdint>

#include "app/App.h"

// The four character sets of Chinese numerals, as one table: a row per numeral character
// of the application object, a column per set. The set methods load a column; the reader
// recognises every form of a row; the writer and the keys use the loaded column.
namespace charactersets {

// The columns, one per set method of App.
enum class Set { SimplifiedUsual, SimplifiedFinancial, TraditionalUsual, TraditionalFinancial };

// What a numeral stands for: the digits, units and separators their value, and these three
// a value of their own.
inline constexpr int32_t zero = 0;
inline constexpr int32_t minus = -1;
inline constexpr int32_t point = -2;

struct Numeral {
    QString App::*character; // where App holds the loaded set's form
    int32_t value;
    char16_t forms[4]; // in the order of Set

    constexpr char16_t Form(Set set) const { return forms[int(set)]; }
    constexpr bool HasForm(char32_t c) const
    {
        for (char16_t form : forms) {
            if (form == c)
                return true;
        }
        return false;
    }
};

// Zero is the same everywhere; the financial sets share all but 2, 3 and 6, and ten
// thousand, hundred million, the sign and the point follow the script.
inline constexpr Numeral numerals[] = {
    // simplified usual, simplified financial, traditional usual, traditional financial
    {&App::c1, 1, {u'一', u'壹', u'一', u'壹'}},
    {&App::c2, 2, {u'二', u'贰', u'二', u'貳'}},
    {&App::c3, 3, {u'三', u'叁', u'三', u'參'}},
    {&App::c4, 4, {u'四', u'肆', u'四', u'肆'}},
    {&App::c5, 5, {u'五', u'伍', u'五', u'伍'}},
    {&App::c6, 6, {u'六', u'陆', u'六', u'陸'}},
    {&App::c7, 7, {u'七', u'柒', u'七', u'柒'}},
    {&App::c8, 8, {u'八', u'捌', u'八', u'捌'}},
    {&App::c9, 9, {u'九', u'玖', u'九', u'玖'}},
    {&App::c10, 10, {u'十', u'拾', u'十', u'拾'}},
    {&App::c100, 100, {u'百', u'佰', u'百', u'佰'}},
    {&App::c1000, 1000, {u'千', u'仟', u'千', u'仟'}},
    {&App::c104, 10000, {u'万', u'万', u'萬', u'萬'}},
    {&App::c108, 100000000, {u'亿', u'亿', u'億', u'億'}},
    {&App::cz, zero, {u'零', u'零', u'零', u'零'}},
    {&App::cn, minus, {u'负', u'负', u'負', u'負'}},
    {&App::cp, point, {u'点', u'点', u'點', u'點'}},
};

// The numeral that stands for value, which must be one of the table's.
constexpr const Numeral &Of(int32_t value)
{
    for (const Numeral &numeral : numerals) {
        if (numeral.value == value)
            return numeral;
    }
    return numerals[0];
}

// The reader takes a character for the one numeral it is a form of.
constexpr bool NoFormOfTwoNumerals()
{
    for (const Numeral &a : numerals) {
        for (const Numeral &b : numerals) {
            for (char16_t form : a.forms) {
                if (&a != &b && b.HasForm(form))
                    return false;
            }
        }
    }
    return true;
}
static_assert(NoFormOfTwoNumerals(), "each character is the form of one numeral only");

} // namespace charactersets
