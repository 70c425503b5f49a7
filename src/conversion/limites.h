#pragma once

#include <cstdint>

namespace conversion {

// Both converters keep at most fourteen significant digits of a number (its integer digits,
// none for a zero integer part, then its decimals); digits beyond are dropped without a word.
constexpr int32_t chiffressignificatifs = 14;

} // namespace conversion
