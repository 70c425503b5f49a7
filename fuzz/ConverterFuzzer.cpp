// Feeds the converter window a sequence of edits built from the fuzzer's bytes: the field
// to work in, insertions of text, keys of its keyboard, one step back, clear all, clicks and
// set changes. After each edit it checks what the converters must always give; a broken
// rule stops the run with a message, and libFuzzer keeps the input.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "app/App.h"
#include "app/Startup.h"
#include "framework/Dialogs.h"
#include "framework/Focus.h"
#include "framework/Resources.h"
#include "menus/Menu.h"
#include "texts/langues.h"
#include "window/Fpr.h"
#include "window/KeyTable.h"

namespace {

// Preferences of the fuzzer's own: the user's configuration folder stays untouched, and the
// launch shows no welcome window.
void UseOwnConfiguration()
{
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
}

// The default characters, which each input starts with again.
void SavePreferencesWithoutWelcome()
{
    App()->preflueafficherbienvenue = false;
    App()->prefluedefaut = true;
    App()->sauverpref();
}

void StartOnce()
{
    static QApplication *application = nullptr;
    if (application)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UseOwnConfiguration();
    // The offscreen platform's notes on every window would drown the fuzzer's own report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static int argc = 1;
    static char name[] = "hanum_fuzz";
    static char *argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    // The out-of-range alert is answered at once.
    fw::SetModalObserver([](QWidget *modal) { modal->close(); });
    fw::StartApplication(HanumProgram());
    SavePreferencesWithoutWelcome();
    App()->Event_Open();
    // What start-up made goes while Qt is still up, before the statics of the libraries.
    std::atexit([] { Shutdown(); });
}

// ---- Reports ----

// A text as it stands, quoted, with control characters and quotes written as code points.
QString Shown(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c == U'"' || c == U'\\')
            out += QStringLiteral("\\u{%1}").arg(uint(c), 0, 16);
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out + QLatin1Char('"');
}

// Stops the run: libFuzzer saves the input that led here.
[[noreturn]] void Violated(const char *rule, const QString &details)
{
    std::fprintf(stderr, "\n==== INVARIANT BROKEN: %s\n%s\n", rule, details.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

// ---- Starting afresh ----

void Pump()
{
    // Modal alerts close from a zero timer inside their own loop; nothing else waits.
    QCoreApplication::processEvents();
}

// What a person finds of the converter window and the menus: every named control's place,
// visibility, help tag, style and content, the window's size, every menu item as shown, and
// the focus. Two starts alike show the same.
QString Appearance()
{
    QString out;
    QTextStream s(&out);
    auto place = [&s](const QWidget *w) {
        const QRect r = w->geometry();
        s << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << (w->isHidden() ? " hidden" : " shown");
    };
    class Fpr *window = Fpr();
    s << "window ";
    place(window);
    s << '\n';
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            continue;
        s << w->objectName() << ' ';
        place(w);
        s << " tag " << w->toolTip() << (w->font().italic() ? " italic" : "");
        if (const auto *field = qobject_cast<const QTextEdit *>(w)) {
            s << " text " << Shown(field->toPlainText()) << " caret " << field->textCursor().position() << " anchor "
              << field->textCursor().anchor() << (field->document()->isUndoAvailable() ? " undo" : "");
        }
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            s << " caption " << button->text() << (button->isChecked() ? " checked" : "");
        if (const auto *triangle = qobject_cast<const QToolButton *>(w))
            s << " arrow " << triangle->arrowType();
        if (const auto *label = qobject_cast<const QLabel *>(w))
            s << " label " << Shown(label->text());
        s << '\n';
    }
    std::function<void(const fw::MenuItem *)> item = [&](const fw::MenuItem *m) {
        s << "item " << m->Name() << ' ' << m->Text() << (m->Checked() ? " checked" : "") << (m->Visible() ? "" : " hidden")
          << (m->Enabled() ? "" : " disabled");
        if (const QAction *action = m->Action())
            s << " shown " << action->text() << (action->isChecked() ? " checked" : "") << (action->isVisible() ? "" : " hidden");
        s << '\n';
        for (const fw::MenuItem *child : m->Children())
            item(child);
    };
    item(Menu());
    const QWidget *focused = fw::FocusedControl();
    s << "focus " << (focused ? focused->objectName() : QStringLiteral("none")) << '\n';
    return out;
}

// The converter as the launch left it, to which every input goes back.
const QString &Launched()
{
    static const QString launched = (Pump(), Appearance());
    return launched;
}

// Through the program's own routine, the one the launch runs: what an input changed cannot
// reach the next one. Whatever the routine leaves unlike the launch stops the run, naming it.
void StartAfresh()
{
    App()->PrepareConverter();
    const QString now = Appearance();
    if (now == Launched())
        return;
    const QStringList was = Launched().split(QLatin1Char('\n'));
    const QStringList is = now.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(was.size(), is.size()); ++i) {
        const QString before = i < was.size() ? was.at(i) : QString();
        const QString after = i < is.size() ? is.at(i) : QString();
        if (before != after)
            Violated("starting afresh gives the converter as launched", QStringLiteral("launched: %1\nafresh:   %2").arg(before, after));
    }
}

// ---- What the converters must give ----

const QString refusal = QStringLiteral("????????");
const QString notADigit = QStringLiteral("???????");
const QString outOfRange = QStringLiteral("??????");

constexpr qsizetype integerDigits = 12;
constexpr qsizetype significantDigits = 14;

bool IsMark(const QString &text) { return text == refusal || text == notADigit || text == outOfRange; }

// The significant digits of a reading: those of the integer part unless it is zero, and
// every decimal.
qsizetype Significant(const QString &whole, const QString &decimals)
{
    return (whole == QLatin1String("0") ? 0 : whole.size()) + decimals.size();
}

// What the reader may write into the Arabic field: nothing, its refusal mark, "-" for a lone
// minus sign, or a number of at most twelve integer digits and fourteen significant ones.
bool IsReading(const QString &arabic)
{
    if (arabic.isEmpty() || arabic == refusal || arabic == QLatin1String("-"))
        return true;
    static const QRegularExpression number(QRegularExpression::anchoredPattern(QStringLiteral("-?(0|[1-9][0-9]{0,11})(?:\\.([0-9]*))?")));
    const QRegularExpressionMatch match = number.match(arabic);
    return match.hasMatch() && Significant(match.captured(1), match.captured(2)) <= significantDigits;
}

// The numerals by their role, in the characters of all four sets.
bool OneOf(const char16_t *forms, QChar c) { return QStringView(forms).contains(c); }
bool IsDigit(QChar c) { return OneOf(u"一壹二贰貳三叁參四肆五伍六陆陸七柒八捌九玖", c); }
bool IsAbbreviatingUnit(QChar c) { return OneOf(u"百佰千仟万萬亿億", c); }
bool IsWan(QChar c) { return OneOf(u"万萬", c); }
bool IsYi(QChar c) { return OneOf(u"亿億", c); }
bool IsMinus(QChar c) { return OneOf(u"负負", c); }
constexpr QChar ling = QChar(u'零');

// Whether the reading of a Chinese text that the reader accepts whole is provisional: the text
// ends in an abbreviated digit, right after 百, 千, 万 or 亿 (一百五), or in a zero after other
// characters (一百零), or what follows 亿 still counts in ten-thousands, neither a 零 right
// after 亿 nor 万 having come (一亿五千). Nothing with a point is provisional, nor 零 or 负零.
bool Provisional(const QString &chinese)
{
    if (chinese.isEmpty() || chinese.contains(QChar(u'点')) || chinese.contains(QChar(u'點')))
        return false;
    const qsizetype end = chinese.size() - 1;
    const QChar last = chinese.at(end);
    if (IsDigit(last) && end > 0 && IsAbbreviatingUnit(chinese.at(end - 1)))
        return true;
    if (last == ling && end > 0 && !(end == 1 && IsMinus(chinese.at(0))))
        return true;
    for (qsizetype i = 0; i < end; ++i) {
        if (!IsYi(chinese.at(i)))
            continue;
        if (chinese.at(i + 1) == ling)
            return false;
        for (qsizetype j = i + 1; j <= end; ++j) {
            if (IsWan(chinese.at(j)))
                return false;
        }
        return true;
    }
    return false;
}

// A number as typed in the Arabic field: an optional sign, digits, an optional point with
// its decimals. The integer part is kept without its leading zeros.
struct Number {
    QString sign;
    QString whole;
    bool point = false;
    QString decimals;
};

std::optional<Number> AsNumber(const QString &arabic)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("(-?)0*([0-9]*)(\\.([0-9]*))?")));
    const QRegularExpressionMatch match = form.match(arabic);
    // Nothing, or a sign alone, is no number.
    if (!match.hasMatch() || arabic.isEmpty() || arabic == QLatin1String("-"))
        return std::nullopt;
    // Zeros alone, or a point without digits before it, read as a zero integer part.
    const QString whole = match.captured(2).isEmpty() ? QStringLiteral("0") : match.captured(2);
    return Number {match.captured(1), whole, match.hasCaptured(3), match.captured(4)};
}

// What the reader shows for the number that the writer wrote: the number itself, its
// decimals cut at the fourteenth significant digit.
QString ReadingOf(const Number &n)
{
    QString reading = n.sign + n.whole;
    if (n.point)
        reading += QLatin1Char('.') + n.decimals.left(significantDigits - Significant(n.whole, QString()));
    return reading;
}

// A Chinese text the writer wrote for an in-range number, to be read back once the input
// is over: reading it changes the window, which the edits that follow must find as it was.
struct Written {
    QString arabic;
    QString chinese;
    bool simplified;
    bool usual;
    int operation;
};

enum class Source { Chinese, Arabic };

// The rules that hold after every edit. The source is the field last clicked or typed in.
void Check(Source source, const QString &chineseBefore, const QString &operation, int index, std::vector<Written> &written)
{
    class Fpr *window = Fpr();
    const QString chinese = window->EFca()->Text();
    const QString arabic = window->EFcr()->Text();
    const bool italic = window->EFcr()->Italic();
    const auto texts = [&] {
        return QStringLiteral("after operation %1 (%2)\nChinese field: %3\nArabic field:  %4%5")
            .arg(index)
            .arg(operation, Shown(chinese), Shown(arabic), italic ? QStringLiteral(" (italic)") : QString());
    };

    if (source == Source::Chinese) {
        if (!IsReading(arabic))
            Violated("the Arabic field holds nothing, the refusal mark, \"-\" or a number of at most 14 significant digits", texts());
        if (arabic != refusal && italic != Provisional(chinese))
            Violated(italic ? "a reading in italics is provisional" : "a provisional reading is in italics", texts());
        return;
    }

    // The Arabic field is the source; only an edit that converted rewrote the Chinese field.
    if (chinese == chineseBefore)
        return;
    if (italic)
        Violated("a conversion from the Arabic field leaves it upright", texts());
    const std::optional<Number> number = AsNumber(arabic);
    if (!number)
        return;
    if (number->whole.size() > integerDigits) {
        if (chinese != outOfRange)
            Violated("a number of more than 12 integer digits gives the range mark", texts());
        return;
    }
    if (IsMark(chinese) || chinese.isEmpty())
        Violated("an in-range number is written in Chinese numerals", texts());
    written.push_back({arabic, chinese, caracteresChinoissimplifié()->Checked(), caracteresnotationsusuelle()->Checked(), index});
}

void ChooseSet(bool simplified, bool usual)
{
    if (simplified)
        App()->caracteresChinoissimplifié_Action();
    else
        App()->caracteresChinoistraditionnel_Action();
    if (usual)
        App()->caracteresnotationsusuelle_Action();
    else
        App()->caracteresnotationfinanciere_Action();
}

// ---- Edits ----

class Reader
{
public:
    Reader(const uint8_t *data, size_t size) : data_(data), size_(size) { }
    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }
    QByteArray Bytes(size_t n)
    {
        n = std::min(n, size_ - at_);
        QByteArray out(reinterpret_cast<const char *>(data_ + at_), qsizetype(n));
        at_ += n;
        return out;
    }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

// As an on-screen key does it: the field gets the focus and becomes the source, and the text
// goes in at its caret.
void Insert(fw::EditField *field, int32_t position, const QString &text)
{
    App()->position = position;
    field->SetFocus();
    field->SetSelText(text);
}

// The writer's text read back in a converter started afresh, with the set that wrote it:
// typed into the Chinese field, it gives the number again, upright.
void ReadBack(const Written &w)
{
    StartAfresh();
    ChooseSet(w.simplified, w.usual);
    class Fpr *window = Fpr();
    Insert(window->EFca(), App::positionEFca, w.chinese);
    const QString reading = window->EFcr()->Text();
    const QString expected = ReadingOf(*AsNumber(w.arabic));
    if (reading != expected || window->EFcr()->Italic()) {
        Violated("an in-range number written in Chinese numerals reads back as the same number, upright",
            QStringLiteral("written by operation %1\nArabic field:  %2\nChinese field: %3\nread back:     %4%5\nexpected:      %6")
                .arg(w.operation)
                .arg(Shown(w.arabic), Shown(w.chinese), Shown(reading), window->EFcr()->Italic() ? QStringLiteral(" (italic)") : QString(),
                    Shown(expected)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StartOnce();
    // The first input finds the converter as launched; each input leaves it so for the next.
    Launched();
    class Fpr *window = Fpr();
    Source source = Source::Chinese;
    std::vector<Written> written;
    Reader in(data, size);
    for (int index = 0; !in.Empty(); ++index) {
        const uint8_t op = in.Byte();
        const bool chinese = (op & 1) == 0;
        fw::EditField *field = chinese ? window->EFca() : window->EFcr();
        const QString where = chinese ? QStringLiteral("the Chinese field") : QStringLiteral("the Arabic field");
        const QString chineseBefore = window->EFca()->Text();
        QString operation;
        switch ((op >> 1) % 10) {
        case 0:
        case 1:
        case 2: {
            const QString text = QString::fromUtf8(in.Bytes(in.Byte() % 32));
            operation = QStringLiteral("insert %1 into %2").arg(Shown(text), where);
            // No key types nothing: an empty insertion would make the field the source
            // without converting it.
            if (text.isEmpty())
                continue;
            Insert(field, chinese ? App::positionEFca : App::positionEFcr, text);
            source = chinese ? Source::Chinese : Source::Arabic;
            break;
        }
        case 3:
            operation = QStringLiteral("one step back");
            window->BevelButton1_Action();
            break;
        case 4:
            operation = QStringLiteral("clear all");
            window->BevelButton2_Action();
            break;
        case 5:
            operation = QStringLiteral("click into ") + where;
            QTest::mouseClick(field->viewport(), Qt::LeftButton);
            source = chinese ? Source::Chinese : Source::Arabic;
            break;
        case 6: {
            // A selection somewhere in the field, then an edit over it.
            const qsizetype length = field->Text().size();
            field->SetSelStart(length ? in.Byte() % (length + 1) : 0);
            field->SetSelLength(in.Byte() % 4);
            operation = QStringLiteral("select in ") + where;
            break;
        }
        case 7:
            switch (in.Byte() % 4) {
            case 0:
                operation = QStringLiteral("simplified characters");
                App()->caracteresChinoissimplifié_Action();
                break;
            case 1:
                operation = QStringLiteral("traditional characters");
                App()->caracteresChinoistraditionnel_Action();
                break;
            case 2:
                operation = QStringLiteral("usual notation");
                App()->caracteresnotationsusuelle_Action();
                break;
            default:
                operation = QStringLiteral("financial notation");
                App()->caracteresnotationfinanciere_Action();
                break;
            }
            break;
        case 8:
        case 9: {
            // A key of the field's keyboard, clicked: numerals come far more often this way
            // than from random bytes.
            const QString name = chinese ? keytable::ToQString(keytable::characterKeys[in.Byte() % std::size(keytable::characterKeys)].name)
                                         : keytable::ToQString(keytable::digitKeys[in.Byte() % std::size(keytable::digitKeys)].name);
            operation = QStringLiteral("key ") + name;
            QTest::mouseClick(window->Key(name), Qt::LeftButton);
            source = chinese ? Source::Chinese : Source::Arabic;
            break;
        }
        }
        Pump();
        Check(source, chineseBefore, operation, index, written);
    }
    for (const Written &w : written)
        ReadBack(w);
    StartAfresh();
    return 0;
}
