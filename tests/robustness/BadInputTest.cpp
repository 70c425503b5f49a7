// Bad input through the real converter window, given as a person gives it. Each row is
// pasted, typed and dropped into each field once a click has made it the source, then
// taken back one step with the one-step-back button; and dropped into each field while the
// other one is the source. Nothing crashes, the other field shows the mark or the reading
// that the row's text calls for, and the field keeps what it was given, its ends trimmed, up to
// the thousand characters that a field holds.

#include <QApplication>
#include <QMimeData>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"
#include "window/Fpr.h"

using namespace std::string_view_literals;

namespace {

QString S(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }
// One character by its code (QString::fromUcs4 would take U+FEFF for a byte-order mark and drop it).
QString U(char32_t c)
{
    if (QChar::requiresSurrogates(c))
        return QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
    return QString(QChar(char16_t(c)));
}
QString L(const char *s) { return QString::fromLatin1(s); }

// The three marks: a refused Chinese text, a non-digit in the Arabic text, more than
// twelve integer digits (shown with the out-of-range alert).
const QString refus = QStringLiteral("????????");
const QString nonchiffre = QStringLiteral("???????");
const QString tropgrand = QStringLiteral("??????");

constexpr qsizetype MiB = 1024 * 1024;
// What a field holds at most, in characters.
constexpr qsizetype capacity = 1000;

// A line or paragraph separator is a line break in the field, as "\r\n" and "\r" are.
QString WithLineBreaks(QString s)
{
    s.replace(QChar(0x2028), QLatin1Char('\n'));
    s.replace(QChar(0x2029), QLatin1Char('\n'));
    return s;
}

// Junk of every kind: letters, digits, signs, blanks and controls, numerals of several sets,
// 〇 and 两, full-width and Arabic-Indic digits, direction marks, no-break and line
// separators, a byte-order mark, noncharacters and characters outside the Basic Multilingual Plane.
QString Garbage(qsizetype count, unsigned seed)
{
    static const char32_t alphabet[] = {U'x', U'Z', U'1', U'9', U'0', U'-', U'.', U',', U' ', U'\t', U'\0', U'\n', 0x1F, 0x7F, 0xA0, 0x200E,
        0x200F, 0x202E, 0x2028, 0xFEFF, 0xFF10, 0xFF11, 0xFFFD, U'一', U'百', U'零', U'亿', U'負', U'点', U'〇', U'两', 0x0661, 0x0085,
        0xFFFF, 0x1F600, 0x1F1E8, 0x20000, 0x1D7D9};
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
    QString text;
    text.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i)
        text += U(alphabet[pick(random)]);
    return text;
}

// Blanks and controls of every kind, as a paste may bring them.
QString Blanks(qsizetype count)
{
    static const char16_t blanks[] = {u' ', u'\t', u'\n', u'\r', u'\0', 0x01, 0x0B, 0x0C, 0x1F, u'\r', u'\n'};
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(blanks[i % qsizetype(std::size(blanks))]);
    return text;
}

struct Result {
    QString field; // the text of the field that got the row
    QString chinese; // EFcr when that field is EFca, the source
    QString arabic; // EFca when that field is EFcr, the source
};

struct Row {
    const char *name;
    QString text; // what the user gives
    Result given; // after the row arrives in an empty field
    Result back; // after one step back with the caret at the end
    QByteArray bytes = {}; // when set, the text comes as these bytes from another program
    const char *format = nullptr; // ... offered in this format
};

// Bytes offered as text/plain and, when asked, also as UTF-8 text (which Qt reads first).
Row Bytes(const char *name, const QByteArray &bytes, bool utf8, Result given, Result back)
{
    return {name, QString::fromUtf8(bytes), std::move(given), std::move(back), bytes, utf8 ? "text/plain;charset=utf-8" : "text/plain"};
}

const std::vector<Row> &Rows()
{
    static const std::vector<Row> rows = [] {
        const QString digits = L("1234567890").repeated(MiB / 10 + 1).left(MiB);
        const QString zeros = L("0").repeated(MiB - 1) + L("7");
        const QString brim = L("0").repeated(capacity - 1) + L("7");
        const QString yi = S(u"一").repeated(MiB);
        // What the field keeps of the garbage: its first thousand characters.
        const QString kept = L("x") + Garbage(capacity - 3, 1) + L("yz");
        const QString garbage = kept + Garbage(MiB, 4) + U(0x1F600);
        const QString lines = L("1\n").repeated(MiB / 2);
        const QString blanks = Blanks(100000);
        const QChar high(0xD800);
        const QChar low(0xDE00);
        const QString emoji = U(0x1F600);
        // 一百 and the first two bytes of 一.
        const char *truncated = "\xe4\xb8\x80\xe7\x99\xbe\xe4\xb8";
        // An emoji written as two encoded surrogates, which UTF-8 forbids.
        const char *encoded = "8\xed\xa0\xbd\xed\xb8\x80";

        std::vector<Row> r = {
            // A field keeps the first thousand characters of what it is given.
            {"MiBOfDigits", digits, {digits.left(capacity), refus, tropgrand}, {digits.left(capacity - 1), refus, tropgrand}},
            {"MiBOfZerosBeforeADigit", zeros, {zeros.left(capacity), refus, S(u"零")}, {zeros.left(capacity - 1), refus, S(u"零")}},
            {"ZerosBeforeADigitToTheBrim", brim, {brim, refus, S(u"七")}, {brim.chopped(1), refus, S(u"零")}},
            {"MiBOfYi", yi, {yi.left(capacity), refus, nonchiffre}, {yi.left(capacity - 1), refus, nonchiffre}},
            {"MiBOfGarbage", garbage, {WithLineBreaks(kept), refus, nonchiffre}, {WithLineBreaks(kept).chopped(1), refus, nonchiffre}},
            // The line break at the cut is trimmed, as at any end.
            {"MiBOfShortLines", lines, {lines.left(capacity - 1), refus, nonchiffre}, {lines.left(capacity - 3), refus, nonchiffre}},
            // Blanks at the ends count for nothing: the trimming would take them at once.
            {"BlanksAroundAMiBOfDigits", blanks + digits + blanks, {digits.left(capacity), refus, tropgrand},
                {digits.left(capacity - 1), refus, tropgrand}},
            {"BlanksAndControlsAroundYibai", blanks + S(u"一百") + blanks, {S(u"一百"), L("100"), nonchiffre},
                {S(u"一"), L("1"), nonchiffre}},
            {"BlanksAndControlsAroundADecimal", blanks + L("-12.5") + blanks, {L("-12.5"), refus, S(u"负十二点五")},
                {L("-12."), refus, S(u"负十二点")}},
            // Nothing is left once the ends are trimmed.
            {"OnlyBlanksAndControls", blanks, {QString(), QString(), QString()}, {QString(), QString(), QString()}},
            {"NulTabAndNewlinesAtTheEnds", S(u"\0\t\r\n12\r\n\t\0"sv), {L("12"), refus, S(u"十二")}, {L("1"), refus, S(u"一")}},
            {"NulInside", S(u"一\0百"sv), {S(u"一\0百"sv), refus, nonchiffre}, {S(u"一"), L("1"), nonchiffre}},
            // The field keeps a line break as one "\n", whatever the line-end convention.
            {"TabsAndNewlinesInside", S(u"1\t2\r\n3\r4\n5"), {S(u"1\t2\n3\n4\n5"), refus, nonchiffre},
                {S(u"1\t2\n3\n4"), refus, nonchiffre}},
            // Paragraph separators and Qt's frame marks become line breaks in the field, so
            // at the ends they go with the blanks.
            {"ParagraphSeparatorsAndFrameMarks", U(0x2029) + L("1") + U(0xFDD0) + L("2") + U(0xFDD1), {L("1\n2"), refus, nonchiffre},
                {L("1"), refus, S(u"一")}},
            {"LineSeparators", U(0x2028) + L("1") + U(0x2028) + L("2") + U(0x2028), {L("1\n2"), refus, nonchiffre},
                {L("1"), refus, S(u"一")}},
            // Controls above 32 are characters like any other, at the ends too.
            {"DeleteAndNextLineAroundTwelve", S(u"\u007F12\u0085"), {S(u"\u007F12\u0085"), refus, nonchiffre},
                {S(u"\u007F12"), refus, nonchiffre}},
            {"NoBreakSpaceBeforeYibai", S(u"\u00A0一百"), {S(u"\u00A0一百"), refus, nonchiffre}, {S(u"\u00A0一"), refus, nonchiffre}},
            {"NoBreakSpaceAfterTwelve", S(u"12\u00A0"), {S(u"12\u00A0"), refus, nonchiffre}, {L("12"), refus, S(u"十二")}},
            {"EmojiAfterYibai", S(u"一百") + emoji, {S(u"一百") + emoji, refus, nonchiffre}, {S(u"一百"), L("100"), nonchiffre}},
            {"EmojiAfterTwelve", L("12") + emoji, {L("12") + emoji, refus, nonchiffre}, {L("12"), refus, S(u"十二")}},
            {"MathematicalDigitOne", S(u"一") + U(0x1D7D9), {S(u"一") + U(0x1D7D9), refus, nonchiffre}, {S(u"一"), L("1"), nonchiffre}},
            {"ExtensionBIdeograph", L("9") + U(0x20000), {L("9") + U(0x20000), refus, nonchiffre}, {L("9"), refus, S(u"九")}},
            // A flag is two characters of two surrogates each: one step takes one character.
            {"Flag", L("5") + U(0x1F1E8) + U(0x1F1F3), {L("5") + U(0x1F1E8) + U(0x1F1F3), refus, nonchiffre},
                {L("5") + U(0x1F1E8), refus, nonchiffre}},
            {"LoneHighSurrogate", L("1") + high, {L("1") + high, refus, nonchiffre}, {L("1"), refus, S(u"一")}},
            {"LoneLowSurrogate", S(u"一") + low, {S(u"一") + low, refus, nonchiffre}, {S(u"一"), L("1"), nonchiffre}},
            {"SwappedSurrogates", S(u"一") + low + high, {S(u"一") + low + high, refus, nonchiffre}, {S(u"一") + low, refus, nonchiffre}},
            {"LoneSurrogateBeforeAnEmoji", L("7") + high + emoji, {L("7") + high + emoji, refus, nonchiffre},
                {L("7") + high, refus, nonchiffre}},
            {"RightToLeftMarks", S(u"\u200F123\u200E"), {S(u"\u200F123\u200E"), refus, nonchiffre}, {S(u"\u200F123"), refus, nonchiffre}},
            {"RightToLeftEmbedding", S(u"\u202B一百\u202C"), {S(u"\u202B一百\u202C"), refus, nonchiffre},
                {S(u"\u202B一百"), refus, nonchiffre}},
            {"FullWidthDigits", S(u"０１２"), {S(u"０１２"), refus, nonchiffre}, {S(u"０１"), refus, nonchiffre}},
            {"IdeographicZero", S(u"〇"), {S(u"〇"), refus, nonchiffre}, {QString(), QString(), QString()}},
            {"Liang", S(u"两百"), {S(u"两百"), refus, nonchiffre}, {S(u"两"), refus, nonchiffre}},
            // Bytes that are not UTF-8 arrive as replacement characters, never as digits.
            Bytes("InvalidByteAfterTwelve", "12\xff", true, {S(u"12\uFFFD"), refus, nonchiffre}, {L("12"), refus, S(u"十二")}),
            Bytes("OverlongDigitOne",
                "\xc0\xb1"
                "5",
                false,
                {QString::fromUtf8("\xc0\xb1"
                                   "5"),
                    refus, nonchiffre},
                {QString::fromUtf8("\xc0\xb1"), refus, nonchiffre}),
            Bytes("TruncatedYi", truncated, false, {QString::fromUtf8(truncated), refus, nonchiffre},
                {QString::fromUtf8(truncated).chopped(1), refus, nonchiffre}),
            Bytes("EncodedSurrogates", encoded, true, {QString::fromUtf8(encoded), refus, nonchiffre},
                {QString::fromUtf8(encoded).chopped(1), refus, nonchiffre}),
            Bytes("NulBytesAroundTwelve",
                QByteArray("\0\0"
                           "12\0",
                    5),
                true, {L("12"), refus, S(u"十二")}, {L("1"), refus, S(u"一")}),
        };
        return r;
    }();
    return rows;
}

enum class Way { Paste, Type, Drop };
const Way ways[] = {Way::Paste, Way::Type, Way::Drop};
const char *Name(Way way) { return way == Way::Paste ? "pasted" : way == Way::Type ? "typed" : "dropped"; }

QMimeData *Payload(const Row &row)
{
    auto *data = new QMimeData;
    if (row.bytes.isNull()) {
        data->setText(row.text);
        return data;
    }
    // A drop is taken only when plain text is offered; UTF-8 text comes beside it.
    data->setData(QStringLiteral("text/plain"), row.bytes);
    data->setData(QLatin1String(row.format), row.bytes);
    return data;
}

// Once a click has made the field the source and given it the focus.
void Deliver(fw::EditField *field, const Row &row, Way way)
{
    switch (way) {
    case Way::Paste:
        user::Paste(Payload(row));
        break;
    case Way::Type:
        // An input method commits the whole text in one go.
        user::Commit(row.text);
        break;
    case Way::Drop: {
        const std::unique_ptr<QMimeData> data(Payload(row));
        user::Drop(field, *data);
        break;
    }
    }
}

qsizetype LoneSurrogates(const QString &s)
{
    qsizetype lone = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        else if (s.at(i).isSurrogate())
            ++lone;
    }
    return lone;
}

// Compares without printing a megabyte of text on failure.
::testing::AssertionResult Same(const QString &actual, const QString &expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
        ++at;
    auto around = [at](const QString &s) {
        QString shown;
        for (QChar c : s.mid(qMax<qsizetype>(0, at - 4), 12))
            shown += QStringLiteral("U+%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        return shown.toStdString();
    };
    return ::testing::AssertionFailure() << "got " << actual.size() << " UTF-16 units, expected " << expected.size()
                                         << "; first difference at " << at << ": got [" << around(actual) << "], expected ["
                                         << around(expected) << "]";
}

fw::EditField *ca() { return Fpr()->EFca(); }
fw::EditField *cr() { return Fpr()->EFcr(); }

// Both fields emptied with `source` the source, as a person does it: a click into it, all
// of its text selected and deleted.
void Empty(fw::EditField *source)
{
    user::Empty(source);
    ASSERT_EQ((source == ca() ? cr() : ca())->Text(), QString());
}

class BadInput : public ::testing::TestWithParam<std::size_t>
{
protected:
    void SetUp() override
    {
        harness::StartConverter();
        harness::AnswerModals([this](QWidget *modal) {
            ++alerts_;
            modal->close();
        });
    }

    void TearDown() override { harness::AnswerModals({}); }

    static const Row &row() { return Rows()[GetParam()]; }

    void ExpectConverted(fw::EditField *field, const Result &result)
    {
        const bool chinese = field == ca();
        const QString &expected = chinese ? result.chinese : result.arabic;
        EXPECT_TRUE(Same(field->Text(), result.field));
        EXPECT_TRUE(Same((chinese ? cr() : ca())->Text(), expected));
        EXPECT_EQ(alerts_, expected == tropgrand ? 1 : 0);
        if (expected == tropgrand) {
            EXPECT_EQ(harness::LastMessage(), texts::Q(texts::OfThisRun().outOfRange));
        }
        alerts_ = 0;
    }

    int alerts_ = 0;
};

TEST_P(BadInput, EachWayIntoTheSourceFieldConvertsAndOneStepBackNeverSplitsACharacter)
{
    for (fw::EditField *field : {ca(), cr()}) {
        for (Way way : ways) {
            if (way == Way::Type && !row().bytes.isNull())
                continue;
            SCOPED_TRACE(field->objectName().toStdString() + ", " + Name(way));
            Empty(field);
            alerts_ = 0;
            Deliver(field, row(), way);
            ExpectConverted(field, row().given);

            user::Key(Qt::Key_End, Qt::ControlModifier);
            user::Click(Fpr()->BevelButton1());
            ExpectConverted(field, row().back);
            EXPECT_LE(LoneSurrogates(field->Text()), LoneSurrogates(row().given.field)) << "a pair was split";
        }
    }
}

TEST_P(BadInput, DroppedIntoTheOtherFieldItIsTrimmedButNotConverted)
{
    struct Side {
        fw::EditField *source;
        fw::EditField *other;
    };
    const Side sides[] = {{ca(), cr()}, {cr(), ca()}};
    for (const Side &side : sides) {
        SCOPED_TRACE(side.other->objectName().toStdString());
        Empty(side.source);
        alerts_ = 0;

        const std::unique_ptr<QMimeData> data(Payload(row()));
        user::Drop(side.other, *data);
        EXPECT_TRUE(Same(side.other->Text(), row().given.field));
        EXPECT_EQ(side.source->Text(), QString()) << "the source converted nothing back";
        EXPECT_EQ(alerts_, 0);
        // The source is still the field that converts what is typed.
        const bool chinese = side.source == ca();
        user::Type(chinese ? S(u"一") : L("1"));
        EXPECT_EQ(side.other->Text(), chinese ? L("1") : S(u"一"));
    }
}

std::vector<std::size_t> AllRows()
{
    std::vector<std::size_t> all(Rows().size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    return all;
}

INSTANTIATE_TEST_SUITE_P(Rows, BadInput, ::testing::ValuesIn(AllRows()),
    [](const ::testing::TestParamInfo<std::size_t> &info) { return std::string(Rows()[info.param].name); });

// One keystroke in the middle of a field's worth of text converts the whole text again and
// leaves the caret after it. Once the field is full, nothing more goes in, neither typed, pasted
// nor from an on-screen key; one step back makes room again.
TEST(FullField, TakesAKeyInTheMiddleAndThenNothingMore)
{
    struct Case {
        bool chinese;
        QString key;
        const char *onScreenKey;
        QString mark;
    };
    const Case cases[] = {
        {true, S(u"五"), "BBch5", refus},
        {false, L("5"), "BB5", nonchiffre},
    };
    harness::StartConverter();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chinese ? "EFca" : "EFcr");
        fw::EditField *field = c.chinese ? ca() : cr();
        fw::EditField *other = c.chinese ? cr() : ca();
        Empty(field);
        // Halves counted in characters, so the caret's place is known whatever pairs they
        // hold; neither starts or ends with a blank that the field would trim. With the key
        // they fill the field.
        const QString left = L("x") + Garbage(capacity / 2 - 1, 2);
        const QString right = L("y") + Garbage(capacity / 2 - 3, 3) + U(0x20000);
        // The right half committed, the caret taken to the start, the left half committed
        // before it: the caret stands between the two.
        user::Commit(right);
        user::Key(Qt::Key_Home, Qt::ControlModifier);
        user::Commit(left);
        ASSERT_EQ(field->SelStart(), capacity / 2);
        user::Type(c.key);
        const QString full = WithLineBreaks(left + c.key + right);
        EXPECT_TRUE(Same(field->Text(), full));
        EXPECT_EQ(field->SelStart(), capacity / 2 + 1);
        EXPECT_EQ(other->Text(), c.mark);

        user::Type(c.key);
        user::Paste(c.key);
        user::Click(Fpr()->Key(QLatin1String(c.onScreenKey)));
        EXPECT_TRUE(Same(field->Text(), full));

        user::Click(Fpr()->BevelButton1());
        user::Type(c.key);
        EXPECT_TRUE(Same(field->Text(), full));
    }
}

} // namespace
