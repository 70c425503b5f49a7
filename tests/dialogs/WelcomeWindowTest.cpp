#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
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

namespace {

// A click at a point of the welcome window, in the coordinates of its design.
void ClickAt(class Fbienvenueavec *welcome, QPoint at)
{
    QTest::mouseClick(welcome->windowHandle(), Qt::LeftButton, {}, welcome->Content()->mapTo(welcome, at));
}

// The middle of the words that the page prints beside the box.
const QPoint kLabel(100, 479);

// Keeps how the style was last asked to draw a check box's indicator.
class IndicatorSpy : public QProxyStyle
{
public:
    IndicatorSpy() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) { }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        if (element == PE_IndicatorCheckBox)
            drawn = option->state;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    mutable State drawn;
};

} // namespace

TEST(WelcomeWindow, AClickOnTheLabelBesideTheBoxTicksAndUnticksIt)
{
    struct Row {
        const char *name;
        int labelClicks;
        bool welcomeAfter;
    };
    const Row rows[] = {
        {"one click on the label, OK", 1, false},
        {"two clicks on the label, OK", 2, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StartConverter();
        App()->preflueafficherbienvenue = true;
        // Closing deletes the window, maybe before ShowModal returns.
        const QPointer<class Fbienvenueavec> welcome = Fbienvenueavec();
        harness::AnswerModals([&](QWidget *) {
            for (int i = 0; i < row.labelClicks; ++i)
                ClickAt(welcome, kLabel);
            ClickAt(welcome, welcome->PushButton2()->geometry().center());
        });
        welcome->ShowModal();

        ASSERT_TRUE(!welcome || welcome->IsClosed());
        EXPECT_EQ(SavedPreferences().left(1), harness::PreferenceBytes(row.welcomeAfter, false, true, true).left(1));
    }
}

TEST(WelcomeWindow, TheBoxClickedThroughItsLabelTakesTheFocusAndSpaceUnticksIt)
{
    StartConverter();
    class Fbienvenueavec *welcome = Fbienvenueavec();
    bool tickedByClick = false;
    bool tickedAfterSpace = true;
    harness::AnswerModals([&](QWidget *) {
        ClickAt(welcome, kLabel);
        tickedByClick = welcome->CheckBox1()->Value();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        tickedAfterSpace = welcome->CheckBox1()->Value();
        welcome->close();
    });
    welcome->ShowModal();
    EXPECT_TRUE(tickedByClick);
    EXPECT_FALSE(tickedAfterSpace);
}

TEST(WelcomeWindow, TheBoxLooksHoveredWhileTheMouseIsOverItsLabel)
{
    struct Row {
        const char *name;
        QPoint at;
        bool hovered;
    };
    const Row rows[] = {
        {"over the box", {30, 479}, true},
        {"over the label", kLabel, true},
        {"over the label's last letters", {240, 479}, true},
        {"beside the label", {300, 479}, false},
        {"over the illustration", {150, 300}, false},
    };
    StartConverter();
    class Fbienvenueavec *welcome = Fbienvenueavec();
    IndicatorSpy spy;
    welcome->CheckBox1()->setStyle(&spy);
    harness::AnswerModals([&](QWidget *) {
        for (const Row &row : rows) {
            SCOPED_TRACE(row.name);
            // A mouse comes in steps: the first into the window only enters it.
            for (const QPoint step : {row.at - QPoint(1, 0), row.at})
                QTest::mouseMove(welcome->windowHandle(), welcome->Content()->mapTo(welcome, step));
            welcome->grab();
            EXPECT_EQ(spy.drawn.testFlag(QStyle::State_MouseOver), row.hovered);
        }
        welcome->close();
    });
    welcome->ShowModal();
}
