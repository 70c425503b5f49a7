#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "app/App.h"
#include "support/Harness.h"
#include "support/Texts.h"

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

TEST_F(Preferences, ASaveOntoAFolderLeavesTheFolder)
{
    // A folder in the way of the file: nothing can replace it, and nothing breaks.
    QDir().mkpath(harness::PreferencesPath());
    harness::SetPreferences({true, true, true, true});
    App()->sauverpref();
    EXPECT_TRUE(QFileInfo(harness::PreferencesPath()).isDir());
    QDir(harness::PreferencesPath()).removeRecursively();
}

namespace {

// What keeps a save from completing, and the same taken away again.
struct Obstacle {
    const char *name;
    bool stopsRoot;
    void (*block)(const QString &folder);
    void (*unblock)(const QString &folder);
};
void PrintTo(const Obstacle &obstacle, std::ostream *os) { *os << obstacle.name; }

rlimit sizeLimit {};

const Obstacle kObstacles[] = {
    // No room for a single byte, as on a full disk: every write fails, whoever writes.
    {"EveryWriteRefused", true,
        [](const QString &) {
            getrlimit(RLIMIT_FSIZE, &sizeLimit);
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit none = sizeLimit;
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
        },
        [](const QString &) {
            setrlimit(RLIMIT_FSIZE, &sizeLimit);
            std::signal(SIGXFSZ, SIG_DFL);
        }},
    {"ReadOnlyFolder", false, [](const QString &folder) { QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner); },
        [](const QString &folder) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }},
};

class ASaveThatCannotComplete : public ::testing::TestWithParam<Obstacle>
{
protected:
    void SetUp() override
    {
        harness::Restart();
        harness::ForgetPreferences();
    }
};

} // namespace

TEST_P(ASaveThatCannotComplete, LeavesThePreviousFileAndGoesThroughOnceTheWayIsClear)
{
    if (!GetParam().stopsRoot && geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder all the same: run the tests as another user to try this";
    const QString folder = QFileInfo(harness::PreferencesPath()).path();
    WriteBytes(QByteArray("\x01\x00\x00\x00", 4));
    harness::SetPreferences({false, true, true, true});
    GetParam().block(folder);
    App()->sauverpref();
    GetParam().unblock(folder);
    EXPECT_EQ(harness::SavedPreferences(), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("Hanum prefs")}) << "nothing left behind";

    App()->sauverpref();
    EXPECT_EQ(harness::SavedPreferences(), QByteArray("\x00\x01\x01\x01", 4));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ASaveThatCannotComplete, ::testing::ValuesIn(kObstacles),
    [](const ::testing::TestParamInfo<Obstacle> &info) { return std::string(info.param.name); });
