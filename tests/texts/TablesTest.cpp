// The shipped tables and the program's own texts, the same in every interface language.

#include <QTranslator>
#include <gtest/gtest.h>

#include "TextTable.h"
#include "app/Startup.h"
#include "framework/Resources.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "texts/langues.h"

using namespace textstest;

namespace {

QString TablePath(const Table &table) { return harness::Share() + QStringLiteral("/translations/") + QLatin1String(table.file); }

// The program's texts as they are while no table can be found at all, put back afterwards.
class NoTable
{
public:
    NoTable()
    {
        fw::Program withoutResources = HanumProgram();
        withoutResources.resourceName = QStringLiteral("hanum-without-resources");
        fw::PrepareApplication(withoutResources);
    }
    ~NoTable() { fw::PrepareApplication(HanumProgram()); }
    NoTable(const NoTable &) = delete;
    NoTable &operator=(const NoTable &) = delete;
};

const Text *Named(const char *name)
{
    for (const Text &text : kTexts) {
        if (QByteArray(text.name) == name)
            return &text;
    }
    return nullptr;
}

} // namespace

// Each table as the program ships it, whatever the interface language of the run: every key
// there, each with the sentence of its language.
TEST(Tables, EveryTableHoldsEveryTextOfItsLanguage)
{
    for (const Table &table : kTables) {
        SCOPED_TRACE(table.file);
        QTranslator translator;
        ASSERT_TRUE(translator.load(TablePath(table))) << TablePath(table).toStdString();
        const texts::Sentences &sentences = texts::Of(table.language);
        for (const Text &text : kTexts) {
            const QString held = translator.translate(nullptr, Key(text).constData());
            EXPECT_FALSE(held.isEmpty()) << "no text for " << Key(text).constData();
            if (const char16_t *shown = text.shown(sentences)) {
                EXPECT_EQ(held, texts::Q(shown)) << text.name;
            }
        }
        EXPECT_EQ(translator.translate(nullptr, "langues.llangueencours"), QLatin1String(table.identifier));
    }
}

TEST(Tables, WithoutATableEveryTextIsItsDefault)
{
    const NoTable none;
    for (const texts::Default &d : texts::defaults) {
        const Text *text = Named(d.name);
        if (!text) {
            ADD_FAILURE() << "no text function in the test's table for " << d.name;
            continue;
        }
        EXPECT_EQ(text->function(), texts::Q(d.text)) << d.name;
    }
}

TEST(Tables, AKeyMissingFromTheTableGivesItsDefault)
{
    EXPECT_EQ(fw::GetLocalizedString(QStringLiteral("langues.nosuchtext"), QStringLiteral("fallback")), QStringLiteral("fallback"));
}

// The run's table is the English one.
TEST(Tables, IdentifiersCompareIgnoringCase)
{
    ASSERT_EQ(langues::llangueencours(), QStringLiteral("anglais"));
    EXPECT_TRUE(langues::estlangue(QStringLiteral("Anglais")));
    EXPECT_TRUE(langues::estlangue(QStringLiteral("anglais")));
    EXPECT_FALSE(langues::estlangue(QStringLiteral("francais")));
}
