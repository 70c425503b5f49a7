// One paste into the converter window, as bench/run measures it: the field given on the command
// line is clicked, emptied and handed the clipboard with Ctrl+V. Prints one line:
//   paste_ms peak_kib key_us short_key_us
// the time from Ctrl+V until the window has painted, the memory that the paste took at its peak
// beyond what the program held before, the median cost of one key typed at the end of the
// pasted text, and, measured the same way in the same run, one key at the end of a short text.
//
// usage: paste_bench ca|cr digits|numerals|junk|lines|hostile CHARACTERS
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "app/App.h"
#include "app/Startup.h"
#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "window/Fpr.h"

namespace {

using Clock = std::chrono::steady_clock;

QString Repeat(const QString &unit, qsizetype size) { return unit.repeated(size / unit.size() + 1).left(size); }

// Characters drawn from the alphabet, the same ones at every run.
QString Drawn(const std::vector<char32_t> &alphabet, qsizetype size)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    QString text;
    text.reserve(size + 1);
    while (text.size() < size) {
        const char32_t c = alphabet[pick(random)];
        if (QChar::requiresSurrogates(c)) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(char16_t(c));
        }
    }
    text.truncate(size);
    return text;
}

// Letters, digits, signs, blanks, ideographs and emoji, without line breaks.
QString Junk(qsizetype size)
{
    std::vector<char32_t> alphabet;
    for (char32_t c = 0x21; c < 0x7F; ++c)
        alphabet.push_back(c);
    alphabet.push_back(U' ');
    for (char32_t c : {U'一', U'百', U'零', U'亿', U'負', U'点', U'〇', U'两', U'的', U'中', U'文', U'字'})
        alphabet.push_back(c);
    for (char32_t c : {0x1F600, 0x1F1E8, 0x20000})
        alphabet.push_back(c);
    return Drawn(alphabet, size);
}

// NULs and controls, lone surrogates, direction controls, combining marks, joiners, a byte-order
// mark, noncharacters, line and paragraph separators and Qt's frame marks.
QString Hostile(qsizetype size)
{
    std::vector<char32_t> alphabet = {0x00, 0x01, 0x08, 0x09, 0x0D, 0x1B, 0x7F, 0x85, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0x200E, 0x200F,
        0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069, 0x200B, 0x200C, 0x200D, 0x2060, 0xFEFF, 0xFFFE, 0xFFFF,
        0xFFFC, 0xFFFD, 0x2028, 0x2029, 0xFDD0, 0xFDD1, 0x1F600, U'1', U'一'};
    // Combining marks weigh as much as the rest together: long stacks on one base.
    for (char32_t c = 0x0300; c < 0x0340; ++c)
        alphabet.push_back(c);
    return Drawn(alphabet, size);
}

QString Text(const char *kind, qsizetype size)
{
    if (!std::strcmp(kind, "digits"))
        return Repeat(QStringLiteral("1234567890"), size);
    if (!std::strcmp(kind, "numerals"))
        return Repeat(QString::fromUtf16(u"九千九百九十九亿九千九百九十九万九千九百九十九点九九"), size);
    if (!std::strcmp(kind, "junk"))
        return Junk(size);
    if (!std::strcmp(kind, "lines"))
        return Repeat(QStringLiteral("1\n"), size);
    if (!std::strcmp(kind, "hostile"))
        return Hostile(size);
    return {};
}

// From /proc/self/status, in kB.
long Status(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The peak from now on is measured afresh.
void ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void Settle() { QCoreApplication::processEvents(); }

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// One key at the end of the field: the digit 5, or 五 committed as an input method commits it.
void KeyFive(bool chinese)
{
    if (!chinese) {
        Press(Qt::Key_5);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf16(u"五"));
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
}

// The median cost of a key at the end of the field, in microseconds; each key is taken back
// with Backspace, untimed.
double KeyMicros(bool chinese, int times)
{
    std::vector<double> micros;
    for (int i = 0; i < times; ++i) {
        Press(Qt::Key_End, Qt::ControlModifier);
        Settle();
        const auto start = Clock::now();
        KeyFive(chinese);
        Settle();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        Press(Qt::Key_Backspace);
        Settle();
    }
    std::sort(micros.begin(), micros.end());
    return micros[micros.size() / 2];
}

void ClickInto(fw::EditField *field)
{
    QWidget *window = field->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, field->mapTo(window, field->rect().center()));
    Settle();
}

void Empty()
{
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Settle();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "ca") && std::strcmp(argv[1], "cr")) || Text(argv[2], 1).isEmpty() || std::atol(argv[3]) <= 0) {
        std::fprintf(stderr, "usage: %s ca|cr digits|numerals|junk|lines|hostile CHARACTERS\n", argv[0]);
        return 2;
    }
    const bool chinese = !std::strcmp(argv[1], "ca");
    const QString text = Text(argv[2], std::atol(argv[3]));

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    // The out-of-range alert that a long run of digits raises in the Arabic field is answered at once.
    fw::SetModalObserver([](QWidget *modal) { modal->close(); });
    fw::StartApplication(HanumProgram());
    App()->Event_Open();
    Fpr()->Show();
    QApplication::setActiveWindow(Fpr());
    Settle();

    fw::EditField *field = chinese ? Fpr()->EFca() : Fpr()->EFcr();
    ClickInto(field);
    if (QApplication::focusWidget() != field) {
        std::fprintf(stderr, "the click left the focus elsewhere\n");
        return 1;
    }
    // A short text: what a person converts.
    if (chinese) {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf16(u"一千二百三十四"));
        QApplication::sendEvent(field, &commit);
    } else {
        QTest::keyClicks(field, QStringLiteral("1234"));
    }
    Settle();
    const double shortKey = KeyMicros(chinese, 41);
    Empty();

    QApplication::clipboard()->setText(text);
    Settle();
    const long before = Status("VmRSS");
    ResetPeak();
    const auto start = Clock::now();
    Press(Qt::Key_V, Qt::ControlModifier);
    Settle();
    const double pasteMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const long peak = Status("VmHWM");
    if (field->Text().isEmpty()) {
        std::fprintf(stderr, "nothing was pasted\n");
        return 1;
    }
    const double key = KeyMicros(chinese, 5);

    std::printf("%.1f %ld %.0f %.1f\n", pasteMs, peak - before, key, shortKey);
    QApplication::clipboard()->clear();
    Shutdown();
    return 0;
}
