#pragma once

#include <QString>

// Character-wise string helpers: a character is a Unicode code point, so a surrogate
// pair counts as one and is never split.
namespace fw::text {

// Number of characters in s.
qsizetype Len(const QString &s);

// UTF-16 offset of the character at index (0-based); clamps to the string.
qsizetype Offset(const QString &s, qsizetype index);

// Character index of the UTF-16 offset (an offset inside a pair counts the pair as passed).
qsizetype IndexOf16(const QString &s, qsizetype offset);

// The index-th character (0-based) as a string, or "" past the end.
QString At(const QString &s, qsizetype index);

// Code point of the first character, 0 for "".
char32_t Asc(const QString &s);

// The texts' line break is a carriage return (or CR LF); Qt breaks lines at "\n".
QString WithLineBreaks(QString s);

// A menu text as words elsewhere: its access-key mark taken out, whether on a letter of a
// word ("&Edit") or after the words in parentheses ("编辑(&E)"); "&&" is a plain "&".
QString WithoutAccessKey(const QString &s);

} // namespace fw::text
