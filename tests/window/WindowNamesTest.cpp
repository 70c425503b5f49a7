// Accessibility tools and scripts find each window by its class name.

#include <QApplication>
#include <gtest/gtest.h>

#include "dialogs/FPreferences.h"
#include "dialogs/Fbienvenueavec.h"
#include "dialogs/fapropos.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

namespace {

// The one window on screen that bears the name; nothing, and a failure, when two do.
QWidget *OnlyWindowNamed(const char *name)
{
    QWidget *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->objectName() != QLatin1String(name))
            continue;
        EXPECT_EQ(found, nullptr) << "two windows named " << name;
        found = widget;
    }
    return found;
}

using WindowNames = UserFixture;

TEST_F(WindowNames, EachWindowIsFoundByItsClassName)
{
    EXPECT_NE(dynamic_cast<class Fpr *>(OnlyWindowNamed("Fpr")), nullptr);

    user::Choose(QStringLiteral("menuapropos"));
    EXPECT_NE(dynamic_cast<class fapropos *>(OnlyWindowNamed("fapropos")), nullptr);

    user::Choose(QStringLiteral("preferences"));
    EXPECT_NE(dynamic_cast<class FPreferences *>(OnlyWindowNamed("FPreferences")), nullptr);

    // The welcome window shows at a first launch.
    harness::ForgetPreferences();
    bool welcomeNamed = false;
    harness::Launch([&welcomeNamed](QWidget *modal) {
        welcomeNamed = dynamic_cast<class Fbienvenueavec *>(OnlyWindowNamed("Fbienvenueavec")) == modal;
        user::CloseBox(modal);
    });
    harness::ForgetPreferences();
    EXPECT_TRUE(welcomeNamed);
}

} // namespace
