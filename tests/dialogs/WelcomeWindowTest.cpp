// The welcome window as the launch shows it, answered with the mouse and the keys.

#include <QImage>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/Fbienvenueavec.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"

using harness::Preferences;
using harness::SavedPreferences;

namespace {

// The launch with these preferences in the file; `answer` acts on the welcome window while
// it shows. Tells whether it showed.
bool LaunchAnswering(const Preferences &preferences, const std::function<void(class Fbienvenueavec *)> &answer)
{
    // The file is written before the launch reads it; a failed write is reported, but the launch
    // still goes ahead.
    EXPECT_TRUE(harness::WritePreferences(harness::PreferenceBytes(preferences)));
    bool shown = false;
    // An ASSERT inside this lambda only returns from the lambda, so on any failure shown stays
    // false and answer is never called.
    harness::Launch([&](QWidget *modal) {
        auto *welcome = dynamic_cast<class Fbienvenueavec *>(modal);
        ASSERT_NE(welcome, nullptr) << "another modal window than the welcome window";
        // The window found on screen by its class name must be this same object, not merely
        // another window of that kind.
        ASSERT_EQ(user::WindowOnScreen("Fbienvenueavec"), welcome);
        shown = true;
        answer(welcome);
    });
    return shown;
}

// The picture a canvas shows, as the file on disk holds it.
bool ShowsFile(const fw::Canvas *canvas, const char *file)
{
    const QImage onDisk(harness::Share() + QLatin1Char('/') + QLatin1String(file));
    // A canvas with no backdrop or a file that will not load gives false instead of a comparison.
    if (!canvas->Backdrop() || onDisk.isNull())
        return false;
    // Both sides are converted to ARGB32, so the pixels are compared in one format whatever format
    // each image was loaded in.
    return canvas->Backdrop()->Pixmap().toImage().convertToFormat(QImage::Format_ARGB32) == onDisk.convertToFormat(QImage::Format_ARGB32);
}

// The middle of the words that the page prints beside the box, in the window's design.
const QPoint kLabel(100, 479);

// Keeps how the style was last asked to draw a check box's indicator.
class IndicatorSpy : public QProxyStyle
{
public:
    // The spy wraps the fusion style, so the drawing itself is fusion's on every platform.
    IndicatorSpy() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) { }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        // Each draw of a check box indicator overwrites drawn, so it holds only the state of the
        // latest paint.
        if (element == PE_IndicatorCheckBox)
            drawn = option->state;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Mutable because drawPrimitive is const and must still record what it was asked.
    mutable State drawn;
};

class WelcomeWindow : public ::testing::Test
{
protected:
    // Each test writes its own preferences, and forgetting them afterwards keeps one test's file
    // from reaching the next.
    void TearDown() override { harness::ForgetPreferences(); }
};

} // namespace

TEST_F(WelcomeWindow, OpensHiddenWithTheSettingsButtonAsDefaultUnderAPageThatLetsClicksThrough)
{
    // Not asked for: the launch shows none.
    harness::StartConverter();
    EXPECT_EQ(user::WindowOnScreen("Fbienvenueavec"), nullptr);

    const bool shown = LaunchAnswering({true, false, true, true}, [](class Fbienvenueavec *welcome) {
        EXPECT_TRUE(welcome->PushButton1()->Default());
        EXPECT_FALSE(welcome->PushButton2()->Default());
        EXPECT_TRUE(ShowsFile(welcome->Canvas1(), "ImageMauvais.png"));
        EXPECT_TRUE(ShowsFile(welcome->Canvas2(), "ImageBon.png"));

        // The page lies over every other control, yet a click anywhere reaches the control beneath.
        QWidget *content = welcome->Content();
        // Qt keeps siblings in stacking order in children(), so the last child is the one drawn on
        // top.
        EXPECT_EQ(content->children().last(), welcome->Canvas3());
        for (QWidget *control : {static_cast<QWidget *>(welcome->PushButton1()), static_cast<QWidget *>(welcome->PushButton2()),
                 static_cast<QWidget *>(welcome->CheckBox1()), static_cast<QWidget *>(welcome->Canvas2())}) {
            SCOPED_TRACE(control->objectName().toStdString());
            // childAt passes over widgets that are transparent for mouse events, so finding each
            // control at its own centre, rather than the page, shows that clicks go through the
            // page.
            EXPECT_EQ(content->childAt(control->geometry().center()), control);
        }
        user::CloseBox(welcome);
    });
    EXPECT_TRUE(shown);
}

TEST_F(WelcomeWindow, ItsTitleAndCaptionsAreInTheInterfaceLanguage)
{
    const bool shown = LaunchAnswering({true, true, true, true}, [](class Fbienvenueavec *welcome) {
        EXPECT_EQ(welcome->windowTitle(), texts::Q(texts::OfThisRun().welcome.title));
        // In Chinese the page carries the buttons' words.
        EXPECT_EQ(welcome->PushButton1()->text(), texts::WelcomeSettingsCaption());
        EXPECT_EQ(welcome->PushButton2()->text(), texts::WelcomeOkCaption());
        EXPECT_EQ(welcome->CheckBox1()->text(), QString()) << "the page prints the box's words";
        user::CloseBox(welcome);
    });
    EXPECT_TRUE(shown);
}

TEST_F(WelcomeWindow, OkWithTheBoxTickedIsTheOnlyWayToSwitchItOff)
{
    struct Row {
        const char *name;
        bool ticked;
        bool byOk;
        bool welcomeAfter;
    };
    // Of the four combinations, only the first switches the window off; closing the window by its
    // box keeps the preference even when the box is ticked.
    const Row rows[] = {
        {"OK, box ticked", true, true, false},
        {"OK, box clear", false, true, true},
        {"close box, box ticked", true, false, true},
        {"close box, box clear", false, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const bool shown = LaunchAnswering({true, false, false, true}, [&row](class Fbienvenueavec *welcome) {
            // The box starts clear with these preferences, so one click ticks it.
            if (row.ticked)
                user::Click(welcome->CheckBox1());
            if (row.byOk)
                user::Click(welcome->PushButton2());
            else
                user::CloseBox(welcome);
        });
        ASSERT_TRUE(shown);
        EXPECT_EQ(user::WindowOnScreen("Fbienvenueavec"), nullptr);
        // The other three are saved as they were read.
        EXPECT_EQ(SavedPreferences(), harness::PreferenceBytes(row.welcomeAfter, false, false, true));

        // The next launch reads the file that was saved.
        bool shownAgain = false;
        // Nothing is written before this launch, so it reads what the previous one saved; any
        // modal window counts as the welcome window showing again.
        harness::Launch([&shownAgain](QWidget *modal) {
            shownAgain = true;
            user::CloseBox(modal);
        });
        EXPECT_EQ(shownAgain, row.welcomeAfter);
    }
}

TEST_F(WelcomeWindow, AClickOnTheLabelBesideTheBoxTicksAndUnticksIt)
{
    struct Row {
        const char *name;
        int labelClicks;
        bool welcomeAfter;
    };
    // Each click on the label toggles the box, so two clicks leave it clear and the window stays
    // switched on.
    const Row rows[] = {
        {"one click on the label, OK", 1, false},
        {"two clicks on the label, OK", 2, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const bool shown = LaunchAnswering({true, false, true, true}, [&row](class Fbienvenueavec *welcome) {
            for (int i = 0; i < row.labelClicks; ++i)
                user::ClickAt(welcome->Content(), kLabel);
            user::Click(welcome->PushButton2());
        });
        ASSERT_TRUE(shown);
        EXPECT_EQ(user::WindowOnScreen("Fbienvenueavec"), nullptr);
        EXPECT_EQ(SavedPreferences(), harness::PreferenceBytes(row.welcomeAfter, false, true, true));
    }
}

TEST_F(WelcomeWindow, TheBoxClickedThroughItsLabelTakesTheFocusAndSpaceUnticksIt)
{
    bool tickedByClick = false;
    // Both start opposite to what is expected, so values never set by the answer fail the checks
    // below.
    bool tickedAfterSpace = true;
    const bool shown = LaunchAnswering({true, false, true, true}, [&](class Fbienvenueavec *welcome) {
        user::ClickAt(welcome->Content(), kLabel);
        tickedByClick = welcome->CheckBox1()->Value();
        // The key goes to whatever has the focus, so unticking proves that the label click gave
        // the box the focus.
        user::Key(Qt::Key_Space);
        tickedAfterSpace = welcome->CheckBox1()->Value();
        user::CloseBox(welcome);
    });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(tickedByClick);
    EXPECT_FALSE(tickedAfterSpace);
}

TEST_F(WelcomeWindow, TheBoxLooksHoveredWhileTheMouseIsOverItsLabel)
{
    struct Row {
        const char *name;
        QPoint at;
        bool hovered;
    };
    // Points are in content coordinates; x 240 still lies over the label's words, and x 300 lies
    // just past them.
    const Row rows[] = {
        {"over the box", {30, 479}, true},
        {"over the label", kLabel, true},
        {"over the label's last letters", {240, 479}, true},
        {"beside the label", {300, 479}, false},
        {"over the illustration", {150, 300}, false},
    };
    IndicatorSpy spy;
    const bool shown = LaunchAnswering({true, false, true, true}, [&](class Fbienvenueavec *welcome) {
        // Only the box gets the spy, so only its indicator is recorded; it gets its style back at
        // 334, before the spy, a local of the test, is destroyed.
        welcome->CheckBox1()->setStyle(&spy);
        for (const Row &row : rows) {
            SCOPED_TRACE(row.name);
            // A mouse comes in steps: the first into the window only enters it.
            for (const QPoint step : {row.at - QPoint(1, 0), row.at})
                user::MoveTo(welcome->Content(), step);
            // Grabbing repaints the window, which runs drawPrimitive and refreshes spy.drawn for
            // the current mouse position.
            welcome->grab();
            EXPECT_EQ(spy.drawn.testFlag(QStyle::State_MouseOver), row.hovered);
        }
        welcome->CheckBox1()->setStyle(nullptr);
        user::CloseBox(welcome);
    });
    EXPECT_TRUE(shown);
}
