/*
 * Counts and indexes strings by code point: each walk takes a high surrogate followed by a low one
 * as one character, while a lone surrogate counts as one character by itself. Offset and IndexOf16
 * convert between character index and UTF-16 offset, At and Asc read one character, and the last
 * two functions rewrite texts for Qt to show.
 */
#include "Text.h"

namespace fw::text {

qsizetype Len(const QString &s)
{
    qsizetype n = 0;
    const qsizetype size = s.size();
    for (qsizetype i = 0; i < size; ++i) {
        // For example "a😀b" is 4 UTF-16 units and 3 characters.
        if (s.at(i).isHighSurrogate() && i + 1 < size && s.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

qsizetype Offset(const QString &s, qsizetype index)
{
    if (index <= 0)
        return 0;
    const qsizetype size = s.size();
    qsizetype i = 0;
    // Stops at the end: Offset("ab", 5) is 2.
    for (qsizetype n = 0; n < index && i < size; ++n) {
        if (s.at(i).isHighSurrogate() && i + 1 < size && s.at(i + 1).isLowSurrogate())
            ++i;
        ++i;
    }
    return i;
}

qsizetype IndexOf16(const QString &s, qsizetype offset)
{
    qsizetype n = 0;
    const qsizetype end = qMin(offset, s.size());
    for (qsizetype i = 0; i < end; ++i) {
        // In "😀x", offset 1 falls inside the pair, which is stepped over whole, so the answer is
        // 1.
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

QString At(const QString &s, qsizetype index)
{
    const qsizetype from = Offset(s, index);
    // An index at or past the end yields an empty string.
    if (from >= s.size())
        return QString();
    const qsizetype to = Offset(s, index + 1);
    return s.mid(from, to - from);
}

char32_t Asc(const QString &s)
{
    if (s.isEmpty())
        return 0;
    if (s.at(0).isHighSurrogate() && s.size() > 1 && s.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(s.at(0), s.at(1));
    return s.at(0).unicode();
}

QString WithLineBreaks(QString s)
{
    // CR LF is replaced first so that it makes one break, not two.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString WithoutAccessKey(const QString &s)
{
    QString words;
    const qsizetype size = s.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = s.at(i);
        // "(&E)" is dropped whole; "(&&)" is not, so its "&&" becomes "&".
        const bool keyInParentheses = c == QLatin1Char('(') && i + 3 < size && s.at(i + 1) == QLatin1Char('&')
            && s.at(i + 2) != QLatin1Char('&') && s.at(i + 3) == QLatin1Char(')');
        if (keyInParentheses) {
            i += 3;
            continue;
        }
        // "&&" keeps one "&"; a lone "&" at the very end is kept as it is.
        if (c == QLatin1Char('&') && i + 1 < size)
            ++i;
        words += s.at(i);
    }
    return words;
}

} // namespace fw::text
