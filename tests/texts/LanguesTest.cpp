#include <QTranslator>
#include <gtest/gtest.h>

#include "framework/Resources.h"
#include "support/Harness.h"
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
    const char16_t *defaultText;
};

// Every text of the program with its built-in default.
const Text kTexts[] = {
    {"lmedition", &langues::lmedition, u"Edit"},
    {"lmcouper", &langues::lmcouper, u"Cut"},
    {"lmcopier", &langues::lmcopier, u"Copy"},
    {"lmcoller", &langues::lmcoller, u"Paste"},
    {"lmfenetre", &langues::lmfenetre, u"Window"},
    {"lmclaviercaracteres", &langues::lmclaviercaracteres, u"Characters keyboard"},
    {"lmclavierchiffres", &langues::lmclavierchiffres, u"Numerals keyboard"},
    {"lmcaracteres", &langues::lmcaracteres, u"Characters"},
    {"lmsimplifie", &langues::lmsimplifie, u"Simplified chinese"},
    {"lmtraditionnel", &langues::lmtraditionnel, u"Traditional chinese"},
    {"lmusuelle", &langues::lmusuelle, u"Usual notation"},
    {"lmfinanciere", &langues::lmfinanciere, u"Financial notation"},
    {"lmaide", &langues::lmaide, u"Help"},
    {"lmaideaHanum", &langues::lmaideaHanum, u"Hanum help"},
    {"lmregles", &langues::lmregles, u"Rules of writing"},
    {"lmaidesurtouche", &langues::lmaidesurtouche, u"Help on key"},
    {"lmapropos", &langues::lmapropos, u"About Hanum"},
    {"lfcaractereschinois", &langues::lfcaractereschinois, u"汉字"},
    {"lfchiffresarabes", &langues::lfchiffresarabes, u"Arabic numerals"},
    {"lfouimais1", &langues::lfouimais1, u"Yes, but some characters do not match"},
    {"lfversion", &langues::lfversion, u"Version 1.0"},
    {"lfpreferences", &langues::lfpreferences, u"Preferences"},
    {"lfFenetrebienvenue", &langues::lfFenetrebienvenue, u"\"Welcome\" window."},
    {"lfalouverture", &langues::lfalouverture, u"When opening Hanum"},
    {"lfafficherlafenetrebienvenue", &langues::lfafficherlafenetrebienvenue, u"show \"Welcome\" window."},
    {"lfnepasafficherlafenetrebienvenue", &langues::lfnepasafficherlafenetrebienvenue, u"do not show \"Welcome\" window."},
    {"lfcaracteresalouverture", &langues::lfcaracteresalouverture, u"When opening Hanum"},
    {"lfdefault", &langues::lfdefault, u"Default"},
    {"lfbienvenuetitre", &langues::lfbienvenuetitre, u"Welcome"},
    {"lfgratuiciel", &langues::lfgratuiciel, u"Hanum is freeware.\rShare it freely with anyone who counts in Chinese."},
    {"lhca", &langues::lhca, u"Use Hanum keyboard, paste, drag or use your usual chinese input method."},
    {"lhcr", &langues::lhcr, u"Use Hanum keyboard, paste, drag or use any input method."},
    {"lhunpas", &langues::lhunpas, u"One step backwards"},
    {"lheffacertout", &langues::lheffacertout, u"Clear all"},
    {"lhmasquerclavierchiffres", &langues::lhmasquerclavierchiffres, u"Hide numerals keyboard."},
    {"lhafficherclavierchiffres", &langues::lhafficherclavierchiffres, u"Show numerals keyboard."},
    {"lhmasquerclaviercaracteres", &langues::lhmasquerclaviercaracteres, u"Arabic numerals"},
    {"lhafficherclaviercaracteres", &langues::lhafficherclaviercaracteres, u"Show characters keyboard."},
    {"lxhorslimites", &langues::lxhorslimites, u"Out of bound :\rUse only nombres between -999999999999.99 and 999999999999.99."},
    {"lxlefichierregleestintrouvable", &langues::lxlefichierregleestintrouvable, u"\"Rules of writing\" not found."},
    {"lxlefichieraideestintrouvable", &langues::lxlefichieraideestintrouvable, u"\"Hanum Help\" not found."},
    {"lxpagenonouverte", &langues::lxpagenonouverte, u"The page could not be opened.\rYou will find it here:"},
    {"lxpagewebnonouverte", &langues::lxpagewebnonouverte, u"The web page could not be opened.\rIts address is:"},
    {"lxcourrielnonouvert", &langues::lxcourrielnonouvert, u"A new email could not be opened.\rYou can write to:"},
    {"lxreglagesnonouverts", &langues::lxreglagesnonouverts,
        u"The language and region settings could not be opened.\rYou can open them from your desktop's own settings."},
    {"lbOK", &langues::lbOK, u"OK"},
    {"lbOuvrirlangues", &langues::lbOuvrirlangues, u"Ouvrir \"Préférences Système/International/Langues\""},
    {"llangueencours", &langues::llangueencours, u"langue"},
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
        fw::SetAppResourceName(QStringLiteral("hanum-without-resources"));
        fw::LoadLocalization(langues::languedesecours);
    }
    ~NoTable()
    {
        fw::SetAppResourceName(QStringLiteral("hanum"));
        fw::LoadLocalization(langues::languedesecours);
    }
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
        EXPECT_EQ(text.function(), QString::fromUtf16(text.defaultText)) << text.name;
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
