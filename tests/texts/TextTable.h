/*
 * Pairs each text function of langues with its name and with a selector for the sentence it should
 * give, and lists the four shipped translation tables. LanguesTest calls each function and
 * compares the result with the sentences of the run's language. TablesTest loads each table file,
 * looks up Key(text) in it, and finds rows by name to check the defaults. A row whose selector
 * gives nullptr must still exist in every table, but its text is not compared with any sentence.
 */
#pragma once

#include <QString>

#include "support/Texts.h"
#include "texts/langues.h"

namespace textstest {

using texts::Sentences;

// Every text of the program: its function's name, the function, and the sentence of
// tests/support/Texts.h that a table language shows for it. The notice's opening words and
// the language's identifier are no sentence of their own (nothing).
struct Text {
    // Used both as the key suffix in Key and as the lookup name in TablesTest's Named, so it must
    // match the table keys and the names in texts::defaults.
    const char *name;
    // Called with no arguments; it gives the text from whichever table the program has loaded.
    QString (*function)();
    // A nullptr result means there is nothing to compare, and callers skip it. The two nullptr
    // rows declare the return type explicitly, because a lambda that returns a bare nullptr
    // deduces std::nullptr_t and would not convert to this pointer type.
    const char16_t *(*shown)(const Sentences &);
};

// An inline variable, so both test files share this one array. The lambdas capture nothing, which
// lets them convert to the plain function pointer of shown. If a name appeared twice, Named would
// find only the first row.
inline const Text kTexts[] = {
    {"lmedition", &langues::lmedition, [](const Sentences &s) { return s.menus.edit; }},
    {"lmcouper", &langues::lmcouper, [](const Sentences &s) { return s.menus.cut; }},
    {"lmcopier", &langues::lmcopier, [](const Sentences &s) { return s.menus.copy; }},
    {"lmcoller", &langues::lmcoller, [](const Sentences &s) { return s.menus.paste; }},
    {"lmfenetre", &langues::lmfenetre, [](const Sentences &s) { return s.menus.window; }},
    {"lmclaviercaracteres", &langues::lmclaviercaracteres, [](const Sentences &s) { return s.charactersKeyboardItem; }},
    {"lmclavierchiffres", &langues::lmclavierchiffres, [](const Sentences &s) { return s.numeralsKeyboardItem; }},
    {"lmcaracteres", &langues::lmcaracteres, [](const Sentences &s) { return s.menus.characters; }},
    {"lmsimplifie", &langues::lmsimplifie, [](const Sentences &s) { return s.menus.sets.simplified; }},
    {"lmtraditionnel", &langues::lmtraditionnel, [](const Sentences &s) { return s.menus.sets.traditional; }},
    {"lmusuelle", &langues::lmusuelle, [](const Sentences &s) { return s.menus.sets.usual; }},
    {"lmfinanciere", &langues::lmfinanciere, [](const Sentences &s) { return s.menus.sets.financial; }},
    {"lmaide", &langues::lmaide, [](const Sentences &s) { return s.menus.help; }},
    {"lmaideaHanum", &langues::lmaideaHanum, [](const Sentences &s) { return s.help.helpItem; }},
    {"lmregles", &langues::lmregles, [](const Sentences &s) { return s.help.rulesItem; }},
    {"lmaidesurtouche", &langues::lmaidesurtouche, [](const Sentences &s) { return s.menus.keyValues; }},
    {"lmapropos", &langues::lmapropos, [](const Sentences &s) { return s.menus.about; }},
    {"lfcaractereschinois", &langues::lfcaractereschinois, [](const Sentences &s) { return s.chinesePlaceholder; }},
    {"lfchiffresarabes", &langues::lfchiffresarabes, [](const Sentences &s) { return s.arabicPlaceholder; }},
    {"lfouimais1", &langues::lfouimais1, [](const Sentences &) -> const char16_t * { return nullptr; }},
    {"lfversion", &langues::lfversion, [](const Sentences &s) { return s.about.version; }},
    {"lfpreferences", &langues::lfpreferences, [](const Sentences &s) { return s.menus.preferences; }},
    {"lfFenetrebienvenue", &langues::lfFenetrebienvenue, [](const Sentences &s) { return s.preferences.welcomeHeading; }},
    {"lfalouverture", &langues::lfalouverture, [](const Sentences &s) { return s.preferences.whenOpening; }},
    {"lfafficherlafenetrebienvenue", &langues::lfafficherlafenetrebienvenue, [](const Sentences &s) { return s.preferences.show; }},
    {"lfnepasafficherlafenetrebienvenue", &langues::lfnepasafficherlafenetrebienvenue,
        [](const Sentences &s) { return s.preferences.doNotShow; }},
    {"lfcaracteresalouverture", &langues::lfcaracteresalouverture, [](const Sentences &s) { return s.preferences.charactersHeading; }},
    {"lfdefault", &langues::lfdefault, [](const Sentences &s) { return s.preferences.byDefault; }},
    {"lfbienvenuetitre", &langues::lfbienvenuetitre, [](const Sentences &s) { return s.welcome.title; }},
    {"lfgratuiciel", &langues::lfgratuiciel, [](const Sentences &s) { return s.about.credit; }},
    {"lhca", &langues::lhca, [](const Sentences &s) { return s.chineseFieldTag; }},
    {"lhcr", &langues::lhcr, [](const Sentences &s) { return s.arabicFieldTag; }},
    {"lhunpas", &langues::lhunpas, [](const Sentences &s) { return s.stepBackTag; }},
    {"lheffacertout", &langues::lheffacertout, [](const Sentences &s) { return s.clearAllTag; }},
    {"lhmasquerclavierchiffres", &langues::lhmasquerclavierchiffres, [](const Sentences &s) { return s.hideNumerals; }},
    {"lhafficherclavierchiffres", &langues::lhafficherclavierchiffres, [](const Sentences &s) { return s.showNumerals; }},
    {"lhmasquerclaviercaracteres", &langues::lhmasquerclaviercaracteres, [](const Sentences &s) { return s.hideCharacters; }},
    {"lhafficherclaviercaracteres", &langues::lhafficherclaviercaracteres, [](const Sentences &s) { return s.showCharacters; }},
    {"lxhorslimites", &langues::lxhorslimites, [](const Sentences &s) { return s.outOfRange; }},
    {"lxlefichierregleestintrouvable", &langues::lxlefichierregleestintrouvable, [](const Sentences &s) { return s.help.rulesMissing; }},
    {"lxlefichieraideestintrouvable", &langues::lxlefichieraideestintrouvable, [](const Sentences &s) { return s.help.helpMissing; }},
    {"lxpagenonouverte", &langues::lxpagenonouverte, [](const Sentences &s) { return s.notOpened.page; }},
    {"lxpagewebnonouverte", &langues::lxpagewebnonouverte, [](const Sentences &s) { return s.notOpened.web; }},
    {"lxcourrielnonouvert", &langues::lxcourrielnonouvert, [](const Sentences &s) { return s.notOpened.mail; }},
    {"lxreglagesnonouverts", &langues::lxreglagesnonouverts, [](const Sentences &s) { return s.notOpened.settings; }},
    {"lxpreferencesnonenregistrees", &langues::lxpreferencesnonenregistrees, [](const Sentences &s) { return s.notSaved.head; }},
    {"lxecritureinterdite", &langues::lxecritureinterdite, [](const Sentences &s) { return s.notSaved.notAllowed; }},
    {"lxdisqueplein", &langues::lxdisqueplein, [](const Sentences &s) { return s.notSaved.diskFull; }},
    {"lxdossieralaplace", &langues::lxdossieralaplace, [](const Sentences &s) { return s.notSaved.folderInItsPlace; }},
    {"lxaucundossierpreferences", &langues::lxaucundossierpreferences, [](const Sentences &s) { return s.notSaved.noFolder; }},
    {"lbOK", &langues::lbOK, [](const Sentences &s) { return s.ok; }},
    {"lbOuvrirlangues", &langues::lbOuvrirlangues, [](const Sentences &s) { return s.welcome.settings; }},
    {"llangueencours", &langues::llangueencours, [](const Sentences &) -> const char16_t * { return nullptr; }},
};

// Its key in a table.
inline QByteArray Key(const Text &text) { return QByteArray("langues.") + text.name; }

// The table languages and the identifier each table gives.
struct Table {
    // Passed to texts::Of to choose the sentences that this table must hold.
    const char *language; // as in tests/support/Texts.h
    // A .qm file name, resolved under harness::Share() plus translations/ and loaded with
    // QTranslator.
    const char *file;
    // What the table gives for langues.llangueencours, and so what llangueencours returns while
    // this table is in use.
    const char *identifier;
};

// ExpectedTable picks rows by index: 0 for en, 1 for fr, 2 for zh_CN, 3 for zh_TW and zh_HK. The
// order of these rows must therefore stay as it is.
inline constexpr Table kTables[] = {
    {"en", "hanum_en.qm", "anglais"},
    {"fr", "hanum_fr.qm", "francais"},
    {"zh_CN", "hanum_zh_Hans.qm", "chinois simp."},
    {"zh_TW", "hanum_zh_Hant.qm", "chinois trad."},
};

} // namespace textstest
