#pragma once

#include <QtGlobal>
#include <cstdint>

namespace conversion {

// Both converters keep at most fourteen significant digits of a number (its integer digits,
// none for a zero integer part, then its decimals); digits beyond are dropped without a word.
constexpr int32_t chiffressignificatifs = 14;

// A field holds at most this many characters, far more than the longest numeral needs: Qt lays
// out the whole text again at each key, which must stay quick.
constexpr qsizetype caracteresparchamp = 1000;

} // namespace conversion
