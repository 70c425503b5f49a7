#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// Shell scripts that a test puts where the program looks for a script or a tool, and that
// note in a file of their own, the mark, that they ran.
namespace scripts {

class Mark
{
public:
    // Writes at path an executable shell script that adds one line to the mark: what the
    // shell's printf makes of `printfArguments` (its format, then its arguments, as shell words).
    // The script first runs `prelude` (shell lines, such as the answer to a question that
    // ends it there), and ends with `status`.
    void WriteScript(const QString &path, const QByteArray &printfArguments, const QByteArray &prelude = {}, int status = 0) const;

    // The lines noted so far; empty while no script has run.
    QString Lines() const;
    // The lines once a whole line is noted, for a script that runs on its own while the test
    // goes on; empty when none comes within ten seconds.
    QString WaitForLine() const;

private:
    QString Path() const;

    QTemporaryDir folder_;
};

// Waits until every program that Hanum started in the background (an opener, the settings
// script) has ended and Hanum has taken its outcome, alert or none; false when one still runs
// after ten seconds.
bool WaitForProgramsToEnd();

// While it lives, the desktop can open nothing: the PATH is one empty folder (no opener, no
// settings tool, none of the usual commands) and the environment names no browser and no
// desktop. Everything is put back as it was when it ends.
class BareDesktop
{
public:
    BareDesktop();
    ~BareDesktop();
    BareDesktop(const BareDesktop &) = delete;
    BareDesktop &operator=(const BareDesktop &) = delete;

    // The PATH from now on: a folder of the test's own, with the tools it put there.
    static void UsePath(const QString &folder);

private:
    QTemporaryDir empty_;
    QList<QByteArray> saved_;
};

} // namespace scripts
