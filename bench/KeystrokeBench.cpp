// Keystroke latency through the real converter window: each keystroke inserts one
// character at the end of a field and runs the whole path (conversion, the other field
// rewritten, scrolls). Reports the median and the 99th percentile per keystroke.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "app/App.h"
#include "app/Startup.h"
#include "framework/Dialogs.h"
#include "framework/Resources.h"
#include "texts/langues.h"
#include "window/Fpr.h"

namespace {

// Typed one character at a time into the Chinese field by BM_KeystrokeChinese30, and set whole by
// BM_ClickChinese.
const QString chineseText = QString::fromUtf16(u"一千二百三十四亿五千六百七十八万九千零一十二点九九");
// The Arabic counterpart, 16 characters, typed by BM_KeystrokeArabic16 and set by BM_ClickArabic.
const QString arabicText = QStringLiteral("-123456789012.99");

using Clock = std::chrono::steady_clock;

// Sorts the timings in place and needs at least one of them. The median is the element at size/2,
// the upper one of an even count. The 99th percentile index is capped at the last element: 16
// samples give min(15, 15) = 15, the slowest; 1000 samples give 990.
void Report(benchmark::State &state, std::vector<double> &micros)
{
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["keystrokes"] = double(micros.size());
}

// Samples from every benchmark iteration go into one vector, so "keystrokes" is iterations times
// the length of the text. Only SetSelText is timed; emptying and focusing the field fall outside
// the clock.
void TypeInto(benchmark::State &state, bool chinese)
{
    class Fpr *window = Fpr();
    fw::EditField *field = chinese ? window->EFca() : window->EFcr();
    const QString &text = chinese ? chineseText : arabicText;
    std::vector<double> micros;
    for (auto _ : state) {
        // Set before the field is emptied and focused, so that the typed field is the source of
        // the conversion.
        App()->position = chinese ? App::positionEFca : App::positionEFcr;
        field->SetText(QString());
        field->SetFocus();
        for (const QChar ch : text) {
            const auto start = Clock::now();
            field->SetSelText(QString(ch));
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    Report(state, micros);
}

// The text is set once, outside the loop, so every timed click finds the same full field. QTest
// clicks at the centre of the viewport when no position is given.
void ClickInto(benchmark::State &state, bool chinese)
{
    class Fpr *window = Fpr();
    App()->position = chinese ? App::positionEFca : App::positionEFcr;
    (chinese ? window->EFca() : window->EFcr())->SetText(chinese ? chineseText : arabicText);
    fw::EditField *field = chinese ? window->EFca() : window->EFcr();
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = Clock::now();
        QTest::mouseClick(field->viewport(), Qt::LeftButton);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    Report(state, micros);
}

void BM_KeystrokeChinese30(benchmark::State &state) { TypeInto(state, true); }
void BM_KeystrokeArabic16(benchmark::State &state) { TypeInto(state, false); }
void BM_ClickChinese(benchmark::State &state) { ClickInto(state, true); }
void BM_ClickArabic(benchmark::State &state) { ClickInto(state, false); }

} // namespace

// Counters and times are reported in microseconds.
BENCHMARK(BM_KeystrokeChinese30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeArabic16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickChinese)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickArabic)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Any modal dialog, such as an alert raised by a conversion, is closed as soon as it opens, so
    // nothing blocks the timed loops.
    fw::SetModalObserver([](QWidget *modal) { modal->close(); });
    fw::StartApplication(HanumProgram());
    App()->Event_Open();
    Fpr()->Show();
    // Pending show and layout events are handled before timing starts, so the first measured key
    // does not pay for the first paint.
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs while the QApplication is still alive.
    Shutdown();
    return 0;
}
