// The settings script that the welcome window runs, run here on its own over every desktop,
// session input method and set of installed tools. What it should open comes from the rules
// written out below, never from the script.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace {

// The tools the script may run. The KDE module of fcitx5 is no program of its own: the module
// shells list it when it is installed.
enum Tool {
    GnomeControlCenter,
    Kcmshell6,
    Kcmshell5,
    KcmFcitx5,
    Fcitx5Configtool,
    Fcitx5ConfigQt,
    IbusSetup,
    Systemsettings,
    Systemsettings5,
    CinnamonSettings,
    MateLanguageSelector,
    GnomeLanguageSelector,
    Xfce4SettingsManager,
    LxqtConfigLocale,
    kToolCount,
};
const char *const kToolNames[kToolCount] = {"gnome-control-center", "kcmshell6", "kcmshell5", nullptr, "fcitx5-configtool",
    "fcitx5-config-qt", "ibus-setup", "systemsettings", "systemsettings5", "cinnamon-settings", "mate-language-selector",
    "gnome-language-selector", "xfce4-settings-manager", "lxqt-config-locale"};

// A set of tools, one bit each.
using Tools = unsigned;
constexpr Tools Bit(Tool tool) { return 1U << tool; }
constexpr Tools kInputMethodTools = Bit(Fcitx5Configtool) | Bit(Fcitx5ConfigQt) | Bit(IbusSetup);

enum class Branch { Gnome, Kde, Cinnamon, Mate, Xfce, Lxqt, None };
enum class Framework { Fcitx, Ibus, None };

struct Desktop {
    const char *name;
    Branch branch;
};
// Unity and Budgie run GNOME's settings.
const Desktop kDesktops[] = {{"GNOME", Branch::Gnome}, {"Unity", Branch::Gnome}, {"Budgie", Branch::Gnome}, {"KDE", Branch::Kde},
    {"X-Cinnamon", Branch::Cinnamon}, {"Cinnamon", Branch::Cinnamon}, {"MATE", Branch::Mate}, {"XFCE", Branch::Xfce},
    {"LXQt", Branch::Lxqt}, {"", Branch::None}};

// The tools worth installing on each desktop: those it may open, and GNOME's settings, which
// must never run where they refuse to (KDE has enough of its own to try).
Tools Candidates(Branch branch)
{
    const Tools common = kInputMethodTools | Bit(GnomeLanguageSelector) | Bit(GnomeControlCenter);
    switch (branch) {
    case Branch::Gnome:
        return common;
    case Branch::Kde:
        return kInputMethodTools | Bit(GnomeLanguageSelector) | Bit(Kcmshell6) | Bit(Kcmshell5) | Bit(KcmFcitx5) | Bit(Systemsettings)
            | Bit(Systemsettings5);
    case Branch::Cinnamon:
        return common | Bit(CinnamonSettings);
    case Branch::Mate:
        return common | Bit(MateLanguageSelector);
    case Branch::Xfce:
        return common | Bit(Xfce4SettingsManager);
    case Branch::Lxqt:
        return common | Bit(LxqtConfigLocale);
    case Branch::None:
        return common;
    }
    return 0;
}

// The desktop's own settings tool.
Tools Place(Branch branch)
{
    switch (branch) {
    case Branch::Gnome:
        return Bit(GnomeControlCenter);
    case Branch::Kde:
        return Bit(Systemsettings);
    case Branch::Cinnamon:
        return Bit(CinnamonSettings);
    case Branch::Mate:
        return Bit(MateLanguageSelector);
    case Branch::Xfce:
        return Bit(Xfce4SettingsManager);
    case Branch::Lxqt:
        return Bit(LxqtConfigLocale);
    case Branch::None:
        return Bit(GnomeLanguageSelector);
    }
    return 0;
}

// The input method of a session, as im-config sets it; nothing for a variable it leaves unset.
struct Session {
    const char *xmodifiers = nullptr;
    const char *gtk = nullptr;
    const char *qt = nullptr;
};

Session SessionOf(Framework framework)
{
    switch (framework) {
    case Framework::Fcitx:
        return {"@im=fcitx", "fcitx", "fcitx"};
    case Framework::Ibus:
        return {"@im=ibus", "ibus", "ibus"};
    case Framework::None:
        break;
    }
    return {};
}

const char *Name(Framework framework)
{
    return framework == Framework::Fcitx ? "fcitx" : framework == Framework::Ibus ? "ibus" : "no input method";
}

// GNOME keeps its input sources in the Keyboard panel from version 41 on, in the Region panel
// before; a version that cannot be read is taken as a recent one.
struct GnomeVersion {
    const char *answer; // to "gnome-control-center --version"
    const char *panel;
};
const GnomeVersion kGnomeVersions[] = {
    {"gnome-control-center 3.38", "region"},
    {"gnome-control-center 40", "region"},
    {"gnome-control-center 41.0", "keyboard"},
    {"gnome-control-center 42", "keyboard"},
    {"gnome-control-center 43.6", "keyboard"},
    {"gnome-control-center", "keyboard"},
};
const GnomeVersion kRecentGnome = kGnomeVersions[4];

// Cinnamon's region panel, or its language panel where this machine's Cinnamon ships only that.
QString CinnamonPanel()
{
    const QString modules = QStringLiteral("/usr/share/cinnamon/cinnamon-settings/modules/");
    return !QFile::exists(modules + QStringLiteral("cs_region.py")) && QFile::exists(modules + QStringLiteral("cs_language.py"))
        ? QStringLiteral("language")
        : QStringLiteral("region");
}

// A command line the script may run, and the tools it needs.
struct Choice {
    QString command;
    Tools needs;
};
using Choices = std::vector<Choice>;

Choices Join(std::initializer_list<Choices> lists)
{
    Choices joined;
    for (const Choices &list : lists)
        joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

// What the settings button should open, best first.
Choices Preferred(Branch branch, Framework framework, const QString &gnomePanel)
{
    const Choices gnome = {{QStringLiteral("gnome-control-center ") + gnomePanel, Bit(GnomeControlCenter)}};
    const Choices fcitx
        = {{QStringLiteral("fcitx5-configtool"), Bit(Fcitx5Configtool)}, {QStringLiteral("fcitx5-config-qt"), Bit(Fcitx5ConfigQt)}};
    const Choices ibus = {{QStringLiteral("ibus-setup"), Bit(IbusSetup)}};
    // The session's framework's tool; when it names none, any, fcitx5's first.
    const Choices tools = framework == Framework::Fcitx ? fcitx : framework == Framework::Ibus ? ibus : Join({fcitx, ibus});
    // The module that fcitx5 adds to KDE's settings, not IBus's.
    const Choices kdeModule = framework == Framework::Ibus
        ? Choices()
        : Choices {{QStringLiteral("kcmshell6 kcm_fcitx5"), Bit(Kcmshell6) | Bit(KcmFcitx5)},
            {QStringLiteral("kcmshell5 kcm_fcitx5"), Bit(Kcmshell5) | Bit(KcmFcitx5)}};
    const Choices kdeKeyboard = {{QStringLiteral("systemsettings kcm_keyboard"), Bit(Systemsettings)},
        {QStringLiteral("systemsettings5 kcm_keyboard"), Bit(Systemsettings5)}, {QStringLiteral("kcmshell6 kcm_keyboard"), Bit(Kcmshell6)},
        {QStringLiteral("kcmshell5 kcm_keyboard"), Bit(Kcmshell5)}};
    const Choices languages = {{QStringLiteral("gnome-language-selector"), Bit(GnomeLanguageSelector)}};
    switch (branch) {
    case Branch::Gnome:
        // GNOME's keyboard panel holds IBus's input sources, not fcitx5's.
        return framework == Framework::Fcitx ? Join({tools, gnome, languages}) : Join({gnome, tools, languages});
    case Branch::Kde:
        return Join({kdeModule, tools, kdeKeyboard, languages});
    case Branch::Cinnamon:
        return Join({tools, {{QStringLiteral("cinnamon-settings ") + CinnamonPanel(), Bit(CinnamonSettings)}}, languages});
    case Branch::Mate:
        return Join({tools, {{QStringLiteral("mate-language-selector"), Bit(MateLanguageSelector)}}, languages});
    case Branch::Xfce:
        return Join({tools, {{QStringLiteral("xfce4-settings-manager"), Bit(Xfce4SettingsManager)}}, languages});
    case Branch::Lxqt:
        return Join({tools, {{QStringLiteral("lxqt-config-locale"), Bit(LxqtConfigLocale)}}, languages});
    case Branch::None:
        return Join({tools, languages});
    }
    return {};
}

// The first installed choice; empty when none is.
QString Expected(Branch branch, Framework framework, const GnomeVersion &version, Tools installed)
{
    for (const Choice &choice : Preferred(branch, framework, QLatin1String(version.panel))) {
        if ((choice.needs & installed) == choice.needs)
            return choice.command;
    }
    return {};
}

QString Names(Tools tools)
{
    QStringList names;
    for (int tool = 0; tool < kToolCount; ++tool) {
        if (tools & Bit(Tool(tool)))
            names.append(kToolNames[tool] ? QLatin1String(kToolNames[tool]) : QStringLiteral("kcm_fcitx5"));
    }
    return names.isEmpty() ? QStringLiteral("nothing") : names.join(QLatin1Char(' '));
}

// The script with fake tools, each in a folder of its own: the PATH made of some of the folders
// installs exactly those tools. A tool notes its name and arguments in the mark and ends with
// success; GNOME's settings tell their version, and KDE's module shells list their modules.
class Script
{
public:
    Script()
    {
        for (int tool = 0; tool < kToolCount; ++tool) {
            if (!kToolNames[tool])
                continue;
            const QString name = QLatin1String(kToolNames[tool]);
            QDir(folders_.path()).mkdir(name);
            QByteArray body = "#!/bin/sh\n";
            if (tool == GnomeControlCenter)
                body += "if [ \"$1\" = --version ]; then printf '%s\\n' \"$GNOME_VERSION\"; exit 0; fi\n";
            if (tool == Kcmshell6 || tool == Kcmshell5)
                body += "if [ \"$1\" = --list ]; then\n"
                        "    printf 'The following modules are available:\\n'\n"
                        "    [ -z \"$KCM_FCITX5\" ] || printf 'kcm_fcitx5                 - Configure Input Method\\n'\n"
                        "    printf 'kcm_keyboard               - Keyboard Hardware and Layout\\n'\n"
                        "    exit 0\n"
                        "fi\n";
            body += "printf '%s %s\\n' \"${0##*/}\" \"$*\" >> \"$MARK\"\n";
            QFile file(folders_.filePath(name + QLatin1Char('/') + name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(body);
            file.close();
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        }
        QDir(folders_.path()).mkdir(QStringLiteral("empty"));
    }

    struct Outcome {
        QString started; // the tool's name and arguments
        int status;
    };

    // Starts the script; `slot` tells apart the marks of scripts that run at the same time.
    void Start(
        QProcess &script, int slot, const QString &desktop, const Session &session, Tools installed, const GnomeVersion &version) const
    {
        QStringList path;
        for (int tool = 0; tool < kToolCount; ++tool) {
            if ((installed & Bit(Tool(tool))) && kToolNames[tool])
                path.append(folders_.filePath(QLatin1String(kToolNames[tool])));
        }
        if (path.isEmpty())
            path.append(folders_.filePath(QStringLiteral("empty")));
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), path.join(QLatin1Char(':')));
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
        environment.insert(QStringLiteral("MARK"), Mark(slot));
        environment.insert(QStringLiteral("GNOME_VERSION"), QLatin1String(version.answer));
        if (installed & Bit(KcmFcitx5))
            environment.insert(QStringLiteral("KCM_FCITX5"), QStringLiteral("yes"));
        const std::pair<const char *, const char *> variables[]
            = {{"XMODIFIERS", session.xmodifiers}, {"GTK_IM_MODULE", session.gtk}, {"QT_IM_MODULE", session.qt}};
        for (const auto &[name, value] : variables) {
            if (value)
                environment.insert(QLatin1String(name), QLatin1String(value));
        }
        QFile::remove(Mark(slot));
        script.setProcessEnvironment(environment);
        script.start(harness::Share() + QStringLiteral("/scripts/168"), {});
    }

    Outcome Finish(QProcess &script, int slot) const
    {
        if (!script.waitForFinished(10000) || script.exitStatus() != QProcess::NormalExit)
            return {QStringLiteral("(did not end)"), -1};
        QFile mark(Mark(slot));
        const QString started = mark.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(mark.readAll()).trimmed() : QString();
        return {started, script.exitCode()};
    }

private:
    QString Mark(int slot) const { return folders_.filePath(QStringLiteral("mark") + QString::number(slot)); }

    QTemporaryDir folders_;
};

// Rows of the table, run a few at a time, and those whose outcome differs from the rules'.
class Sweep
{
public:
    ~Sweep() { EXPECT_TRUE(rows_.empty()) << "rows left unrun"; }

    void Row(const QString &desktop, const char *sessionName, const Session &session, Tools installed, const GnomeVersion &version,
        const QString &expected)
    {
        rows_.push_back({desktop, QLatin1String(sessionName), session, installed, version, expected});
    }

    // Runs the rows; tells whether each opened what the rules expect.
    bool Run()
    {
        constexpr size_t kAtOnce = 4;
        for (size_t first = 0; first < rows_.size(); first += kAtOnce) {
            QProcess scripts[kAtOnce];
            const size_t count = std::min(kAtOnce, rows_.size() - first);
            for (size_t i = 0; i < count; ++i) {
                const Entry &row = rows_[first + i];
                script_.Start(scripts[i], int(i), row.desktop, row.session, row.installed, row.version);
            }
            for (size_t i = 0; i < count; ++i)
                Check(rows_[first + i], script_.Finish(scripts[i], int(i)));
        }
        rows_.clear();
        return misses_.empty();
    }

    // Names the first misses, and how many there were.
    std::string Misses() const
    {
        std::string said;
        for (size_t i = 0; i < misses_.size() && i < 20; ++i)
            said += misses_[i] + '\n';
        return said + std::to_string(misses_.size()) + " rows differ from the rules";
    }

private:
    struct Entry {
        QString desktop;
        QString sessionName;
        Session session;
        Tools installed;
        GnomeVersion version;
        QString expected;
    };

    void Check(const Entry &row, const Script::Outcome &outcome)
    {
        // The script ends with the tool it ran, which succeeds here; without one it fails.
        const int status = row.expected.isEmpty() ? 1 : 0;
        if (outcome.started == row.expected && outcome.status == status)
            return;
        misses_.push_back(QStringLiteral("desktop \"%1\", %2, %3 installed, \"%4\": started \"%5\" (status %6), expected \"%7\"")
                              .arg(row.desktop, row.sessionName, Names(row.installed), QLatin1String(row.version.answer), outcome.started)
                              .arg(outcome.status)
                              .arg(row.expected)
                              .toStdString());
    }

    Script script_;
    std::vector<Entry> rows_;
    std::vector<std::string> misses_;
};

// Each subset of the tools, the empty set included.
template <class F> void ForEachSubset(Tools tools, F f)
{
    for (Tools subset = tools;; subset = (subset - 1) & tools) {
        f(subset);
        if (subset == 0)
            break;
    }
}

const Framework kFrameworks[] = {Framework::Fcitx, Framework::Ibus, Framework::None};

} // namespace

TEST(SettingsScript, OpensWhatTheRulesPreferOnEveryDesktopForEverySessionAndEverySetOfInstalledTools)
{
    Sweep sweep;
    for (const Desktop &desktop : kDesktops) {
        for (Framework framework : kFrameworks) {
            ForEachSubset(Candidates(desktop.branch), [&](Tools installed) {
                sweep.Row(QLatin1String(desktop.name), Name(framework), SessionOf(framework), installed, kRecentGnome,
                    Expected(desktop.branch, framework, kRecentGnome, installed));
            });
        }
    }
    EXPECT_TRUE(sweep.Run()) << sweep.Misses();
}

// Desktops spell their names in any case, and list several, separated by colons.
TEST(SettingsScript, KnowsEachDesktopByItsNameInAnyCaseAloneOrInAList)
{
    Sweep sweep;
    for (const Desktop &desktop : kDesktops) {
        const QString name = QLatin1String(desktop.name);
        QString mixed = name.toLower();
        for (qsizetype i = 0; i < mixed.size(); i += 2)
            mixed[i] = mixed[i].toUpper();
        for (const QString &spelling : {name.toLower(), name.toUpper(), mixed}) {
            for (const QString &listed : {spelling, QStringLiteral("ubuntu:") + spelling}) {
                for (Framework framework : kFrameworks) {
                    for (Tools installed : {Candidates(desktop.branch), Place(desktop.branch)}) {
                        sweep.Row(listed, Name(framework), SessionOf(framework), installed, kRecentGnome,
                            Expected(desktop.branch, framework, kRecentGnome, installed));
                    }
                }
            }
        }
    }
    EXPECT_TRUE(sweep.Run()) << sweep.Misses();
}

TEST(SettingsScript, OpensGnomesRegionPanelBeforeVersion41AndItsKeyboardPanelFromThenOnOrWhenTheVersionCannotBeRead)
{
    Sweep sweep;
    for (const GnomeVersion &version : kGnomeVersions) {
        for (const Desktop &desktop : kDesktops) {
            if (desktop.branch != Branch::Gnome)
                continue;
            for (Framework framework : kFrameworks) {
                for (Tools installed : {Candidates(desktop.branch), Place(desktop.branch)}) {
                    sweep.Row(QLatin1String(desktop.name), Name(framework), SessionOf(framework), installed, version,
                        Expected(desktop.branch, framework, version, installed));
                }
            }
        }
    }
    EXPECT_TRUE(sweep.Run()) << sweep.Misses();
}

// The session's framework is the one named by the first of XMODIFIERS, GTK_IM_MODULE and
// QT_IM_MODULE that names one.
TEST(SettingsScript, TakesTheSessionsInputMethodFromTheFirstVariableThatNamesOne)
{
    struct Row {
        const char *name;
        Session session;
        Framework framework;
    };
    const Row rows[] = {
        {"XMODIFIERS @im=fcitx", {"@im=fcitx"}, Framework::Fcitx},
        {"XMODIFIERS @im=fcitx5", {"@im=fcitx5"}, Framework::Fcitx},
        {"GTK_IM_MODULE fcitx", {nullptr, "fcitx"}, Framework::Fcitx},
        {"QT_IM_MODULE fcitx5", {nullptr, nullptr, "fcitx5"}, Framework::Fcitx},
        {"XMODIFIERS @im=ibus", {"@im=ibus"}, Framework::Ibus},
        {"GTK_IM_MODULE ibus", {nullptr, "ibus"}, Framework::Ibus},
        {"QT_IM_MODULE ibus", {nullptr, nullptr, "ibus"}, Framework::Ibus},
        {"XMODIFIERS @im=ibus, the toolkits fcitx", {"@im=ibus", "fcitx", "fcitx"}, Framework::Ibus},
        {"XMODIFIERS @im=fcitx, the toolkits ibus", {"@im=fcitx", "ibus", "ibus"}, Framework::Fcitx},
        {"XMODIFIERS @im=none, GTK_IM_MODULE ibus", {"@im=none", "ibus", "fcitx"}, Framework::Ibus},
        {"GTK_IM_MODULE xim, QT_IM_MODULE fcitx", {nullptr, "xim", "fcitx"}, Framework::Fcitx},
        {"XMODIFIERS @im=none, the toolkits xim", {"@im=none", "xim", "xim"}, Framework::None},
        {"XMODIFIERS ibus, without @im=", {"ibus"}, Framework::None},
        {"nothing", {}, Framework::None},
    };
    Sweep sweep;
    for (const Row &row : rows) {
        for (const Desktop &desktop : kDesktops) {
            for (Tools installed : {Candidates(desktop.branch), Candidates(desktop.branch) & ~Bit(Fcitx5Configtool)}) {
                sweep.Row(QLatin1String(desktop.name), row.name, row.session, installed, kRecentGnome,
                    Expected(desktop.branch, row.framework, kRecentGnome, installed));
            }
        }
    }
    EXPECT_TRUE(sweep.Run()) << sweep.Misses();
}
