#include <QApplication>
#include <QInputMethodEvent>
#include <gtest/gtest.h>

#include "app/App.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "window/Fpr.h"

// The welcome window closes at launch and is deleted only by the next turn of the event
// loop; an alert raised before that must not take it as its owner. A click would turn the
// loop first, and the closed window is still the active one: the Arabic field is made the
// source, focused and given the text straight away, as an input method would.
TEST(AlertOwner, AnAlertRightAfterTheWelcomeWindowClosedIsSafe)
{
    harness::ForgetPreferences();
    harness::Launch();
    harness::AnswerModals({});
    App()->position = App::positionEFcr;
    Fpr()->EFcr()->SetFocus();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1234567890123"));
    QApplication::sendEvent(Fpr()->EFcr(), &commit);
    EXPECT_EQ(Fpr()->EFca()->Text(), QStringLiteral("??????"));
    EXPECT_EQ(harness::LastMessage(), texts::Q(texts::OfThisRun().outOfRange));
    harness::ForgetPreferences();
}
