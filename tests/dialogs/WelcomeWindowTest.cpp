#include <gtest/gtest.h>

#include "Fixture.h"
#include "app/App.h"
#include "app/Pictures.h"
#include "dialogs/Fbienvenueavec.h"
#include "support/Harness.h"

using harness::SavedPreferences;
using harness::StartConverter;

namespace {

QPoint Centre(const QWidget *control) { return control->geometry().center(); }

} // namespace

TEST(WelcomeWindow, OpensHiddenWithTheSettingsButtonAsDefaultUnderAPageThatLetsClicksThrough)
{
    StartConverter();
    class Fbienvenueavec *welcome = Fbienvenueavec();
    EXPECT_FALSE(welcome->Visible());
    EXPECT_TRUE(welcome->PushButton1()->Default());
    EXPECT_FALSE(welcome->PushButton2()->Default());
    ASSERT_TRUE(ImageMauvais());
    EXPECT_EQ(welcome->Canvas1()->Backdrop(), ImageMauvais());
    EXPECT_EQ(welcome->Canvas2()->Backdrop(), ImageBon());

    // The page lies over every other control, yet a click anywhere reaches the control beneath.
    QWidget *content = welcome->Content();
    EXPECT_EQ(content->children().last(), welcome->Canvas3());
    for (QWidget *control : {static_cast<QWidget *>(welcome->PushButton1()), static_cast<QWidget *>(welcome->PushButton2()),
             static_cast<QWidget *>(welcome->CheckBox1()), static_cast<QWidget *>(welcome->Canvas2())}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(content->childAt(Centre(control)), control);
    }
}

TEST(WelcomeWindow, OkWithTheBoxTickedIsTheOnlyWayToSwitchItOff)
{
    struct Row {
        const char *name;
        bool ticked;
        bool byOk;
        bool welcomeAfter;
    };
    const Row rows[] = {
        {"OK, box ticked", true, true, false},
        {"OK, box clear", false, true, true},
        {"close box, box ticked", true, false, true},
        {"close box, box clear", false, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StartConverter();
        App()->preflueafficherbienvenue = true;
        App()->prefluedefaut = false;
        App()->prefluesimplifie = false;
        App()->preflueusuelle = true;
        class Fbienvenueavec *welcome = Fbienvenueavec();
        harness::AnswerModals([&](QWidget *) {
            if (row.ticked)
                welcome->CheckBox1()->click();
            if (row.byOk)
                welcome->PushButton2()->click();
            else
                welcome->close();
        });
        welcome->ShowModal();

        EXPECT_TRUE(welcome->IsClosed());
        EXPECT_EQ(App()->preflueafficherbienvenue, row.welcomeAfter);
        // The other three are saved as they were.
        EXPECT_EQ(SavedPreferences(), harness::PreferenceBytes(row.welcomeAfter, false, false, true));
    }
}
