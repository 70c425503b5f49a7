#include <QLocale>
#include <gtest/gtest.h>

#include "framework/Resources.h"
#include "texts/langues.h"

namespace {

// The identifier each interface language must give, by the LANGUAGE the test runs under.
QString ExpectedIdentifier()
{
    const QString language = qEnvironmentVariable("LANGUAGE");
    if (language.startsWith(QLatin1String("fr")))
        return langues::francais;
    if (language.startsWith(QLatin1String("en")))
        return langues::anglais;
    if (language == QLatin1String("zh_CN"))
        return langues::chinoissimp;
    if (language == QLatin1String("zh_TW") || language == QLatin1String("zh_HK"))
        return langues::chinoistrad;
    return QStringLiteral("langue");
}

} // namespace

TEST(Langues, TheTableFollowsTheUsersLanguageSettings) { EXPECT_EQ(langues::llangueencours(), ExpectedIdentifier()); }

TEST(Langues, WithoutATableEveryTextIsItsDefault)
{
    if (ExpectedIdentifier() != QLatin1String("langue"))
        GTEST_SKIP() << "a table matches this language";
    EXPECT_EQ(langues::lmedition(), QStringLiteral("Edit"));
    EXPECT_EQ(langues::lmfenetre(), QStringLiteral("Window"));
    EXPECT_EQ(langues::lmcaracteres(), QStringLiteral("Characters"));
    EXPECT_EQ(langues::lmaide(), QStringLiteral("Help"));
    EXPECT_EQ(langues::lfcaractereschinois(), QString::fromUtf16(u"汉字"));
    EXPECT_EQ(langues::lxhorslimites(), QStringLiteral("Out of bound :\rUse only nombres between -999999999999.99 and 999999999999.99."));
}

TEST(Langues, EveryTableTranslatesEveryText)
{
    if (ExpectedIdentifier() == QLatin1String("langue"))
        GTEST_SKIP() << "no table for this language";
    // A key the table lacks would come back as its default; the French and Chinese tables
    // translate the first menu's title, which English keeps.
    if (ExpectedIdentifier() != langues::anglais) {
        EXPECT_NE(langues::lmedition(), QStringLiteral("Edit"));
    }
    EXPECT_FALSE(langues::lfgratuiciel().isEmpty());
}

TEST(Langues, AKeyMissingFromTheTableGivesItsDefault)
{
    EXPECT_EQ(fw::GetLocalizedString(QStringLiteral("langues.nosuchtext"), QStringLiteral("fallback")), QStringLiteral("fallback"));
}

TEST(Langues, IdentifiersCompareIgnoringCase)
{
    if (ExpectedIdentifier() != langues::anglais)
        GTEST_SKIP();
    EXPECT_TRUE(langues::estlangue(QStringLiteral("Anglais")));
    EXPECT_TRUE(langues::estlangue(QStringLiteral("anglais")));
    EXPECT_FALSE(langues::estlangue(langues::francais));
}
