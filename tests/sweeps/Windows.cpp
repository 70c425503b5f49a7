/*
 * Drives the program through its windows in the order a person meets them and hands each one, once
 * it is active, to the caller's visit function. EachWindow clears the preferences so the first
 * launch shows the welcome window, then starts the converter, then opens the about box and the
 * preferences dialog from menu items through VisitFromMenu. Visit waits for each window to become
 * active and puts its object name on every failure that visit reports.
 */
#include "Windows.h"

#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/User.h"

namespace sweep {

namespace {

void Visit(QWidget *window, const std::function<void(QWidget *)> &visit)
{
    // A window that never becomes active is recorded as a failure, yet it is still visited, so its
    // texts are checked all the same.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
    SCOPED_TRACE(window->objectName().toStdString());
    visit(window);
}

// Chooses the item, then visits the window it opens and closes it with its close box.
void VisitFromMenu(const char *item, const char *name, const std::function<void(QWidget *)> &visit)
{
    user::Choose(QLatin1String(item));
    QWidget *window = user::WindowOnScreen(name);
    if (!window) {
        ADD_FAILURE() << item << " opened no " << name;
        return;
    }
    Visit(window, visit);
    // The visitor may already have closed the window, so the close box is clicked only while it is
    // still on screen.
    if (user::WindowOnScreen(name))
        user::CloseBox(window);
}

} // namespace

QStringList WindowNames()
{
    // Same order as EachWindow's visits: the texts sweep compares its visited list with this one,
    // so reordering either side fails it.
    return {QStringLiteral("Fbienvenueavec"), QStringLiteral("Fpr"), QStringLiteral("fapropos"), QStringLiteral("FPreferences")};
}

void EachWindow(const std::function<void(QWidget *)> &visit)
{
    // A first launch: no preferences file, so the welcome window shows.
    harness::ForgetPreferences();
    bool welcomed = false;
    harness::Launch([&](QWidget *modal) {
        welcomed = true;
        Visit(modal, visit);
        if (modal->isVisible())
            user::CloseBox(modal);
    });
    // Removes whatever preferences the first launch left, so the later windows and tests do not
    // start from them.
    harness::ForgetPreferences();
    EXPECT_TRUE(welcomed) << "no welcome window at the first launch";

    harness::StartConverter(harness::Set::SimpUsual);
    QWidget *converter = user::WindowOnScreen("Fpr");
    // Returns at once: without the converter window the menu items that open the other two windows
    // are not reached.
    if (!converter) {
        ADD_FAILURE() << "no converter window after the launch";
        return;
    }
    Visit(converter, visit);

    VisitFromMenu("menuapropos", "fapropos", visit);
    VisitFromMenu("preferences", "FPreferences", visit);
    harness::ForgetPreferences();
}

} // namespace sweep
