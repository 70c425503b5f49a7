// Every alert of the program, raised as a person raises it: its icon, its title, its words,
// its buttons' captions, and the window it belongs to, which the desktop keeps it in front of.
// The desktop here can open nothing, so that the alerts for pages, links and settings show; the
// alerts for missing pages show once the resources' Textes folder is taken away, and those of
// a failed save with a folder in the preferences file's place or no folder to save in.

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "framework/Files.h"
#include "support/Harness.h"
#include "support/Scripts.h"
#include "support/Texts.h"
#include "support/User.h"

namespace {

using texts::Q;

// An alert as it showed.
struct Shown {
    int count = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QStringList buttons;
    QString owner; // the window it belongs to
    bool ownerIsTransientParent = false;
    bool modal = false;
};

// Notes what the alert shows, then presses its first button as a person answers it.
void Note(QWidget *modal, Shown &shown)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    ASSERT_NE(box, nullptr) << "a modal window that is no alert: " << modal->objectName().toStdString();
    ++shown.count;
    shown.icon = box->icon();
    shown.title = box->windowTitle();
    shown.text = box->text();
    for (const QAbstractButton *button : box->buttons())
        shown.buttons << button->text();
    const QWidget *owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    shown.owner = owner ? owner->objectName() : QString();
    shown.ownerIsTransientParent = owner && box->windowHandle() && box->windowHandle()->transientParent() == owner->windowHandle();
    shown.modal = box->isModal();
    if (!box->buttons().isEmpty())
        user::Click(box->buttons().constFirst());
    else
        box->close();
}

QString PagePath(const char16_t *page) { return QDir::cleanPath(harness::Share() + QStringLiteral("/Textes/") + Q(page)); }

class AlertsSweep : public ::testing::Test
{
protected:
    void SetUp() override { harness::ForgetPreferences(); }
    void TearDown() override
    {
        harness::AnswerModals({});
        harness::ForgetPreferences();
        harness::RestoreShare(QStringLiteral(HANUM_BUILT_SHARE));
    }

private:
    const scripts::BareDesktop bare_;
};

struct Alert {
    const char *name;
    // What the person does, the converter on screen and active, to raise it.
    std::function<void(Shown &)> raise;
    const char *owner;
    QString text;
    QString button;
};

void Choose(const char *item) { user::Choose(user::WindowOnScreen("Fpr"), QLatin1String(item)); }

// A click on a link of the about box chosen from the Help menu.
void ClickLinkOfTheAboutBox(const char *link)
{
    Choose("menuapropos");
    QWidget *about = user::WindowOnScreen("fapropos");
    if (!about) {
        ADD_FAILURE() << "no about box";
        return;
    }
    user::Click(about->findChild<QWidget *>(QLatin1String(link)));
}

// Raised from the converter window, its alerts noted.
std::function<void(Shown &)> FromConverter(const std::function<void()> &act)
{
    return [act](Shown &shown) {
        harness::StartConverter();
        harness::AnswerModals([&shown](QWidget *modal) { Note(modal, shown); });
        act();
    };
}

// At a first launch, a click on the welcome window's button of that name, then `after` with
// the window; an alert that comes meanwhile is noted.
void ClickInTheWelcomeWindow(Shown &shown, const char *button, const std::function<void(QWidget *)> &after = {})
{
    harness::Launch([&shown, button, after](QWidget *modal) {
        if (qobject_cast<QMessageBox *>(modal)) {
            Note(modal, shown);
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        user::Click(modal->findChild<QWidget *>(QLatin1String(button)));
        if (after)
            after(modal);
    });
}

// At a first launch, the settings button of the welcome window; the window is then closed.
void PressSettingsButton(Shown &shown)
{
    ClickInTheWelcomeWindow(shown, "PushButton1", [](QWidget *modal) {
        // The alert comes once the settings script has ended.
        EXPECT_TRUE(scripts::WaitForProgramsToEnd());
        if (modal->isVisible())
            user::CloseBox(modal);
    });
}

// The preferences dialog chosen from the Help menu, and its OK pressed.
void SaveFromThePreferencesDialog()
{
    Choose("preferences");
    QWidget *dialog = user::WindowOnScreen("FPreferences");
    if (!dialog) {
        ADD_FAILURE() << "no preferences dialog";
        return;
    }
    user::Click(dialog->findChild<QWidget *>(QStringLiteral("PBOK")));
}

// At a first launch, OK in the welcome window, which saves the preferences.
void PressOkOfTheWelcomeWindow(Shown &shown) { ClickInTheWelcomeWindow(shown, "PushButton2"); }

// With a folder in the preferences file's place, so that a save fails.
void WithAFolderInThePreferencesPlace(const std::function<void()> &act)
{
    EXPECT_TRUE(QDir().mkdir(harness::PreferencesPath()));
    act();
    QDir().rmdir(harness::PreferencesPath());
}

// With neither HOME nor XDG_CONFIG_HOME, there is no folder to save in.
void PressOkOfTheWelcomeWindowWithoutAFolder(Shown &shown)
{
    const harness::ScopedVariable home("HOME", QByteArray());
    const harness::ScopedVariable configHome("XDG_CONFIG_HOME", QByteArray());
    // Nothing is done that could make a folder in /.
    if (fw::PreferencesFolder()) {
        ADD_FAILURE() << "the program would keep its preferences in " << fw::PreferencesFolder()->Path().toStdString();
        return;
    }
    PressOkOfTheWelcomeWindow(shown);
}

void ExpectAlert(const Alert &alert, const Shown &shown)
{
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    EXPECT_EQ(shown.title, QStringLiteral("Hanum"));
    EXPECT_EQ(shown.text, alert.text);
    EXPECT_EQ(shown.buttons, QStringList {alert.button});
    EXPECT_EQ(shown.owner, QLatin1String(alert.owner));
    EXPECT_TRUE(shown.ownerIsTransientParent) << "the desktop keeps the alert in front of its window";
    EXPECT_TRUE(shown.modal);
    for (const QString &words : {shown.title, shown.text, shown.buttons.value(0)})
        EXPECT_EQ(texts::OtherScriptCharacters(words), QString()) << words.toStdString();
}

// Raises each alert in turn, each from a fresh start, and checks what it shows.
void RaiseEach(const QList<Alert> &alerts)
{
    for (const Alert &alert : alerts) {
        SCOPED_TRACE(alert.name);
        Shown shown;
        alert.raise(shown);
        ExpectAlert(alert, shown);
        harness::AnswerModals({});
        harness::ForgetPreferences();
    }
}

TEST_F(AlertsSweep, EveryAlertShowsItsIconTitleWordsAndButtonInFrontOfItsWindow)
{
    const texts::Sentences &s = texts::OfThisRun();
    const QString notSaved
        = Q(s.notSaved.head) + QLatin1Char('\n') + harness::PreferencesPath() + QLatin1Char('\n') + Q(s.notSaved.folderInItsPlace);
    QList<Alert> alerts {
        // Thirteen integer digits are beyond the range.
        {"out of range", FromConverter([] { user::ClickAndType(user::Control("EFcr"), QStringLiteral("1234567890123")); }), "Fpr",
            Q(s.outOfRange), Q(s.ok)},
        {"help page not opened", FromConverter([] { Choose("aideaideaHanum"); }), "Fpr",
            Q(s.notOpened.page) + QLatin1Char('\n') + PagePath(s.help.helpPage), Q(s.ok)},
        {"web link not opened", FromConverter([] { ClickLinkOfTheAboutBox("StaticText5"); }), "fapropos",
            Q(s.notOpened.web) + QStringLiteral("\nhttps://hanum.example.org"), Q(s.ok)},
        {"mail link not opened", FromConverter([] { ClickLinkOfTheAboutBox("StaticText4"); }), "fapropos",
            Q(s.notOpened.mail) + QStringLiteral("\ncontact@hanum.example.org"), Q(s.ok)},
        {"settings not opened", PressSettingsButton, "Fbienvenueavec", Q(s.notOpened.settings), Q(s.ok)},
        {"preferences not saved from the dialog", FromConverter([] { WithAFolderInThePreferencesPlace(SaveFromThePreferencesDialog); }),
            "FPreferences", notSaved, Q(s.ok)},
        {"preferences not saved from the welcome window",
            [](Shown &shown) { WithAFolderInThePreferencesPlace([&shown] { PressOkOfTheWelcomeWindow(shown); }); }, "Fbienvenueavec",
            notSaved, Q(s.ok)},
        {"no folder for the preferences", PressOkOfTheWelcomeWindowWithoutAFolder, "Fbienvenueavec", Q(s.notSaved.noFolder), Q(s.ok)},
    };
    // The rules of writing are offered in Western interfaces only.
    if (s.help.rulesItem) {
        alerts.append({"rules page not opened", FromConverter([] { Choose("aideregles"); }), "Fpr",
            Q(s.notOpened.page) + QLatin1Char('\n') + PagePath(s.help.rulesPage), Q(s.ok)});
    }
    RaiseEach(alerts);
}

TEST_F(AlertsSweep, WithoutTheirPagesTheHelpItemsSaySoInAnAlert)
{
    ASSERT_TRUE(QDir(harness::Share() + QStringLiteral("/Textes")).removeRecursively());
    const texts::Sentences &s = texts::OfThisRun();
    QList<Alert> alerts {{"help page missing", FromConverter([] { Choose("aideaideaHanum"); }), "Fpr", Q(s.help.helpMissing), Q(s.ok)}};
    // The rules' message is a plain message box, whose button always reads OK.
    if (s.help.rulesItem)
        alerts.append(
            {"rules page missing", FromConverter([] { Choose("aideregles"); }), "Fpr", Q(s.help.rulesMissing), QStringLiteral("OK")});
    RaiseEach(alerts);
}

} // namespace
