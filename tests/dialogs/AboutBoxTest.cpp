// The about box, opened from the Help menu: what it says, and its two links under the mouse
// and from the keyboard.

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QTest>
#include <gtest/gtest.h>

#include "UrlCatcher.h"
#include "dialogs/fapropos.h"
#include "support/Ink.h"
#include "support/Texts.h"
#include "support/User.h"
#include "support/UserFixture.h"

using dialogs_test::UrlCatcher;

namespace {

using AboutBox = UserFixture;

// The colour of a hovered link. It is compared exactly against TextColor, so a near shade fails.
const QColor kHoverBlue(0, 0, 225);

// The box on screen, opened from the Help menu.
class fapropos *Open()
{
    // Chooses the about item through the Help menu. The result is null if no box of that name
    // shows, which each test asserts.
    user::Choose(QStringLiteral("menuapropos"));
    return user::WindowOnScreen<class fapropos>("fapropos");
}

// Looks the text up by its object name in the box.
fw::StaticText *Text(const class fapropos *box, const char *name) { return box->Find<fw::StaticText>(QLatin1String(name)); }

// A link that is blue but not underlined, or underlined but black, counts as neither plain nor
// hovered.
bool LooksPlain(const fw::StaticText *link) { return link->TextColor() == QColor(0, 0, 0) && !link->Underline(); }
bool LooksHovered(const fw::StaticText *link) { return link->TextColor() == kHoverBlue && link->Underline(); }

// The smallest rectangle that holds every pixel that differs between the two pictures.
QRect Changed(const QImage &before, const QImage &after)
{
    // Starts as a null rectangle and grows with |= for each differing pixel. When nothing differs
    // it stays null, and a null rectangle intersects nothing.
    QRect changed;
    // Only the area both pictures share is compared, so a change of size alone shows no change.
    for (int y = 0; y < qMin(before.height(), after.height()); ++y) {
        for (int x = 0; x < qMin(before.width(), after.width()); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

} // namespace

TEST_F(AboutBox, ItsTextsReadInFullOneBelowTheOther)
{
    const class fapropos *box = Open();
    ASSERT_NE(box, nullptr);
    const fw::StaticText *name = Text(box, "StaticText2");
    const fw::StaticText *version = Text(box, "StaticText3");
    const fw::StaticText *credit = Text(box, "StaticText1");
    const fw::StaticText *mail = Text(box, "StaticText4");
    const fw::StaticText *web = Text(box, "StaticText5");
    EXPECT_EQ(name->Text(), QStringLiteral("Hanum"));
    EXPECT_EQ(version->Text(), texts::Q(texts::OfThisRun().about.version));
    EXPECT_EQ(credit->Text(), texts::Q(texts::OfThisRun().about.credit));
    EXPECT_EQ(mail->Text(), QStringLiteral("hanum@example.org"));
    EXPECT_EQ(web->Text(), QStringLiteral("https://hanum.example.org"));

    // The credit must start at or below the bottom of the version line. For example, a version at
    // top 40 with height 20 puts the credit's top at 60 or lower.
    EXPECT_GE(credit->Top(), version->Top() + version->Height());
    // The credit must also end at or above the top of the mail link.
    EXPECT_LE(credit->Top() + credit->Height(), mail->Top());
    // Every line of the credit shows, in any interface language.
    EXPECT_LE(credit->heightForWidth(credit->Width()), credit->Height());
}

TEST_F(AboutBox, ALinkTurnsBlueAndUnderlinedUnderThePointerAndAClickOpensItsTarget)
{
    struct Row {
        const char *link;
        const char *other;
    };
    // Each link is tried in turn, with the other as the one that must stay plain meanwhile.
    for (const Row &row : {Row {"StaticText4", "StaticText5"}, Row {"StaticText5", "StaticText4"}}) {
        SCOPED_TRACE(row.link);
        // Each row starts from a freshly started converter, so the previous row's hover does not
        // carry over.
        harness::StartConverter();
        const class fapropos *box = Open();
        ASSERT_NE(box, nullptr);
        UrlCatcher catcher;
        fw::StaticText *link = Text(box, row.link);
        fw::StaticText *other = Text(box, row.other);
        // The link must start plain, or the hover check that follows would prove nothing.
        ASSERT_TRUE(LooksPlain(link));

        user::Hover(link);
        EXPECT_TRUE(LooksHovered(link));
        EXPECT_TRUE(LooksPlain(other));

        user::Click(link);
        // Exactly one URL: the click hands over the link's target once.
        ASSERT_EQ(catcher.opened.size(), 1);
        EXPECT_TRUE(LooksHovered(link)) << "a click leaves the look alone";

        // Away to the box's name above the links.
        user::Hover(Text(box, "StaticText2"));
        // Moving the pointer onto the name must give the link back its plain look.
        EXPECT_TRUE(LooksPlain(link));
    }
}

TEST_F(AboutBox, TheWebLinkOpensWhatItShowsAndTheMailLinkWritesToAnotherMailbox)
{
    const class fapropos *box = Open();
    ASSERT_NE(box, nullptr);
    UrlCatcher catcher;
    user::Click(Text(box, "StaticText5"));
    user::Click(Text(box, "StaticText4"));
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened.at(0).toString(), QStringLiteral("https://hanum.example.org"));
    EXPECT_EQ(catcher.opened.at(1).toString(), QStringLiteral("mailto:contact@hanum.example.org"));
}

TEST_F(AboutBox, AReopenedBoxShowsItsLinksPlain)
{
    class fapropos *first = Open();
    ASSERT_NE(first, nullptr);
    // Both links are hovered before the close, so a look that outlived the first box would show on
    // the second.
    user::Hover(Text(first, "StaticText4"));
    user::Hover(Text(first, "StaticText5"));
    user::CloseBox(first);
    EXPECT_EQ(user::WindowOnScreen("fapropos"), nullptr);

    const class fapropos *second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(LooksPlain(Text(second, "StaticText4")));
    EXPECT_TRUE(LooksPlain(Text(second, "StaticText5")));
}

TEST_F(AboutBox, TabReachesEachLinkWithItsFocusShownAndReturnEnterOrSpaceOpensWhatAClickOpens)
{
    struct Row {
        int tabs; // from the box as it opens, with neither link focused
        const char *link;
        const char *other;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *opens;
    };
    const Row rows[] = {
        {1, "StaticText4", "StaticText5", Qt::Key_Return, Qt::NoModifier, "mailto:contact@hanum.example.org"},
        {1, "StaticText4", "StaticText5", Qt::Key_Space, Qt::NoModifier, "mailto:contact@hanum.example.org"},
        {2, "StaticText5", "StaticText4", Qt::Key_Return, Qt::NoModifier, "https://hanum.example.org"},
        {2, "StaticText5", "StaticText4", Qt::Key_Enter, Qt::KeypadModifier, "https://hanum.example.org"},
        {2, "StaticText5", "StaticText4", Qt::Key_Space, Qt::NoModifier, "https://hanum.example.org"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.link) + " " + QKeySequence(row.key).toString().toStdString());
        harness::StartConverter();
        class fapropos *box = Open();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        fw::StaticText *link = Text(box, row.link);
        // The link's picture before any focus, compared with its picture after the tabs.
        const QImage unfocused = link->grab().toImage();
        UrlCatcher catcher;

        // The whole box before the tabs, so Changed can find every pixel that the focus alters.
        const QImage boxUnfocused = box->grab().toImage();
        // From no focus, one Tab reaches the mail link and two reach the web link.
        for (int i = 0; i < row.tabs; ++i)
            user::Key(Qt::Key_Tab);
        ASSERT_EQ(user::FocusedName(), QLatin1String(row.link));
        EXPECT_NE(link->grab().toImage(), unfocused) << "the focus does not show";
        EXPECT_TRUE(LooksPlain(link)) << "the focus is not the pointer's look";
        // The two links stand close, one above the other: the focus of one marks none of the
        // other's letters.
        fw::StaticText *other = Text(box, row.other);
        // The other link's letters, moved from its own coordinates into the box's, where Changed
        // measures.
        const QRect otherWords = ink::Of(other).translated(other->mapTo(box, QPoint(0, 0)));
        EXPECT_FALSE(Changed(boxUnfocused, box->grab().toImage()).intersects(otherWords)) << "the focus marks the letters of " << row.other;

        // Key_Enter with KeypadModifier is the keypad's Enter, as opposed to Return.
        user::Key(row.key, row.modifiers);
        ASSERT_EQ(catcher.opened.size(), 1);
        EXPECT_EQ(catcher.opened.at(0).toString(), QLatin1String(row.opens));

        // Escape still closes the box from a focused link.
        user::Key(Qt::Key_Escape);
        // After Escape, no box of that name is left on screen.
        EXPECT_EQ(user::WindowOnScreen("fapropos"), nullptr);
    }
}
