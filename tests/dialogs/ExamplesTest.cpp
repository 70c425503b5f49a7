#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "PageExamples.h"
#include "UrlCatcher.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Texts.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

using dialogs_test::PageExample;

namespace {

const QString kRefused = QStringLiteral("????????");

// The set a page example is written in: its script from the page's language, its notation
// the one whose characters it is written with.
harness::Set SetOf(const PageExample &example)
{
    const bool simplified = example.lang != QLatin1String("zh-Hant");
    const QString usual = QString::fromUtf16(keys::Characters(harness::SetOf(simplified, true)));
    for (QChar c : example.chinese) {
        if (!usual.contains(c))
            return harness::SetOf(simplified, false);
    }
    return harness::SetOf(simplified, true);
}

// A click in the middle of the field, through its grey label while that still shows.
void ClickInto(fw::EditField *field)
{
    user::Click(field);
    ASSERT_EQ(QApplication::focusWidget(), field);
}

// As the user does: a click into the field, Ctrl+A, and Ctrl+V with the text on the
// clipboard, the keys going to whatever has the focus.
void PasteInto(fw::EditField *field, const QString &text)
{
    ClickInto(field);
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Paste(text);
}

void ExpectReading(const PageExample &example, const QString &arabic, bool checkItalic)
{
    for (const harness::Set set : harness::sets) {
        SCOPED_TRACE(harness::Name(set));
        harness::ChooseSet(set);
        PasteInto(Fpr()->EFca(), example.chinese);
        EXPECT_EQ(Fpr()->EFcr()->Text(), arabic) << "reading " << example.chinese.toStdString();
        if (checkItalic) {
            EXPECT_EQ(Fpr()->EFcr()->Italic(), example.italic) << "reading " << example.chinese.toStdString();
        }
    }
}

void ExpectWriting(const PageExample &example)
{
    const harness::Set set = SetOf(example);
    SCOPED_TRACE(harness::Name(set));
    harness::ChooseSet(set);
    PasteInto(Fpr()->EFcr(), example.arabic);
    EXPECT_EQ(Fpr()->EFca()->Text(), example.chinese) << "writing " << example.arabic.toStdString();
}

class PageExamples : public UserFixture, public ::testing::WithParamInterface<const char *>
{
};

} // namespace

// Each example numeral of the page, pasted into the converter, comes out exactly as printed:
// a reading in whatever set the Characters menu holds, a writing in the set it is printed in.
TEST_P(PageExamples, ConvertExactlyAsPrinted)
{
    const QString item = QString::fromLatin1(GetParam());
    // The Chinese interfaces offer no rules page.
    if (item == QLatin1String("aideregles") && texts::ChineseInterface())
        GTEST_SKIP() << "this interface language has no such item in the Help menu";
    const dialogs_test::OpenedPage page = dialogs_test::ReadPageOpenedBy(item);
    ASSERT_FALSE(page.text.isEmpty()) << "no page opened by " << GetParam();
    const QString &file = page.file;

    QStringList problems;
    const QList<PageExample> examples = dialogs_test::ReadPageExamples(page.text, &problems);
    EXPECT_TRUE(problems.isEmpty()) << file.toStdString() << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(examples.isEmpty()) << "no example is marked on " << file.toStdString();

    for (const PageExample &example : examples) {
        SCOPED_TRACE(QStringLiteral("%1, line %2").arg(file).arg(example.line).toStdString());
        switch (example.kind) {
        case PageExample::Kind::Read:
            ExpectReading(example, example.arabic, true);
            break;
        case PageExample::Kind::Refused:
            ExpectReading(example, kRefused, false);
            break;
        case PageExample::Kind::Write:
            ExpectWriting(example);
            break;
        case PageExample::Kind::Both:
            ExpectReading(example, example.arabic, true);
            ExpectWriting(example);
            break;
        case PageExample::Kind::Unknown:
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    HelpMenu, PageExamples, ::testing::Values("aideaideaHanum", "aideregles"), [](const ::testing::TestParamInfo<const char *> &info) {
        return std::string(info.param == std::string("aideregles") ? "RulesPage" : "HelpPage");
    });

// The help pages' way back after question marks: a click into the Chinese field while it shows
// the Arabic field's marks turns the Arabic text into marks too; clicking into the Arabic
// field, clearing it with the clear-all button and typing the number again gives it back.
TEST(QuestionMarks, TheWayBackThatTheHelpPagesGive)
{
    harness::StartConverter();
    PasteInto(Fpr()->EFcr(), QStringLiteral("12a"));
    ASSERT_EQ(Fpr()->EFca()->Text(), QStringLiteral("???????"));

    ClickInto(Fpr()->EFca());
    ASSERT_EQ(Fpr()->EFcr()->Text(), kRefused);

    ClickInto(Fpr()->EFcr());
    user::Click(Fpr()->BevelButton2());
    EXPECT_EQ(Fpr()->EFcr()->Text(), QString());
    user::Type(QStringLiteral("12"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("12"));
    EXPECT_EQ(Fpr()->EFca()->Text(), QString::fromUtf16(u"十二"));
}
