// What the user is told when the desktop cannot open a help page, a link of the about box
// or the language settings, and how the settings script finds its tool on a bare PATH.
// These tests have a process of their own and never install URL handlers: Qt remembers the
// first opener it finds for the rest of a process, and here it must never find one.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

#include "support/Harness.h"
#include "support/User.h"

using harness::TestLanguage;

namespace {

// The texts a user of each interface language reads, as the tables give them.
struct Texts {
    const char *language;
    const char16_t *pageNotOpened;
    const char16_t *webNotOpened;
    const char16_t *mailNotOpened;
    const char16_t *settingsNotOpened;
    const char16_t *ok;
    const char16_t *helpPage;
    const char16_t *rulesPage; // nothing where the Help menu does not offer it
};

const Texts kEnglish = {"en", u"The page could not be opened.\nYou will find it here:",
    u"The web page could not be opened.\nIts address is:", u"A new email could not be opened.\nYou can write to:",
    u"The language and region settings could not be opened.\nYou can open them from your desktop's own settings.", u"OK",
    u"Hanum help.html", u"Rules of writing.html"};

const Texts kTexts[] = {
    kEnglish,
    {"fr", u"La page n'a pas pu être ouverte.\nVous la trouverez ici\u00a0:", u"La page web n'a pas pu être ouverte.\nSon adresse\u00a0:",
        u"Impossible d'ouvrir un nouveau message.\nVous pouvez écrire à\u00a0:",
        u"Les réglages de langue et de région n'ont pas pu être ouverts.\nVous pouvez les ouvrir depuis les réglages de votre bureau.",
        u"OK", u"Aide à Hanum.html", u"Règles d'écriture.html"},
    {"zh_CN", u"无法打开此页面。\n页面文件位于：", u"无法打开网页。\n网址：", u"无法新建邮件。\n你可以写信至：",
        u"无法打开语言与地区设置。\n你可以从桌面环境自带的设置中打开。", u"确定", u"Hanum 帮助.html", nullptr},
    {"zh_TW", u"無法開啟此頁面。\n頁面檔案位於：", u"無法開啟網頁。\n網址：", u"無法新增郵件。\n你可以寫信至：",
        u"無法開啟語言與地區設定。\n你可以從桌面環境內建的設定中開啟。", u"確定", u"Hanum 幫助.html", nullptr},
    // No German table: the English interface.
    {"de", kEnglish.pageNotOpened, kEnglish.webNotOpened, kEnglish.mailNotOpened, kEnglish.settingsNotOpened, kEnglish.ok,
        kEnglish.helpPage, kEnglish.rulesPage},
};

const Texts &TextsOfThisRun()
{
    for (const Texts &texts : kTexts) {
        if (TestLanguage() == QLatin1String(texts.language))
            return texts;
    }
    throw std::runtime_error("no texts for this interface language");
}

QString S(const char16_t *s) { return QString::fromUtf16(s); }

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

// A folder for the PATH, and in it programs that note their name and arguments when they run.
class Tools
{
public:
    QByteArray Path() const { return QFile::encodeName(bin_.path()); }

    void Add(const QString &name)
    {
        QFile tool(bin_.filePath(name));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\nprintf '%s %s\\n' \"${0##*/}\" \"$*\" > '" + QFile::encodeName(MarkPath()) + "'\n");
        tool.close();
        ASSERT_TRUE(tool.setPermissions(tool.permissions() | QFile::ExeOwner | QFile::ExeUser));
    }

    // What a tool noted once it has run; empty when none runs.
    QString WaitForMark() const
    {
        QString mark;
        const bool ran = QTest::qWaitFor(
            [&] {
                QFile file(MarkPath());
                mark = file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
                return mark.endsWith(QLatin1Char('\n'));
            },
            10000);
        return ran ? mark : QString();
    }

private:
    QString MarkPath() const { return marks_.filePath(QStringLiteral("mark")); }

    QTemporaryDir bin_;
    QTemporaryDir marks_;
};

// A desktop where nothing can be opened: a PATH of one empty folder, so no opener, no
// settings tool and none of the usual commands, and no browser named in the environment.
class BarePath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : kVariables) {
            saved_.append(qgetenv(name));
            qunsetenv(name);
        }
        UsePath(empty_);
        harness::ForgetPreferences();
    }

    void TearDown() override
    {
        for (int i = 0; i < saved_.size(); ++i) {
            if (saved_.at(i).isEmpty())
                qunsetenv(kVariables[i]);
            else
                qputenv(kVariables[i], saved_.at(i));
        }
        harness::ForgetPreferences();
    }

    static void UsePath(const Tools &tools) { qputenv("PATH", tools.Path()); }

private:
    static constexpr const char *kVariables[] = {"PATH", "BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP"};

    Tools empty_;
    QList<QByteArray> saved_;
};

// The page as it lies on disk, in the resources' Textes folder.
QString PagePath(const char16_t *page) { return QDir::cleanPath(harness::Share() + QStringLiteral("/Textes/") + S(page)); }

} // namespace

TEST_F(BarePath, APageThatCannotBeOpenedIsNamedWithItsPathInAnAlert)
{
    const Texts &texts = TextsOfThisRun();
    struct Row {
        const char *item;
        const char16_t *page;
    };
    for (const Row &row : {Row {"aideaideaHanum", texts.helpPage}, Row {"aideregles", texts.rulesPage}}) {
        SCOPED_TRACE(row.item);
        if (!row.page)
            continue;
        harness::StartConverter();
        Alert alert;
        harness::AnswerModals([&alert](QWidget *modal) { Answer(modal, alert); });

        user::Choose(user::WindowOnScreen("Fpr"), QLatin1String(row.item));

        EXPECT_EQ(alert.shown, 1);
        EXPECT_EQ(alert.text, S(texts.pageNotOpened) + QLatin1Char('\n') + PagePath(row.page));
        EXPECT_EQ(alert.button, S(texts.ok));
        EXPECT_TRUE(QFileInfo(PagePath(row.page)).isFile()) << "the path leads to the page";
    }
}

TEST_F(BarePath, ALinkOfTheAboutBoxThatCannotBeOpenedGivesItsAddressInAnAlert)
{
    const Texts &texts = TextsOfThisRun();
    struct Row {
        const char *link;
        QString message;
    };
    // The mail link shows one address and writes to another: the alert gives the one it
    // writes to.
    const Row rows[] = {
        {"StaticText5", S(texts.webNotOpened) + QStringLiteral("\nhttps://hanum.example.org")},
        {"StaticText4", S(texts.mailNotOpened) + QStringLiteral("\ncontact@hanum.example.org")},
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
        EXPECT_EQ(alert.button, S(texts.ok));
        EXPECT_EQ(user::WindowOnScreen("fapropos"), about);
    }
}

TEST_F(BarePath, TheSettingsButtonSaysWhenTheSettingsCannotBeOpenedAndTheWelcomeWindowStays)
{
    const Texts &texts = TextsOfThisRun();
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
    EXPECT_EQ(alert.text, S(texts.settingsNotOpened));
    EXPECT_EQ(alert.button, S(texts.ok));
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(closedByReturn);
}

TEST_F(BarePath, TheSettingsButtonStartsTheDesktopsOwnToolWithoutAnAlert)
{
    struct Row {
        const char *desktop;
        const char *tool;
        const char *started; // the tool's name and arguments
    };
    // Desktops spell their names in any case and list several; the PATH holds the one tool.
    const Row rows[] = {
        {"ubuntu:GNOME", "gnome-control-center", "gnome-control-center region\n"},
        {"KDE", "systemsettings", "systemsettings kcm_regionandlang\n"},
        {"XFCE", "xfce4-settings-manager", "xfce4-settings-manager \n"},
        {"LXQt", "lxqt-config-locale", "lxqt-config-locale \n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.desktop);
        Tools tools;
        tools.Add(QLatin1String(row.tool));
        UsePath(tools);
        qputenv("XDG_CURRENT_DESKTOP", row.desktop);
        harness::ForgetPreferences();
        Alert alert;
        bool stayed = false;
        harness::Launch([&](QWidget *modal) {
            if (qobject_cast<QMessageBox *>(modal)) {
                Answer(modal, alert);
                return;
            }
            user::Click(modal->findChild<QWidget *>(QStringLiteral("PushButton1")));
            stayed = user::WindowOnScreen("Fbienvenueavec") == modal;
            modal->close();
        });

        EXPECT_EQ(tools.WaitForMark(), QString::fromLatin1(row.started));
        EXPECT_EQ(alert.shown, 0);
        EXPECT_TRUE(stayed);
    }
}
