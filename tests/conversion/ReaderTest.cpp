// Chinese text typed into EFca, read back from EFcr: its text and whether it is italic.

#include <gtest/gtest.h>

#include "Typing.h"
#include "support/User.h"
#include "window/Fpr.h"

using namespace conversiontest;

namespace {

const QString refus = QStringLiteral("????????");

struct Ligne {
    const char16_t *chinois;
    const char16_t *arabe; // nullptr: the refusal mark
    bool italique;
};

QString Texte(const char16_t *s) { return s ? QString::fromUtf16(s) : refus; }

void Verifier(const Ligne &ligne, const Lecture &lu)
{
    EXPECT_EQ(lu.arabe, Texte(ligne.arabe));
    EXPECT_EQ(lu.italique, ligne.italique);
}

// Typed with the simplified usual set selected, each from an empty field.
const Ligne regles[] = {
    {u"", u"", false},
    {u"十", u"10", false},
    {u"十五", u"15", false},
    {u"一十五", u"15", false},
    {u"二十", u"20", false},
    {u"负十", u"-10", false},
    {u"二十零", nullptr, false},
    {u"一百五", u"150", true},
    {u"一百五十", u"150", false},
    {u"一百零", u"100", true},
    {u"一百零五", u"105", false},
    {u"一百零五十", nullptr, false},
    {u"一千零五十", u"1050", false},
    {u"一千零五百", nullptr, false},
    {u"一千五十", nullptr, true},
    {u"三千二", u"3200", true},
    {u"三万二", u"32000", true},
    {u"十万", u"100000", false},
    {u"二十万零五", u"200005", false},
    {u"一千零五万", u"10050000", false},
    {u"一百二十九万", u"1290000", false},
    {u"一千八万", nullptr, true},
    {u"一千九万", nullptr, true},
    {u"一百五万", nullptr, true},
    {u"一亿二", u"120000000", true},
    {u"一亿五千", u"150000000", true},
    {u"一亿五千万", u"150000000", false},
    {u"一亿五万", nullptr, true},
    {u"一亿零五千", u"100005000", false},
    {u"一亿零五百万", u"105000000", false},
    {u"一亿零五千万", nullptr, false},
    {u"一亿二千三百四十五万", u"123450000", false},
    {u"一亿零", u"100000000", true},
    {u"一万亿", nullptr, false},
    // 万 right after 亿 is refused as well, and what follows it is not read.
    {u"一亿万", nullptr, false},
    {u"一亿万五", nullptr, false},
    {u"一万零万", nullptr, true},
    {u"万", nullptr, false},
    {u"负万", nullptr, false},
    {u"百", nullptr, false},
    {u"一二", nullptr, false},
    {u"一零", nullptr, false},
    {u"零五", nullptr, false},
    {u"零零", nullptr, false},
    {u"零", u"0", false},
    {u"负", u"-", false},
    {u"负零", u"-0", false},
    {u"零点五", u"0.5", false},
    {u"点五", u"0.5", false},
    {u"负零点五", u"-0.5", false},
    {u"零点零五", u"0.05", false},
    {u"一点", u"1.", false},
    {u"一点二五", u"1.25", false},
    {u"五负", nullptr, false},
    {u"五负五", nullptr, false},
    {u"一点二点", nullptr, false},
    {u"一百五点", nullptr, true},
    {u"一百五五", nullptr, true},
    {u"一点五十", nullptr, false},
    {u"〇", nullptr, false},
    {u"一百两", nullptr, false},
    {u"一5", nullptr, false},
    // 千 after a zero once 亿 is read: only right after 亿零.
    {u"一亿二千零三千", nullptr, true},
    {u"一亿零一百零五千", nullptr, false},
    // A digit read as units after a zero may be followed by 万, even after 亿.
    {u"一亿二千零五万", u"120050000", false},
    {u"五亿六千六百零一万三千零九十九", u"566013099", false},
    {u"一亿零一十五万", u"100150000", false},
    // Exact digits at the precision limit.
    {u"九千九百九十九亿九千九百九十九万九千九百九十九点九九", u"999999999999.99", false},
    {u"九千九百九十九亿九千九百九十九万九千九百九十九点九九九", u"999999999999.99", false},
    {u"九千九百九十九亿九千九百九十九万九千九百九十九点九九〇", nullptr, false},
    {u"一千二百三十四亿五千六百七十八万九千零一十二点三四", u"123456789012.34", false},
    {u"零点九九九九九九九九九九九九九七", u"0.99999999999997", false},
    {u"零点一二三四五六七八九零一二三四五", u"0.12345678901234", false},
    {u"零点零零零零零零零零零零零零零一", u"0.00000000000001", false},
    {u"一点二三四五六七八九零一二三四五", u"1.2345678901234", false},
};

TEST(Reader, ReadsEachTextAsTheRulesSay)
{
    harness::StartConverter();
    for (const Ligne &ligne : regles) {
        SCOPED_TRACE(QString::fromUtf16(ligne.chinois).toStdString());
        const Lecture lu = Lire(QString::fromUtf16(ligne.chinois));
        Verifier(ligne, lu);
        EXPECT_TRUE(lu.avis.isEmpty());
    }
}

TEST(Reader, ReadsTheWholeTextAtOnceAsCharacterByCharacter)
{
    // A paste is read in one run; the result is the one of typing it.
    harness::StartConverter();
    for (const Ligne &ligne : regles) {
        SCOPED_TRACE(QString::fromUtf16(ligne.chinois).toStdString());
        Verifier(ligne, Lire(QString::fromUtf16(ligne.chinois), false));
    }
}

struct LigneMelangee {
    harness::Set jeu;
    const char16_t *chinois;
    const char16_t *arabe;
    bool italique;
    bool avis;
};

// Any set's characters are read by their value, whichever set is selected; a character
// of another set brings the notice, unless the text is refused.
const LigneMelangee melanges[] = {
    {harness::Set::SimpUsual, u"壹百", u"100", false, true},
    {harness::Set::SimpUsual, u"一百", u"100", false, false},
    {harness::Set::SimpUsual, u"貳", u"2", false, true},
    {harness::Set::SimpUsual, u"壹二", nullptr, false, false},
    {harness::Set::SimpUsual, u"壹〇", nullptr, false, false},
    {harness::Set::SimpUsual, u"一點五", u"1.5", false, true},
    {harness::Set::SimpUsual, u"負", u"-", false, true},
    {harness::Set::SimpUsual, u"負零点五", u"-0.5", false, true},
    {harness::Set::SimpUsual, u"一億零五千萬", nullptr, false, false},
    {harness::Set::SimpUsual, u"一億二千零五萬", u"120050000", false, true},
    {harness::Set::SimpUsual, u"負一億萬", nullptr, false, false},
    {harness::Set::SimpUsual, u"九千九百九十九亿九千九百九十九万九千九百九十九点九九壹", u"999999999999.99", false, true},
    {harness::Set::TradUsual, u"负", u"-", false, true},
    {harness::Set::TradUsual, u"负零点五", u"-0.5", false, true},
    {harness::Set::TradUsual, u"負零點五", u"-0.5", false, false},
    {harness::Set::TradUsual, u"一亿零五千万", nullptr, false, false},
    {harness::Set::TradUsual, u"一億零五千萬", nullptr, false, false},
    {harness::Set::TradUsual, u"一億零五百萬", u"105000000", false, false},
    {harness::Set::TradFinancial, u"壹佰伍拾", u"150", false, false},
    {harness::Set::TradFinancial, u"壹佰伍", u"150", true, false},
    {harness::Set::TradFinancial, u"一百", u"100", false, true},
    {harness::Set::TradFinancial, u"貳參陸", nullptr, false, false},
    {harness::Set::SimpFinancial, u"贰拾叁", u"23", false, false},
    {harness::Set::SimpFinancial, u"貳拾參", u"23", false, true},
    {harness::Set::SimpFinancial, u"零", u"0", false, false},
};

TEST(Reader, ReadsMixedSetsByValueAndGivesTheNotice)
{
    harness::StartConverter();
    for (const LigneMelangee &ligne : melanges) {
        SCOPED_TRACE(std::string(harness::Name(ligne.jeu)) + " " + QString::fromUtf16(ligne.chinois).toStdString());
        harness::ChooseSet(ligne.jeu);
        const Lecture lu = Lire(QString::fromUtf16(ligne.chinois));
        EXPECT_EQ(lu.arabe, Texte(ligne.arabe));
        EXPECT_EQ(lu.italique, ligne.italique);
        EXPECT_EQ(!lu.avis.isEmpty(), ligne.avis);
    }
}

TEST(Reader, EveryRunStartsUpright)
{
    // The point that opens a text is judged on its own, not on the reading before it.
    harness::StartConverter();
    ASSERT_TRUE(Lire(QString::fromUtf16(u"一百五")).italique);
    // Pasted over the whole text, in one change.
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Paste(QString::fromUtf16(u"点五"));
    ASSERT_EQ(Fpr()->EFca()->Text(), QString::fromUtf16(u"点五"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("0.5"));
    EXPECT_FALSE(Fpr()->EFcr()->Italic());
}

TEST(Reader, TrimsBothEndsOfTheFieldInOneWrite)
{
    harness::StartConverter();
    // A blank typed at the end goes; one inside the text is refused.
    Lire(QString::fromUtf16(u"十五 "));
    EXPECT_EQ(Fpr()->EFca()->Text(), QString::fromUtf16(u"十五"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("15"));
    EXPECT_EQ(Lire(QString::fromUtf16(u"十 五"), false).arabe, QStringLiteral("????????"));

    // Blanks by the hundred at both ends: one write takes them all.
    int changes = 0;
    const auto lire = Fpr()->EFca()->TextChange;
    Fpr()->EFca()->TextChange = [&] {
        ++changes;
        lire();
    };
    const QString blancs = QString(400, QLatin1Char(' ')) + QStringLiteral("\t\r\n");
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Paste(blancs + QString::fromUtf16(u"一百零五") + blancs);
    EXPECT_EQ(Fpr()->EFca()->Text(), QString::fromUtf16(u"一百零五"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("105"));
    EXPECT_EQ(changes, 2);
}

} // namespace
