#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "framework/Resources.h"
#include "texts/langues.h"

namespace {

// The identifier of the first of the user's languages (LANGUAGE, as the test sets it) that
// has a table; English when none has.
QString ExpectedIdentifier()
{
    for (const QString &language : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'))) {
        if (language.startsWith(QLatin1String("fr")))
            return langues::francais;
        if (language.startsWith(QLatin1String("en")))
            return langues::anglais;
        if (language == QLatin1String("zh_CN"))
            return langues::chinoissimp;
        if (language == QLatin1String("zh_TW") || language == QLatin1String("zh_HK"))
            return langues::chinoistrad;
    }
    return langues::anglais;
}

} // namespace

TEST(Langues, TheTableFollowsTheUsersLanguageSettings) { EXPECT_EQ(langues::llangueencours(), ExpectedIdentifier()); }

// A desktop language without a table gets the English table whole, not the built-in texts
// (which keep a French caption and "nombres").
TEST(Langues, ALanguageWithoutATableGetsTheEnglishTexts)
{
    if (ExpectedIdentifier() != langues::anglais)
        GTEST_SKIP() << "a table of another language matches";
    QTranslator english;
    ASSERT_TRUE(english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/hanum/translations/hanum_en.qm")));
    struct Row {
        const char *key;
        QString (*text)();
    };
    const Row rows[] = {
        {"langues.lbOuvrirlangues", langues::lbOuvrirlangues},
        {"langues.lxhorslimites", langues::lxhorslimites},
        {"langues.lfcaractereschinois", langues::lfcaractereschinois},
        {"langues.lfouimais1", langues::lfouimais1},
        {"langues.lmaideaHanum", langues::lmaideaHanum},
    };
    for (const Row &row : rows) {
        const QString expected = english.translate(nullptr, row.key);
        ASSERT_FALSE(expected.isEmpty()) << row.key;
        EXPECT_EQ(row.text(), expected) << row.key;
    }
}

TEST(Langues, EveryTableTranslatesEveryText)
{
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
