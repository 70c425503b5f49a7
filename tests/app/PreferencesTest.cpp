#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "app/App.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"

namespace {

using Prefs = harness::Preferences;

void WriteBytes(const QByteArray &bytes) { ASSERT_TRUE(harness::WritePreferences(bytes)); }

// The user's settings ask for traditional Chinese: Taiwan or Hong Kong.
using texts::TraditionalInterface;

// What an unreadable or missing file leaves: the welcome window and default characters.
Prefs MissingFileDefaults() { return {true, true, !TraditionalInterface(), true}; }

class Preferences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness::Restart();
        harness::ForgetPreferences();
    }
};

} // namespace

TEST_F(Preferences, SavedValuesReadBackAsFourBytes)
{
    harness::SetPreferences({true, false, false, false});
    App()->sauverpref();
    App()->sauverpref();
    EXPECT_EQ(harness::SavedPreferences(), QByteArray("\x01\x00\x00\x00", 4)) << "saving twice leaves four values, not eight";

    harness::SetPreferences({false, false, true, true});
    App()->lirepref();
    EXPECT_EQ(harness::HeldPreferences(), (Prefs {true, false, false, false}));
}

TEST_F(Preferences, NoFileGivesTheDefaultsAndCreatesNothing)
{
    harness::SetPreferences({false, false, false, false});
    App()->lirepref();
    EXPECT_EQ(harness::HeldPreferences(), MissingFileDefaults());
    EXPECT_FALSE(QFile::exists(harness::PreferencesPath()));
}

TEST_F(Preferences, DefaultCharactersOverrideTheStoredChoice)
{
    WriteBytes(QByteArray("\x00\x01\x00\x00", 4));
    App()->lirepref();
    EXPECT_EQ(harness::HeldPreferences(), (Prefs {false, true, !TraditionalInterface(), true}));
    EXPECT_EQ(harness::SavedPreferences(), QByteArray("\x00\x01\x00\x00", 4)) << "reading never rewrites the file";
}

TEST_F(Preferences, AnyNonZeroByteReadsAsTrue)
{
    WriteBytes(QByteArray("\x00\x00\x7f\xff", 4));
    App()->lirepref();
    EXPECT_EQ(harness::HeldPreferences(), (Prefs {false, false, true, true}));
}

TEST_F(Preferences, UnreadableFilesFallBackToTheDefaults)
{
    struct Row {
        const char *name;
        std::function<void()> make;
    };
    const Row rows[] = {
        {"shorter than four values", [] { WriteBytes(QByteArray("\x00\x00", 2)); }},
        {"empty file", [] { WriteBytes(QByteArray()); }},
        {"a folder where the file should be", [] { QDir().mkpath(harness::PreferencesPath()); }},
    };
    for (const Row &row : rows) {
        harness::ForgetPreferences();
        QDir(harness::PreferencesPath()).removeRecursively();
        row.make();
        harness::SetPreferences({false, false, false, false});
        App()->lirepref();
        EXPECT_EQ(harness::HeldPreferences(), MissingFileDefaults()) << row.name;
    }
    QDir(harness::PreferencesPath()).removeRecursively();
}

TEST_F(Preferences, AMissingConfigurationFolderIsMadeOnSave)
{
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/not/yet")).toLocal8Bit());
    App()->lirepref();
    EXPECT_EQ(harness::HeldPreferences(), MissingFileDefaults());
    harness::SetPreferences({false, true, true, true});
    App()->sauverpref();
    EXPECT_EQ(harness::SavedPreferences(), QByteArray("\x00\x01\x01\x01", 4));
    qputenv("XDG_CONFIG_HOME", saved);
}

namespace {

// Every modal window that shows is counted, and closed.
void CountModals(int &shown)
{
    harness::AnswerModals([&shown](QWidget *modal) {
        ++shown;
        modal->close();
    });
}

// The preferences dialog chosen from the Help menu, and its OK pressed.
void SaveFromThePreferencesDialog()
{
    user::Choose(QStringLiteral("preferences"));
    QWidget *dialog = user::WindowOnScreen("FPreferences");
    ASSERT_NE(dialog, nullptr) << "no preferences dialog on screen";
    user::Click(dialog->findChild<QWidget *>(QStringLiteral("PBOK")));
}

// What a link in the preferences file's place can point to, made in the test's own folder,
// and what of it changed afterwards (nothing: empty).
struct LinkTarget {
    const char *name;
    bool needsRoot;
    bool (*make)(const QString &path);
    std::string (*changed)(const QString &path);
};
void PrintTo(const LinkTarget &target, std::ostream *os) { *os << target.name; }

const QByteArray kOwnWords("the user's own words\n");
// A reader of the pipe, so that a write into it would not wait; what arrives is read at the end.
int pipeReader = -1;
const dev_t kNullDevice = makedev(1, 3);

using FileStatus = struct stat;

// What the path names itself, not what a link there points to; a mode of 0 when nothing is there.
FileStatus Status(const QString &path)
{
    FileStatus found {};
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0)
        found.st_mode = 0;
    return found;
}

const LinkTarget kLinkTargets[] = {
    {"File", false,
        [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(kOwnWords) == kOwnWords.size();
        },
        [](const QString &path) -> std::string {
            QFile file(path);
            if (!S_ISREG(Status(path).st_mode) || !file.open(QIODevice::ReadOnly))
                return "no longer a file";
            return file.readAll() == kOwnWords ? "" : "its contents changed";
        }},
    {"MissingFile", false, [](const QString &) { return true; },
        [](const QString &path) -> std::string { return QFileInfo::exists(path) ? "made" : ""; }},
    {"Pipe", false,
        [](const QString &path) {
            const QByteArray name = QFile::encodeName(path);
            if (::mkfifo(name.constData(), 0600) != 0)
                return false;
            pipeReader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            return pipeReader >= 0;
        },
        [](const QString &path) -> std::string {
            char byte = 0;
            const bool written = ::read(pipeReader, &byte, 1) > 0;
            ::close(pipeReader);
            if (!S_ISFIFO(Status(path).st_mode))
                return "no longer a pipe";
            return written ? "written into" : "";
        }},
    {"DeviceNode", true, [](const QString &path) { return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, kNullDevice) == 0; },
        [](const QString &path) -> std::string {
            const FileStatus found = Status(path);
            return S_ISCHR(found.st_mode) && found.st_rdev == kNullDevice ? "" : "no longer the device node";
        }},
};

class APreferencesFileThatIsALink : public ::testing::TestWithParam<LinkTarget>
{
protected:
    void TearDown() override { harness::AnswerModals({}); }
};

} // namespace

// The link gives way to the saved file, and nothing is written through it.
TEST_P(APreferencesFileThatIsALink, IsReplacedBySavedFileItsTargetUntouched)
{
    const LinkTarget &target = GetParam();
    if (target.needsRoot && geteuid() != 0)
        GTEST_SKIP() << "only root makes a device node: the pipe shows the same for any user";
    // The dialog shows, and OK saves, what the launch read: no welcome window, simplified, financial.
    harness::StartConverter(harness::Set::SimpFinancial);
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("target"));
    ASSERT_TRUE(target.make(path));
    ASSERT_TRUE(QFile::link(path, harness::PreferencesPath()));
    int alerts = 0;
    CountModals(alerts);

    SaveFromThePreferencesDialog();
    EXPECT_EQ(target.changed(path), "");
    EXPECT_EQ(alerts, 0);
    EXPECT_TRUE(S_ISREG(Status(harness::PreferencesPath()).st_mode)) << "the link is still there";
    EXPECT_EQ(harness::SavedPreferences(), QByteArray("\x00\x00\x01\x00", 4));
}

INSTANTIATE_TEST_SUITE_P(Targets, APreferencesFileThatIsALink, ::testing::ValuesIn(kLinkTargets),
    [](const ::testing::TestParamInfo<LinkTarget> &info) { return std::string(info.param.name); });

// The XDG rules ignore a relative XDG_CONFIG_HOME: the preferences go under HOME, and nothing
// into the folder Hanum was started from.
TEST_F(Preferences, ARelativeConfigurationHomeGivesWayToTheOneUnderHome)
{
    QTemporaryDir home;
    QTemporaryDir working;
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    int alerts = 0;
    {
        const harness::ScopedVariable homeVariable("HOME", QFile::encodeName(home.path()));
        const harness::ScopedVariable configHome("XDG_CONFIG_HOME", "relative/config");
        // A first launch; the welcome window is closed with OK.
        harness::Launch([&alerts](QWidget *modal) {
            if (QWidget *ok = modal->findChild<QWidget *>(QStringLiteral("PushButton2"))) {
                user::Click(ok);
                return;
            }
            ++alerts;
            modal->close();
        });
    }
    ASSERT_TRUE(QDir::setCurrent(started));
    EXPECT_EQ(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QFile saved(home.filePath(QStringLiteral(".config/Hanum prefs")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "nothing saved under HOME";
    EXPECT_EQ(saved.readAll(), harness::PreferenceBytes(MissingFileDefaults()));
    EXPECT_EQ(alerts, 0);
}
