// The field the user types in keeps the caret in sight, key after key, once the text wraps
// past what the field shows.

#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "framework/EditField.h"
#include "support/Ink.h"
#include "support/User.h"
#include "support/UserFixture.h"

namespace {

using namespace user;
using Caret = UserFixture;

fw::EditField *Field(const char *name) { return dynamic_cast<fw::EditField *>(Control(name)); }

TEST_F(Caret, StaysInSightWhileTheUserTypesPastTheFirstLine)
{
    struct Row {
        const char *field;
        QString text;
    };
    const Row rows[] = {
        // Fifteen characters: one more than the Chinese field holds on a line.
        {"EFca", QString::fromUtf16(u"一千二百三十四万五千六百七十八")},
        {"EFca", QString::fromUtf16(u"负九千九百九十九亿九千九百九十九万九千九百九十九点九九")},
        // Digits beyond the fourteenth are dropped from the conversion but stay in the field.
        {"EFcr", QStringLiteral("0.") + QStringLiteral("1234567890").repeated(4)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        harness::StartConverter();
        Click(row.field);
        fw::EditField *field = Field(row.field);
        ASSERT_TRUE(field);
        for (qsizetype typed = 0; typed < row.text.size(); ++typed) {
            Type(row.text.mid(typed, 1));
            EXPECT_TRUE(ink::CaretInSight(field)) << "after " << row.text.left(typed + 1).toStdString();
        }
        EXPECT_EQ(field->Text(), row.text);
        EXPECT_GT(field->verticalScrollBar()->maximum(), 0) << "the text fits its field: nothing to scroll";
    }
}

} // namespace
