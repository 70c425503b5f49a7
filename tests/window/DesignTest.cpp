/*
 * Checks the converter window as it is built, before any user action. It covers each control's
 * class, geometry, visibility, focus settings and stacking order, and the window's title, size,
 * menu bar, background, initial captions, legend texts and text styles. The kDesign rows drive
 * most of the tests, and Control finds each one by object name under the window's content widget.
 * The fixture calls harness::Restart before every test, and the last test shows the window before
 * clicking each key and triangle.
 */
#include <QWidget>
#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Printing.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace {

// Chooses which class check and which focus checks apply to a row.
enum class Kind { Key, Field, Label, Triangle };

// One row per control, compared with geometry(), which is relative to the control's parent widget.
struct Design {
    const char16_t *name;
    Kind kind;
    // These are parent coordinates: StaticText5, at (8, 3), lies inside EFcr, which itself lies at
    // (12, 215) in the content widget.
    int left, top, width, height;
    // Compared with !isHidden(), the control's own hide flag, so the check holds while the window
    // itself is still hidden.
    bool visible;
};

// Every control as the window is made, in creation order.
const Design kDesign[] = {
    {u"BBchp", Kind::Key, 12, 94, 38, 38, true},
    {u"BBchm", Kind::Key, 12, 53, 38, 38, true},
    {u"BBch3", Kind::Key, 195, 12, 38, 38, true},
    {u"BBch2", Kind::Key, 154, 12, 38, 38, true},
    {u"BBch4", Kind::Key, 236, 12, 38, 38, true},
    {u"BBchz", Kind::Key, 72, 12, 38, 38, true},
    {u"BBch1", Kind::Key, 113, 12, 38, 38, true},
    {u"BBch8", Kind::Key, 195, 53, 38, 38, true},
    {u"BBch9", Kind::Key, 236, 53, 38, 38, true},
    {u"BBch5", Kind::Key, 72, 53, 38, 38, true},
    {u"BBch6", Kind::Key, 113, 53, 38, 38, true},
    {u"BBch7", Kind::Key, 154, 53, 38, 38, true},
    {u"BBch104", Kind::Key, 195, 94, 38, 38, true},
    {u"BBch108", Kind::Key, 236, 94, 38, 38, true},
    {u"BBch1000", Kind::Key, 154, 94, 38, 38, true},
    {u"BBch10", Kind::Key, 72, 94, 38, 38, true},
    {u"BBch100", Kind::Key, 113, 94, 38, 38, true},
    {u"BevelButton1", Kind::Key, 242, 191, 32, 19, true},
    {u"EFcr", Kind::Field, 12, 215, 262, 25, true},
    {u"StaticText5", Kind::Label, 8, 3, 246, 19, true},
    {u"StaticText4", Kind::Label, 0, 191, 207, 27, true},
    {u"EFca", Kind::Field, 12, 146, 262, 41, true},
    {u"ST108", Kind::Label, 234, 116, 38, 20, false},
    {u"ST9", Kind::Label, 234, 75, 38, 20, false},
    {u"STm", Kind::Label, 10, 75, 38, 20, false},
    {u"STP", Kind::Label, 10, 114, 38, 20, false},
    {u"ST10", Kind::Label, 70, 116, 38, 20, false},
    {u"ST1000", Kind::Label, 152, 116, 38, 20, false},
    {u"ST100", Kind::Label, 111, 116, 38, 20, false},
    {u"ST104", Kind::Label, 193, 116, 38, 20, false},
    {u"ST5", Kind::Label, 70, 75, 38, 20, false},
    {u"ST6", Kind::Label, 111, 75, 38, 20, false},
    {u"ST7", Kind::Label, 152, 75, 38, 20, false},
    {u"ST8", Kind::Label, 193, 75, 38, 20, false},
    {u"ST0", Kind::Label, 70, 34, 38, 20, false},
    {u"ST1", Kind::Label, 111, 34, 38, 20, false},
    {u"ST3", Kind::Label, 193, 34, 38, 20, false},
    {u"ST2", Kind::Label, 152, 34, 38, 20, false},
    {u"ST4", Kind::Label, 234, 34, 38, 20, false},
    {u"BevelButton2", Kind::Key, 208, 191, 32, 19, true},
    {u"DisclosureTriangle1", Kind::Triangle, 0, 237, 25, 18, true},
    {u"DisclosureTriangle2", Kind::Triangle, 0, -3, 18, 18, true},
    {u"BBp", Kind::Key, 12, 293, 38, 38, true},
    {u"BB3", Kind::Key, 195, 252, 38, 38, true},
    {u"BB2", Kind::Key, 154, 252, 38, 38, true},
    {u"BB4", Kind::Key, 236, 252, 38, 38, true},
    {u"BBz", Kind::Key, 72, 252, 38, 38, true},
    {u"BB8", Kind::Key, 195, 293, 38, 38, true},
    {u"BB1", Kind::Key, 113, 252, 38, 38, true},
    {u"BB9", Kind::Key, 236, 293, 38, 38, true},
    {u"BB5", Kind::Key, 72, 293, 38, 38, true},
    {u"BB6", Kind::Key, 113, 293, 38, 38, true},
    {u"BB7", Kind::Key, 154, 293, 38, 38, true},
    {u"BBm", Kind::Key, 12, 252, 38, 38, true},
    {u"StaticText1", Kind::Label, 10, 156, 262, 20, true},
};

// findChild searches recursively by default, so it also finds StaticText5 inside EFcr.
QWidget *Control(const Design &d) { return ::Fpr()->Content()->findChild<QWidget *>(QString::fromUtf16(d.name)); }

class FprDesign : public ::testing::Test
{
protected:
    void SetUp() override { harness::Restart(); }
};

TEST_F(FprDesign, EveryControlHasItsKindPlaceSizeVisibilityAndFocusFlags)
{
    // The elaborated specifier is needed because the function ::Fpr hides the class name Fpr.
    class Fpr *window = ::Fpr();
    for (const Design &d : kDesign) {
        const QString name = QString::fromUtf16(d.name);
        SCOPED_TRACE(name.toStdString());
        QWidget *control = Control(d);
        ASSERT_NE(control, nullptr);
        switch (d.kind) {
        case Kind::Key:
            // Keys also cover the two small buttons BevelButton1 and BevelButton2, not only the
            // digit and character keys.
            EXPECT_NE(dynamic_cast<fw::BevelButton *>(control), nullptr);
            // Only the one-step-back button may take the focus.
            EXPECT_EQ(control->focusPolicy() != Qt::NoFocus, name == QLatin1String("BevelButton1"));
            break;
        case Kind::Field:
            EXPECT_NE(dynamic_cast<fw::EditField *>(control), nullptr);
            // Tab never moves focus into a field. With tabChangesFocus set, a Tab typed in a field
            // moves focus on instead of being inserted as a character.
            EXPECT_FALSE(control->focusPolicy() & Qt::TabFocus);
            EXPECT_TRUE(static_cast<fw::EditField *>(control)->tabChangesFocus());
            break;
        case Kind::Label:
            EXPECT_NE(dynamic_cast<fw::StaticText *>(control), nullptr);
            break;
        case Kind::Triangle:
            EXPECT_NE(dynamic_cast<fw::DisclosureTriangle *>(control), nullptr);
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
            // Both triangles start with Value true, which matches the unfolded keyboards the texts
            // sweep expects.
            EXPECT_TRUE(static_cast<fw::DisclosureTriangle *>(control)->Value());
            break;
        }
        EXPECT_EQ(control->geometry(), QRect(d.left, d.top, d.width, d.height));
        EXPECT_EQ(!control->isHidden(), d.visible);
    }
    // StaticText5 is the only control whose parent is not the content widget.
    EXPECT_EQ(window->StaticText5()->parentWidget(), window->EFcr());
}

TEST_F(FprDesign, ControlsAreStackedInCreationOrder)
{
    // Later controls lie on top: the legends over their keys, the placeholder over EFca.
    const QObjectList children = ::Fpr()->Content()->children();
    qsizetype previous = -1;
    for (const Design &d : kDesign) {
        // Skipped because it is a child of EFcr, so it does not appear in the content widget's
        // children list.
        if (QStringView(d.name) == u"StaticText5")
            continue;
        // For sibling widgets, the children list also gives the stacking order, since raise()
        // moves a widget to its end. A rising index therefore means each later control lies on
        // top.
        const qsizetype at = children.indexOf(Control(d));
        EXPECT_GT(at, previous) << QString::fromUtf16(d.name).toStdString();
        previous = at;
    }
}

TEST_F(FprDesign, WindowIsBuiltHiddenOnceWithItsTitleSizeAndMenuBar)
{
    class Fpr *first = ::Fpr();
    // A second call gives back the same object, so the window is built only once.
    EXPECT_EQ(::Fpr(), first);
    EXPECT_FALSE(first->Visible());
    EXPECT_EQ(first->Title(), QStringLiteral("Hanum"));
    EXPECT_EQ(first->Width(), 286);
    EXPECT_EQ(first->Height(), 343);
    EXPECT_EQ(first->MenuBar(), Menu());
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(first->minimumSize(), first->maximumSize());
    EXPECT_EQ(first->Content()->palette().color(QPalette::Window), QColor(188, 188, 188));
}

TEST_F(FprDesign, TextsAndCaptions)
{
    class Fpr *window = ::Fpr();
    EXPECT_EQ(window->BevelButton1()->Caption(), QString::fromUtf16(u"◁"));
    EXPECT_EQ(window->BevelButton2()->Caption(), QString::fromUtf16(u"◁◁"));
    // Digit keys have their captions from the start. Character keys stay empty until a set method
    // relabels them, as CharacterSetsTest shows.
    for (const keys::DigitKey &key : keys::digitKeys)
        EXPECT_EQ(window->Key(QLatin1String(key.name))->Caption(), QString::fromUtf16(key.caption)) << key.name;
    for (const keys::CharacterKey &key : keys::characterKeys) {
        EXPECT_TRUE(window->Key(QLatin1String(key.name))->Caption().isEmpty()) << key.name;
        EXPECT_EQ(window->Legend(QLatin1String(key.legend))->Text(), QString::fromUtf16(key.legendText)) << key.legend;
    }
    // Fields and labels start empty; the placeholders the texts sweep expects on screen are not
    // there when the window is built.
    EXPECT_TRUE(window->StaticText1()->Text().isEmpty());
    EXPECT_TRUE(window->StaticText4()->Text().isEmpty());
    EXPECT_TRUE(window->StaticText5()->Text().isEmpty());
    EXPECT_TRUE(window->EFca()->Text().isEmpty());
    EXPECT_TRUE(window->EFcr()->Text().isEmpty());
}

TEST_F(FprDesign, LegendSizesAndTheDecimalPointException)
{
    class Fpr *window = ::Fpr();
    EXPECT_EQ(window->Legend(QStringLiteral("ST1"))->TextSize(), 10);
    // STP is the one legend whose size is not the 10 of ST1.
    EXPECT_NE(window->Legend(QStringLiteral("STP"))->TextSize(), 10);
    EXPECT_EQ(window->Legend(QStringLiteral("ST1"))->TextAlign(), fw::StaticText::AlignRight);
    EXPECT_EQ(window->Legend(QStringLiteral("ST1"))->TextColor(), QColor(245, 16, 119));
    EXPECT_EQ(window->StaticText4()->TextColor(), QColor(245, 16, 119));
    EXPECT_EQ(window->StaticText4()->TextSize(), 12);
    EXPECT_EQ(window->StaticText1()->TextColor(), QColor(167, 167, 167));
    EXPECT_EQ(window->Key(QStringLiteral("BBch1"))->TextSize(), 20);
    EXPECT_EQ(window->Key(QStringLiteral("BB1"))->TextSize(), 18);
    EXPECT_EQ(window->EFca()->TextSize(), 18);
    EXPECT_EQ(window->EFcr()->TextSize(), 16);
}

TEST_F(FprDesign, NoButtonTakesTheFocusOnAClick)
{
    class Fpr *window = ::Fpr();
    window->Show();
    for (const Design &d : kDesign) {
        QWidget *control = Control(d);
        // Only keys and triangles are clicked, and only those not hidden; hidden legends and the
        // fields are left out.
        if ((d.kind != Kind::Key && d.kind != Kind::Triangle) || control->isHidden())
            continue;
        const QString name = QString::fromUtf16(d.name);
        SCOPED_TRACE(name.toStdString());
        user::Click(control);
        // The window need not be active: focusWidget names the control a click focused.
        // The one-step-back button is reached with Tab only.
        EXPECT_NE(window->focusWidget(), control);
    }
}

} // namespace
