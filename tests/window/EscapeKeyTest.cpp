// Escape is no way out of the converter window: it closes dialogs, never the program.

#include <gtest/gtest.h>

#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

namespace {

using EscapeKey = UserFixture;

TEST_F(EscapeKey, LeavesTheConverterWindowOpenWithWhatWasTyped)
{
    user::Click("EFca");
    user::Type(QString::fromUtf16(u"三十"));
    user::Key(Qt::Key_Escape);
    EXPECT_NE(user::WindowOnScreen("Fpr"), nullptr);
    EXPECT_EQ(user::FocusedName(), QStringLiteral("EFca"));
    EXPECT_EQ(Fpr()->EFca()->Text(), QString::fromUtf16(u"三十"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("30"));
}

} // namespace
