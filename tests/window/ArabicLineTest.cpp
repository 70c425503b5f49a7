// A number that fits the Arabic field's one line stays where it is drawn, whole, whatever the
// font: typing it, the mouse wheel and the arrow keys leave nothing to scroll through.

#include <QApplication>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

#include "framework/EditField.h"
#include "support/Ink.h"
#include "support/User.h"
#include "support/UserFixture.h"

namespace {

using namespace user;
using ArabicLine = UserFixture;

// One notch of the mouse wheel over the middle of the field's text.
void Wheel(QWidget *field, bool up)
{
    QWidget *text = qobject_cast<QAbstractScrollArea *>(field)->viewport();
    const QPointF at = text->rect().center();
    QWheelEvent wheel(
        at, text->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(text, &wheel);
}

TEST_F(ArabicLine, AShortNumberStaysWholeAndInPlace)
{
    auto *arabic = dynamic_cast<fw::EditField *>(Control("EFcr"));
    ASSERT_TRUE(arabic);
    ClickAndType(arabic, QStringLiteral("-1234567.89"));
    const QRect typed = ink::Of(arabic->viewport());
    EXPECT_TRUE(arabic->viewport()->rect().contains(typed)) << "the number is cut";
    struct Step {
        const char *what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"the wheel down", [arabic] { Wheel(arabic, false); }},
        {"the wheel up", [arabic] { Wheel(arabic, true); }},
        {"the Down key", [] { Key(Qt::Key_Down); }},
        {"the Up key", [] { Key(Qt::Key_Up); }},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(ink::Of(arabic->viewport()), typed) << "after " << step.what;
    }
}

} // namespace
