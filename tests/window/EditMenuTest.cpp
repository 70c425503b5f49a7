// Cut, Copy and Paste are offered only when they can act on the focused field.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include "UserFixture.h"
#include "menus/Menu.h"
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
    QApplication::clipboard()->clear();
    EXPECT_EQ(Offered(), QStringLiteral("---")) << "nothing focused, nothing to paste";

    Click("EFcr");
    Type(QStringLiteral("123"));
    EXPECT_EQ(Offered(), QStringLiteral("---"));
    Item("EditCut")->trigger();
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("123"));

    Press(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Offered(), QStringLiteral("XC-"));
    Item("EditCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));
    EXPECT_EQ(Offered(), QStringLiteral("XCV"));

    Press(Qt::Key_End);
    EXPECT_EQ(Offered(), QStringLiteral("--V"));

    // The one-step-back button reached with Tab is no field.
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), QStringLiteral("BevelButton1"));
    EXPECT_EQ(Offered(), QStringLiteral("---"));

    QApplication::clipboard()->setText(QString::fromUtf16(u"十二"));
    Click("EFca");
    EXPECT_EQ(Offered(), QStringLiteral("--V"));
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Offered(), QStringLiteral("XCV"));
    Item("EditPaste")->trigger();
    EXPECT_EQ(Fpr()->EFca()->Text(), QString::fromUtf16(u"十二"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("12"));
}

TEST_F(EditMenu, TheShortcutsActOnTheFocusedField)
{
    Click("EFca");
    Commit(QString::fromUtf16(u"十二"));
    Press(Qt::Key_Home, Qt::ShiftModifier);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Fpr()->EFca()->Text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(u"十二"));
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Fpr()->EFca()->Text(), QString::fromUtf16(u"十二十二"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("????????"));
}

} // namespace
