// The fields' events in the real window: which field is the source, the click guard, the
// two small buttons, a drop, the notice line, the caret and closing.

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "Typing.h"
#include "support/Harness.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

using namespace conversiontest;

namespace {

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

class FieldEvents : public UserFixture
{
protected:
    fw::EditField *ca() { return Fpr()->EFca(); }
    fw::EditField *cr() { return Fpr()->EFcr(); }
};

TEST_F(FieldEvents, AClickMakesItsFieldTheSourceAndConvertsItAgain)
{
    EXPECT_TRUE(Fpr()->StaticText1()->Visible());
    Lire(Z(u"一百五"));
    EXPECT_FALSE(Fpr()->StaticText1()->Visible());
    EXPECT_FALSE(Fpr()->StaticText5()->Visible());
    // No echo: the reading does not rewrite what was typed.
    EXPECT_EQ(ca()->Text(), Z(u"一百五"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("150"));

    user::Click(cr());
    EXPECT_EQ(ca()->Text(), Z(u"一百五十"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("150"));
    EXPECT_FALSE(cr()->Italic());
    EXPECT_TRUE(cr()->HasFocus());

    user::Type(QStringLiteral("7"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("1507"));
    EXPECT_EQ(ca()->Text(), Z(u"一千五百零七"));

    user::Click(ca());
    EXPECT_EQ(cr()->Text(), QStringLiteral("1507"));
    EXPECT_TRUE(ca()->HasFocus());
    // Now the Chinese field converts what is typed there.
    user::Key(Qt::Key_End);
    user::Key(Qt::Key_Backspace);
    EXPECT_EQ(ca()->Text(), Z(u"一千五百零"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("1500"));

    // A refused Arabic text, read back from the Chinese side, is refused in turn.
    Ecrire(QStringLiteral("12a"));
    EXPECT_EQ(ca()->Text(), QStringLiteral("???????"));
    user::Click(ca());
    EXPECT_EQ(cr()->Text(), QStringLiteral("????????"));
}

TEST_F(FieldEvents, AKeyMakesItsFieldTheSourceAndInsertsAtTheCaret)
{
    Ecrire(QStringLiteral("12"));
    user::Click(Fpr()->Key(QStringLiteral("BBch3")));
    // The Chinese field converts: the Arabic one shows its reading.
    EXPECT_EQ(ca()->Text(), Z(u"十二三"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("????????"));

    user::Key(Qt::Key_Home);
    user::Click(Fpr()->Key(QStringLiteral("BBch1")));
    EXPECT_EQ(ca()->Text(), Z(u"一十二三"));

    user::Click(Fpr()->Key(QStringLiteral("BB4")));
    EXPECT_EQ(cr()->Text(), QStringLiteral("????????4"));
    EXPECT_EQ(ca()->Text(), QStringLiteral("???????"));
}

TEST_F(FieldEvents, AfterTheRangeAlertAClickDoesNotShowItAgain)
{
    int alertes = 0;
    harness::AnswerModals([&](QWidget *modal) {
        ++alertes;
        modal->close();
    });
    // Blanks around a pasted number are trimmed in one write, so the alert shows once.
    user::Click(cr());
    user::Paste(QStringLiteral("  1234567890123\t"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("1234567890123"));
    EXPECT_EQ(ca()->Text(), QStringLiteral("??????"));
    EXPECT_EQ(alertes, 1);

    user::Click(cr());
    user::Click(cr());
    EXPECT_EQ(alertes, 1);
    EXPECT_EQ(ca()->Text(), QStringLiteral("??????"));

    // The next change of the Arabic text converts again, and the next number too long
    // alerts again.
    user::Key(Qt::Key_End);
    user::Click(Fpr()->BevelButton1());
    EXPECT_EQ(cr()->Text(), QStringLiteral("123456789012"));
    EXPECT_EQ(ca()->Text(), Z(u"一千二百三十四亿五千六百七十八万九千零一十二"));
    EXPECT_EQ(alertes, 1);
    user::Type(QStringLiteral("3"));
    EXPECT_EQ(ca()->Text(), QStringLiteral("??????"));
    EXPECT_EQ(alertes, 2);
}

TEST_F(FieldEvents, OneStepBackDeletesTheCharacterBeforeTheCaretOrTheSelection)
{
    Lire(Z(u"一百五"));
    user::Click(Fpr()->BevelButton1());
    EXPECT_EQ(ca()->Text(), Z(u"一百"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("100"));

    Ecrire(QStringLiteral("123"));
    user::Key(Qt::Key_Home);
    user::Key(Qt::Key_Right);
    user::Key(Qt::Key_Right, Qt::ShiftModifier);
    user::Key(Qt::Key_Right, Qt::ShiftModifier);
    user::Click(Fpr()->BevelButton1());
    EXPECT_EQ(cr()->Text(), QStringLiteral("23"));
    EXPECT_EQ(ca()->Text(), Z(u"二十三"));

    // At the start of the field there is nothing to delete, and nothing changes.
    int changes = 0;
    const auto convertir = cr()->TextChange;
    cr()->TextChange = [&] {
        ++changes;
        convertir();
    };
    user::Key(Qt::Key_Home);
    user::Click(Fpr()->BevelButton1());
    EXPECT_EQ(cr()->Text(), QStringLiteral("23"));
    EXPECT_EQ(ca()->Text(), Z(u"二十三"));
    EXPECT_EQ(changes, 0);
}

TEST_F(FieldEvents, ClearAllEmptiesTheSourceAndTheOtherField)
{
    Lire(Z(u"壹百"));
    ASSERT_FALSE(Fpr()->StaticText4()->Text().isEmpty());
    user::Click(Fpr()->BevelButton2());
    EXPECT_EQ(ca()->Text(), QString());
    EXPECT_EQ(cr()->Text(), QString());
    EXPECT_EQ(Fpr()->StaticText4()->Text(), QString());

    Ecrire(QStringLiteral("-12.5"));
    user::Click(Fpr()->BevelButton2());
    EXPECT_EQ(cr()->Text(), QString());
    EXPECT_EQ(ca()->Text(), QString());
    // The Arabic field keeps the focus and goes on converting.
    EXPECT_TRUE(cr()->HasFocus());
    user::Type(QStringLiteral("7"));
    EXPECT_EQ(ca()->Text(), Z(u"七"));
}

TEST_F(FieldEvents, TextDroppedIntoTheOtherFieldIsTrimmedButNotConverted)
{
    // The Chinese field the source, the Arabic one emptied by it.
    Lire(Z(u"十二"));
    user::Key(Qt::Key_Backspace);
    user::Key(Qt::Key_Backspace);
    ASSERT_EQ(cr()->Text(), QString());

    user::Drop("EFcr", QStringLiteral(" 345\n"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("345"));
    EXPECT_EQ(ca()->Text(), QString());
    // The Chinese field is still the one that converts.
    user::Type(Z(u"五"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("5"));

    // Until the Arabic field is clicked.
    user::Drop("EFcr", QStringLiteral("34"));
    user::Click(cr());
    EXPECT_EQ(ca()->Text(), Z(u"五百三十四"));
}

TEST_F(FieldEvents, EveryChangeOfTheChineseFieldClearsTheNotice)
{
    Lire(Z(u"壹"));
    ASSERT_FALSE(Fpr()->StaticText4()->Text().isEmpty());
    user::Type(Z(u"〇"));
    EXPECT_EQ(Fpr()->StaticText4()->Text(), QString());

    user::Click(Fpr()->BevelButton1());
    ASSERT_FALSE(Fpr()->StaticText4()->Text().isEmpty());
    user::Click(Fpr()->BevelButton1());
    EXPECT_EQ(ca()->Text(), QString());
    EXPECT_EQ(Fpr()->StaticText4()->Text(), QString());

    // A Chinese text written by the Arabic side clears it too.
    Lire(Z(u"壹百"));
    ASSERT_FALSE(Fpr()->StaticText4()->Text().isEmpty());
    user::Click(cr());
    EXPECT_EQ(ca()->Text(), Z(u"一百"));
    EXPECT_EQ(Fpr()->StaticText4()->Text(), QString());
}

TEST_F(FieldEvents, TheCaretStaysAfterACharacterInsertedInTheMiddle)
{
    Lire(Z(u"一百五"));
    user::Key(Qt::Key_Home);
    user::Key(Qt::Key_Right);
    user::Key(Qt::Key_Right);
    user::Type(Z(u"零"));
    EXPECT_EQ(ca()->Text(), Z(u"一百零五"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("105"));
    EXPECT_EQ(ca()->SelStart(), 3);
    EXPECT_TRUE(ca()->HasFocus());

    // Also when the reading passes a point, which takes the focus away for a moment.
    Lire(Z(u"一点五"));
    user::Key(Qt::Key_Home);
    user::Key(Qt::Key_Right);
    user::Type(Z(u"十"));
    EXPECT_EQ(cr()->Text(), QStringLiteral("10.5"));
    EXPECT_EQ(ca()->SelStart(), 2);
    EXPECT_TRUE(ca()->HasFocus());
}

TEST_F(FieldEvents, ClosingTheWindowQuits)
{
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    garde.start(10000);
    QTimer::singleShot(0, Fpr(), [] { Fpr()->Close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    garde.stop();
}

} // namespace
