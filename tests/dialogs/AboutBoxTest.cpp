#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "Fixture.h"
#include "dialogs/fapropos.h"

using dialogs_test::UrlCatcher;
using harness::Choose;
using harness::StartConverter;

namespace {

const QColor kHoverBlue(0, 0, 225);

fw::StaticText *Text(const char *name) { return fapropos()->Find<fw::StaticText>(QLatin1String(name)); }

void Enter(QWidget *widget)
{
    const QPointF inside(2, 2);
    QEnterEvent event(inside, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
}

void Leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

bool LooksPlain(const fw::StaticText *link) { return link->TextColor() == QColor(0, 0, 0) && !link->Underline(); }
bool LooksHovered(const fw::StaticText *link) { return link->TextColor() == kHoverBlue && link->Underline(); }

} // namespace

TEST(AboutBox, TheCreditFitsBetweenTheVersionAndTheMailLink)
{
    StartConverter();
    Choose(QStringLiteral("menuapropos"));
    ASSERT_TRUE(fapropos()->Visible());
    const fw::StaticText *version = Text("StaticText3");
    const fw::StaticText *credit = Text("StaticText1");
    const fw::StaticText *mail = Text("StaticText4");
    EXPECT_FALSE(credit->Text().isEmpty());
    EXPECT_GE(credit->Top(), version->Top() + version->Height());
    EXPECT_LE(credit->Top() + credit->Height(), mail->Top());
    // Every line of the credit shows, in any interface language.
    EXPECT_LE(credit->heightForWidth(credit->Width()), credit->Height());
}

TEST(AboutBox, ALinkTurnsBlueAndUnderlinedUnderThePointerAndAClickOpensItsTarget)
{
    struct Row {
        const char *link;
        const char *other;
    };
    for (const Row &row : {Row {"StaticText4", "StaticText5"}, Row {"StaticText5", "StaticText4"}}) {
        SCOPED_TRACE(row.link);
        StartConverter();
        Choose(QStringLiteral("menuapropos"));
        UrlCatcher catcher;
        fw::StaticText *link = Text(row.link);
        fw::StaticText *other = Text(row.other);
        ASSERT_TRUE(LooksPlain(link));

        Enter(link);
        EXPECT_TRUE(LooksHovered(link));
        EXPECT_TRUE(LooksPlain(other));

        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        ASSERT_EQ(catcher.opened.size(), 1);
        EXPECT_TRUE(LooksHovered(link)) << "a click leaves the look alone";

        Leave(link);
        EXPECT_TRUE(LooksPlain(link));
    }
}

TEST(AboutBox, TheWebLinkOpensWhatItShowsAndTheMailLinkWritesToAnotherMailbox)
{
    StartConverter();
    Choose(QStringLiteral("menuapropos"));
    UrlCatcher catcher;
    QTest::mouseClick(Text("StaticText5"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::mouseClick(Text("StaticText4"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    ASSERT_EQ(catcher.opened.size(), 2);

    const QUrl web = catcher.opened.at(0);
    EXPECT_EQ(web.scheme(), QStringLiteral("https"));
    EXPECT_EQ(web.toString(), Text("StaticText5")->Text());

    const QUrl mail = catcher.opened.at(1);
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(Text("StaticText4")->Text().contains(QLatin1Char('@')));
    EXPECT_NE(mail.path(), Text("StaticText4")->Text());
}

TEST(AboutBox, AReopenedBoxShowsItsLinksPlain)
{
    StartConverter();
    Choose(QStringLiteral("menuapropos"));
    class fapropos *first = fapropos();
    Enter(Text("StaticText4"));
    Enter(Text("StaticText5"));
    first->Close();
    EXPECT_TRUE(first->IsClosed());

    Choose(QStringLiteral("menuapropos"));
    EXPECT_TRUE(fapropos()->Visible());
    EXPECT_FALSE(fapropos()->IsClosed());
    EXPECT_TRUE(LooksPlain(Text("StaticText4")));
    EXPECT_TRUE(LooksPlain(Text("StaticText5")));
}
