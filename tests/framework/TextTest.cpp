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
