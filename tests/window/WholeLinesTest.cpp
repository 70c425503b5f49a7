// The Chinese field shows a numeral whole: the longest takes two lines, and both show whole
// inside the field, never a line cut through by its edge, whoever wrote the numeral there.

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

#include "framework/EditField.h"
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
};

// The text lines of the field against the area that shows its text, as scrolled now.
Lines Shown(fw::EditField *field)
{
    const QRectF area = field->viewport()->rect();
    const QPointF scrolled(field->horizontalScrollBar()->value(), field->verticalScrollBar()->value());
    Lines lines;
    for (QTextBlock block = field->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF ink = Ink(layout->lineAt(i)).translated(layout->position() - scrolled);
            if (area.contains(ink))
                ++lines.whole;
            else if (area.intersects(ink))
                ++lines.cut;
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

} // namespace
