// Cut, Copy and Paste: offered only when they can act on the focused field, and acting on
// the text a person selected there, chosen from the menu or with their shortcuts.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

namespace {

using namespace user;
using EditMenu = UserFixture;

QAction *Item(const char *name) { return Menu()->Lookup(QLatin1String(name))->Action(); }

// Which of Cut, Copy and Paste are enabled, as "XCV" with "-" for a disabled one.
QString Offered()
{
    QString offered;
    offered += Item("EditCut")->isEnabled() ? QLatin1Char('X') : QLatin1Char('-');
    offered += Item("EditCopy")->isEnabled() ? QLatin1Char('C') : QLatin1Char('-');
    offered += Item("EditPaste")->isEnabled() ? QLatin1Char('V') : QLatin1Char('-');
    return offered;
}

TEST_F(EditMenu, CutAndCopyNeedASelectionAndPasteNeedsAFocusedFieldAndText)
{
    // Clearing the clipboard first keeps Paste disabled whatever an earlier test or another
    // program left there.
    QApplication::clipboard()->clear();
    EXPECT_EQ(Offered(), QStringLiteral("---")) << "nothing focused, nothing to paste";

    Click("EFcr");
    Type(QStringLiteral("123"));
    // Typing leaves the caret after "123" with nothing selected and the clipboard empty, so all
    // three stay disabled, and choosing Cut then must leave the text whole.
    EXPECT_EQ(Offered(), QStringLiteral("---"));
    Choose(QStringLiteral("EditCut"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("123"));

    // Shift+Home extends the selection from the caret back to the start, covering all three
    // digits.
    Key(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Offered(), QStringLiteral("XC-"));
    Choose(QStringLiteral("EditCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));
    // Paste turns on as soon as Copy fills the clipboard.
    EXPECT_EQ(Offered(), QStringLiteral("XCV"));

    // End without Shift collapses the selection, which takes Cut and Copy away but keeps Paste.
    Key(Qt::Key_End);
    EXPECT_EQ(Offered(), QStringLiteral("--V"));

    // The one-step-back button reached with Tab is no field.
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), QStringLiteral("BevelButton1"));
    EXPECT_EQ(Offered(), QStringLiteral("---"));

    // Text placed on the clipboard makes Paste available in whichever field takes the focus next.
    QApplication::clipboard()->setText(QString::fromUtf16(u"十二"));
    Click("EFca");
    EXPECT_EQ(Offered(), QStringLiteral("--V"));
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Offered(), QStringLiteral("XCV"));
    Choose(QStringLiteral("EditPaste"));
    EXPECT_EQ(Fpr()->EFca()->Text(), QString::fromUtf16(u"十二"));
    // Pasting into the Chinese field rewrites the Arabic one from it.
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("12"));
}

TEST_F(EditMenu, TheShortcutsActOnTheFocusedField)
{
    Click("EFca");
    Type(QString::fromUtf16(u"十二"));
    Key(Qt::Key_Home, Qt::ShiftModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Fpr()->EFca()->Text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(u"十二"));
    // The clipboard keeps its text after a paste, so two presses append it twice.
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Fpr()->EFca()->Text(), QString::fromUtf16(u"十二十二"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("????????"));
}

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

enum class Selection { All, LastTwo };

// All uses Ctrl+A; LastTwo goes to the end and extends left twice, so "250" selects "50" and
// "一百五十" selects "五十".
void Select(Selection selection)
{
    if (selection == Selection::All) {
        Key(Qt::Key_A, Qt::ControlModifier);
        return;
    }
    Key(Qt::Key_End);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
}

TEST_F(EditMenu, EachCommandActsOnTheSelectionOfTheFocusedField)
{
    struct Row {
        const char *item;
        const char16_t *field;
        const char16_t *typed;
        Selection selection;
        const char16_t *clipboardBefore;
        const char16_t *fieldAfter;
        const char16_t *otherAfter;
        const char16_t *clipboardAfter;
    };
    // Each row types into one field, selects, then runs the command against a clipboard preset;
    // for instance Paste over the "2" and "1" of "12"? No: LastTwo of "12" selects both digits, so
    // pasting "3" leaves "3".
    const Row rows[] = {
        {"EditCopy", u"EFca", u"一百", Selection::All, u"x", u"一百", u"100", u"一百"},
        {"EditCopy", u"EFcr", u"250", Selection::LastTwo, u"x", u"250", u"二百五十", u"50"},
        {"EditCut", u"EFcr", u"250", Selection::All, u"x", u"", u"", u"250"},
        {"EditCut", u"EFca", u"一百五十", Selection::LastTwo, u"x", u"一百", u"100", u"五十"},
        {"EditPaste", u"EFcr", u"12", Selection::LastTwo, u"3", u"3", u"三", u"3"},
        {"EditPaste", u"EFca", u"一百", Selection::All, u"五十", u"五十", u"50", u"五十"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.item) + " in " + Z(row.field).toStdString() + " holding " + Z(row.typed).toStdString());
        // A fresh converter per row keeps one row's text, clipboard use or focus from reaching the
        // next.
        harness::StartConverter();
        class Fpr *window = ::Fpr();
        fw::EditField *field = window->Content()->findChild<fw::EditField *>(Z(row.field));
        // The other field is whichever of the two was not written; its text is derived from the
        // written one.
        fw::EditField *other = field == window->EFca() ? window->EFcr() : window->EFca();
        // Text copied in another program.
        QApplication::clipboard()->setText(Z(row.clipboardBefore));

        Click(field);
        Type(Z(row.typed));
        Select(row.selection);
        Choose(QLatin1String(row.item));

        EXPECT_EQ(field->Text(), Z(row.fieldAfter));
        EXPECT_EQ(other->Text(), Z(row.otherAfter));
        EXPECT_EQ(QApplication::clipboard()->text(), Z(row.clipboardAfter));
        // Choosing from the menu must hand the focus back to the field, or later keys would go
        // elsewhere.
        EXPECT_EQ(QApplication::focusWidget(), field) << "the field keeps the focus";
    }
}

} // namespace
