#include "Processes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

namespace fw {

namespace {

// Long enough for an opener to find its tool and hand the address over, or to say it
// cannot; one that has not ended by then runs the browser in the foreground.
constexpr std::chrono::seconds kOpenerWait(5);

// Qt hands addresses to xdg-open on these platforms whenever it is installed, and counts
// it as a success as soon as it has started.
bool OpensWithXdgOpen()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// The outcome is told once at most: a failure that comes after the wait is over, or after
// the program was found to succeed, is not the user's concern any more.
class Outcome
{
public:
    explicit Outcome(std::function<void()> failed) : failed_(std::move(failed)) { }

    void Failed()
    {
        // A program that runs on when the application ends is stopped with it, and nobody is
        // left to tell.
        if (auto failed = std::exchange(failed_, nullptr); failed && !QCoreApplication::closingDown())
            failed();
    }
    void Settled() { failed_ = nullptr; }

private:
    std::function<void()> failed_;
};

} // namespace

void RunInBackground(const QString &program, const QStringList &arguments, std::chrono::milliseconds wait, std::function<void()> failed)
{
    auto *process = new QProcess(QCoreApplication::instance());
    // No pipes: a program that it leaves running in the background holds none of ours, and
    // its messages reach the terminal as they would from a shell.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    auto outcome = std::make_shared<Outcome>(std::move(failed));
    auto *timer = new QTimer(process);
    timer->setSingleShot(true);

    QObject::connect(process, &QProcess::finished, process, [process, timer, outcome](int code, QProcess::ExitStatus status) {
        timer->stop();
        process->deleteLater();
        if (status == QProcess::NormalExit && code == 0)
            outcome->Settled();
        else
            outcome->Failed();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, timer, outcome](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        timer->stop();
        process->deleteLater();
        outcome->Failed();
    });
    QObject::connect(timer, &QTimer::timeout, process, [outcome] { outcome->Settled(); });
    timer->start(wait);
    process->start(program, arguments);
}

void OpenWithDesktop(const QUrl &url, const QString &target, std::function<void()> notOpened)
{
    const QString opener = OpensWithXdgOpen() ? QStandardPaths::findExecutable(QStringLiteral("xdg-open")) : QString();
    if (!opener.isEmpty()) {
        // Run here rather than by Qt, which would not tell when it fails.
        RunInBackground(opener, {target}, kOpenerWait, std::move(notOpened));
        return;
    }
    if (!QDesktopServices::openUrl(url) && notOpened)
        notOpened();
}

} // namespace fw
