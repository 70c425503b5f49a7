// A run whose resources lack every picture, the Textes folder, the translations and the
// language-settings script: every path falls back, and nothing crashes.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "app/App.h"
#include "dialogs/Fbienvenueavec.h"
#include "dialogs/fapropos.h"
#include "framework/Resources.h"
#include "menus/Menu.h"
#include "support/Harness.h"
#include "texts/langues.h"
#include "window/Fpr.h"

using harness::Choose;

namespace {

QString S(const char16_t *s) { return QString::fromUtf16(s); }

int VisibleWindows()
{
    int visible = 0;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        visible += widget->isVisible() ? 1 : 0;
    return visible;
}

// What the welcome window showed when it opened, and what its language button did.
struct Welcome {
    bool opened = false;
    fw::PictureRef page, wrong, right;
    QString title, settingsCaption, okCaption;
    // What the settings button said, and whether it left a window behind.
    QStringList settingsAlerts;
    bool settingsLeftNoWindow = false;
    bool stayedOpen = false;
};

void LaunchAndAnswer(Welcome &seen)
{
    harness::ForgetPreferences();
    harness::Launch([&seen](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.settingsAlerts.append(box->text());
            box->close();
            return;
        }
        auto *welcome = dynamic_cast<class Fbienvenueavec *>(modal);
        ASSERT_NE(welcome, nullptr);
        seen.opened = true;
        seen.page = welcome->Canvas3()->Backdrop();
        seen.wrong = welcome->Canvas1()->Backdrop();
        seen.right = welcome->Canvas2()->Backdrop();
        seen.title = welcome->windowTitle();
        seen.settingsCaption = welcome->PushButton1()->Caption();
        seen.okCaption = welcome->PushButton2()->Caption();
        welcome->grab();

        const int windows = VisibleWindows();
        welcome->PushButton1()->click();
        seen.settingsLeftNoWindow = VisibleWindows() == windows;
        seen.stayedOpen = !welcome->IsClosed() && welcome->Visible();
        welcome->Close();
    });
    // The program's event loop deletes the closed welcome window before any input; these
    // tests never return to it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The texts of the message boxes that the help commands show.
QStringList HelpMessages()
{
    QStringList messages;
    harness::AnswerModals([&messages](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        messages.append(box ? box->text() : QStringLiteral("(not a message box)"));
        modal->close();
    });
    Choose(QStringLiteral("aideregles"));
    Choose(QStringLiteral("aideaideaHanum"));
    harness::AnswerModals({});
    return messages;
}

QString Shown(QString message) { return message.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

class MissingResources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir share(harness::Share());
        for (const char *picture :
            {"icone64claire.png", "ImageBon.png", "ImageMauvais.png", "ImageFR.png", "ImageEN.png", "ImageTRAD.png", "ImageSIMP.png"})
            ASSERT_TRUE(share.remove(QLatin1String(picture))) << picture;
        ASSERT_TRUE(QDir(share.filePath(QStringLiteral("Textes"))).removeRecursively());
        ASSERT_TRUE(QDir(share.filePath(QStringLiteral("translations"))).removeRecursively());
        ASSERT_TRUE(share.remove(QStringLiteral("scripts/168")));
    }

    void TearDown() override
    {
        harness::RestoreShare(QStringLiteral(HANUM_BUILT_SHARE));
        fw::LoadLocalization(langues::languedesecours);
    }
};

} // namespace

TEST_F(MissingResources, TheLaunchCompletesWithoutPicturesAndEveryCommandFallsBack)
{
    Welcome seen;
    LaunchAndAnswer(seen);
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.page, nullptr);
    EXPECT_EQ(seen.wrong, nullptr);
    EXPECT_EQ(seen.right, nullptr);
    // Without its script the settings cannot open, and the user is told so.
    EXPECT_EQ(seen.settingsAlerts.size(), 1);
    EXPECT_TRUE(seen.settingsLeftNoWindow);
    EXPECT_TRUE(seen.stayedOpen);

    EXPECT_TRUE(Fpr()->Visible());
    EXPECT_EQ(App()->position, 2);
    Fpr()->EFca()->SetFocus();
    harness::Type(Fpr()->EFca(), S(u"三"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("3"));

    Choose(QStringLiteral("menuapropos"));
    class fapropos *about = fapropos();
    EXPECT_TRUE(about->Visible());
    EXPECT_EQ(about->Find<fw::Canvas>(QStringLiteral("Canvas1"))->Backdrop(), nullptr);
    about->grab();

    EXPECT_EQ(
        HelpMessages(), QStringList({Shown(langues::lxlefichierregleestintrouvable()), Shown(langues::lxlefichieraideestintrouvable())}));
}

// The table of the interface language is read when the program starts: with the folder
// gone, reading it again gives the built-in texts, whatever the language (the English
// table that stands in for a language without one is gone too).
TEST_F(MissingResources, WithoutTranslationsTheTextsAreTheBuiltInDefaults)
{
    fw::LoadLocalization(langues::languedesecours);
    EXPECT_EQ(langues::llangueencours(), QStringLiteral("langue"));
    EXPECT_EQ(langues::lbOK(), QStringLiteral("OK"));
    EXPECT_EQ(langues::lmedition(), QStringLiteral("Edit"));
    EXPECT_EQ(langues::lmfenetre(), QStringLiteral("Window"));
    EXPECT_EQ(langues::lmcaracteres(), QStringLiteral("Characters"));
    EXPECT_EQ(langues::lmaide(), QStringLiteral("Help"));
    EXPECT_EQ(langues::lxhorslimites(), QStringLiteral("Out of bound :\rUse only nombres between -999999999999.99 and 999999999999.99."));

    // No interface language: no page, no captions, the non-Chinese layout.
    Welcome seen;
    LaunchAndAnswer(seen);
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.page, nullptr);
    EXPECT_EQ(seen.title, QStringLiteral("Welcome"));
    EXPECT_EQ(seen.settingsCaption, QString());
    EXPECT_EQ(seen.okCaption, QString());
    EXPECT_EQ(seen.settingsAlerts,
        QStringList({QStringLiteral(
            "The language and region settings could not be opened.\nYou can open them from your desktop's own settings.")}));
    EXPECT_TRUE(seen.stayedOpen);

    EXPECT_EQ(Fpr()->StaticText1()->Text(), S(u"汉字"));
    EXPECT_EQ(Fpr()->StaticText5()->Text(), QStringLiteral("Arabic numerals"));
    EXPECT_EQ(Fpr()->StaticText4()->Top(), 189);
    // The notice runs the built-in names together and keeps the line's size.
    Fpr()->EFca()->SetFocus();
    harness::Type(Fpr()->EFca(), S(u"貳"));
    EXPECT_EQ(Fpr()->StaticText4()->Text(), QStringLiteral("Yes, but some characters do not matchSimplified chineseUsual notation"));
    EXPECT_EQ(Fpr()->StaticText4()->TextSize(), 12);
    EXPECT_EQ(Menu()->Lookup(QStringLiteral("menuapropos"))->Text(), QStringLiteral("About Hanum"));
    EXPECT_TRUE(aideregles()->Visible());
    EXPECT_EQ(
        HelpMessages(), QStringList({QStringLiteral("\"Rules of writing\" not found."), QStringLiteral("\"Hanum Help\" not found.")}));
}
