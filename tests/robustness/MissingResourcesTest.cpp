// A run whose resources lack every picture, the Textes folder, the translations and the
// language-settings script: every path falls back, and nothing crashes.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Startup.h"
#include "dialogs/Fbienvenueavec.h"
#include "dialogs/fapropos.h"
#include "framework/Resources.h"
#include "menus/Menu.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"
#include "texts/langues.h"
#include "window/Fpr.h"

namespace {

QString S(const char16_t *s) { return QString::fromUtf16(s); }

int VisibleWindows()
{
    int visible = 0;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        visible += widget->isVisible() ? 1 : 0;
    return visible;
}

class Fpr *Converter() { return user::WindowOnScreen<class Fpr>("Fpr"); }

// In front and active, as after a launch on a desktop: keys go to its focused field.
void Activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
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
        auto *welcome = user::WindowOnScreen<class Fbienvenueavec>("Fbienvenueavec");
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
        user::Click(welcome->PushButton1());
        seen.settingsLeftNoWindow = VisibleWindows() == windows;
        seen.stayedOpen = user::WindowOnScreen("Fbienvenueavec") == welcome;
        welcome->Close();
    });
    // The program's event loop deletes the closed welcome window before any input; these
    // tests never return to it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The texts of the message boxes that the help commands show, chosen from the Help menu;
// the rules of writing are offered in the Western interfaces only.
QStringList HelpMessages(bool rulesOffered)
{
    QStringList messages;
    harness::AnswerModals([&messages](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        messages.append(box ? box->text() : QStringLiteral("(not a message box)"));
        modal->close();
    });
    if (rulesOffered)
        user::Choose(Converter(), QStringLiteral("aideregles"));
    user::Choose(Converter(), QStringLiteral("aideaideaHanum"));
    harness::AnswerModals({});
    return messages;
}

// The messages of the two help commands in the interface language of the test, whose table
// was read when the program started.
QStringList HelpMessagesOfTheInterface()
{
    const texts::HelpPages &help = texts::OfThisRun().help;
    QStringList messages;
    if (help.rulesItem)
        messages.append(texts::Q(help.rulesMissing));
    messages.append(texts::Q(help.helpMissing));
    return messages;
}

class MissingResources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir share(harness::Share());
        // Each picture at its size and at twice its size.
        for (const char *picture : {"icone64claire", "ImageBon", "ImageMauvais", "ImageFR", "ImageEN", "ImageTRAD", "ImageSIMP"}) {
            for (const char *file : {".png", "@2x.png"})
                ASSERT_TRUE(share.remove(QLatin1String(picture) + QLatin1String(file))) << picture << file;
        }
        ASSERT_TRUE(QDir(share.filePath(QStringLiteral("Textes"))).removeRecursively());
        ASSERT_TRUE(QDir(share.filePath(QStringLiteral("translations"))).removeRecursively());
        ASSERT_TRUE(share.remove(QStringLiteral("scripts/168")));
    }

    void TearDown() override
    {
        harness::RestoreShare(QStringLiteral(HANUM_BUILT_SHARE));
        fw::PrepareApplication(HanumProgram());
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

    class Fpr *converter = Converter();
    ASSERT_NE(converter, nullptr);
    Activate(converter);
    user::ClickAndType(converter->EFca(), S(u"三"));
    EXPECT_EQ(converter->EFcr()->Text(), QStringLiteral("3"));

    user::Choose(converter, QStringLiteral("menuapropos"));
    auto *about = user::WindowOnScreen<class fapropos>("fapropos");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Find<fw::Canvas>(QStringLiteral("Canvas1"))->Backdrop(), nullptr);
    about->grab();

    EXPECT_EQ(HelpMessages(!texts::ChineseInterface()), HelpMessagesOfTheInterface());
}

// The table of the interface language is read when the program starts: with the folder
// gone, reading it again gives the built-in texts, whatever the language (the English
// table that stands in for a language without one is gone too).
TEST_F(MissingResources, WithoutTranslationsTheTextsAreTheBuiltInDefaults)
{
    fw::PrepareApplication(HanumProgram());
    using texts::DefaultShown;
    using texts::DefaultText;
    EXPECT_EQ(langues::llangueencours(), DefaultText("llangueencours"));
    EXPECT_EQ(langues::lbOK(), DefaultText("lbOK"));
    EXPECT_EQ(langues::lmedition(), DefaultText("lmedition"));
    EXPECT_EQ(langues::lmfenetre(), DefaultText("lmfenetre"));
    EXPECT_EQ(langues::lmcaracteres(), DefaultText("lmcaracteres"));
    EXPECT_EQ(langues::lmaide(), DefaultText("lmaide"));
    EXPECT_EQ(langues::lxhorslimites(), DefaultText("lxhorslimites"));

    // No interface language: no page, no captions, the non-Chinese layout.
    Welcome seen;
    LaunchAndAnswer(seen);
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.page, nullptr);
    EXPECT_EQ(seen.title, DefaultText("lfbienvenuetitre"));
    EXPECT_EQ(seen.settingsCaption, QString());
    EXPECT_EQ(seen.okCaption, QString());
    EXPECT_EQ(seen.settingsAlerts, QStringList {DefaultShown("lxreglagesnonouverts")});
    EXPECT_TRUE(seen.stayedOpen);

    class Fpr *converter = Converter();
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(converter->StaticText1()->Text(), DefaultText("lfcaractereschinois"));
    EXPECT_EQ(converter->StaticText5()->Text(), DefaultText("lfchiffresarabes"));
    EXPECT_EQ(converter->StaticText4()->Top(), 189);
    // The notice runs the built-in names together, without the menu's access keys, and keeps
    // the line's size.
    Activate(converter);
    user::ClickAndType(converter->EFca(), S(u"貳"));
    EXPECT_EQ(converter->StaticText4()->Text(), S(u"Yes, but some characters do not matchSimplified chineseUsual notation"));
    EXPECT_EQ(converter->StaticText4()->TextSize(), 12);
    EXPECT_EQ(Menu()->Lookup(QStringLiteral("menuapropos"))->Text(), DefaultText("lmapropos"));
    EXPECT_TRUE(aideregles()->Visible());
    EXPECT_EQ(
        HelpMessages(true), QStringList({DefaultText("lxlefichierregleestintrouvable"), DefaultText("lxlefichieraideestintrouvable")}));
}
