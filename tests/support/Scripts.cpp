/*
 * Writes small shell scripts that append a line to a mark file, reads that file back, waits for
 * the programs the application started, and strips the desktop's environment. Mark owns a
 * temporary folder holding the mark, and each script it writes appends to that same file. Tools
 * writes its scripts into a folder of its own and shares one Mark, so every tool notes into one
 * file. BareDesktop saves and unsets its variables, points PATH at an empty folder, and restores
 * the saved values when it ends.
 */
#include "Scripts.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace scripts {

void Mark::WriteScript(
    const QString &path, const QByteArray &printfArguments, const QByteArray &prelude, int status, const QByteArray &afterwards) const
{
    ASSERT_TRUE(folder_.isValid());
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // The printf output goes through >>, so each run adds a line and never overwrites what earlier
    // runs noted.
    script.write("#!/bin/sh\n" + prelude + "\nprintf " + printfArguments + " >> '" + QFile::encodeName(Path()) + "'\n" + afterwards
        + "\nexit " + QByteArray::number(status) + '\n');
    script.close();
    ASSERT_TRUE(script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeUser));
}

QString Mark::Lines() const
{
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

QString Mark::WaitForLine() const
{
    QString lines;
    const bool noted = QTest::qWaitFor(
        [&] {
            lines = Lines();
            // A line counts only once its newline has arrived, so a line still being written is
            // not returned.
            return lines.endsWith(QLatin1Char('\n'));
        },
        10000);
    return noted ? lines : QString();
}

QString Mark::Path() const { return folder_.filePath(QStringLiteral("mark")); }

void Tools::Add(const Tool &tool)
{
    // When the first argument equals the question, the script prints the answer and exits 0 before
    // its printf runs, so nothing is noted.
    const QByteArray prelude = tool.question.isEmpty()
        ? QByteArray()
        : "if [ \"$1\" = '" + tool.question + "' ]; then printf '%s\\n' '" + tool.answer + "'; exit 0; fi";
    mark_.WriteScript(bin_.filePath(QLatin1String(tool.name)), "'%s %s\\n' \"${0##*/}\" \"$*\"", prelude, tool.status, tool.afterwards);
}

bool ProgramsRunning()
{
    // Only QProcess objects that are children of the application object are counted.
    const QList<QProcess *> processes = QCoreApplication::instance()->findChildren<QProcess *>();
    return std::any_of(
        processes.begin(), processes.end(), [](const QProcess *process) { return process->state() != QProcess::NotRunning; });
}

bool WaitForProgramsToEnd(std::chrono::milliseconds within)
{
    return QTest::qWaitFor([] { return !ProgramsRunning(); }, int(within.count()));
}

namespace {
// The session's input method too: the settings script opens the tool of the one it names.
const char *const kDesktopVariables[]
    = {"PATH", "BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "XMODIFIERS", "GTK_IM_MODULE", "QT_IM_MODULE"};
} // namespace

BareDesktop::BareDesktop()
{
    for (const char *name : kDesktopVariables) {
        saved_.append(qgetenv(name));
        qunsetenv(name);
    }
    // PATH is replaced only after its old value has been saved in the loop above.
    UsePath(empty_.path());
}

BareDesktop::~BareDesktop()
{
    for (qsizetype i = 0; i < saved_.size(); ++i) {
        // An empty saved value is restored as unset, so a variable that was set but empty does not
        // come back.
        if (saved_.at(i).isEmpty())
            qunsetenv(kDesktopVariables[i]);
        else
            qputenv(kDesktopVariables[i], saved_.at(i));
    }
}

void BareDesktop::UsePath(const QString &folder) { qputenv("PATH", QFile::encodeName(folder)); }

} // namespace scripts
