// The Chinese field shows a numeral whole: the longest takes two lines, and both show whole
// inside the field, never a line cut through by its edge, whoever wrote the numeral there. A
// longer text scrolls by whole lines, whatever moves it.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "framework/EditField.h"
#include "support/Ink.h"
#include "support/Keys.h"
#include "support/User.h"
#include "support/UserFixture.h"

namespace {

using namespace user;
using WholeLines = UserFixture;

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

fw::EditField *Field(const char *name) { return dynamic_cast<fw::EditField *>(Control(name)); }

// Where the characters of one text line are drawn: the outlines of its glyphs, placed as the
// line lays them out.
QRectF Ink(const QTextLine &line)
{
    QRectF ink;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= font.pathForGlyph(glyphs[i]).boundingRect().translated(at[i]);
    }
    return ink;
}

struct Lines {
    int whole = 0; // drawn wholly inside the area that shows the text
    int cut = 0; // drawn across its edge: part of the line shows
    int first = -1; // the first and the last line drawn whole, counted from 0
    int last = -1;
};

// The text lines of the field against the area that shows its text, as scrolled now.
Lines Shown(fw::EditField *field)
{
    const QRectF area = field->viewport()->rect();
    const QPointF scrolled(field->horizontalScrollBar()->value(), field->verticalScrollBar()->value());
    Lines lines;
    int index = 0;
    for (QTextBlock block = field->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i, ++index) {
            const QRectF ink = Ink(layout->lineAt(i)).translated(layout->position() - scrolled);
            if (area.contains(ink)) {
                ++lines.whole;
                if (lines.first < 0)
                    lines.first = index;
                lines.last = index;
            } else if (area.intersects(ink)) {
                ++lines.cut;
            }
        }
    }
    return lines;
}

// One notch of the mouse wheel over the middle of the field, away from the user (up) or
// towards the user (down).
void Wheel(QWidget *field, bool up)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(field);
    QWidget *target = area ? area->viewport() : field;
    const QPointF at = target->rect().center();
    QWheelEvent wheel(
        at, target->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// Twenty-two characters: a line of fourteen and a second of eight.
const QString kFromTwelveDigits = Z(u"一千二百三十四亿五千六百七十八万九千零一十二");
const QString kFromTwelveDigitsTraditional = Z(u"壹仟貳佰參拾肆億伍仟陸佰柒拾捌萬玖仟零壹拾貳");
// The longest numeral Hanum reads or writes: twenty-seven characters, two full lines.
const QString kLongest = Z(u"负九千九百九十九亿九千九百九十九万九千九百九十九点九九");

// Two of the longest glued together: fifty-four characters, four lines.
const QString kFourLines = kLongest + kLongest;
// Four lines of text, as another program may offer them.
const QString kFourLinesOfText = Z(u"一千\n二百\n三十\n四");

// The characters typed on the on-screen keys of the simplified usual set.
void TypeOnTheKeys(const QString &text)
{
    const QString characters = QString::fromUtf16(keys::Characters(harness::Set::SimpUsual));
    for (const QChar c : text) {
        const qsizetype at = characters.indexOf(c);
        ASSERT_GE(at, 0) << "no key types " << QString(c).toStdString();
        Click(keys::characterKeys[at].name);
    }
}

void TypeLongestInTheChineseField()
{
    Click("EFca");
    Type(kLongest);
}

TEST_F(WholeLines, TheChineseFieldShowsBothLinesOfALongNumeralWhole)
{
    struct Row {
        const char *how;
        harness::Set set;
        std::function<void()> act;
        QString shown; // the Chinese field's text afterwards
    };
    const Row rows[] = {
        {"twelve digits typed in the Arabic field", harness::Set::SimpUsual,
            [] {
                Click("EFcr");
                Type(QStringLiteral("123456789012"));
            },
            kFromTwelveDigits},
        {"twelve digits typed, in traditional financial characters", harness::Set::TradFinancial,
            [] {
                Click("EFcr");
                Type(QStringLiteral("123456789012"));
            },
            kFromTwelveDigitsTraditional},
        {"the longest number typed in the Arabic field", harness::Set::SimpUsual,
            [] {
                Click("EFcr");
                Type(QStringLiteral("-999999999999.99"));
            },
            kLongest},
        {"the longest numeral typed key by key, while it is typed in", harness::Set::SimpUsual, TypeLongestInTheChineseField, kLongest},
        {"the longest numeral typed, then a click into the Arabic field", harness::Set::SimpUsual,
            [] {
                TypeLongestInTheChineseField();
                Click("EFcr");
            },
            kLongest},
        {"the longest numeral typed, then the Up key", harness::Set::SimpUsual,
            [] {
                TypeLongestInTheChineseField();
                Key(Qt::Key_Up);
            },
            kLongest},
        {"the longest numeral typed, then the wheel up and down", harness::Set::SimpUsual,
            [] {
                TypeLongestInTheChineseField();
                Wheel(Control("EFca"), true);
                Wheel(Control("EFca"), false);
            },
            kLongest},
        {"the longest numeral written from the Arabic field, then the wheel down", harness::Set::SimpUsual,
            [] {
                Click("EFcr");
                Type(QStringLiteral("-999999999999.99"));
                Wheel(Control("EFca"), false);
            },
            kLongest},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.how);
        harness::StartConverter(row.set);
        row.act();
        QApplication::processEvents();
        fw::EditField *chinese = Field("EFca");
        ASSERT_TRUE(chinese);
        ASSERT_EQ(chinese->toPlainText(), row.shown);
        const Lines lines = Shown(chinese);
        EXPECT_EQ(lines.whole, 2);
        EXPECT_EQ(lines.cut, 0);
    }
}

// What a step must leave in sight besides two whole lines: the caret, where it moved; or a
// line of the text, where the wheel or the other field moved the text.
constexpr int kCaret = -1;

TEST_F(WholeLines, AFourLineTextRestsOnWholeLinesWhateverMovesIt)
{
    struct Step {
        const char *what;
        std::function<void()> act;
        int shows; // a line of the text counted from 0, or kCaret
    };
    struct Row {
        const char *how;
        std::function<void()> start; // leaves four lines in the Chinese field, with the focus
        std::vector<Step> steps;
        QString text = kFourLines; // the field's text after start
    };
    const auto typed = [] {
        Click("EFca");
        Type(kFourLines);
    };
    // As another program's text comes: over the whole (empty) text of the field.
    const auto pasted = [] {
        Click("EFca");
        Paste(kFourLines);
    };
    // After a first line typed, so that only the lines the paste adds are new.
    const auto linesPasted = [] {
        Click("EFca");
        Type(kFourLinesOfText.left(1));
        Paste(kFourLinesOfText.mid(1));
    };
    const auto key = [](Qt::Key k) { return [k] { Key(k); }; };
    const auto wheel = [](bool up) { return [up] { Wheel(Control("EFca"), up); }; };
    const auto backspaces = [](int n) {
        return [n] {
            for (int i = 0; i < n; ++i)
                Key(Qt::Key_Backspace);
        };
    };
    // Over the number that the four lines leave there.
    const auto fromTheArabicField = [] {
        Click("EFcr");
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(QStringLiteral("-999999999999.99"));
    };
    const std::vector<Step> keys = {
        {"Up", key(Qt::Key_Up), kCaret},
        {"Up again", key(Qt::Key_Up), kCaret},
        {"Up to the first line", key(Qt::Key_Up), kCaret},
        {"Down", key(Qt::Key_Down), kCaret},
        {"Down again", key(Qt::Key_Down), kCaret},
        {"Down to the last line", key(Qt::Key_Down), kCaret},
        {"PageUp", key(Qt::Key_PageUp), kCaret},
        {"PageUp again", key(Qt::Key_PageUp), kCaret},
        {"PageDown", key(Qt::Key_PageDown), kCaret},
        {"PageDown again", key(Qt::Key_PageDown), kCaret},
    };
    const std::vector<Step> wheelAndTyping = {
        {"the wheel up", wheel(true), 0},
        {"the wheel down", wheel(false), 3},
        {"the wheel up again", wheel(true), 0},
        {"Up to the first line",
            [] {
                for (int i = 0; i < 3; ++i)
                    Key(Qt::Key_Up);
            },
            kCaret},
        // The caret follows the text it pushes on to the next line.
        {"two characters typed there", [] { Type(Z(u"九九")); }, kCaret},
    };
    const Row rows[] = {
        {"typed key by key, then the keys", typed, keys},
        {"pasted, then the keys", pasted, keys},
        {"lines of text pasted, then the keys", linesPasted, keys, kFourLinesOfText},
        {"typed key by key, then the wheel and typing", typed, wheelAndTyping},
        {"pasted, then the wheel and typing", pasted, wheelAndTyping},
        {"pasted, then shrunk", pasted,
            {
                {"fourteen characters deleted", backspaces(14), kCaret},
                {"fourteen more", backspaces(14), kCaret},
            }},
        {"pasted, then written from the Arabic field", pasted, {{"the longest number typed there", fromTheArabicField, 0}}},
        {"pasted, then cleared and a new numeral typed", pasted,
            {
                {"clear all, the longest numeral on the on-screen keys",
                    [] {
                        Click("BevelButton2");
                        TypeOnTheKeys(kLongest);
                    },
                    kCaret},
                {"the longest number typed in the Arabic field", fromTheArabicField, 0},
            }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.how);
        harness::StartConverter();
        row.start();
        fw::EditField *chinese = Field("EFca");
        ASSERT_TRUE(chinese);
        ASSERT_EQ(chinese->toPlainText(), row.text);
        QApplication::processEvents();
        EXPECT_EQ(Shown(chinese).cut, 0) << "the four lines as they came";
        for (const Step &step : row.steps) {
            SCOPED_TRACE(step.what);
            step.act();
            QApplication::processEvents();
            const Lines lines = Shown(chinese);
            EXPECT_EQ(lines.whole, 2);
            EXPECT_EQ(lines.cut, 0);
            if (step.shows == kCaret) {
                EXPECT_TRUE(ink::CaretInSight(chinese)) << "the caret out of sight";
            } else {
                EXPECT_LE(lines.first, step.shows);
                EXPECT_GE(lines.last, step.shows);
            }
        }
    }
}

} // namespace
