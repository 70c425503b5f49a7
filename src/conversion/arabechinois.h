#pragma once

#include <QString>
#include <cstdint>

// The Arabic-numeral writer: converts the whole text of the Arabic field EFcr into Chinese
// numerals of the selected set and shows them in the Chinese field EFca.
namespace arabechinois {

// The marks written into EFca: a character that is not a digit, and more than twelve
// integer digits.
inline const QString marqueerreur = QStringLiteral("???????");
inline const QString marquetropgrand = QStringLiteral("??????");

// Module state; every conversion rebuilds it from the field's text.
extern QString textachinoiserbrut; // the field's text; sign and leading zeros removed in place
extern QString textachinoisernet; // the kept characters; after the integer part, the point and decimals
extern QString pentiere; // the digits of the integer part
extern QString unite; // the character of the digit being written
extern QString tradenchinois; // the Chinese text being built
extern int32_t negatifa; // 1, or -1 when the text began with "-"
extern bool stoperreur; // a character that is not a digit was met
extern bool tropbig; // more than twelve integer digits: the range mark and the alert were shown

// Entry on a change of EFcr: trims its ends and, while EFcr is the source, converts it.
void crchange();
// Puts the whole module as before any conversion.
void reinitialiser();

void chinoisertexte();
void brutanet();
void partieentiere();
// The unit that follows a non-zero digit standing i places from the right (1 to 12).
QString puiss(int32_t i);
void partiedecimale();
void erreur();
void tropgrand();
void affichertradenchinois();

} // namespace arabechinois
