#include <QTranslator>
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "framework/Resources.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "texts/langues.h"

namespace {

// The identifier of the first of the user's languages (LANGUAGE, as the test sets it) that
// has a table; English when none has.
QString ExpectedIdentifier()
{
    for (const QString &language : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'))) {
        if (language.startsWith(QLatin1String("fr")))
            return QStringLiteral("francais");
        if (language.startsWith(QLatin1String("en")))
            return QStringLiteral("anglais");
        if (language == QLatin1String("zh_CN"))
            return QStringLiteral("chinois simp.");
        if (language == QLatin1String("zh_TW") || language == QLatin1String("zh_HK"))
            return QStringLiteral("chinois trad.");
    }
    return QStringLiteral("anglais");
}

struct Text {
    const char *name;
    QString (*function)();
};

// Every text of the program.
const Text kTexts[] = {
    {"lmedition", &langues::lmedition},
    {"lmcouper", &langues::lmcouper},
    {"lmcopier", &langues::lmcopier},
    {"lmcoller", &langues::lmcoller},
    {"lmfenetre", &langues::lmfenetre},
    {"lmclaviercaracteres", &langues::lmclaviercaracteres},
    {"lmclavierchiffres", &langues::lmclavierchiffres},
    {"lmcaracteres", &langues::lmcaracteres},
    {"lmsimplifie", &langues::lmsimplifie},
    {"lmtraditionnel", &langues::lmtraditionnel},
    {"lmusuelle", &langues::lmusuelle},
    {"lmfinanciere", &langues::lmfinanciere},
    {"lmaide", &langues::lmaide},
    {"lmaideaHanum", &langues::lmaideaHanum},
    {"lmregles", &langues::lmregles},
    {"lmaidesurtouche", &langues::lmaidesurtouche},
    {"lmapropos", &langues::lmapropos},
    {"lfcaractereschinois", &langues::lfcaractereschinois},
    {"lfchiffresarabes", &langues::lfchiffresarabes},
    {"lfouimais1", &langues::lfouimais1},
    {"lfversion", &langues::lfversion},
    {"lfpreferences", &langues::lfpreferences},
    {"lfFenetrebienvenue", &langues::lfFenetrebienvenue},
    {"lfalouverture", &langues::lfalouverture},
    {"lfafficherlafenetrebienvenue", &langues::lfafficherlafenetrebienvenue},
    {"lfnepasafficherlafenetrebienvenue", &langues::lfnepasafficherlafenetrebienvenue},
    {"lfcaracteresalouverture", &langues::lfcaracteresalouverture},
    {"lfdefault", &langues::lfdefault},
    {"lfbienvenuetitre", &langues::lfbienvenuetitre},
    {"lfgratuiciel", &langues::lfgratuiciel},
    {"lhca", &langues::lhca},
    {"lhcr", &langues::lhcr},
    {"lhunpas", &langues::lhunpas},
    {"lheffacertout", &langues::lheffacertout},
    {"lhmasquerclavierchiffres", &langues::lhmasquerclavierchiffres},
    {"lhafficherclavierchiffres", &langues::lhafficherclavierchiffres},
    {"lhmasquerclaviercaracteres", &langues::lhmasquerclaviercaracteres},
    {"lhafficherclaviercaracteres", &langues::lhafficherclaviercaracteres},
    {"lxhorslimites", &langues::lxhorslimites},
    {"lxlefichierregleestintrouvable", &langues::lxlefichierregleestintrouvable},
    {"lxlefichieraideestintrouvable", &langues::lxlefichieraideestintrouvable},
    {"lxpagenonouverte", &langues::lxpagenonouverte},
    {"lxpagewebnonouverte", &langues::lxpagewebnonouverte},
    {"lxcourrielnonouvert", &langues::lxcourrielnonouvert},
    {"lxreglagesnonouverts", &langues::lxreglagesnonouverts},
    {"lbOK", &langues::lbOK},
    {"lbOuvrirlangues", &langues::lbOuvrirlangues},
    {"llangueencours", &langues::llangueencours},
};

static_assert(std::size(kTexts) == 48, "one row per text");

QByteArray Key(const Text &text) { return QByteArray("langues.") + text.name; }

// The table files the program ships, and the identifier each gives.
struct Table {
    const char *file;
    const char *identifier;
};

const Table kTables[] = {
    {"hanum_en.qm", "anglais"},
    {"hanum_fr.qm", "francais"},
    {"hanum_zh_Hans.qm", "chinois simp."},
    {"hanum_zh_Hant.qm", "chinois trad."},
};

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

} // namespace

TEST(Langues, TheTableFollowsTheUsersLanguageSettings) { EXPECT_EQ(langues::llangueencours(), ExpectedIdentifier()); }

TEST(Langues, EveryTableHoldsEveryTextOfItsOwn)
{
    for (const Table &table : kTables) {
        SCOPED_TRACE(table.file);
        QTranslator translator;
        ASSERT_TRUE(translator.load(TablePath(table))) << TablePath(table).toStdString();
        for (const Text &text : kTexts)
            EXPECT_FALSE(translator.translate(nullptr, Key(text).constData()).isEmpty()) << "no text for " << Key(text).constData();
        EXPECT_EQ(translator.translate(nullptr, "langues.llangueencours"), QLatin1String(table.identifier));
    }
}

TEST(Langues, EachTextIsTheOneItsTableHoldsUnderItsOwnName)
{
    const Table *loaded = nullptr;
    for (const Table &table : kTables) {
        if (ExpectedIdentifier() == QLatin1String(table.identifier))
            loaded = &table;
    }
    if (!loaded)
        GTEST_SKIP() << "no table for this language";
    QTranslator translator;
    ASSERT_TRUE(translator.load(TablePath(*loaded)));
    for (const Text &text : kTexts)
        EXPECT_EQ(text.function(), translator.translate(nullptr, Key(text).constData())) << text.name;
}

TEST(Langues, WithoutATableEveryTextIsItsDefault)
{
    const NoTable none;
    for (const Text &text : kTexts)
        EXPECT_EQ(text.function(), texts::DefaultText(text.name)) << text.name;
}

TEST(Langues, AKeyMissingFromTheTableGivesItsDefault)
{
    EXPECT_EQ(fw::GetLocalizedString(QStringLiteral("langues.nosuchtext"), QStringLiteral("fallback")), QStringLiteral("fallback"));
}

TEST(Langues, IdentifiersCompareIgnoringCase)
{
    if (ExpectedIdentifier() != QLatin1String("anglais"))
        GTEST_SKIP();
    EXPECT_TRUE(langues::estlangue(QStringLiteral("Anglais")));
    EXPECT_TRUE(langues::estlangue(QStringLiteral("anglais")));
    EXPECT_FALSE(langues::estlangue(QStringLiteral("francais")));
}
