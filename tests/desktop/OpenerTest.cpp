// What the user sees when the desktop's opener (xdg-open) runs but cannot open a help page or
// a link of the about box. Qt hands these to xdg-open only on a real platform: these tests run
// on a display of their own.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "support/Harness.h"
#include "support/Scripts.h"
#include "support/Texts.h"
#include "support/User.h"

namespace {

// The converter on a desktop whose only program is the opener: it notes what it is given, runs
// `prelude`, and ends with `status`. The user answers each alert with its button.
class DesktopWithOpener
{
public:
    explicit DesktopWithOpener(int status, const QByteArray &prelude = {})
    {
        mark_.WriteScript(bin_.filePath(QStringLiteral("xdg-open")), "'%s\\n' \"$*\"", prelude, status);
        scripts::BareDesktop::UsePath(bin_.path());
        harness::StartConverter();
        harness::AnswerModals([this](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            alerts.append(box->text());
            user::Click(box->buttons().value(0));
        });
    }
    ~DesktopWithOpener() { harness::AnswerModals({}); }
    DesktopWithOpener(const DesktopWithOpener &) = delete;
    DesktopWithOpener &operator=(const DesktopWithOpener &) = delete;

    // What the opener was given, once it has run.
    QString Given() const { return mark_.WaitForLine(); }

    QStringList alerts;

private:
    const scripts::BareDesktop bare_;
    QTemporaryDir bin_;
    scripts::Mark mark_;
};

// What the user acts on: the help item of the converter's Help menu, or a link of the about box.
void Open(const char *what)
{
    QWidget *converter = user::WindowOnScreen("Fpr");
    ASSERT_NE(converter, nullptr);
    if (qstrcmp(what, "aideaideaHanum") == 0) {
        user::Choose(converter, QLatin1String(what));
        return;
    }
    user::Choose(converter, QStringLiteral("menuapropos"));
    QWidget *about = user::WindowOnScreen("fapropos");
    ASSERT_NE(about, nullptr);
    user::Click(about->findChild<QWidget *>(QLatin1String(what)));
}

QString PagePath(const char16_t *page) { return QDir::cleanPath(harness::Share() + QStringLiteral("/Textes/") + texts::Q(page)); }

} // namespace

// xdg-open ends with 2 when the file is missing, 3 when it finds no tool, 4 when the tool fails.
TEST(Opener, ThatFailsGivesTheAlertOfWhatCouldNotBeOpenedAndOneThatSucceedsGivesNone)
{
    const texts::Sentences &words = texts::OfThisRun();
    const QString page = PagePath(words.help.helpPage);
    const QString web = QStringLiteral("https://hanum.example.org");
    const QString mailbox = QStringLiteral("contact@hanum.example.org");
    struct Row {
        const char *what;
        int status;
        QString given; // to the opener
        QStringList alerts;
    };
    const Row rows[] = {
        {"aideaideaHanum", 3, page, {texts::Q(words.notOpened.page) + QLatin1Char('\n') + page}},
        {"aideaideaHanum", 2, page, {texts::Q(words.notOpened.page) + QLatin1Char('\n') + page}},
        {"aideaideaHanum", 0, page, {}},
        {"StaticText5", 4, web, {texts::Q(words.notOpened.web) + QLatin1Char('\n') + web}},
        {"StaticText5", 0, web, {}},
        {"StaticText4", 3, QStringLiteral("mailto:") + mailbox, {texts::Q(words.notOpened.mail) + QLatin1Char('\n') + mailbox}},
        {"StaticText4", 0, QStringLiteral("mailto:") + mailbox, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.what) + ", the opener ends with " + std::to_string(row.status));
        DesktopWithOpener desktop(row.status);
        Open(row.what);
        EXPECT_EQ(desktop.Given(), row.given + QLatin1Char('\n'));
        EXPECT_TRUE(scripts::WaitForProgramsToEnd());
        EXPECT_EQ(desktop.alerts, row.alerts);
    }
}

// An opener may take its time, or run the browser itself until it is closed: the about box
// answers meanwhile, and a failure is told once the opener has ended.
TEST(Opener, RunsWhileTheWindowsGoOnAnsweringAndItsFailureIsToldWhenItEnds)
{
    const QTemporaryDir gate;
    const QString release = gate.filePath(QStringLiteral("release"));
    DesktopWithOpener desktop(3, "while [ ! -e '" + QFile::encodeName(release) + "' ]; do /bin/sleep 0.05; done");
    Open("StaticText5");

    EXPECT_TRUE(desktop.alerts.isEmpty()) << "told before the opener ended";
    QWidget *about = user::WindowOnScreen("fapropos");
    ASSERT_TRUE(QTest::qWaitFor([about] { return QApplication::activeWindow() == about; }));
    user::Key(Qt::Key_Escape);
    EXPECT_EQ(user::WindowOnScreen("fapropos"), nullptr) << "the about box did not answer its Escape key";

    QFile(release).open(QIODevice::WriteOnly);
    EXPECT_EQ(desktop.Given(), QStringLiteral("https://hanum.example.org\n"));
    EXPECT_TRUE(scripts::WaitForProgramsToEnd());
    EXPECT_EQ(desktop.alerts, QStringList {texts::Q(texts::OfThisRun().notOpened.web) + QStringLiteral("\nhttps://hanum.example.org")});
}
