#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <chrono>

// Shell scripts that a test puts where the program looks for a script or a tool, and that
// note in a file of their own, the mark, that they ran.
namespace scripts {

class Mark
{
public:
    // Writes at path an executable shell script that adds one line to the mark: what the
    // shell's printf makes of `printfArguments` (its format, then its arguments, as shell words).
    // The script first runs `prelude` (shell lines, such as the answer to a question that
    // ends it there), once it has noted its line runs `afterwards` (shell lines, such as a
    // wait), and ends with `status`.
    void WriteScript(const QString &path, const QByteArray &printfArguments, const QByteArray &prelude = {}, int status = 0,
        const QByteArray &afterwards = {}) const;

    // The lines noted so far; empty while no script has run.
    QString Lines() const;
    // The lines once a whole line is noted, for a script that runs on its own while the test
    // goes on; empty when none comes within ten seconds.
    QString WaitForLine() const;

private:
    QString Path() const;

    QTemporaryDir folder_;
};

// A program that a test puts on the PATH in place of one of the desktop's tools.
struct Tool {
    const char *name;
    // Asked `question` (such as --version), it writes `answer`, notes nothing and ends at once.
    QByteArray question = {};
    QByteArray answer = {};
    // Otherwise it notes its name and arguments, runs `afterwards` (shell lines, such as a
    // wait) and ends with `status`.
    QByteArray afterwards = {};
    int status = 0;
};

// A folder for the PATH, and in it tools that note in one mark what they were started with.
class Tools
{
public:
    QString Folder() const { return bin_.path(); }
    void Add(const Tool &tool);

    // What the tools noted so far, one line each: the tool's name, a blank, its arguments.
    QString Lines() const { return mark_.Lines(); }
    // The same once a whole line is noted; empty when no tool runs within ten seconds.
    QString WaitForMark() const { return mark_.WaitForLine(); }

private:
    QTemporaryDir bin_;
    Mark mark_;
};

// Waits until every program that Hanum started in the background (an opener, the settings
// script) has ended and Hanum has taken its outcome, alert or none; false when one still runs
// after `within`.
bool WaitForProgramsToEnd(std::chrono::milliseconds within = std::chrono::seconds(10));
// Whether one of them still runs.
bool ProgramsRunning();

// While it lives, the desktop can open nothing: the PATH is one empty folder (no opener, no
// settings tool, none of the usual commands) and the environment names no browser, no
// desktop and no input method. Everything is put back as it was when it ends.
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
