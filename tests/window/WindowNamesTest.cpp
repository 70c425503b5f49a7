// Accessibility tools and scripts find each window by its class name.

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/FPreferences.h"
#include "dialogs/Fbienvenueavec.h"
#include "dialogs/fapropos.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

namespace {

QWidget *TopLevelNamed(const QString &name)
{
    QWidget *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) {
            EXPECT_EQ(found, nullptr) << "two windows named " << name.toStdString();
            found = widget;
        }
    }
    return found;
}

using WindowNames = UserFixture;

TEST_F(WindowNames, EachWindowIsFoundByItsClassName)
{
    struct Row {
        const char *name;
        std::function<QWidget *()> accessor;
    };
    const Row rows[] = {
        {"Fpr", [] { return ::Fpr(); }},
        {"FPreferences", [] { return ::FPreferences(); }},
        {"fapropos", [] { return ::fapropos(); }},
        {"Fbienvenueavec", [] { return ::Fbienvenueavec(); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QWidget *window = row.accessor();
        EXPECT_EQ(TopLevelNamed(QLatin1String(row.name)), window);
    }
}

} // namespace
