// After every change of a field, once Qt has finished its own handling of what the user did,
// the field being typed in shows its caret and the other field its first line.

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "support/Ink.h"
#include "support/Keys.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

namespace {

// The largest number: three lines of the Chinese field, which shows less than two.
const QString kLongChinese = QString::fromUtf16(u"九千九百九十九亿九千九百九十九万九千九百九十九点九九九九九九九");
// Two lines of the Arabic field; its fourteen digits take two lines of the Chinese field.
const QString kLongArabic = QStringLiteral("0.") + QStringLiteral("1234567890").repeated(4);

using namespace user;
using FirstLine = UserFixture;

int ShownLine(fw::EditField *field) { return field->verticalScrollBar()->value(); }
int LastLine(fw::EditField *field) { return field->verticalScrollBar()->maximum(); }

// The character key that types each character of the simplified usual set.
const char *CharacterKey(QChar c)
{
    const qsizetype at = QString::fromUtf16(keys::Characters(harness::Set::SimpUsual)).indexOf(c);
    return at < 0 ? nullptr : keys::characterKeys[at].name;
}

const char *DigitKey(QChar c)
{
    for (const keys::DigitKey &key : keys::digitKeys) {
        if (QString::fromUtf16(key.types) == c)
            return key.name;
    }
    return nullptr;
}

void PasteWithKeys(const char *field, const QString &text)
{
    Click(field);
    Paste(text);
}

void PasteFromMenu(const char *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    Click(field);
    Choose(QStringLiteral("EditPaste"));
}

// One way of writing a long text into a field.
struct Writing {
    const char *name;
    const char *field; // the field written, which overflows its box and has the focus
    std::function<void()> change;
};
void PrintTo(const Writing &writing, std::ostream *os) { *os << writing.name; }

const Writing kWritings[] = {
    {"ChineseTypedKeyByKey", "EFca",
        [] {
            Click("EFca");
            Type(kLongChinese);
        }},
    {"ChinesePastedWithCtrlV", "EFca", [] { PasteWithKeys("EFca", kLongChinese); }},
    {"ChinesePastedFromTheEditMenu", "EFca", [] { PasteFromMenu("EFca", kLongChinese); }},
    {"ChineseDropped", "EFca", [] { Drop("EFca", kLongChinese); }},
    {"ChineseFromTheCharactersKeyboard", "EFca",
        [] {
            for (const QChar c : kLongChinese)
                Click(CharacterKey(c));
        }},
    {"ChineseThenOneStepBack", "EFca",
        [] {
            Click("EFca");
            Type(kLongChinese);
            Click("BevelButton1");
        }},
    {"ArabicTypedKeyByKey", "EFcr",
        [] {
            Click("EFcr");
            Type(kLongArabic);
        }},
    {"ArabicPastedWithCtrlV", "EFcr", [] { PasteWithKeys("EFcr", kLongArabic); }},
    {"ArabicFromTheNumeralsKeyboard", "EFcr",
        [] {
            for (const QChar c : kLongArabic)
                Click(DigitKey(c));
        }},
};

class FirstLineAfter : public UserFixture, public ::testing::WithParamInterface<Writing>
{
};

TEST_P(FirstLineAfter, TheFieldTypedInShowsItsCaretAndTheOtherItsFirstLine)
{
    GetParam().change();
    QApplication::processEvents();
    fw::EditField *written = Fpr()->Find<fw::EditField>(QLatin1String(GetParam().field));
    fw::EditField *other = written == Fpr()->EFca() ? Fpr()->EFcr() : Fpr()->EFca();
    ASSERT_GT(LastLine(written), 0) << "the text fits its field: nothing to scroll";
    ASSERT_EQ(FocusedName(), QLatin1String(GetParam().field));
    EXPECT_TRUE(ink::CaretInSight(written));
    EXPECT_EQ(ShownLine(other), 0);
    EXPECT_TRUE(ink::FirstLineWhole(other));
}

INSTANTIATE_TEST_SUITE_P(Writings, FirstLineAfter, ::testing::ValuesIn(kWritings),
    [](const ::testing::TestParamInfo<Writing> &info) { return std::string(info.param.name); });

TEST_F(FirstLine, TheChineseFieldWrittenFromTwelveTypedDigitsShowsItsFirstLine)
{
    // Leaves the Chinese field on its second line, where its caret was.
    Click("EFca");
    Type(QString::fromUtf16(u"一千二百三十四万五千六百七十八"));

    Click("EFcr");
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("987654321012"));
    fw::EditField *chinese = Fpr()->EFca();
    EXPECT_EQ(chinese->Text(), QString::fromUtf16(u"九千八百七十六亿五千四百三十二万一千零一十二"));
    ASSERT_GT(LastLine(chinese), 0) << "the number fits its field: nothing to scroll";
    EXPECT_EQ(ShownLine(chinese), 0);
    EXPECT_TRUE(ink::FirstLineWhole(chinese));
}

TEST_F(FirstLine, AFieldChangedWithoutTheFocusShowsItsFirstLine)
{
    // Text dropped after the 十二 written from the Arabic field, while that field is typed in:
    // the drop leaves the Chinese field's caret on its third line, yet it shows its first line.
    Click("EFcr");
    Type(QStringLiteral("12"));
    Drop("EFca", kLongChinese);
    QApplication::processEvents();
    fw::EditField *chinese = Fpr()->EFca();
    ASSERT_EQ(FocusedName(), QStringLiteral("EFcr"));
    EXPECT_EQ(chinese->Text(), QString::fromUtf16(u"十二") + kLongChinese);
    ASSERT_GT(LastLine(chinese), 0) << "the text fits its field: nothing to scroll";
    EXPECT_EQ(ShownLine(chinese), 0);
    EXPECT_TRUE(ink::FirstLineWhole(chinese));
}

} // namespace
