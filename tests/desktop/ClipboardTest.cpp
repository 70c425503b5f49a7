// What a paste brings from other programs on a real X display, where the clipboard and the
// selection belong to whichever program last took them, and to none at the start of a session.
// Keys and clicks go through the X server; xclip plays the other program. Each row runs on a
// desktop of its own, so it starts with both selections empty.

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "XServer.h"
#include "support/Harness.h"
#include "support/User.h"

namespace {

QString S(const char16_t *s) { return QString::fromUtf16(s); }

enum class Way { CtrlV, ShiftInsert, MiddleClick };
enum class Offered { Nothing, Text, Image };

struct Row {
    Way way;
    Offered offered;
    bool chinese; // into the Chinese field, else the Arabic one
};

const char *Name(Way way)
{
    switch (way) {
    case Way::CtrlV:
        return "CtrlV";
    case Way::ShiftInsert:
        return "ShiftInsert";
    case Way::MiddleClick:
        return "MiddleClick";
    }
    return "";
}

const char *Name(Offered offered)
{
    switch (offered) {
    case Offered::Nothing:
        return "Empty";
    case Offered::Text:
        return "Text";
    case Offered::Image:
        return "Image";
    }
    return "";
}

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (Offered offered : {Offered::Nothing, Offered::Text, Offered::Image}) {
        for (Way way : {Way::CtrlV, Way::ShiftInsert, Way::MiddleClick}) {
            for (bool chinese : {true, false})
                rows.push_back({way, offered, chinese});
        }
    }
    return rows;
}

std::string RowName(const Row &row) { return std::string(Name(row.offered)) + "_" + Name(row.way) + (row.chinese ? "_EFca" : "_EFcr"); }
void PrintTo(const Row &row, std::ostream *os) { *os << RowName(row); }

// What each field holds at each step, and what the user does for it.
struct Side {
    const char *field;
    const char *other;
    QString typed; // typed before the paste
    QString typedReading;
    QString pasted; // what the other program offers
    QString afterPaste;
    QString afterPasteReading;
    QString afterNextKey;
    QString afterNextKeyReading;
};

const Side chineseSide {"EFca", "EFcr", S(u"一百"), QStringLiteral("100"), S(u"二十"), S(u"一百二十"), QStringLiteral("120"), S(u"一百五"),
    QStringLiteral("150")};
const Side arabicSide {"EFcr", "EFca", QStringLiteral("12"), S(u"十二"), QStringLiteral("34"), QStringLiteral("1234"), S(u"一千二百三十四"),
    QStringLiteral("123"), S(u"一百二十三")};

QByteArray Png()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString TextOf(QWidget *window, const char *name)
{
    const auto *field = window->findChild<QTextEdit *>(QLatin1String(name));
    return field ? field->toPlainText() : QStringLiteral("(no field %1)").arg(QLatin1String(name));
}

// Waits until the field shows the text; compares it then, so that a failure says what showed.
void ExpectShows(QWidget *window, const char *name, const QString &text)
{
    if (QTest::qWaitFor([&] { return TextOf(window, name) == text; }, 10000))
        return;
    EXPECT_EQ(TextOf(window, name).toStdString(), text.toStdString()) << name;
}

// Keys for the Chinese field come from its on-screen keyboard, which gives it the focus.
void TypeKeys(QWidget *window, bool chinese, const QString &text)
{
    if (!chinese) {
        xserver::Type(text);
        return;
    }
    for (const QChar c : text) {
        const char *key = c == u'一' ? "BBch1" : c == u'百' ? "BBch100" : c == u'五' ? "BBch5" : nullptr;
        ASSERT_NE(key, nullptr);
        xserver::Click(window->findChild<QWidget *>(QLatin1String(key)));
    }
}

class Clipboard : public ::testing::TestWithParam<Row>
{
};

TEST_P(Clipboard, APasteOfTextConvertsItAndAnythingElseLeavesTheFieldAsItWas)
{
    const Row &row = GetParam();
    const Side &side = row.chinese ? chineseSide : arabicSide;
    harness::StartConverter();
    QWidget *window = user::WindowOnScreen("Fpr");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    if (!row.chinese)
        xserver::Click(window->findChild<QWidget *>(QLatin1String(side.field)));
    TypeKeys(window, row.chinese, side.typed);
    ExpectShows(window, side.other, side.typedReading);
    ASSERT_EQ(TextOf(window, side.field), side.typed);

    const char *selection = row.way == Way::MiddleClick ? "primary" : "clipboard";
    if (row.offered == Offered::Text)
        xserver::Offer(selection, "UTF8_STRING", side.pasted.toUtf8());
    else if (row.offered == Offered::Image)
        xserver::Offer(selection, "image/png", Png());

    switch (row.way) {
    case Way::CtrlV:
        xserver::Key(QStringLiteral("ctrl+v"));
        break;
    case Way::ShiftInsert:
        xserver::Key(QStringLiteral("shift+Insert"));
        break;
    case Way::MiddleClick:
        xserver::Click(window->findChild<QWidget *>(QLatin1String(side.field)), 2);
        break;
    }

    if (row.offered == Offered::Text) {
        ExpectShows(window, side.other, side.afterPasteReading);
        EXPECT_EQ(TextOf(window, side.field), side.afterPaste);
        return;
    }
    // The next key arrives after the paste: once the other field follows it, the paste has
    // been handled.
    TypeKeys(window, row.chinese, side.afterNextKey.mid(side.typed.size()));
    ExpectShows(window, side.other, side.afterNextKeyReading);
    EXPECT_EQ(TextOf(window, side.field), side.afterNextKey);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Clipboard, ::testing::ValuesIn(Rows()), [](const ::testing::TestParamInfo<Row> &info) { return RowName(info.param); });

} // namespace
