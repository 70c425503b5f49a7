// Arabic text typed into EFcr, written back in Chinese numerals into EFca.

#include <gtest/gtest.h>

#include "Typing.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Texts.h"
#include "window/Fpr.h"

using namespace conversiontest;

namespace {

// The same numeral in another set: each character of the simplified usual set replaced.
QString DansLeJeu(const QString &simpusuel, harness::Set jeu)
{
    // Maps each character by its position: the character at index i of the simplified usual set
    // becomes the one at index i of the chosen set. Characters not found pass unchanged. This
    // relies on both lists giving the same values in the same order.
    const QString de = QString::fromUtf16(keys::Characters(harness::Set::SimpUsual));
    const QString vers = QString::fromUtf16(keys::Characters(jeu));
    QString texte = simpusuel;
    for (QChar &c : texte) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0)
            c = vers.at(i);
    }
    return texte;
}

// One row of the writer table. When reste is left null, the Arabic field is expected to keep arabe
// exactly; only the padded " 12 " row sets it.
struct Ligne {
    const char16_t *arabe;
    const char16_t *chinois; // in the simplified usual set
    const char16_t *reste = nullptr; // what the Arabic field keeps, when not what was typed
};

// Decimals past fourteen significant digits are cut, not rounded. For example,
// "0.123456789012345678" is written with only the fourteen decimals 一二三四五六七八九零一二三四. Leading zeros
// go, so "007" becomes 七 and "000" becomes 零.
const Ligne lignes[] = {
    {u"", u""},
    {u"0", u"零"},
    {u"-0", u"负零"},
    {u"10", u"十"},
    {u"11", u"十一"},
    {u"20", u"二十"},
    {u"100", u"一百"},
    {u"101", u"一百零一"},
    {u"110", u"一百一十"},
    {u"1010", u"一千零一十"},
    {u"10000", u"一万"},
    {u"100000", u"十万"},
    {u"100010", u"十万零一十"},
    {u"110000", u"十一万"},
    {u"120000", u"十二万"},
    {u"1000000", u"一百万"},
    {u"1000100", u"一百万零一百"},
    {u"1001000", u"一百万一千"},
    {u"100000000", u"一亿"},
    {u"100001000", u"一亿零一千"},
    {u"100010000", u"一亿零一万"},
    {u"120000000", u"一亿二千万"},
    {u"120050000", u"一亿二千零五万"},
    {u"1000000000", u"十亿"},
    {u"10000000001", u"一百亿零一"},
    {u"100000000000", u"一千亿"},
    {u"999999999999", u"九千九百九十九亿九千九百九十九万九千九百九十九"},
    {u"123456789012", u"一千二百三十四亿五千六百七十八万九千零一十二"},
    {u"123456789012.99", u"一千二百三十四亿五千六百七十八万九千零一十二点九九"},
    {u"10.5", u"十点五"},
    {u"100.5", u"一百点五"},
    {u"100000000.5", u"一亿点五"},
    {u"10.0", u"十点零"},
    {u"12.30", u"十二点三零"},
    {u"1.05", u"一点零五"},
    {u"1.", u"一点"},
    {u".5", u"点五"},
    {u".", u"点"},
    {u"0.0", u"零点零"},
    {u"00.5", u"零点五"},
    {u"-0.5", u"负零点五"},
    {u"-.5", u"负点五"},
    {u"-10.5", u"负十点五"},
    {u"-12", u"负十二"},
    {u"-", u"负"},
    {u"007", u"七"},
    {u"000", u"零"},
    {u"-007", u"负七"},
    {u"0.123456789012345678", u"零点一二三四五六七八九零一二三四"},
    {u"1.23456789012345678", u"一点二三四五六七八九零一二三四"},
    {u" 12 ", u"十二", u"12"},
    {u"1,000", u"???????"},
    {u"12a", u"???????"},
    {u"+5", u"???????"},
    {u"5.5.5", u"???????"},
    {u"--5", u"???????"},
    {u"5-", u"???????"},
    {u"123a567890123", u"???????"},
    {u"\u00A012", u"???????"},
};

// Every set is tried with every row, and any modal is closed and counted so that a row raising an
// alert fails at the check below.
TEST(Writer, WritesEachNumberInEachSet)
{
    harness::StartConverter();
    int alertes = 0;
    harness::AnswerModals([&](QWidget *modal) {
        ++alertes;
        modal->close();
    });
    for (harness::Set jeu : harness::sets) {
        harness::ChooseSet(jeu);
        for (const Ligne &ligne : lignes) {
            SCOPED_TRACE(std::string(harness::Name(jeu)) + " " + QString::fromUtf16(ligne.arabe).toStdString());
            // Each row starts from the italics of a provisional Chinese reading.
            ASSERT_TRUE(Lire(QString::fromUtf16(u"一百五")).italique);
            // The expected text is built from the simplified column through DansLeJeu, so one
            // table serves all four sets.
            EXPECT_EQ(Ecrire(QString::fromUtf16(ligne.arabe)), DansLeJeu(QString::fromUtf16(ligne.chinois), jeu));
            // The Arabic field keeps what was typed, trimmed at its ends only.
            EXPECT_EQ(Fpr()->EFcr()->Text(), QString::fromUtf16(ligne.reste ? ligne.reste : ligne.arabe));
            // The reading of 一百五 just before left EFcr italic, so this checks that writing from
            // the Arabic side sets it upright again.
            EXPECT_FALSE(Fpr()->EFcr()->font().italic());
            EXPECT_EQ(alertes, 0);
        }
    }
}

// These expectations are spelled out per set rather than derived through DansLeJeu. For example,
// 11 in the simplified financial set is 拾壹, with no leading one.
TEST(Writer, WritesTheSetsOwnCharacters)
{
    struct Exemple {
        harness::Set jeu;
        const char16_t *arabe;
        const char16_t *chinois;
    };
    const Exemple exemples[] = {
        {harness::Set::SimpFinancial, u"11", u"拾壹"},
        {harness::Set::SimpFinancial, u"-236.5", u"负贰佰叁拾陆点伍"},
        {harness::Set::TradUsual, u"120000000.5", u"一億二千萬點五"},
        {harness::Set::TradFinancial, u"1000100", u"壹佰萬零壹佰"},
        {harness::Set::TradFinancial, u"-236.5", u"負貳佰參拾陸點伍"},
        {harness::Set::TradUsual, u"-120000.25", u"負十二萬點二五"},
    };
    harness::StartConverter();
    for (const Exemple &e : exemples) {
        SCOPED_TRACE(std::string(harness::Name(e.jeu)) + " " + QString::fromUtf16(e.arabe).toStdString());
        harness::ChooseSet(e.jeu);
        EXPECT_EQ(Ecrire(QString::fromUtf16(e.arabe)), QString::fromUtf16(e.chinois));
    }
}

TEST(Writer, MoreThanTwelveIntegerDigitsShowTheRangeMarkAndTheAlertOnce)
{
    // Each value has thirteen or more integer digits. In "-0001234567890123", the sign and the
    // leading zeros are dropped and 1234567890123 still has thirteen.
    const char16_t *tropgrands[] = {u"1234567890123", u"1000000000000.5", u"12345678901234567", u"-0001234567890123"};
    for (const char16_t *arabe : tropgrands) {
        SCOPED_TRACE(QString::fromUtf16(arabe).toStdString());
        // The converter is restarted for each value, so the alert count and the last message
        // belong to that value alone.
        harness::StartConverter();
        int alertes = 0;
        harness::AnswerModals([&](QWidget *modal) {
            ++alertes;
            modal->close();
        });
        // The text is committed in one change, so exactly one alert is expected. The range mark
        // has six characters, against the seven of the refusal mark.
        EXPECT_EQ(Ecrire(QString::fromUtf16(arabe), false), QStringLiteral("??????"));
        EXPECT_EQ(alertes, 1);
        EXPECT_EQ(harness::LastMessage(), texts::Q(texts::OfThisRun().outOfRange));
        // Once the alert has closed, the Arabic field that raised it must hold the focus again.
        EXPECT_TRUE(Fpr()->EFcr()->HasFocus());
    }
}

} // namespace
