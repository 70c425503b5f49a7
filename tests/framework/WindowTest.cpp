/*
 * Tests fw::Window through Sample, a window whose counters record how often it is built and
 * closed. The tests cover the implicit instance that fw::Implicit keeps in a QPointer slot, Find
 * by name and the messages of its NilObjectException, and an uncaught exception from a handler
 * ending the program. They also cover exact heights, a disclosure triangle's Action, and ShowModal
 * returning once the window has closed.
 */
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "framework/Buttons.h"
#include "framework/StaticText.h"
#include "framework/Window.h"
#include "support/Printing.h"

namespace {

class Sample : public fw::Window
{
public:
    static inline int built = 0;
    static inline int closed = 0;

protected:
    // The size is 100 by 345, so the ok button at rows 300 to 330 lies inside the window.
    void Layout() override { SetSize(100, 345); }
    void CreateControls() override
    {
        Add<fw::StaticText>(QStringLiteral("label"));
        Add<fw::DisclosureTriangle>(QStringLiteral("triangle"));
        auto *ok = Add<fw::PushButton>(QStringLiteral("ok"));
        ok->SetBounds(10, 300, 80, 30);
        // The ok button closes the window; the modal tests rely on this.
        ok->Action = [this] { Close(); };
        ++built;
    }
    void Event_Close() override { ++closed; }
};

Sample *TheSample()
{
    static QPointer<Sample> slot;
    return fw::Implicit(slot, QStringLiteral("Sample"));
}

} // namespace

TEST(Window, TheImplicitInstanceIsBuiltOnceAndAgainAfterClosing)
{
    Sample *first = TheSample();
    EXPECT_EQ(TheSample(), first);
    const int builtBefore = Sample::built;
    first->Close();
    EXPECT_EQ(Sample::closed, 1);
    Sample *second = TheSample();
    EXPECT_NE(second, first);
    EXPECT_EQ(Sample::built, builtBefore + 1);
    second->Close();
}

// What a failed lookup says, or "" when it finds the control.
std::string Failure(const std::function<void()> &lookup)
{
    // Only NilObjectException is caught here; any other exception passes through to the test.
    try {
        lookup();
    } catch (const fw::NilObjectException &missing) {
        return missing.what();
    }
    return {};
}

TEST(Window, ControlsAreFoundByNameAndAMissingNameIsAnErrorThatNamesIt)
{
    Sample *window = TheSample();
    EXPECT_EQ(window->Find<fw::StaticText>(QStringLiteral("label"))->objectName(), QStringLiteral("label"));
    EXPECT_EQ(Failure([window] { window->Find<fw::StaticText>(QStringLiteral("nothing")); }),
        "nil object: no control named \"nothing\" in Sample");
    EXPECT_EQ(Failure([window] { window->Find<fw::StaticText>(QStringLiteral("triangle")); }),
        "nil object: the control \"triangle\" of Sample is not of the kind asked for");
    window->Close();
}

// Nothing catches the error: a handler that looks up a wrong name ends the program, and what
// it leaves on the terminal names the control.
TEST(WindowDeathTest, AWrongNameInAHandlerEndsTheProgramNamingIt)
{
    // The threadsafe style runs the death statement in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The event loop as the program runs it, where nothing around it catches anything.
    const auto run = []() noexcept { QApplication::exec(); };
    EXPECT_DEATH(
        {
            Sample *window = TheSample();
            auto *wrong = window->Find<fw::PushButton>(QStringLiteral("ok"));
            wrong->Action = [window] { window->Find<fw::StaticText>(QStringLiteral("EFxx")); };
            window->Show();
            QTimer::singleShot(0, wrong, [wrong] { QTest::mouseClick(wrong, Qt::LeftButton); });
            run();
        },
        "what\\(\\): +nil object: no control named \"EFxx\" in Sample");
}

TEST(Window, AHeightSetFromCodeIsAppliedExactly)
{
    Sample *window = TheSample();
    // 121 and then 121 + 132 = 253 must come back exactly.
    window->SetHeight(121);
    EXPECT_EQ(window->Height(), 121);
    window->SetHeight(window->Height() + 132);
    EXPECT_EQ(window->Height(), 253);
    window->Close();
}

TEST(Window, SettingATrianglesValueRaisesItsActionOnce)
{
    Sample *window = TheSample();
    auto *triangle = window->Find<fw::DisclosureTriangle>(QStringLiteral("triangle"));
    int actions = 0;
    triangle->Action = [&] { ++actions; };
    // The triangle starts open, so setting it to false is a real change.
    EXPECT_TRUE(triangle->Value());
    // A change from code raises Action once; the click at 846 turns the triangle back and raises
    // it a second time.
    triangle->SetValue(false);
    EXPECT_EQ(actions, 1);
    triangle->click();
    EXPECT_TRUE(triangle->Value());
    EXPECT_EQ(actions, 2);
    window->Close();
}

TEST(Window, AModalWindowClosedByAClickOnItsButtonIsLeftAlone)
{
    // The close deletes the window, which may happen before ShowModal returns.
    const QPointer<Sample> window = TheSample();
    // The timer is tied to the window, so Qt drops the call if the window is gone before it runs.
    QTimer::singleShot(0, window, [window] {
        QWidget *ok = window->Find<QWidget>(QStringLiteral("ok"));
        // The click goes through the window's handle at the button's centre, mapped into window
        // coordinates, as a person clicks.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, ok->mapTo(window, ok->rect().center()));
    });
    window->ShowModal();
    // The window is either already deleted, so the pointer is null, or reports itself closed.
    EXPECT_TRUE(!window || window->IsClosed());
}

TEST(Window, ShowModalReturnsOnceTheWindowHasClosed)
{
    Sample *window = TheSample();
    // The close is posted, so it runs inside the loop ShowModal starts, and ShowModal returns only
    // after it.
    QTimer::singleShot(0, window, [window] { window->Close(); });
    window->ShowModal();
    EXPECT_TRUE(window->IsClosed());
}
