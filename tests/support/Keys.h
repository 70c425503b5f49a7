#pragma once

#include <QAbstractButton>

#include "support/Harness.h"
#include "support/User.h"

// The converter window's keys and key legends as a person finds them, written out here so
// that tests compare the window with this data and never with the program's own tables.
namespace keys {

// A key of the characters keyboard and the legend that gives its value.
struct CharacterKey {
    const char *name;
    const char *legend;
    const char16_t *legendText;
};

// In the order of the character sets below: 1 to 9, ten, hundred, thousand, ten thousand,
// hundred million, zero, negative sign, decimal point.
inline constexpr CharacterKey characterKeys[] = {
    {"BBch1", "ST1", u"1"},
    {"BBch2", "ST2", u"2"},
    {"BBch3", "ST3", u"3"},
    {"BBch4", "ST4", u"4"},
    {"BBch5", "ST5", u"5"},
    {"BBch6", "ST6", u"6"},
    {"BBch7", "ST7", u"7"},
    {"BBch8", "ST8", u"8"},
    {"BBch9", "ST9", u"9"},
    {"BBch10", "ST10", u"10"},
    {"BBch100", "ST100", u"100"},
    {"BBch1000", "ST1000", u"1000"},
    {"BBch104", "ST104", u"10⁴"},
    {"BBch108", "ST108", u"10⁸"},
    {"BBchz", "ST0", u"0"},
    {"BBchm", "STm", u"(-)"},
    {"BBchp", "STP", u"."},
};

// The characters of each set, one per key of characterKeys, in its order.
inline const char16_t *Characters(harness::Set set)
{
    switch (set) {
    case harness::Set::SimpUsual:
        return u"一二三四五六七八九十百千万亿零负点";
    case harness::Set::SimpFinancial:
        return u"壹贰叁肆伍陆柒捌玖拾佰仟万亿零负点";
    case harness::Set::TradUsual:
        return u"一二三四五六七八九十百千萬億零負點";
    case harness::Set::TradFinancial:
        return u"壹貳參肆伍陸柒捌玖拾佰仟萬億零負點";
    }
    return u"";
}

// The captions of the characters keys as the window on screen shows them, in the order of
// characterKeys: to be compared with Characters(set).
inline QString CaptionsShown()
{
    QString captions;
    for (const CharacterKey &key : characterKeys) {
        const auto *button = qobject_cast<const QAbstractButton *>(user::Control(key.name));
        captions += button ? button->text() : QStringLiteral("(none)");
    }
    return captions;
}

// A key of the numerals keyboard: its caption, and what it types (the minus key types a
// plain hyphen-minus, not its caption).
struct DigitKey {
    const char *name;
    const char16_t *caption;
    const char16_t *types;
};

inline constexpr DigitKey digitKeys[] = {
    {"BBz", u"0", u"0"},
    {"BB1", u"1", u"1"},
    {"BB2", u"2", u"2"},
    {"BB3", u"3", u"3"},
    {"BB4", u"4", u"4"},
    {"BB5", u"5", u"5"},
    {"BB6", u"6", u"6"},
    {"BB7", u"7", u"7"},
    {"BB8", u"8", u"8"},
    {"BB9", u"9", u"9"},
    {"BBp", u".", u"."},
    {"BBm", u"(-)", u"-"},
};

} // namespace keys
