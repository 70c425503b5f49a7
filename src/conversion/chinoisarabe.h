#pragma once

#include <QString>
#include <cstdint>

#include "app/CharacterSets.h"
#include "conversion/limites.h"

// The Chinese-numeral reader: reads the text of the Chinese field EFca one character at a
// time and writes the Arabic reading, or the refusal mark, into the Arabic field EFcr.
// A reading that later characters could still change is shown with EFcr in italics.
namespace chinoisarabe {

// The refusal mark written into EFcr.
inline const QString marquerefus = QStringLiteral("????????");

// The value class of a character is the value of its numeral in the table of the sets:
// the digits 1 to 9, the units and separators 10 ... 100000000, and these three.
constexpr int32_t classezero = charactersets::zero;
constexpr int32_t classemoins = charactersets::minus;
constexpr int32_t classepoint = charactersets::point;

// Module state. Values are held exactly: the integer part and the decimal digits are integers.
extern QString textaarabiser; // the text of the run, copied from EFca just before it
extern QString textactuel; // the characters accepted so far
extern QString tradenarabe; // the Arabic result as last built
extern int64_t actuel; // integer part of the absolute value read so far
extern int64_t fraction; // the decimal digits read so far, as an integer (rangdecimal of them)
// 0 before the point; after it 10^(n+1), n decimal digits read. Not the weight of the next
// decimal digit but its divisor (the weight is 1/diviseurdecimal), kept whole so it stays exact.
extern int64_t diviseurdecimal;
extern int32_t rangdecimal; // number of decimal digits accepted
extern int32_t valeur; // class of the character being read
extern int32_t dernierevaleur; // class of the last accepted character, 0 when none
extern int32_t dernierepuissance; // last unit in force: 0, 10, 100, 1000, or 10000 after 万 or 亿
extern int32_t dernierseparateur; // last separator accepted: 0, 10000 or 100000000
extern int32_t k; // multiplier of the digits: 10000 while digits after 亿 count as ten-thousands
extern int32_t Actuelreserve; // value of the current group, without k
extern int32_t actuelprovisoire; // 1 when the last digit was read as plain units
extern int32_t ling; // 1 when a zero was accepted since the last unit or separator
extern int32_t negatif; // 1, or -1 after a leading minus sign
extern int32_t longeur; // number of accepted characters
extern int32_t italique; // 1 when the rule of the character being accepted makes the reading provisional
extern int32_t sature; // 1 once the precision limit is reached
extern bool efcamauvais; // a character of this run was refused
extern int32_t fouimaisdemandee; // notice: 0 armed, 1 requested, -1 shown

using conversion::chiffressignificatifs;

// Entry on a change of EFca: trims its ends and, while EFca is the source, reads it again.
void cachange();
// Reads textaarabiser from its first character.
void arabisertexte();
// Resets the reading state.
void initialisernombre();
// Puts the whole module as the launch leaves it: nothing read, no refusal, the notice disarmed.
void reinitialiser();

// Gate and dispatch of the character in Fpr.c, whose class is in valeur.
void arrivage();
// Commits the current character and shows the reading.
void accepte();
// Gives EFcr the italic style of the reading so far, where the rules read it back.
void montrerstyle();
// Refuses the current character: the refusal mark, and the rest of the text is ignored.
void refuse();

// The rules, one per group of classes.
void methoden();
void methodep();
void methodez();
void methodeunite();
void methodepuissance();
void methodeseparateur();

} // namespace chinoisarabe
