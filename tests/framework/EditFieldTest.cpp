#include <QSignalSpy>
#include <gtest/gtest.h>

#include "framework/EditField.h"
#include "framework/Text.h"

TEST(EditField, SettingTextRaisesTextChangeInsideTheSetter)
{
    fw::EditField field(nullptr);
    int changes = 0;
    QString seen;
    field.TextChange = [&] {
        ++changes;
        seen = field.Text();
    };
    field.SetText(QStringLiteral("一百"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, QStringLiteral("一百"));
}
