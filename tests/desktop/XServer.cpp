/*
 * Sends keys, typing, clicks and selection contents to the X display by running xdotool and xclip
 * as child processes. Each public function only builds an argument list and hands it to Run, which
 * finds the tool on the PATH, starts it with its output discarded, writes the given bytes to its
 * standard input and closes it. It then waits for the tool to end while the test's event loop
 * keeps running. Problems are reported as gtest failures rather than thrown, so the calling test
 * goes on with its remaining checks.
 */
#include "XServer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace xserver {

namespace {

// Runs the tool to its end with the event loop running, `input` on its standard input.
void Run(const char *tool, const QStringList &arguments, const QByteArray &input = {})
{
    // An empty path means the tool is not on the PATH: the call becomes a recorded failure and
    // does nothing.
    const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
    if (path.isEmpty()) {
        ADD_FAILURE() << tool << " is not installed";
        return;
    }
    QProcess process;
    // xclip leaves a process of its own behind to serve the selection: it must not hold the
    // test's pipes.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(path, arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << tool << " did not start";
        return;
    }
    // Closing the write channel marks the end of the input. xclip reads until then, so without it
    // xclip would wait for more bytes. For xdotool the input is empty.
    process.write(input);
    process.closeWriteChannel();
    // qWaitFor handles events while it waits, unlike waitForFinished, so the program can answer
    // the X events the tool sends it. The limit is 20000 ms.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 20000)) {
        ADD_FAILURE() << tool << " " << arguments.join(QLatin1Char(' ')).toStdString() << " did not end";
        // After the kill, waitForFinished reaps the child before the QProcess goes out of scope.
        process.kill();
        process.waitForFinished();
        return;
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << tool << " crashed";
    EXPECT_EQ(process.exitCode(), 0) << tool << " " << arguments.join(QLatin1Char(' ')).toStdString();
}

} // namespace

void Key(const QString &keys) { Run("xdotool", {QStringLiteral("key"), keys}); }

void Type(const QString &text) { Run("xdotool", {QStringLiteral("type"), text}); }

void Click(QWidget *control, int button)
{
    // The control's centre in screen coordinates. For example, a 100×20 control at global (300,
    // 400) has rect().center() (49, 9), so the pointer goes to (349, 409).
    const QPoint at = control->mapToGlobal(control->rect().center());
    Run("xdotool",
        {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"), QString::number(button)});
}

void Offer(const char *selection, const char *format, const QByteArray &bytes)
{
    // With -in, xclip takes the bytes from its standard input, which Run writes and then closes.
    Run("xclip",
        {QStringLiteral("-selection"), QLatin1String(selection), QStringLiteral("-target"), QLatin1String(format), QStringLiteral("-in")},
        bytes);
}

} // namespace xserver
