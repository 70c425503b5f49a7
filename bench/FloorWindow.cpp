// The floor of a live converter on Qt, for the instructions per keystroke that bench/run counts
// with callgrind: the plain window of ReferenceWindow.cpp, whose Chinese field, on every change
// of its text, rewrites the Arabic field once: its text, and its style where the reading turns
// provisional or final. The readings come from a table, so that converting costs nothing; they
// are what Hanum shows for each length of the numeral of Keystrokes.h, typed key by key.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>
#include <iterator>

#include "Keystrokes.h"
#include "ReferenceWindow.h"

namespace {

struct Reading {
    const char *arabic;
    bool italic;
};

const Reading kReadings[] = {
    {"", false},
    {"-", false},
    {"-9", false},
    {"-9000", false},
    {"-9800", true},
    {"-9800", false},
    {"-9870", true},
    {"-9870", false},
    {"-9876", false},
    {"-987600000000", false},
    {"-987650000000", true},
    {"-987650000000", true},
    {"-987654000000", true},
    {"-987654000000", true},
    {"-987654300000", true},
    {"-987654300000", true},
    {"-987654320000", true},
    {"-987654320000", false},
    {"-987654321000", true},
    {"-987654321000", false},
    {"-987654321200", true},
    {"-987654321200", false},
    {"-987654321230", true},
    {"-987654321230", false},
    {"-987654321234", false},
    {"-987654321234.", false},
    {"-987654321234.5", false},
    {"-987654321234.56", false},
};

// The reading of the Chinese text, written once into the Arabic field.
void Convert(const QPlainTextEdit *chinese, QPlainTextEdit *arabic)
{
    const Reading &reading = kReadings[qMin<qsizetype>(chinese->document()->characterCount() - 1, std::size(kReadings) - 1)];
    if (arabic->font().italic() != reading.italic) {
        QFont font = arabic->font();
        font.setItalic(reading.italic);
        arabic->setFont(font);
    }
    arabic->setPlainText(QString::fromLatin1(reading.arabic));
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = keystrokes::Rounds(argc, argv);
    if (keystrokes::numeral.size() + 1 != qsizetype(std::size(kReadings))) {
        qCritical("floor_window: the table needs one reading per length of the numeral, none included");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    keystrokes::Steady();
    QWidget window;
    const ReferenceFields fields = BuildReferenceWindow(window);
    QObject::connect(fields.chinese, &QPlainTextEdit::textChanged, [fields] { Convert(fields.chinese, fields.arabic); });
    // The screen as Hanum shows it while the user types.
    QObject::connect(qApp, &QApplication::focusChanged, [fields] {
        fields.chinesePlaceholder->hide();
        fields.arabicPlaceholder->hide();
    });
    window.show();
    QCoreApplication::processEvents();
    keystrokes::Type(fields.chinese, rounds, [fields] { fields.chinese->clear(); });
    return 0;
}
