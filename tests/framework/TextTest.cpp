#include <gtest/gtest.h>

#include "framework/Text.h"
#include "support/Printing.h"

TEST(Text, CharactersAreCodePoints)
{
    const QString s = QStringLiteral("一") + QString::fromUcs4(U"😀") + QStringLiteral("2");
    EXPECT_EQ(fw::text::Len(s), 3);
    EXPECT_EQ(fw::text::At(s, 1), QString::fromUcs4(U"😀"));
    EXPECT_EQ(fw::text::Asc(fw::text::At(s, 1)), char32_t(0x1F600));
    EXPECT_EQ(fw::text::Offset(s, 2), 3);
    EXPECT_EQ(fw::text::IndexOf16(s, 3), 2);
    // A lone surrogate counts as one character of its own.
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("a");
    EXPECT_EQ(fw::text::Len(lone), 2);
}

TEST(Text, AMenuTextWithoutItsAccessKeyIsItsWords)
{
    const struct {
        const char16_t *menu;
        const char16_t *words;
    } rows[] = {
        {u"&Edit", u"Edit"},
        {u"À &propos de Hanum", u"À propos de Hanum"},
        {u"Hanum 帮助(&H)", u"Hanum 帮助"},
        {u"R&&D", u"R&D"}, // a doubled mark is an "&" of the words
        {u"(&&) &(x)", u"(&) (x)"}, // no key in parentheses: only the marks go
        {u"Fin&", u"Fin&"}, // a mark before nothing stays
        {u"&😀 key", u"😀 key"}, // a mark before a pair of surrogates keeps the pair whole
        {u"Words", u"Words"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(fw::text::WithoutAccessKey(QString::fromUtf16(row.menu)), QString::fromUtf16(row.words))
            << QString::fromUtf16(row.menu).toStdString();
}
