// Clicks on the converter window's buttons and keys typed after them.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

namespace {

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

using namespace user;
using MouseAndKeys = UserFixture;

// Both read the field's text at the moment of the call, so each expectation sees the state after
// the latest event.
QString Arabic() { return Fpr()->EFcr()->Text(); }
QString Chinese() { return Fpr()->EFca()->Text(); }

// BevelButton1 after "123" removes the last digit, so "4" appends to "12". BevelButton2 empties
// both fields, so "5" starts a new number. The focus stays in the Arabic field throughout.
TEST_F(MouseAndKeys, TypingGoesOnInTheArabicFieldAfterOneStepBackAndClearAll)
{
    Click("EFcr");
    Type(QStringLiteral("123"));
    Click("BevelButton1");
    EXPECT_EQ(FocusedName(), QStringLiteral("EFcr"));
    Type(QStringLiteral("4"));
    EXPECT_EQ(Arabic(), QStringLiteral("124"));
    EXPECT_EQ(Chinese(), Z(u"一百二十四"));

    Click("BevelButton2");
    EXPECT_EQ(FocusedName(), QStringLiteral("EFcr"));
    Type(QStringLiteral("5"));
    EXPECT_EQ(Arabic(), QStringLiteral("5"));
    EXPECT_EQ(Chinese(), Z(u"五"));
}

// With the caret at the start, BevelButton1 removes nothing before it, and the typed character
// lands at position 0.
TEST_F(MouseAndKeys, OneStepBackAtTheStartOfTheChineseFieldLeavesTheCaretWhereItWas)
{
    Click("EFca");
    Type(Z(u"一百五"));
    Key(Qt::Key_Home);
    Click("BevelButton1");
    EXPECT_EQ(FocusedName(), QStringLiteral("EFca"));
    Type(Z(u"三"));
    EXPECT_EQ(Chinese(), Z(u"三一百五"));
    EXPECT_EQ(Arabic(), QStringLiteral("????????"));
}

TEST_F(MouseAndKeys, KeysAndTrianglesNeverTakeTheFocusFromTheField)
{
    struct Row {
        const char *click;
        const char *field; // the field that has the focus afterwards
    };
    // In order: each click is made with the focus where the row before left it.
    const Row rows[] = {
        {"BB1", "EFcr"},
        {"DisclosureTriangle2", "EFcr"},
        {"DisclosureTriangle2", "EFcr"},
        {"BBch3", "EFca"},
        {"DisclosureTriangle1", "EFca"},
        {"DisclosureTriangle1", "EFca"},
        {"BevelButton2", "EFca"},
    };
    // The focus carries over from row to row, so the rows check a sequence, not independent
    // clicks.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.click);
        Click(row.click);
        EXPECT_EQ(FocusedName(), QLatin1String(row.field));
    }
    // Typing checks that the focus reported by name really takes keys: BevelButton2 emptied the
    // field, so the field holds only the new character.
    Type(Z(u"七"));
    EXPECT_EQ(Chinese(), Z(u"七"));
}

TEST_F(MouseAndKeys, TabReachesTheOneStepBackButtonButNoOtherButton)
{
    Click("EFcr");
    Type(QStringLiteral("123"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), QStringLiteral("BevelButton1"));
    // Space presses the button that Tab reached.
    Key(Qt::Key_Space);
    EXPECT_EQ(Arabic(), QStringLiteral("12"));
    // Pressed with the button focused, Tab lands on the same button again.
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), QStringLiteral("BevelButton1"));
}

TEST_F(MouseAndKeys, TheOutOfRangeAlertIsTitledWithTheProgramsName)
{
    QString title;
    // The modal is closed inside the callback so that the typing which raised it can go on.
    harness::AnswerModals([&](QWidget *modal) {
        title = modal->windowTitle();
        modal->close();
    });
    Click("EFcr");
    // Thirteen integer digits are enough to raise the out-of-range alert.
    Type(QStringLiteral("1234567890123"));
    EXPECT_EQ(Chinese(), QStringLiteral("??????"));
    EXPECT_EQ(title, QStringLiteral("Hanum"));
}

// The alert a person reads after typing thirteen integer digits, in the interface language.
TEST_F(MouseAndKeys, TheOutOfRangeAlertSpeaksTheInterfaceLanguage)
{
    QString message;
    QStringList buttons;
    harness::AnswerModals([&](QWidget *modal) {
        // A modal that is not a QMessageBox is closed without being read, which leaves message and
        // buttons empty.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            message = box->text();
            for (const QAbstractButton *button : box->buttons())
                buttons.append(button->text());
        }
        modal->close();
    });
    Click("EFcr");
    Type(QStringLiteral("1234567890123"));
    EXPECT_EQ(Chinese(), QStringLiteral("??????"));
    // OfThisRun gives the texts of the interface language this run uses.
    EXPECT_EQ(message, texts::Q(texts::OfThisRun().outOfRange));
    EXPECT_EQ(buttons, QStringList {texts::Q(texts::OfThisRun().ok)});
}

} // namespace
