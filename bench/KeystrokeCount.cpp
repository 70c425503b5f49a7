// Hanum's side of the instructions per keystroke that bench/run counts with callgrind: the
// converter window as the program shows it, the numeral of Keystrokes.h typed into its Chinese
// field the number of rounds given on the command line.
#include <QApplication>

#include "Keystrokes.h"
#include "app/App.h"
#include "app/Startup.h"
#include "framework/Dialogs.h"
#include "framework/Resources.h"
#include "texts/langues.h"
#include "window/Fpr.h"

int main(int argc, char **argv)
{
    const int rounds = keystrokes::Rounds(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    keystrokes::Steady();
    fw::SetAppResourceName(QStringLiteral("hanum"));
    fw::LoadLocalization(langues::languedesecours);
    fw::SetModalObserver([](QWidget *modal) { modal->close(); });
    Startup();
    App()->Event_Open();
    Fpr()->Show();
    QCoreApplication::processEvents();
    keystrokes::Type(Fpr()->EFca(), rounds, [] { Fpr()->EFca()->SetText(QString()); });
    Shutdown();
    return 0;
}
