// A click on a field's border, or in the blank between the border and the text, is a click
// in the field: it makes the field the source and puts the caret at the nearest character.

#include <gtest/gtest.h>

#include "framework/EditField.h"
#include "support/User.h"
#include "support/UserFixture.h"

namespace {

using namespace user;
using FieldEdge = UserFixture;

fw::EditField *Field(const char *name) { return dynamic_cast<fw::EditField *>(Control(name)); }

TEST_F(FieldEdge, AClickAtTheLeftEdgeOfTheChineseFieldPutsTheCaretBeforeItsText)
{
    // The border, then the two columns inside it.
    for (const int x : {0, 1, 2}) {
        SCOPED_TRACE(x);
        harness::StartConverter();
        Click("EFcr");
        Type(QStringLiteral("12"));
        fw::EditField *chinese = Field("EFca");
        ASSERT_TRUE(chinese);
        ASSERT_EQ(chinese->Text(), QString::fromUtf16(u"十二"));
        ClickAt(chinese, QPoint(x, chinese->height() / 2));
        Type(QString::fromUtf16(u"负"));
        EXPECT_EQ(chinese->Text(), QString::fromUtf16(u"负十二"));
        EXPECT_EQ(Field("EFcr")->Text(), QStringLiteral("-12"));
    }
}

} // namespace
