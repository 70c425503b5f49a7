// What the user is told when the desktop cannot open a help page, a link of the about box
// or the language settings, how the user takes a page's path from the alert, and how the
// settings script finds its tool on a bare PATH.
// These tests have a process of their own and never install URL handlers: Qt remembers the
// first opener it finds for the rest of a process, and here it must never find one.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "support/Harness.h"
#include "support/Scripts.h"
#include "support/Texts.h"
#include "support/User.h"

namespace {

struct Alert {
    int shown = 0;
    QString text;
    QString button;
};

// Notes what a message box says and presses its button, as the user reads and answers it.
void Answer(QWidget *modal, Alert &alert)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    ASSERT_NE(box, nullptr);
    ++alert.shown;
    alert.text = box->text();
    alert.button = box->buttons().value(0)->text();
    box->buttons().value(0)->click();
}

// A desktop where nothing can be opened.
class BarePath : public ::testing::Test
{
protected:
    void SetUp() override { harness::ForgetPreferences(); }
    void TearDown() override { harness::ForgetPreferences(); }

    static void UsePath(const scripts::Tools &tools) { scripts::BareDesktop::UsePath(tools.Folder()); }

private:
    const scripts::BareDesktop bare_;
};

// The label of the window that shows that text.
QLabel *Showing(const QWidget *window, const QString &text)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text() == text)
            return label;
    }
    return nullptr;
}

// The desktop's widget style while it lives; the one before is put back afterwards.
class DesktopStyle
{
public:
    explicit DesktopStyle(const QString &name) : previous_(QApplication::style()->name()) { QApplication::setStyle(name); }
    ~DesktopStyle() { QApplication::setStyle(previous_); }
    DesktopStyle(const DesktopStyle &) = delete;
    DesktopStyle &operator=(const DesktopStyle &) = delete;

private:
    const QString previous_;
};

// The page as it lies on disk, in the resources' Textes folder.
QString PagePath(const char16_t *page) { return QDir::cleanPath(harness::Share() + QStringLiteral("/Textes/") + texts::Q(page)); }

} // namespace

TEST_F(BarePath, APageThatCannotBeOpenedIsNamedWithItsPathInAnAlert)
{
    const texts::Sentences &words = texts::OfThisRun();
    struct Row {
        const char *item;
        const char16_t *page;
    };
    for (const Row &row : {Row {"aideaideaHanum", words.help.helpPage}, Row {"aideregles", words.help.rulesPage}}) {
        SCOPED_TRACE(row.item);
        if (!row.page)
            continue;
        harness::StartConverter();
        Alert alert;
        harness::AnswerModals([&alert](QWidget *modal) { Answer(modal, alert); });

        user::Choose(user::WindowOnScreen("Fpr"), QLatin1String(row.item));

        EXPECT_EQ(alert.shown, 1);
        EXPECT_EQ(alert.text, texts::Q(words.notOpened.page) + QLatin1Char('\n') + PagePath(row.page));
        EXPECT_EQ(alert.button, texts::Q(words.ok));
        EXPECT_TRUE(QFileInfo(PagePath(row.page)).isFile()) << "the path leads to the page";
    }
}

// The user takes the path from the alert to open the page another way: a sweep of the mouse
// over the whole message, from before its first line to after the path that ends it, then
// the keyboard's Copy; Return then answers the alert. Some desktop styles make a message's
// text selectable of themselves and some do not: the path can be copied under each.
TEST_F(BarePath, ThePathInTheAlertCanBeSelectedWithTheMouseAndCopied)
{
    const QString path = PagePath(texts::OfThisRun().help.helpPage);
    const QStringList styles = QStyleFactory::keys();
    ASSERT_TRUE(styles.contains(QStringLiteral("Windows"))) << "no style whose messages cannot be selected of themselves";
    for (const QString &style : styles) {
        SCOPED_TRACE(style.toStdString());
        const DesktopStyle desktop(style);
        QGuiApplication::clipboard()->setText(QStringLiteral("copied before"));
        harness::StartConverter();
        QString copied;
        bool closedByReturn = false;
        harness::AnswerModals([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            QLabel *message = Showing(box, box->text());
            ASSERT_NE(message, nullptr);
            user::Drag(message, QPoint(0, 0), QPoint(message->width() - 1, message->height() - 1));
            user::Key(Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            user::Key(Qt::Key_Return);
            closedByReturn = !box->isVisible();
            if (!closedByReturn)
                box->close();
        });

        user::Choose(user::WindowOnScreen("Fpr"), QStringLiteral("aideaideaHanum"));

        // The copy breaks no line inside the path, however the alert wraps it on screen.
        EXPECT_EQ(copied.section(QLatin1Char('\n'), -1), path);
        EXPECT_TRUE(closedByReturn);
    }
}

TEST_F(BarePath, ALinkOfTheAboutBoxThatCannotBeOpenedGivesItsAddressInAnAlert)
{
    const texts::Sentences &words = texts::OfThisRun();
    struct Row {
        const char *link;
        QString message;
    };
    // The mail link shows one address and writes to another: the alert gives the one it
    // writes to.
    const Row rows[] = {
        {"StaticText5", texts::Q(words.notOpened.web) + QStringLiteral("\nhttps://hanum.example.org")},
        {"StaticText4", texts::Q(words.notOpened.mail) + QStringLiteral("\ncontact@hanum.example.org")},
    };
    harness::StartConverter();
    user::Choose(user::WindowOnScreen("Fpr"), QStringLiteral("menuapropos"));
    QWidget *about = user::WindowOnScreen("fapropos");
    ASSERT_NE(about, nullptr);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.link);
        Alert alert;
        harness::AnswerModals([&alert](QWidget *modal) { Answer(modal, alert); });

        user::Click(about->findChild<QWidget *>(QLatin1String(row.link)));

        EXPECT_EQ(alert.shown, 1);
        EXPECT_EQ(alert.text, row.message);
        EXPECT_EQ(alert.button, texts::Q(words.ok));
        EXPECT_EQ(user::WindowOnScreen("fapropos"), about);
    }
}

TEST_F(BarePath, TheSettingsButtonSaysWhenTheSettingsCannotBeOpenedAndTheWelcomeWindowStays)
{
    const texts::Sentences &words = texts::OfThisRun();
    Alert alert;
    bool stayed = false;
    bool closedByReturn = false;
    // No preferences yet: the launch shows the welcome window.
    harness::Launch([&](QWidget *modal) {
        if (qobject_cast<QMessageBox *>(modal)) {
            Answer(modal, alert);
            return;
        }
        QWidget *welcome = user::WindowOnScreen("Fbienvenueavec");
        ASSERT_EQ(modal, welcome);
        user::Click(welcome->findChild<QWidget *>(QStringLiteral("PushButton1")));
        // The settings script runs while the window goes on answering; the alert comes when
        // it has ended.
        EXPECT_TRUE(QTest::qWaitFor([&alert] { return alert.shown > 0; }));
        stayed = user::WindowOnScreen("Fbienvenueavec") == welcome;
        // When the alert goes, the desktop gives the window back the keys; Return now presses
        // OK, as after settings that did open.
        QApplication::setActiveWindow(welcome);
        user::Key(Qt::Key_Return);
        closedByReturn = user::WindowOnScreen("Fbienvenueavec") == nullptr;
        if (!closedByReturn)
            welcome->close();
    });

    EXPECT_EQ(alert.shown, 1);
    EXPECT_EQ(alert.text, texts::Q(words.notOpened.settings));
    EXPECT_EQ(alert.button, texts::Q(words.ok));
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(closedByReturn);
}

// The button opens the settings of the input method that the session names (XMODIFIERS, as
// im-config sets it) when its tool is installed: fcitx5's own tool, or the module it adds to
// KDE; for IBus, GNOME's keyboard panel on GNOME and its own tool elsewhere. Otherwise it opens
// where the desktop adds an input method: GNOME's keyboard panel from version 41 on (its region
// panel before), the input-method module that a framework adds to KDE (else KDE's keyboard
// module), or a framework's own tool on other desktops, before their language settings. A tool
// that ends with a failure within the first seconds has not opened, and neither has none: an
// alert says so. The window answers all along.
TEST_F(BarePath, TheSettingsButtonStartsTheSessionsInputMethodToolOrWhereTheDesktopAddsOneAndSaysWhenItFails)
{
    struct Row {
        const char *desktop;
        const char *inputMethod; // XMODIFIERS
        QList<scripts::Tool> tools; // the PATH holds these
        const char *started; // the tool's name and arguments; empty: none
        bool alert;
        bool runsOn = false; // still running when the window has answered
    };
    const char *const kdeModules = "The following modules are available:\n"
                                   "kcm_fcitx5                 - Configure Input Method\n"
                                   "kcm_keyboard               - Keyboard Hardware and Layout\n"
                                   "kcm_regionandlang          - Region & Language";
    const char *const kdeOwnModules = "The following modules are available:\n"
                                      "kcm_keyboard               - Keyboard Hardware and Layout\n"
                                      "kcm_regionandlang          - Region & Language";
    const scripts::Tool gnome43 {"gnome-control-center", "--version", "gnome-control-center 43"};
    // Desktops spell their names in any case and list several.
    const Row rows[] = {
        {"ubuntu:GNOME", "", {{"gnome-control-center", "--version", "gnome-control-center 43.6"}}, "gnome-control-center keyboard\n",
            false},
        {"GNOME", "", {{"gnome-control-center", "--version", "gnome-control-center 40.0"}}, "gnome-control-center region\n", false},
        {"KDE", "", {{"kcmshell5", "--list", kdeModules}, {"systemsettings"}}, "kcmshell5 kcm_fcitx5\n", false},
        {"KDE", "", {{"kcmshell5", "--list", kdeOwnModules}, {"systemsettings"}}, "systemsettings kcm_keyboard\n", false},
        {"KDE", "", {{"systemsettings"}, {"ibus-setup"}}, "ibus-setup \n", false},
        {"XFCE", "", {{"xfce4-settings-manager"}, {"ibus-setup"}}, "ibus-setup \n", false},
        {"XFCE", "", {{"xfce4-settings-manager"}}, "xfce4-settings-manager \n", false},
        {"LXQt", "", {{"lxqt-config-locale"}, {"fcitx5-configtool"}}, "fcitx5-configtool \n", false},
        {"LXQt", "", {{"lxqt-config-locale"}}, "lxqt-config-locale \n", false},
        {"", "", {{"ibus-setup"}}, "ibus-setup \n", false},
        // The Keyboard panel's input sources are IBus's, not those of the fcitx5 that runs.
        {"GNOME", "@im=fcitx", {gnome43, {"fcitx5-configtool"}}, "fcitx5-configtool \n", false},
        {"GNOME", "@im=ibus", {gnome43, {"fcitx5-configtool"}, {"ibus-setup"}}, "gnome-control-center keyboard\n", false},
        {"KDE", "@im=fcitx", {{"kcmshell6", "--list", kdeModules}, {"fcitx5-configtool"}, {"systemsettings"}}, "kcmshell6 kcm_fcitx5\n",
            false},
        {"XFCE", "@im=ibus", {{"xfce4-settings-manager"}, {"fcitx5-configtool"}, {"ibus-setup"}}, "ibus-setup \n", false},
        // GNOME's settings refuse to run on another desktop.
        {"XFCE", "", {{"gnome-control-center", {}, {}, {}, 1}}, "", true},
        {"", "", {{"gnome-control-center", {}, {}, {}, 1}}, "", true},
        {"XFCE", "", {{"xfce4-settings-manager", {}, {}, "/bin/sleep 0.1", 1}}, "xfce4-settings-manager \n", true},
        // Still running once the wait is over: its window is open, and what it ends with
        // later is not the user's concern.
        {"XFCE", "", {{"xfce4-settings-manager", {}, {}, "/bin/sleep 8", 1}}, "xfce4-settings-manager \n", false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.desktop) + ", " + row.inputMethod + " -> " + row.started);
        scripts::Tools tools;
        for (const scripts::Tool &tool : row.tools)
            tools.Add(tool);
        UsePath(tools);
        qputenv("XDG_CURRENT_DESKTOP", row.desktop);
        qputenv("XMODIFIERS", row.inputMethod);
        harness::ForgetPreferences();
        Alert alert;
        bool stayed = false;
        bool answered = false;
        bool runningWhenAnswered = false;
        harness::Launch([&](QWidget *modal) {
            if (qobject_cast<QMessageBox *>(modal)) {
                Answer(modal, alert);
                return;
            }
            user::Click(modal->findChild<QWidget *>(QStringLiteral("PushButton1")));
            auto *box = qobject_cast<QAbstractButton *>(modal->findChild<QWidget *>(QStringLiteral("CheckBox1")));
            ASSERT_NE(box, nullptr);
            user::Click(box);
            answered = box->isChecked();
            runningWhenAnswered = scripts::ProgramsRunning();
            EXPECT_TRUE(scripts::WaitForProgramsToEnd(std::chrono::seconds(20)));
            stayed = user::WindowOnScreen("Fbienvenueavec") == modal;
            modal->close();
        });

        EXPECT_EQ(tools.Lines(), QString::fromLatin1(row.started));
        EXPECT_EQ(alert.shown, row.alert ? 1 : 0);
        EXPECT_TRUE(answered);
        if (row.runsOn) {
            EXPECT_TRUE(runningWhenAnswered) << "the window did not answer while the settings ran";
        }
        EXPECT_TRUE(stayed);
    }
}
