/*
 * Tests fw::EditField on a shown window holding two stacked fields. The tests cover text set from
 * code and the TextChange handler it raises, replacing a selection, positions counted in
 * characters across surrogate pairs, kept spaces and line breaks, and when GotFocus and LostFocus
 * fire. Each test gets a fresh window and starts with the focus cleared, so focus counts begin at
 * zero.
 */
#include <gtest/gtest.h>

#include "framework/Buttons.h"
#include "framework/EditField.h"
#include "framework/Focus.h"
#include "framework/Window.h"
#include "support/Printing.h"

namespace {

class TwoFields : public fw::Window
{
public:
    fw::EditField *a = nullptr;
    fw::EditField *b = nullptr;

protected:
    void CreateControls() override
    {
        SetSize(200, 100);
        a = Add<fw::EditField>(QStringLiteral("a"));
        b = Add<fw::EditField>(QStringLiteral("b"));
        // The fields lie at rows 0 to 40 and 50 to 90 of the 200 by 100 window and do not overlap.
        a->SetBounds(0, 0, 200, 40);
        b->SetBounds(0, 50, 200, 40);
    }
};

class EditFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing first keeps a focus left over from another test from swallowing the first
        // GotFocus.
        fw::ClearFocus();
        window.Construct();
        window.Show();
    }
    TwoFields window;
};

} // namespace

TEST_F(EditFieldTest, SettingTextFromCodeRaisesTextChangeInsideTheSetterAndNests)
{
    QStringList seen;
    window.a->TextChange = [&] {
        seen << window.a->Text();
        // Trimming from inside the handler: the nested change runs before this one goes on.
        if (window.a->Text().endsWith(QLatin1Char(' ')))
            window.a->SetText(window.a->Text().trimmed());
    };
    window.a->SetText(QStringLiteral("十五 "));
    // The inner call's text comes second, yet it was recorded inside the outer handler; the text
    // ends trimmed.
    EXPECT_EQ(seen, (QStringList {QStringLiteral("十五 "), QStringLiteral("十五")}));
    EXPECT_EQ(window.a->Text(), QStringLiteral("十五"));
}

TEST_F(EditFieldTest, SelTextReplacesTheSelectionAndLeavesTheCaretAfterIt)
{
    window.a->SetText(QStringLiteral("一二三四"));
    window.a->SetSelStart(1);
    window.a->SetSelLength(2);
    qsizetype caretDuringChange = -1;
    window.a->TextChange = [&] { caretDuringChange = window.a->SelStart(); };
    window.a->SetSelText(QStringLiteral("百"));
    EXPECT_EQ(window.a->Text(), QStringLiteral("一百四"));
    // Characters 1 and 2 are replaced by one, so the caret sits at 1 + 1 = 2, and already does so
    // while TextChange runs.
    EXPECT_EQ(window.a->SelStart(), 2);
    EXPECT_EQ(caretDuringChange, 2);
}

TEST_F(EditFieldTest, PositionsCountCharactersAndNeverSplitASurrogatePair)
{
    const QString text = QStringLiteral("a") + QString::fromUcs4(U"😀") + QStringLiteral("b");
    window.a->SetText(text);
    // In a, emoji, b, position 2 is after the whole emoji, so it comes back unchanged rather than
    // being moved off half a pair.
    window.a->SetSelStart(2);
    EXPECT_EQ(window.a->SelStart(), 2);
    window.a->SetSelStart(1);
    window.a->SetSelLength(1);
    EXPECT_EQ(window.a->SelText(), QString::fromUcs4(U"😀"));
    window.a->SetSelText(QString());
    EXPECT_EQ(window.a->Text(), QStringLiteral("ab"));
}

TEST_F(EditFieldTest, TextKeepsNoBreakSpacesAndLineBreaks)
{
    const QString text = QStringLiteral("1") + QChar(0x00A0) + QStringLiteral("2\n3");
    window.a->SetText(text);
    EXPECT_EQ(window.a->Text(), text);
}

TEST_F(EditFieldTest, SetFocusRaisesGotFocusOnlyWhenTheFocusMoves)
{
    int gotA = 0, lostA = 0, gotB = 0;
    window.a->GotFocus = [&] { ++gotA; };
    window.a->LostFocus = [&] { ++lostA; };
    window.b->GotFocus = [&] { ++gotB; };
    window.a->SetFocus();
    // Focusing a field that already has the focus raises no second GotFocus.
    window.a->SetFocus();
    EXPECT_EQ(gotA, 1);
    window.b->SetFocus();
    EXPECT_EQ(lostA, 1);
    EXPECT_EQ(gotB, 1);
    fw::ClearFocus();
    window.b->SetFocus();
    EXPECT_EQ(gotB, 2) << "after ClearFocus, focusing again raises GotFocus";
}
