#pragma once

#include <QString>

// Every text the program shows, in the interface language: each function returns the text
// stored under "langues." followed by its own name, or its built-in default. The menu texts
// (lm..., and lfpreferences) carry the access key of their menu ("&Edit", "编辑(&E)");
// fw::text::WithoutAccessKey gives their words where they serve elsewhere.
namespace langues {

QString lmedition();
QString lmcouper();
QString lmcopier();
QString lmcoller();
QString lmfenetre();
QString lmclaviercaracteres();
QString lmclavierchiffres();
QString lmcaracteres();
QString lmsimplifie();
QString lmtraditionnel();
QString lmusuelle();
QString lmfinanciere();
QString lmaide();
QString lmaideaHanum();
QString lmregles();
QString lmaidesurtouche();
QString lmapropos();
QString lfcaractereschinois();
QString lfchiffresarabes();
QString lfouimais1();
QString lfversion();
QString lfpreferences();
QString lfFenetrebienvenue();
QString lfalouverture();
QString lfafficherlafenetrebienvenue();
QString lfnepasafficherlafenetrebienvenue();
QString lfcaracteresalouverture();
QString lfdefault();
QString lfbienvenuetitre();
QString lfgratuiciel();
QString lhca();
QString lhcr();
QString lhunpas();
QString lheffacertout();
QString lhmasquerclavierchiffres();
QString lhafficherclavierchiffres();
QString lhmasquerclaviercaracteres();
QString lhafficherclaviercaracteres();
QString lxhorslimites();
QString lxlefichierregleestintrouvable();
QString lxlefichieraideestintrouvable();
// Said when the desktop cannot open what the user asked for; under a page's or a link's
// text the program puts its path or address, on a line of its own.
QString lxpagenonouverte();
QString lxpagewebnonouverte();
QString lxcourrielnonouvert();
QString lxreglagesnonouverts();
// Said when the preferences could not be saved: the first is followed by the file's path and,
// on a line of its own, one of the three reasons or the system's own words; the last stands
// alone when no folder is known for them.
QString lxpreferencesnonenregistrees();
QString lxecritureinterdite();
QString lxdisqueplein();
QString lxdossieralaplace();
QString lxaucundossierpreferences();
QString lbOK();
QString lbOuvrirlangues();
QString llangueencours();

// The identifiers that llangueencours returns for the four interface languages.
inline const QString francais = QStringLiteral("francais");
inline const QString anglais = QStringLiteral("anglais");
inline const QString chinoissimp = QStringLiteral("chinois simp.");
inline const QString chinoistrad = QStringLiteral("chinois trad.");

// The table used when none of the user's languages has one: the English interface, whole,
// rather than the built-in texts, which are meant for a table that cannot be loaded at all.
inline const QString languedesecours = QStringLiteral("en");

// Interface-language tests compare the identifier ignoring letter case.
bool estlangue(const QString &identifier);

} // namespace langues
