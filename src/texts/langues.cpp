/*
 * Supplies every interface text through one helper, Lookup, which asks fw::GetLocalizedString for
 * the key "langues." plus the function's own name and passes it the English text written beside
 * the call. Each function calls Lookup afresh and keeps no result. estlangue builds on
 * llangueencours, so the interface-language tests rest on the same lookup as the texts.
 */
#include "langues.h"

#include "framework/Resources.h"

namespace langues {

namespace {

// Both parts come from UTF-16 literals. For example, name "lbOK" with default "OK" asks for the
// key "langues.lbOK".
QString Lookup(const char16_t *name, const char16_t *defaultText)
{
    return fw::GetLocalizedString(QStringLiteral("langues.") + QString::fromUtf16(name), QString::fromUtf16(defaultText));
}

} // namespace

// In the menu defaults the & comes before the access letter: "Cu&t" marks t, which leaves C to
// "&Copy" in the same menu.
QString lmedition() { return Lookup(u"lmedition", u"&Edit"); }
QString lmcouper() { return Lookup(u"lmcouper", u"Cu&t"); }
QString lmcopier() { return Lookup(u"lmcopier", u"&Copy"); }
QString lmcoller() { return Lookup(u"lmcoller", u"&Paste"); }
QString lmfenetre() { return Lookup(u"lmfenetre", u"&Window"); }
QString lmclaviercaracteres() { return Lookup(u"lmclaviercaracteres", u"&Characters keyboard"); }
QString lmclavierchiffres() { return Lookup(u"lmclavierchiffres", u"&Numerals keyboard"); }
QString lmcaracteres() { return Lookup(u"lmcaracteres", u"&Characters"); }
// Both simplified items of the Characters menu take their text from this one function.
QString lmsimplifie() { return Lookup(u"lmsimplifie", u"&Simplified chinese"); }
QString lmtraditionnel() { return Lookup(u"lmtraditionnel", u"&Traditional chinese"); }
QString lmusuelle() { return Lookup(u"lmusuelle", u"&Usual notation"); }
QString lmfinanciere() { return Lookup(u"lmfinanciere", u"&Financial notation"); }
QString lmaide() { return Lookup(u"lmaide", u"&Help"); }
QString lmaideaHanum() { return Lookup(u"lmaideaHanum", u"Hanum &help"); }
QString lmregles() { return Lookup(u"lmregles", u"&Rules of writing"); }
QString lmaidesurtouche() { return Lookup(u"lmaidesurtouche", u"Help on &key"); }
QString lmapropos() { return Lookup(u"lmapropos", u"&About Hanum"); }
QString lfcaractereschinois() { return Lookup(u"lfcaractereschinois", u"汉字"); }
QString lfchiffresarabes() { return Lookup(u"lfchiffresarabes", u"Arabic numerals"); }
QString lfouimais1() { return Lookup(u"lfouimais1", u"Yes, but some characters do not match"); }
QString lfversion() { return Lookup(u"lfversion", u"Version 1.0"); }
QString lfpreferences() { return Lookup(u"lfpreferences", u"&Preferences"); }
QString lfFenetrebienvenue() { return Lookup(u"lfFenetrebienvenue", u"\"Welcome\" window."); }
QString lfalouverture() { return Lookup(u"lfalouverture", u"When opening Hanum"); }
QString lfafficherlafenetrebienvenue() { return Lookup(u"lfafficherlafenetrebienvenue", u"show \"Welcome\" window."); }
QString lfnepasafficherlafenetrebienvenue() { return Lookup(u"lfnepasafficherlafenetrebienvenue", u"do not show \"Welcome\" window."); }
QString lfcaracteresalouverture() { return Lookup(u"lfcaracteresalouverture", u"When opening Hanum"); }
QString lfdefault() { return Lookup(u"lfdefault", u"Default"); }
QString lfbienvenuetitre() { return Lookup(u"lfbienvenuetitre", u"Welcome"); }
// The \r splits the default into two lines, as in several lx messages below.
QString lfgratuiciel() { return Lookup(u"lfgratuiciel", u"Hanum is freeware.\rShare it freely with anyone who counts in Chinese."); }
QString lhca() { return Lookup(u"lhca", u"Use Hanum keyboard, paste, drag or use your usual chinese input method."); }
QString lhcr() { return Lookup(u"lhcr", u"Use Hanum keyboard, paste, drag or use any input method."); }
QString lhunpas() { return Lookup(u"lhunpas", u"One step backwards"); }
QString lheffacertout() { return Lookup(u"lheffacertout", u"Clear all"); }
QString lhmasquerclavierchiffres() { return Lookup(u"lhmasquerclavierchiffres", u"Hide numerals keyboard."); }
QString lhafficherclavierchiffres() { return Lookup(u"lhafficherclavierchiffres", u"Show numerals keyboard."); }
QString lhmasquerclaviercaracteres() { return Lookup(u"lhmasquerclaviercaracteres", u"Arabic numerals"); }
QString lhafficherclaviercaracteres() { return Lookup(u"lhafficherclaviercaracteres", u"Show characters keyboard."); }
QString lxhorslimites()
{
    // The quoted bounds are twelve nines with two decimals, on either side of zero.
    return Lookup(u"lxhorslimites", u"Out of bound :\rUse only nombres between -999999999999.99 and 999999999999.99.");
}
QString lxlefichierregleestintrouvable() { return Lookup(u"lxlefichierregleestintrouvable", u"\"Rules of writing\" not found."); }
QString lxlefichieraideestintrouvable() { return Lookup(u"lxlefichieraideestintrouvable", u"\"Hanum Help\" not found."); }
QString lxpagenonouverte() { return Lookup(u"lxpagenonouverte", u"The page could not be opened.\rYou will find it here:"); }
QString lxpagewebnonouverte() { return Lookup(u"lxpagewebnonouverte", u"The web page could not be opened.\rIts address is:"); }
QString lxcourrielnonouvert() { return Lookup(u"lxcourrielnonouvert", u"Could not start a new email message.\rYou can write to:"); }
QString lxreglagesnonouverts()
{
    return Lookup(u"lxreglagesnonouverts",
        u"The input method settings could not be opened.\rTo type Chinese, look for “Input Method” among your applications, or install "
        u"Fcitx\u00A05 or IBus.");
}
QString lxpreferencesnonenregistrees()
{
    return Lookup(u"lxpreferencesnonenregistrees", u"Your preferences could not be saved in this file:");
}
QString lxecritureinterdite() { return Lookup(u"lxecritureinterdite", u"You are not allowed to write there."); }
QString lxdisqueplein() { return Lookup(u"lxdisqueplein", u"The disk is full."); }
QString lxdossieralaplace() { return Lookup(u"lxdossieralaplace", u"A folder of the same name is in its place."); }
QString lxaucundossierpreferences()
{
    return Lookup(
        u"lxaucundossierpreferences", u"Your preferences could not be saved:\rneither XDG_CONFIG_HOME nor HOME names a folder for them.");
}
QString lbOK() { return Lookup(u"lbOK", u"OK"); }
QString lbOuvrirlangues() { return Lookup(u"lbOuvrirlangues", u"Ouvrir \"Préférences Système/International/Langues\""); }
// The default "langue" matches none of the four identifiers. So without a stored value every
// estlangue test is false: aideregles_Action opens the English rules page, and
// aideaideaHanum_Action leaves its page name empty and shows its not-found message.
QString llangueencours() { return Lookup(u"llangueencours", u"langue"); }

// The whole identifier must match, space and full stop included. Only letter case is ignored:
// "Chinois Simp." equals chinoissimp, but "chinois simp" does not.
bool estlangue(const QString &identifier) { return llangueencours().compare(identifier, Qt::CaseInsensitive) == 0; }

} // namespace langues
