// What the writer writes, the reader reads back: the same number, upright.

#include <gtest/gtest.h>
#include <random>

#include "Typing.h"
#include "window/Fpr.h"

using namespace conversiontest;

namespace {

// A number in range as a person would type it: no leading zeros ("0" for a zero integer
// part), at most twelve integer digits and fourteen significant ones (fourteen decimals
// after "0."), maybe a sign, maybe a point with or without decimals.
QString Nombre(std::mt19937 &alea)
{
    auto tirer = [&alea](int de, int a) { return std::uniform_int_distribution<int>(de, a)(alea); };

    const int entiers = tirer(0, 12);
    QString texte;
    if (entiers == 0) {
        texte = QStringLiteral("0");
    } else {
        texte += QChar(u'0' + tirer(1, 9));
        // Zeros are frequent, so that the gaps and the groups of 万 and 亿 get tried.
        for (int i = 1; i < entiers; ++i)
            texte += QChar(u'0' + (tirer(0, 2) == 0 ? tirer(1, 9) : tirer(0, 1) * tirer(0, 9)));
    }
    if (tirer(0, 2) == 0) {
        texte += QLatin1Char('.');
        const int decimales = tirer(0, entiers == 0 ? 14 : 14 - entiers);
        for (int i = 0; i < decimales; ++i)
            texte += QChar(u'0' + tirer(0, 9));
    }
    if (tirer(0, 3) == 0)
        texte.prepend(QLatin1Char('-'));
    return texte;
}

TEST(RoundTrip, TheReaderReadsBackWhatTheWriterWrites)
{
    harness::StartConverter();
    std::mt19937 alea(20240607);
    for (harness::Set jeu : harness::sets) {
        harness::ChooseSet(jeu);
        for (int i = 0; i < 600; ++i) {
            const QString arabe = Nombre(alea);
            const QString chinois = Ecrire(arabe, false);
            SCOPED_TRACE(std::string(harness::Name(jeu)) + " " + arabe.toStdString() + " " + chinois.toStdString());
            const Lecture lu = Lire(chinois, false);
            ASSERT_EQ(lu.arabe, arabe);
            ASSERT_FALSE(lu.italique);
            ASSERT_TRUE(lu.avis.isEmpty());
        }
    }
}

TEST(RoundTrip, TheBoundsAndTheGroupBoundariesReadBack)
{
    const char *nombres[]
        = {"0", "-0", "999999999999.99", "-999999999999.99", "100000000000", "100000000001", "100010001000", "100001000000", "10000000",
            "10001", "1000000001", "120050000", "566013099", "0.00000000000001", "0.99999999999999", "10.01", "100000.5"};
    harness::StartConverter();
    for (harness::Set jeu : harness::sets) {
        harness::ChooseSet(jeu);
        for (const char *nombre : nombres) {
            const QString arabe = QString::fromLatin1(nombre);
            const QString chinois = Ecrire(arabe, false);
            SCOPED_TRACE(std::string(harness::Name(jeu)) + " " + nombre + " " + chinois.toStdString());
            const Lecture lu = Lire(chinois);
            EXPECT_EQ(lu.arabe, arabe);
            EXPECT_FALSE(lu.italique);
        }
    }
}

} // namespace
