// The two fields as a person uses them: clicks where a person clicks, keys and typed text to
// the focused widget, and what the window then shows.

#include <QApplication>
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace {

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

fw::EditField *Field(const char16_t *name) { return ::Fpr()->Content()->findChild<fw::EditField *>(Z(name)); }

fw::EditField *Other(fw::EditField *field) { return field == ::Fpr()->EFca() ? ::Fpr()->EFcr() : ::Fpr()->EFca(); }

// Keys pressed in turn on the focused field: ⇤ is Home, ← the left arrow, ⌦ Delete; any
// other character is typed.
void Press(const QString &keys)
{
    for (const QChar key : keys) {
        if (key == u'⇤')
            user::Key(Qt::Key_Home);
        else if (key == u'←')
            user::Key(Qt::Key_Left);
        else if (key == u'⌦')
            user::Key(Qt::Key_Delete);
        else
            user::Type(key);
    }
}

TEST(Fields, BlanksTrimmedFromTheFrontTakeTheCaretBackWithTheText)
{
    struct Row {
        const char16_t *field;
        const char16_t *typed; // typed first, then Home and the blanks
        const char16_t *blanks;
        const char16_t *then; // typed where the caret is after the trimming
        const char16_t *text;
        const char16_t *other;
    };
    const Row rows[] = {
        {u"EFca", u"十五", u" ", u"一", u"一十五", u"15"},
        {u"EFca", u"十五", u"  ", u"一", u"一十五", u"15"},
        {u"EFca", u"一点五", u" ", u"负", u"负一点五", u"-1.5"},
        {u"EFcr", u"15", u" ", u"2", u"215", u"二百一十五"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(Z(row.field).toStdString() + " " + Z(row.typed).toStdString() + " then " + Z(row.then).toStdString());
        harness::StartConverter();
        fw::EditField *field = Field(row.field);
        user::ClickAndType(field, Z(row.typed));
        user::Key(Qt::Key_Home);
        user::Type(Z(row.blanks));
        EXPECT_EQ(field->Text(), Z(row.typed)) << "the blanks are trimmed at once";
        user::Type(Z(row.then));
        EXPECT_EQ(field->Text(), Z(row.text));
        EXPECT_EQ(Other(field)->Text(), Z(row.other));
    }
}

TEST(Fields, TypingGoesOnAtTheCaretAfterABlankAtTheEndIsTrimmed)
{
    struct Row {
        const char16_t *field;
        const char16_t *keys;
        const char16_t *text;
        const char16_t *other;
    };
    const Row rows[] = {
        // A blank typed at the end, and the number goes on after it.
        {u"EFcr", u"1 000", u"1000", u"一千"},
        {u"EFcr", u"12 3", u"123", u"一百二十三"},
        {u"EFca", u"一百 五十", u"一百五十", u"150"},
        // A blank typed in the middle becomes the end once what follows it is deleted.
        {u"EFcr", u"159← ⌦0", u"150", u"一百五十"},
        {u"EFca", u"一百五十←← ⌦⌦零五", u"一百零五", u"105"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(Z(row.field).toStdString() + " " + Z(row.keys).toStdString());
        harness::StartConverter();
        fw::EditField *field = Field(row.field);
        user::Click(field);
        Press(Z(row.keys));
        EXPECT_EQ(field->Text(), Z(row.text));
        EXPECT_EQ(Other(field)->Text(), Z(row.other));
    }
}

TEST(Fields, TheFirstClickIntoEitherFieldTakesBothPlaceholdersAwayForGood)
{
    for (const char16_t *name : {u"EFca", u"EFcr"}) {
        SCOPED_TRACE(Z(name).toStdString());
        harness::StartConverter();
        class Fpr *window = ::Fpr();
        ASSERT_TRUE(window->StaticText1()->isVisible());
        ASSERT_TRUE(window->StaticText5()->isVisible());

        user::Click(Field(name));
        EXPECT_FALSE(window->StaticText1()->isVisible());
        EXPECT_FALSE(window->StaticText5()->isVisible());

        // Nothing brings them back: the other field, typing, clearing everything.
        user::ClickAndType(Other(Field(name)), QStringLiteral("1"));
        user::Click(window->BevelButton2());
        EXPECT_TRUE(window->EFca()->Text().isEmpty());
        EXPECT_FALSE(window->StaticText1()->isVisible());
        EXPECT_FALSE(window->StaticText5()->isVisible());
    }
}

TEST(Fields, AClickBackIntoTheChineseFieldReadsItAgainWithItsNotice)
{
    harness::StartConverter(harness::Set::SimpUsual);
    class Fpr *window = ::Fpr();
    // 壹 is the financial one: the text converts, with the notice.
    user::ClickAndType(window->EFca(), Z(u"壹百"));
    const QString notice = window->StaticText4()->Text();
    ASSERT_FALSE(notice.isEmpty());

    user::Click(window->EFca());
    EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("100"));
    EXPECT_EQ(window->StaticText4()->Text(), notice);

    // Choosing another set leaves the line as it is; the next click names the new one.
    harness::ChooseSet(harness::Set::TradFinancial);
    EXPECT_EQ(window->StaticText4()->Text(), notice);
    user::Click(window->EFca());
    EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("100"));
    EXPECT_EQ(window->StaticText4()->Text(), texts::Notice(harness::Set::TradFinancial));

    // A text of the selected set alone reads without it.
    user::Key(Qt::Key_Home);
    user::Key(Qt::Key_Delete);
    user::Key(Qt::Key_Delete);
    user::Type(Z(u"壹佰"));
    user::Click(window->EFca());
    EXPECT_EQ(window->EFcr()->Text(), QStringLiteral("100"));
    EXPECT_TRUE(window->StaticText4()->Text().isEmpty());
}

} // namespace
