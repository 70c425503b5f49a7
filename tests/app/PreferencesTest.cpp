#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/App.h"
#include "support/Harness.h"
#include "texts/langues.h"

namespace {

struct Prefs {
    bool bienvenue, defaut, simplifie, usuelle;
    bool operator==(const Prefs &o) const
    {
        return bienvenue == o.bienvenue && defaut == o.defaut && simplifie == o.simplifie && usuelle == o.usuelle;
    }
};

std::ostream &operator<<(std::ostream &out, const Prefs &p)
{
    return out << '(' << p.bienvenue << ',' << p.defaut << ',' << p.simplifie << ',' << p.usuelle << ')';
}

Prefs Current() { return {App()->preflueafficherbienvenue, App()->prefluedefaut, App()->prefluesimplifie, App()->preflueusuelle}; }

void Set(const Prefs &p)
{
    App()->preflueafficherbienvenue = p.bienvenue;
    App()->prefluedefaut = p.defaut;
    App()->prefluesimplifie = p.simplifie;
    App()->preflueusuelle = p.usuelle;
}

QByteArray FileBytes()
{
    QFile file(harness::PreferencesPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<none>");
    return file.readAll();
}

void WriteBytes(const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(harness::PreferencesPath()).path());
    QFile file(harness::PreferencesPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

bool TraditionalInterface() { return langues::estlangue(langues::chinoistrad); }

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
    Set({true, false, false, false});
    App()->sauverpref();
    App()->sauverpref();
    EXPECT_EQ(FileBytes(), QByteArray("\x01\x00\x00\x00", 4)) << "saving twice leaves four values, not eight";

    Set({false, false, true, true});
    App()->lirepref();
    EXPECT_EQ(Current(), (Prefs {true, false, false, false}));
}

TEST_F(Preferences, NoFileGivesTheDefaultsAndCreatesNothing)
{
    Set({false, false, false, false});
    App()->lirepref();
    EXPECT_EQ(Current(), MissingFileDefaults());
    EXPECT_FALSE(QFile::exists(harness::PreferencesPath()));
}

TEST_F(Preferences, DefaultCharactersOverrideTheStoredChoice)
{
    WriteBytes(QByteArray("\x00\x01\x00\x00", 4));
    App()->lirepref();
    EXPECT_EQ(Current(), (Prefs {false, true, !TraditionalInterface(), true}));
    EXPECT_EQ(FileBytes(), QByteArray("\x00\x01\x00\x00", 4)) << "reading never rewrites the file";
}

TEST_F(Preferences, AnyNonZeroByteReadsAsTrue)
{
    WriteBytes(QByteArray("\x00\x00\x7f\xff", 4));
    App()->lirepref();
    EXPECT_EQ(Current(), (Prefs {false, false, true, true}));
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
        Set({false, false, false, false});
        App()->lirepref();
        EXPECT_EQ(Current(), MissingFileDefaults()) << row.name;
    }
    QDir(harness::PreferencesPath()).removeRecursively();
}

TEST_F(Preferences, AMissingConfigurationFolderIsMadeOnSave)
{
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/not/yet")).toLocal8Bit());
    App()->lirepref();
    EXPECT_EQ(Current(), MissingFileDefaults());
    Set({false, true, true, true});
    App()->sauverpref();
    EXPECT_EQ(FileBytes(), QByteArray("\x00\x01\x01\x01", 4));
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(Preferences, ASaveThatCannotCompleteLeavesThePreviousFile)
{
    // A folder in the way of the file: nothing can replace it, and nothing breaks.
    QDir().mkpath(harness::PreferencesPath());
    Set({true, true, true, true});
    App()->sauverpref();
    EXPECT_TRUE(QFileInfo(harness::PreferencesPath()).isDir());
    QDir(harness::PreferencesPath()).removeRecursively();

    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop root";
    WriteBytes(QByteArray("\x01\x00\x00\x00", 4));
    const QString folder = QFileInfo(harness::PreferencesPath()).path();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Set({false, true, true, true});
    App()->sauverpref();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(FileBytes(), QByteArray("\x01\x00\x00\x00", 4));
}
