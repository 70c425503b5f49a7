// Cut, Copy and Paste chosen from the Edit menu with the mouse, on text a person selected.

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace {

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

enum class Selection { All, LastTwo };

void Select(Selection selection)
{
    if (selection == Selection::All) {
        user::Key(Qt::Key_A, Qt::ControlModifier);
        return;
    }
    user::Key(Qt::Key_End);
    user::Key(Qt::Key_Left, Qt::ShiftModifier);
    user::Key(Qt::Key_Left, Qt::ShiftModifier);
}

TEST(EditMenu, EachCommandActsOnTheSelectionOfTheFocusedField)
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
        harness::StartConverter();
        class Fpr *window = ::Fpr();
        fw::EditField *field = window->Content()->findChild<fw::EditField *>(Z(row.field));
        fw::EditField *other = field == window->EFca() ? window->EFcr() : window->EFca();
        // Text copied in another program.
        QApplication::clipboard()->setText(Z(row.clipboardBefore));

        user::Click(field);
        user::Type(Z(row.typed));
        Select(row.selection);
        harness::Choose(QLatin1String(row.item));

        EXPECT_EQ(field->Text(), Z(row.fieldAfter));
        EXPECT_EQ(other->Text(), Z(row.otherAfter));
        EXPECT_EQ(QApplication::clipboard()->text(), Z(row.clipboardAfter));
        EXPECT_EQ(QApplication::focusWidget(), field) << "the field keeps the focus";
    }
}

} // namespace
