#include "Scripts.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace scripts {

void Mark::WriteScript(const QString &path, const QByteArray &printfArguments, const QByteArray &prelude, int status) const
{
    ASSERT_TRUE(folder_.isValid());
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    script.write("#!/bin/sh\n" + prelude + "\nprintf " + printfArguments + " >> '" + QFile::encodeName(Path()) + "'\nexit "
        + QByteArray::number(status) + '\n');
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
            return lines.endsWith(QLatin1Char('\n'));
        },
        10000);
    return noted ? lines : QString();
}

QString Mark::Path() const { return folder_.filePath(QStringLiteral("mark")); }

bool WaitForProgramsToEnd()
{
    return QTest::qWaitFor(
        [] {
            const QList<QProcess *> processes = QCoreApplication::instance()->findChildren<QProcess *>();
            return std::all_of(
                processes.begin(), processes.end(), [](const QProcess *process) { return process->state() == QProcess::NotRunning; });
        },
        10000);
}

namespace {
const char *const kDesktopVariables[] = {"PATH", "BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP"};
}

BareDesktop::BareDesktop()
{
    for (const char *name : kDesktopVariables) {
        saved_.append(qgetenv(name));
        qunsetenv(name);
    }
    UsePath(empty_.path());
}

BareDesktop::~BareDesktop()
{
    for (qsizetype i = 0; i < saved_.size(); ++i) {
        if (saved_.at(i).isEmpty())
            qunsetenv(kDesktopVariables[i]);
        else
            qputenv(kDesktopVariables[i], saved_.at(i));
    }
}

void BareDesktop::UsePath(const QString &folder) { qputenv("PATH", QFile::encodeName(folder)); }

} // namespace scripts
