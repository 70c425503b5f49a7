// A save of the preferences that fails, made as the user makes one: OK in the preferences
// dialog, OK or the close box of the welcome window. The user is told once, in the interface
// language, which file could not be saved and why; the previous file stays as it was.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>

#include "framework/Files.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"

namespace {

using texts::Q;

// The alerts as they showed: their words, and the window each belongs to.
struct Seen {
    QStringList texts;
    QStringList owners;
};

// Answers every modal window as a person does: an alert is read and its button pressed; any
// other (the welcome window) goes to `other`, or is closed.
std::function<void(QWidget *)> Answer(Seen &seen, const std::function<void(QWidget *)> &other = {})
{
    return [&seen, other](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            if (other)
                other(modal);
            else
                modal->close();
            return;
        }
        seen.texts.append(box->text());
        const QWidget *owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        seen.owners.append(owner ? owner->objectName() : QString());
        user::Click(box->buttons().constFirst());
    };
}

// OK, once the window is in front, as for a person who clicks it.
void PressOk(QWidget *welcome)
{
    EXPECT_TRUE(QTest::qWaitForWindowActive(welcome));
    user::Click(welcome->findChild<QWidget *>(QStringLiteral("PushButton2")));
}

// The preferences dialog chosen from the Help menu, and its OK pressed.
void SaveFromThePreferencesDialog()
{
    user::Choose(QStringLiteral("preferences"));
    QWidget *dialog = user::WindowOnScreen("FPreferences");
    ASSERT_NE(dialog, nullptr) << "no preferences dialog on screen";
    user::Click(dialog->findChild<QWidget *>(QStringLiteral("PBOK")));
}

// The alert of a save that failed, as the user reads it.
QString NotSavedAlert(const QString &file, const QString &reason)
{
    return Q(texts::OfThisRun().notSaved.head) + QLatin1Char('\n') + file + QLatin1Char('\n') + reason;
}

// What keeps a save from completing, the same taken away again, and the reason the user reads.
struct Obstacle {
    const char *name;
    bool stopsRoot;
    void (*block)(const QString &file);
    void (*unblock)(const QString &file);
    QString (*reason)(const texts::NotSaved &words);
    bool previousFileStays;
};
void PrintTo(const Obstacle &obstacle, std::ostream *os) { *os << obstacle.name; }

QString Folder(const QString &file) { return QFileInfo(file).path(); }
void SetPermissions(const QString &path, QFileDevice::Permissions permissions) { QFile::setPermissions(path, permissions); }
constexpr QFileDevice::Permissions kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOpenFolder = kReadOnlyFolder | QFileDevice::WriteOwner;

std::optional<harness::FullDisk> fullDisk;

const Obstacle kObstacles[] = {
    {"FullDisk", true, [](const QString &) { fullDisk.emplace(); }, [](const QString &) { fullDisk.reset(); },
        [](const texts::NotSaved &words) { return Q(words.diskFull); }, true},
    {"ReadOnlyFolder", false, [](const QString &file) { SetPermissions(Folder(file), kReadOnlyFolder); },
        [](const QString &file) { SetPermissions(Folder(file), kOpenFolder); },
        [](const texts::NotSaved &words) { return Q(words.notAllowed); }, true},
    // A file its owner made read-only keeps its contents too, though its folder is open.
    {"ReadOnlyFile", false, [](const QString &file) { SetPermissions(file, QFileDevice::ReadOwner); },
        [](const QString &file) { SetPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner); },
        [](const texts::NotSaved &words) { return Q(words.notAllowed); }, true},
    {"FolderInTheFilesPlace", true,
        [](const QString &file) {
            QFile::remove(file);
            QDir().mkdir(file);
        },
        [](const QString &file) { QDir().rmdir(file); }, [](const texts::NotSaved &words) { return Q(words.folderInItsPlace); }, false},
    // The configuration folder cannot be made: the reason is the system's own.
    {"FileInTheFoldersPlace", true,
        [](const QString &file) {
            QDir().rename(Folder(file), Folder(file) + QStringLiteral(".away"));
            QFile(Folder(file)).open(QIODevice::WriteOnly);
        },
        [](const QString &file) {
            QFile::remove(Folder(file));
            QDir().rename(Folder(file) + QStringLiteral(".away"), Folder(file));
        },
        [](const texts::NotSaved &) { return QString::fromLocal8Bit(std::strerror(ENOTDIR)); }, true},
};

class ASaveThatFails : public ::testing::TestWithParam<Obstacle>
{
protected:
    void TearDown() override { harness::AnswerModals({}); }
};

class ASaveFromTheWelcomeWindow : public ::testing::Test
{
protected:
    void SetUp() override { harness::ForgetPreferences(); }
    void TearDown() override { harness::AnswerModals({}); }
};

} // namespace

TEST_P(ASaveThatFails, TellsOnceWhichFileAndWhyAndKeepsThePreviousFile)
{
    const Obstacle &obstacle = GetParam();
    if (!obstacle.stopsRoot && geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder or file all the same: run the tests as another user to try this";
    // The dialog shows, and OK saves, what the launch read: no welcome window, simplified, financial.
    harness::StartConverter(harness::Set::SimpFinancial);
    const QString file = harness::PreferencesPath();
    const QByteArray previous("\x01\x00\x00\x01", 4);
    ASSERT_TRUE(harness::WritePreferences(previous));
    Seen seen;
    harness::AnswerModals(Answer(seen));

    obstacle.block(file);
    SaveFromThePreferencesDialog();
    obstacle.unblock(file);
    EXPECT_EQ(seen.texts, QStringList {NotSavedAlert(file, obstacle.reason(texts::OfThisRun().notSaved))});
    EXPECT_EQ(seen.owners, QStringList {QStringLiteral("FPreferences")});
    EXPECT_EQ(harness::SavedPreferences(), obstacle.previousFileStays ? previous : QByteArray());
    const QStringList left = obstacle.previousFileStays ? QStringList {QStringLiteral("Hanum prefs")} : QStringList();
    EXPECT_EQ(QDir(Folder(file)).entryList(QDir::Files | QDir::Hidden), left) << "nothing left behind";

    // Once the way is clear, the same OK saves, and says nothing.
    SaveFromThePreferencesDialog();
    EXPECT_EQ(seen.texts.size(), 1);
    EXPECT_EQ(harness::SavedPreferences(), QByteArray("\x00\x00\x01\x00", 4));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ASaveThatFails, ::testing::ValuesIn(kObstacles),
    [](const ::testing::TestParamInfo<Obstacle> &info) { return std::string(info.param.name); });

// OK saves, and the closing that follows saves again: one alert all the same.
TEST_F(ASaveFromTheWelcomeWindow, ThatFailsIsToldOnceHoweverTheWindowCloses)
{
    const struct {
        const char *name;
        void (*close)(QWidget *welcome);
        const char *owner;
    } rows[] = {
        {"OK", PressOk, "Fbienvenueavec"},
        // The window is on its way out: the alert is left to the desktop to place.
        {"close box", user::CloseBox, nullptr},
    };
    const QString file = harness::PreferencesPath();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(QDir().mkdir(file));
        Seen seen;
        harness::Launch(Answer(seen, row.close));
        QDir().rmdir(file);
        EXPECT_EQ(seen.texts, QStringList {NotSavedAlert(file, Q(texts::OfThisRun().notSaved.folderInItsPlace))});
        if (row.owner) {
            EXPECT_EQ(seen.owners, QStringList {QLatin1String(row.owner)});
        }
    }
}

// The XDG rules give no folder without an absolute HOME, unless XDG_CONFIG_HOME is an absolute
// path: nothing is saved, and nothing is made in / or in the working folder.
TEST_F(ASaveFromTheWelcomeWindow, WithoutAFolderForThePreferencesSaysSo)
{
    const struct {
        const char *name;
        QByteArray home;
        QByteArray configHome;
    } rows[] = {
        {"neither set", {}, {}},
        {"no HOME, a relative XDG_CONFIG_HOME", {}, "config"},
        {"a relative HOME", "home", ""},
    };
    const QString started = QDir::currentPath();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir working;
        ASSERT_TRUE(QDir::setCurrent(working.path()));
        Seen seen;
        {
            const harness::ScopedVariable home("HOME", row.home);
            const harness::ScopedVariable configHome("XDG_CONFIG_HOME", row.configHome);
            // Checked before anything is saved, so that a folder such as /.config is never made.
            ASSERT_FALSE(fw::PreferencesFolder().has_value())
                << "the program would keep its preferences in " << fw::PreferencesFolder()->Path().toStdString();
            harness::Launch(Answer(seen, PressOk));
        }
        ASSERT_TRUE(QDir::setCurrent(started));
        EXPECT_EQ(seen.texts, QStringList {Q(texts::OfThisRun().notSaved.noFolder)});
        EXPECT_EQ(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
}
