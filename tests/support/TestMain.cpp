#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/Startup.h"

namespace {

// The value of the option --name=value that ctest gives the test, taken out of the arguments;
// empty when it gives none.
QByteArray TakeOption(int &argc, char **argv, const QByteArray &name)
{
    const QByteArray prefix = "--" + name + '=';
    QByteArray value;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith(prefix))
            value = argument.mid(prefix.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return value;
}

} // namespace

int main(int argc, char **argv)
{
    // The screen a test runs on: its scale, and the fontconfig file of its font environment.
    const QByteArray fonts = TakeOption(argc, argv, "fonts");
    const QByteArray scale = TakeOption(argc, argv, "scale");
    // Test discovery runs the binary outside CTest's environment, so fall back to offscreen here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The fonts a test draws with are those of its font environment, never the machine's:
    // started by hand, it gets the fonts that ./run installs.
    qputenv("FONTCONFIG_FILE", fonts.isEmpty() ? QByteArray(HANUM_TEST_FONTCONFIG) : fonts);
    // The interface language a test runs under, set as the user's language settings are.
    const QByteArray language = qgetenv("TEST_INTERFACE_LANGUAGE");
    if (!language.isEmpty()) {
        // A list such as de:fr names the user's languages in order; the locale is the first.
        const QByteArray first = language.split(':').constFirst();
        qputenv("LANGUAGE", language);
        qputenv("LC_ALL", first + ".UTF-8");
        qputenv("LANG", first + ".UTF-8");
    }
    // The screen's scale a test runs at (device pixels per point: 2 for a desktop at 200 %),
    // never the one of the desktop the tests are started from.
    qputenv("TEST_SCALE", scale.isEmpty() ? QByteArray("1") : scale);
    qputenv("QT_SCALE_FACTOR", scale.isEmpty() ? QByteArray("1") : scale);
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Each test process keeps its preferences in a folder of its own, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The program's names and texts, as its own start prepares them; each test then starts
    // the program itself (harness::Restart).
    fw::PrepareApplication(HanumProgram());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
