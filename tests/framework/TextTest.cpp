#include <gtest/gtest.h>

#include "framework/Text.h"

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

TEST(Text, TrimControlsRemovesEveryCodeBelow33AtBothEndsOnly)
{
    EXPECT_EQ(fw::text::TrimControls(QStringLiteral("\t 十 五\r\n\x01")), QStringLiteral("十 五"));
    EXPECT_EQ(fw::text::TrimControls(QString(QChar(0x00A0)) + QStringLiteral("1")), QString(QChar(0x00A0)) + QStringLiteral("1"));
    EXPECT_EQ(fw::text::TrimControls(QString(100000, QLatin1Char(' '))), QString());
}
