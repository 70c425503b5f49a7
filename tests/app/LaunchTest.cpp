#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Pictures.h"
#include "app/Startup.h"
#include "conversion/chinoisarabe.h"
#include "dialogs/Fbienvenueavec.h"
#include "framework/Application.h"
#include "menus/Menu.h"
#include "support/Harness.h"
#include "support/User.h"
#include "texts/langues.h"
#include "window/Fpr.h"

namespace {

enum class Interface { English, French, Simplified, Traditional, None };

Interface Current()
{
    if (langues::estlangue(langues::anglais))
        return Interface::English;
    if (langues::estlangue(langues::francais))
        return Interface::French;
    if (langues::estlangue(langues::chinoissimp))
        return Interface::Simplified;
    if (langues::estlangue(langues::chinoistrad))
        return Interface::Traditional;
    return Interface::None;
}

bool Chinese() { return Current() == Interface::Simplified || Current() == Interface::Traditional; }

fw::PictureRef ExpectedPage()
{
    switch (Current()) {
    case Interface::English:
        return ImageEN();
    case Interface::French:
        return ImageFR();
    case Interface::Simplified:
        return ImageSIMP();
    case Interface::Traditional:
        return ImageTRAD();
    case Interface::None:
        return nullptr;
    }
    return nullptr;
}

class Launch : public ::testing::Test
{
protected:
    void SetUp() override { harness::ForgetPreferences(); }
};

} // namespace

TEST_F(Launch, AFirstLaunchShowsTheWelcomeWindowBeforeTheConverter)
{
    bool converterHiddenMeanwhile = false;
    fw::PictureRef page;
    QString okCaption;
    harness::Launch([&](QWidget *modal) {
        auto *welcome = dynamic_cast<class Fbienvenueavec *>(modal);
        ASSERT_NE(welcome, nullptr);
        converterHiddenMeanwhile = !Fpr()->Visible();
        page = welcome->Canvas3()->Backdrop();
        okCaption = welcome->PushButton2()->Caption();
        welcome->Close();
    });
    EXPECT_TRUE(converterHiddenMeanwhile);
    EXPECT_EQ(page.get(), ExpectedPage().get());
    if (page) {
        EXPECT_EQ(page->Transparent(), 1);
    }
    const bool captioned = Current() == Interface::English || Current() == Interface::French;
    EXPECT_EQ(okCaption, captioned ? langues::lbOK() : QString());
    EXPECT_TRUE(Fpr()->Visible());
    EXPECT_TRUE(QFile::exists(harness::PreferencesPath())) << "closing the welcome window saves the preferences";
}

TEST_F(Launch, WithoutAFileTheDefaultCharactersFollowTheInterface)
{
    harness::Launch();
    const bool traditional = Current() == Interface::Traditional;
    EXPECT_EQ(Fpr()->Key(QStringLiteral("BBch104"))->Caption(), traditional ? QString::fromUtf16(u"萬") : QString::fromUtf16(u"万"));
    EXPECT_EQ(Fpr()->Key(QStringLiteral("BBch1"))->Caption(), QString::fromUtf16(u"一"));
    EXPECT_EQ(caracteresChinoissimplifié()->Checked(), !traditional);
    EXPECT_EQ(caracteresChinoissimplifié1()->Checked(), !traditional);
    EXPECT_EQ(caracteresChinoistraditionnel()->Checked(), traditional);
    EXPECT_TRUE(caracteresnotationsusuelle()->Checked());
    EXPECT_FALSE(caracteresnotationfinanciere()->Checked());
}

TEST_F(Launch, MenusAndLabelsFollowTheInterfaceLanguage)
{
    ASSERT_TRUE(harness::WritePreferences(harness::PreferenceBytes(false, false, false, false)));
    harness::Launch();
    const bool traditional = Current() == Interface::Traditional;
    EXPECT_EQ(caracteresChinoissimplifié1()->Visible(), traditional);
    EXPECT_EQ(caracteresChinoissimplifié()->Visible(), !traditional);
    EXPECT_EQ(aideregles()->Visible(), !Chinese());
    EXPECT_EQ(Fpr()->StaticText1()->TextSize(), Chinese() ? 20 : 15);
    EXPECT_EQ(Fpr()->StaticText5()->TextSize(), Chinese() ? 20 : 15);
    EXPECT_EQ(Fpr()->StaticText4()->Top(), Chinese() ? 192 : 189);
    EXPECT_EQ(Fpr()->StaticText1()->Text(), langues::lfcaractereschinois());
    EXPECT_EQ(Fpr()->StaticText5()->Text(), langues::lfchiffresarabes());
    EXPECT_TRUE(FenetreClavierCaracteres()->Checked());
    EXPECT_TRUE(Fenetreclavierchiffres()->Checked());
}

TEST_F(Launch, StoredChoicesApplyAndTheWelcomeWindowStaysHidden)
{
    // No welcome window, traditional characters, financial notation.
    ASSERT_TRUE(harness::WritePreferences(harness::PreferenceBytes(false, false, false, false)));
    bool welcomeShown = false;
    harness::Launch([&](QWidget *modal) {
        welcomeShown = true;
        modal->close();
    });
    EXPECT_FALSE(welcomeShown);
    EXPECT_EQ(Fpr()->Key(QStringLiteral("BBch2"))->Caption(), QString::fromUtf16(u"貳"));
    EXPECT_EQ(Fpr()->Key(QStringLiteral("BBchp"))->Caption(), QString::fromUtf16(u"點"));
    EXPECT_TRUE(caracteresnotationfinanciere()->Checked());
    EXPECT_TRUE(caracteresChinoistraditionnel()->Checked());
    EXPECT_FALSE(caracteresChinoissimplifié()->Checked());
    EXPECT_EQ(QFile(harness::PreferencesPath()).size(), 4);
}

TEST_F(Launch, TheConvertersAreReadyWithTheChineseFieldAsSource)
{
    ASSERT_TRUE(harness::WritePreferences(harness::PreferenceBytes(false, true, false, false)));
    harness::Launch();
    EXPECT_EQ(App()->position, App::positionEFca);
    EXPECT_TRUE(Fpr()->EFca()->Text().isEmpty());
    EXPECT_TRUE(Fpr()->EFcr()->Text().isEmpty());
    EXPECT_TRUE(Fpr()->StaticText4()->Text().isEmpty());
    EXPECT_EQ(chinoisarabe::fouimaisdemandee, -1);
    EXPECT_FALSE(chinoisarabe::efcamauvais);
    EXPECT_EQ(chinoisarabe::negatif, 1);

    user::ClickAndType(Fpr()->EFca(), QString::fromUtf16(u"三"));
    EXPECT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("3"));
}

TEST(StartUp, BeforeTheOpenEventTheApplicationObjectIsEmpty)
{
    harness::Restart();
    class App *app = App();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(App(), app);
    for (const QString *c : {&app->c1, &app->c2, &app->c3, &app->c4, &app->c5, &app->c6, &app->c7, &app->c8, &app->c9, &app->c10,
             &app->c100, &app->c1000, &app->c104, &app->c108, &app->cz, &app->cn, &app->cp})
        EXPECT_TRUE(c->isEmpty());
    EXPECT_EQ(app->position, 0);
    EXPECT_FALSE(app->preflueafficherbienvenue || app->prefluedefaut || app->prefluesimplifie || app->preflueusuelle);
    EXPECT_EQ(app->MenuBar()->Children().size(), 4) << "the menu bar is attached before the Open event";
}

// An out-of-range number leaves the writer refusing to convert on a click into the Arabic
// field; a new launch must not inherit that from the run before it.
TEST_F(Launch, ANewLaunchKeepsNothingOfTheConvertersOfTheRunBefore)
{
    ASSERT_TRUE(harness::WritePreferences(harness::PreferenceBytes(false, false, true, true)));
    harness::Launch();
    user::ClickAndType(Fpr()->EFcr(), QStringLiteral("1234567890123"));
    ASSERT_EQ(Fpr()->EFca()->Text(), QStringLiteral("??????"));

    harness::Launch();
    user::ClickAndType(Fpr()->EFca(), QString::fromUtf16(u"一百五"));
    ASSERT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("150"));
    // The click converts the provisional reading back, completed.
    QTest::mouseClick(Fpr()->EFcr()->viewport(), Qt::LeftButton);
    EXPECT_EQ(Fpr()->EFca()->Text(), QString::fromUtf16(u"一百五十"));
}

TEST(StartUp, TheRealStartUpRaisesOpenOnceTheMenuBarIsAttached)
{
    // From nothing, as a new process: no application object, no menu bar, no preferences.
    harness::Restart();
    Shutdown();
    harness::ForgetPreferences();

    struct Seen {
        bool noApplicationBeforeStartUp = false;
        int opens = 0;
        bool menuBarAttached = false;
        int menus = 0;
        bool commandsBound = false;
        bool converterShown = false;
        QString firstKey;
        bool shutDown = false;
    } seen;

    // The welcome window shows from inside the Open event, once per launch.
    harness::AnswerModals([&seen](QWidget *modal) {
        ++seen.opens;
        seen.menuBarAttached = App() && App()->MenuBar() == Menu();
        seen.menus = Menu()->Children().size();
        seen.commandsBound = App()->HasMenuHandler(QStringLiteral("preferences")) && App()->HasMenuHandler(QStringLiteral("aideregles"));
        modal->close();
        // Once the launch is over, the person closes the converter window.
        QTimer::singleShot(0, [&seen] {
            seen.converterShown = Fpr()->Visible();
            seen.firstKey = Fpr()->Key(QStringLiteral("BBch1"))->Caption();
            Fpr()->Close();
        });
    });
    // A start-up that never raises Open would never end.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);

    const int status = fw::RunApplication({QStringLiteral("Hanum"), QStringLiteral("hanum"), langues::languedesecours,
        [&seen] {
            seen.noApplicationBeforeStartUp = App() == nullptr;
            Startup();
        },
        [&seen] {
            seen.shutDown = true;
            Shutdown();
        }});
    guard.stop();
    harness::AnswerModals({});
    harness::ForgetPreferences();

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seen.noApplicationBeforeStartUp);
    EXPECT_EQ(seen.opens, 1);
    EXPECT_TRUE(seen.menuBarAttached);
    EXPECT_EQ(seen.menus, 4);
    EXPECT_TRUE(seen.commandsBound);
    EXPECT_TRUE(seen.converterShown);
    EXPECT_EQ(seen.firstKey, QString::fromUtf16(u"一"));
    EXPECT_TRUE(seen.shutDown);
    EXPECT_EQ(App(), nullptr) << "the application object goes with the end of the loop";
}
