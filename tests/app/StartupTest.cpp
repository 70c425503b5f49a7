// The program's start-up, from nothing to the Open event, and its end: the same in every
// interface language.

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Startup.h"
#include "framework/Application.h"
#include "menus/Menu.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "window/Fpr.h"

namespace {

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

} // namespace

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
        QString tenThousandKey;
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
            seen.tenThousandKey = Fpr()->Key(QStringLiteral("BBch104"))->Caption();
            Fpr()->Close();
        });
    });
    // A start-up that never raises Open would never end.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);

    fw::Program hanum = HanumProgram();
    hanum.startup = [&seen, startup = hanum.startup] {
        seen.noApplicationBeforeStartUp = App() == nullptr;
        startup();
    };
    hanum.shutdown = [&seen, shutdown = hanum.shutdown] {
        seen.shutDown = true;
        shutdown();
    };
    const int status = fw::RunApplication(hanum);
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
    EXPECT_EQ(seen.firstKey, Z(u"一"));
    // Without preferences the characters are traditional in a traditional-Chinese interface.
    EXPECT_EQ(seen.tenThousandKey, texts::TraditionalInterface() ? Z(u"萬") : Z(u"万"));
    EXPECT_TRUE(seen.shutDown);
    EXPECT_EQ(App(), nullptr) << "the application object goes with the end of the loop";
}
