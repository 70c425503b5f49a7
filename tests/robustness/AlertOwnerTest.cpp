#include <gtest/gtest.h>

#include "app/App.h"
#include "support/Harness.h"
#include "window/Fpr.h"

// The welcome window closes at launch and is deleted only by the next turn of the event
// loop; an alert raised before that must not take it as its owner.
TEST(AlertOwner, AnAlertRightAfterTheWelcomeWindowClosedIsSafe)
{
    harness::ForgetPreferences();
    harness::Launch();
    harness::AnswerModals({});
    App()->position = 3;
    Fpr()->EFcr()->SetFocus();
    harness::Type(Fpr()->EFcr(), QStringLiteral("1234567890123"));
    EXPECT_EQ(Fpr()->EFca()->Text(), QStringLiteral("??????"));
    EXPECT_TRUE(harness::LastMessage().startsWith(QStringLiteral("Out of")));
}
