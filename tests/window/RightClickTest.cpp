// A right-click on a selection opens the field's menu on it: the selection stays, the menu's
// commands act on it and the other field follows, as it does for the Edit menu's commands.
// The right-click itself converts nothing, so nothing typed in either field is lost.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "framework/EditField.h"
#include "support/User.h"
#include "support/UserFixture.h"

namespace {

using namespace user;
using RightClick = UserFixture;

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

fw::EditField *Field(const char *name) { return dynamic_cast<fw::EditField *>(Control(name)); }

// The menu that a right-click opened, among the windows on screen.
QMenu *MenuOnScreen()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(window); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// The point of the field over the character at position of its text.
QPoint Over(fw::EditField *field, int position)
{
    QTextCursor at(field->document());
    at.setPosition(position);
    // The caret's box before the character; a little to its right lies on the character.
    return field->viewport()->mapTo(field, field->cursorRect(at).center() + QPoint(4, 0));
}

// A right-click on the character at position of the field's text, through its window.
QMenu *RightClickOn(fw::EditField *field, int position)
{
    QTest::mouseClick(
        field->window()->windowHandle(), Qt::RightButton, Qt::NoModifier, field->mapTo(field->window(), Over(field, position)));
    return MenuOnScreen();
}

// The item of Qt's menu for a field, by the name Qt gives it ("edit-cut"...).
QAction *Item(QMenu *menu, const char *name)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String(name))
            return action;
    }
    return nullptr;
}

// Which of Cut, Copy, Paste and Delete the menu offers, as "XCVD" with "-" for a greyed one.
QString Offered(QMenu *menu)
{
    QString offered;
    for (const auto &[name, mark] : {std::pair {"edit-cut", 'X'}, {"edit-copy", 'C'}, {"edit-paste", 'V'}, {"edit-delete", 'D'}}) {
        const QAction *item = Item(menu, name);
        offered += QLatin1Char(item && item->isEnabled() ? mark : '-');
    }
    return offered;
}

// The menu's item chosen with a click, as a person chooses it.
void ChooseFrom(QMenu *menu, const char *name)
{
    QAction *item = Item(menu, name);
    ASSERT_TRUE(item) << "no item " << name;
    ClickAt(menu, menu->actionGeometry(item).center());
}

struct Selected {
    int start;
    int end;
};
Selected Selection(fw::EditField *field) { return {field->textCursor().selectionStart(), field->textCursor().selectionEnd()}; }

enum class Select { CtrlA, LastTwoWithShift, DragOverAll, SelectAllFromTheMenu };

void SelectText(fw::EditField *field, Select select)
{
    switch (select) {
    case Select::CtrlA:
        Key(Qt::Key_A, Qt::ControlModifier);
        break;
    case Select::LastTwoWithShift:
        Key(Qt::Key_End);
        Key(Qt::Key_Left, Qt::ShiftModifier);
        Key(Qt::Key_Left, Qt::ShiftModifier);
        break;
    case Select::DragOverAll: {
        const int end = int(field->toPlainText().size());
        Drag(field, Over(field, 0) - QPoint(4, 0), Over(field, end - 1) + QPoint(8, 0));
        break;
    }
    case Select::SelectAllFromTheMenu:
        QMenu *menu = RightClickOn(field, 0);
        ASSERT_TRUE(menu) << "no menu opened";
        ChooseFrom(menu, "select-all");
        break;
    }
}

TEST_F(RightClick, KeepsTheSelectionAndItsMenuActsOnIt)
{
    struct Row {
        const char *field;
        const char16_t *typed;
        Select select;
        Selected selected;
        const char *item;
        const char16_t *fieldAfter;
        const char16_t *otherAfter;
        const char16_t *clipboardAfter;
    };
    const Row rows[] = {
        {"EFca", u"一百二十三", Select::CtrlA, {0, 5}, "edit-cut", u"", u"", u"一百二十三"},
        {"EFcr", u"123", Select::CtrlA, {0, 3}, "edit-cut", u"", u"", u"123"},
        {"EFca", u"一百二十三", Select::DragOverAll, {0, 5}, "edit-cut", u"", u"", u"一百二十三"},
        {"EFcr", u"123", Select::SelectAllFromTheMenu, {0, 3}, "edit-cut", u"", u"", u"123"},
        {"EFca", u"一百五十", Select::LastTwoWithShift, {2, 4}, "edit-cut", u"一百", u"100", u"五十"},
        {"EFcr", u"250", Select::LastTwoWithShift, {1, 3}, "edit-copy", u"250", u"二百五十", u"50"},
        {"EFca", u"一百五十", Select::LastTwoWithShift, {2, 4}, "edit-delete", u"一百", u"100", u"x"},
        {"EFcr", u"250", Select::DragOverAll, {0, 3}, "edit-paste", u"x", u"???????", u"x"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.item) + " in " + row.field + " holding " + Z(row.typed).toStdString());
        harness::StartConverter();
        // Text copied in another program.
        QApplication::clipboard()->setText(QStringLiteral("x"));
        fw::EditField *field = Field(row.field);
        fw::EditField *other = Field(QLatin1String(row.field) == QLatin1String("EFca") ? "EFcr" : "EFca");
        ASSERT_TRUE(field && other);
        Click(field);
        Type(Z(row.typed));
        SelectText(field, row.select);
        ASSERT_EQ(Selection(field).start, row.selected.start) << "the selection made";
        ASSERT_EQ(Selection(field).end, row.selected.end) << "the selection made";

        QMenu *menu = RightClickOn(field, row.selected.start);
        ASSERT_TRUE(menu) << "no menu opened";
        EXPECT_EQ(Selection(field).start, row.selected.start);
        EXPECT_EQ(Selection(field).end, row.selected.end);
        EXPECT_EQ(Offered(menu), QStringLiteral("XCVD"));
        ChooseFrom(menu, row.item);

        EXPECT_EQ(field->toPlainText(), Z(row.fieldAfter));
        EXPECT_EQ(other->toPlainText(), Z(row.otherAfter));
        EXPECT_EQ(QApplication::clipboard()->text(), Z(row.clipboardAfter));
        EXPECT_EQ(FocusedName(), QLatin1String(row.field));
    }
}

TEST_F(RightClick, IntoTheOtherFieldLosesNothingTypedAndTheFieldTakesTheKeysThatFollow)
{
    // Typed in the Arabic field; the Chinese field shows the mark of a character that is no digit.
    Click("EFcr");
    Type(QStringLiteral("12a"));
    fw::EditField *chinese = Field("EFca");
    fw::EditField *arabic = Field("EFcr");
    ASSERT_EQ(chinese->toPlainText(), QStringLiteral("???????"));

    QMenu *menu = RightClickOn(chinese, 2);
    ASSERT_TRUE(menu) << "no menu opened";
    menu->close();
    EXPECT_EQ(arabic->toPlainText(), QStringLiteral("12a"));
    EXPECT_EQ(chinese->toPlainText(), QStringLiteral("???????"));

    // The keys now go to the field right-clicked, where they write the other field.
    ASSERT_EQ(FocusedName(), QStringLiteral("EFca"));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(Z(u"十二"));
    EXPECT_EQ(chinese->toPlainText(), Z(u"十二"));
    EXPECT_EQ(arabic->toPlainText(), QStringLiteral("12"));
}

} // namespace
