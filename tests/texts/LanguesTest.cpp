// The texts in the interface language that the user's settings ask for: each text function
// gives the sentence its table holds for it.

#include <gtest/gtest.h>

#include "TextTable.h"
#include "support/Texts.h"
#include "texts/langues.h"

using namespace textstest;

namespace {

// The table of the first of the user's languages (LANGUAGE, as the test sets it) that has
// one; English when none has.
const Table &ExpectedTable()
{
    for (const QString &language : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'))) {
        if (language.startsWith(QLatin1String("fr")))
            return kTables[1];
        if (language.startsWith(QLatin1String("en")))
            return kTables[0];
        if (language == QLatin1String("zh_CN"))
            return kTables[2];
        if (language == QLatin1String("zh_TW") || language == QLatin1String("zh_HK"))
            return kTables[3];
    }
    return kTables[0];
}

} // namespace

TEST(Langues, TheTableFollowsTheUsersLanguageSettings) { EXPECT_EQ(langues::llangueencours(), QLatin1String(ExpectedTable().identifier)); }

TEST(Langues, EachTextIsTheSentenceOfItsTable)
{
    const texts::Sentences &sentences = texts::Of(ExpectedTable().language);
    for (const Text &text : kTexts) {
        // A text this interface never shows has no sentence in it.
        if (const char16_t *shown = text.shown(sentences)) {
            EXPECT_EQ(text.function(), texts::Q(shown)) << text.name;
        }
    }
    // The notice line opens with its own words, then names the set.
    EXPECT_FALSE(langues::lfouimais1().isEmpty());
    EXPECT_TRUE(texts::Q(sentences.notices[0]).startsWith(langues::lfouimais1())) << langues::lfouimais1().toStdString();
}
