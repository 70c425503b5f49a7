/*
 * Drives the program for the tests: it restarts the program to a fresh state, launches it with
 * chosen preferences, answers its modal windows, picks character sets from the menus and rebuilds
 * the resource folder from the built copy. Launch restarts first, which deletes every framework
 * window and runs the program's shutdown and startup. It then installs the modal observer and
 * sends the open event. LaunchWith writes the preferences file before the launch and removes it
 * after. LastMessage reads shared state that the observer updates, and ScopedVariable and FullDisk
 * undo in their destructors what their constructors change.
 */
#include "Harness.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Startup.h"
#include "conversion/arabechinois.h"
#include "conversion/chinoisarabe.h"
#include "framework/Dialogs.h"
#include "framework/Window.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace harness {

namespace {
// Text of the latest message box seen by the observer from AnswerModals; Restart does not clear
// it.
QString lastMessage;
}

void Restart()
{
    fw::SetModalObserver({});
    // Windows go without their Close event, as when the program ends: a hidden welcome
    // window would otherwise save the preferences of the previous test.
    QList<QPointer<fw::Window>> windows;
    // Guarded pointers are gathered before any deletion, so if deleting one window destroys
    // another, the later pointer is null and its delete does nothing.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = dynamic_cast<fw::Window *>(widget))
            windows.append(window);
    }
    for (const QPointer<fw::Window> &window : windows)
        delete window.data();
    // Objects queued with deleteLater are destroyed now, before startup builds new windows.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const fw::Program hanum = HanumProgram();
    hanum.shutdown();
    hanum.startup();
    chinoisarabe::reinitialiser();
    arabechinois::reinitialiser();
}

void AnswerModals(const std::function<void(QWidget *)> &answer)
{
    // The answer is captured by value, so the observer keeps it after this call returns.
    fw::SetModalObserver([answer](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            lastMessage = box->text();
        // The window a message box belongs to: the desktop gives it back the keys once the
        // box has gone.
        if (QWidget *owner = modal->parentWidget() ? modal->parentWidget()->window() : nullptr) {
            // With the owner as context, the connection drops if the owner is destroyed first, so
            // the lambda never touches a dead window.
            QObject::connect(modal, &QObject::destroyed, owner, [owner] {
                if (owner->isVisible())
                    QApplication::setActiveWindow(owner);
            });
        }
        // An empty answer closes each modal without looking at it.
        if (answer)
            answer(modal);
        else
            modal->close();
    });
}

QString LastMessage() { return lastMessage; }

void Launch(const std::function<void(QWidget *)> &welcome)
{
    Restart();
    AnswerModals(welcome);
    App()->Event_Open();
}

// Welcome and byDefault are false; e.g. (true, false) asks for the simplified financial set.
void LaunchWith(bool simplified, bool usual) { LaunchWith({false, false, simplified, usual}); }

void LaunchWith(const Preferences &preferences, const std::function<void(QWidget *)> &welcome)
{
    EXPECT_TRUE(WritePreferences(PreferenceBytes(preferences)));
    Launch(welcome);
    ForgetPreferences();
}

QString PreferencesPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("Hanum prefs"));
}

void ForgetPreferences() { QFile::remove(PreferencesPath()); }

// One byte per flag in the order welcome, byDefault, simplified, usual; e.g. (false, false, true,
// true) gives 00 00 01 01.
QByteArray PreferenceBytes(bool welcome, bool byDefault, bool simplified, bool usual)
{
    QByteArray bytes;
    for (bool value : {welcome, byDefault, simplified, usual})
        bytes.append(value ? '\1' : '\0');
    return bytes;
}

QByteArray PreferenceBytes(const Preferences &p) { return PreferenceBytes(p.welcome, p.byDefault, p.simplified, p.usual); }

bool WritePreferences(const QByteArray &bytes)
{
    // The folder's creation is not checked; a failure shows up when the open fails.
    QDir().mkpath(QFileInfo(PreferencesPath()).path());
    QFile file(PreferencesPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray SavedPreferences()
{
    QFile file(PreferencesPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

Preferences HeldPreferences()
{
    const class App *app = App();
    return {app->preflueafficherbienvenue, app->prefluedefaut, app->prefluesimplifie, app->preflueusuelle};
}

void SetPreferences(const Preferences &p)
{
    class App *app = App();
    app->preflueafficherbienvenue = p.welcome;
    app->prefluedefaut = p.byDefault;
    app->prefluesimplifie = p.simplified;
    app->preflueusuelle = p.usual;
}

QString TestLanguage() { return qEnvironmentVariable("TEST_INTERFACE_LANGUAGE"); }

// An unset or empty TEST_SCALE gives 1, and a value that is not a number gives 0.
int TestScale() { return qEnvironmentVariableIsEmpty("TEST_SCALE") ? 1 : qEnvironmentVariableIntValue("TEST_SCALE"); }

const char *Name(Set set)
{
    switch (set) {
    case Set::SimpUsual:
        return "simplified usual";
    case Set::SimpFinancial:
        return "simplified financial";
    case Set::TradUsual:
        return "traditional usual";
    case Set::TradFinancial:
        return "traditional financial";
    }
    // Reached only for a value that is none of the four enumerators.
    return "";
}

bool Simplified(Set set) { return set == Set::SimpUsual || set == Set::SimpFinancial; }

bool Usual(Set set) { return set == Set::SimpUsual || set == Set::TradUsual; }

Set SetOf(bool simplified, bool usual)
{
    if (simplified)
        return usual ? Set::SimpUsual : Set::SimpFinancial;
    return usual ? Set::TradUsual : Set::TradFinancial;
}

// Only the set's two flags are taken; welcome and byDefault are false.
void StartConverter(Set set) { StartConverter({false, false, Simplified(set), Usual(set)}); }

namespace {

// In front and active, as after a launch on a desktop: keys go to its focused field.
void BringConverterToFront()
{
    Fpr()->Show();
    QApplication::setActiveWindow(Fpr());
    EXPECT_TRUE(QTest::qWaitForWindowActive(Fpr()));
}

} // namespace

void StartConverter(const Preferences &preferences)
{
    LaunchWith(preferences);
    BringConverterToFront();
}

void StartConverterWithoutPreferences()
{
    ForgetPreferences();
    Launch();
    ForgetPreferences();
    BringConverterToFront();
}

void ChooseSet(Set set)
{
    // A traditional-Chinese interface lists traditional first: its simplified item is the
    // second one.
    const bool traditionalInterface = TestLanguage() == QLatin1String("zh_TW") || TestLanguage() == QLatin1String("zh_HK");
    QString script = QStringLiteral("caracteresChinoistraditionnel");
    if (Simplified(set))
        script = QString::fromUtf16(traditionalInterface ? u"caracteresChinoissimplifié1" : u"caracteresChinoissimplifié");
    user::Choose(script);
    user::Choose(Usual(set) ? QStringLiteral("caracteresnotationsusuelle") : QStringLiteral("caracteresnotationfinanciere"));
}

// A null value unsets the variable for the scope; the old value and whether it was set are kept
// for the destructor.
ScopedVariable::ScopedVariable(const char *name, const QByteArray &value)
    : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name))
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

ScopedVariable::~ScopedVariable()
{
    if (wasSet_)
        qputenv(name_, saved_);
    else
        qunsetenv(name_);
}

// Only the soft file-size limit drops to zero, and the hard limit is kept so the destructor can
// raise it back; with SIGXFSZ ignored, any write that grows a file fails instead.
FullDisk::FullDisk()
{
    getrlimit(RLIMIT_FSIZE, &saved_);
    // The write then fails, rather than the signal ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &saved_);
    // This puts back the default handler, not whatever handler was there before.
    std::signal(SIGXFSZ, SIG_DFL);
}

// The folder is found beside the executable's folder: <bin>/../share/hanum.
QString Share() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/hanum")); }

// Everything is wiped first, so QFile::copy, which does not overwrite, always finds its target
// free. The target path keeps the source's leading slash: with from "/b/share", the file
// "/b/share/scripts/168" goes to Share() + "/scripts/168".
void RestoreShare(const QString &builtShare)
{
    QDir(Share()).removeRecursively();
    QDir().mkpath(Share());
    const QString from = QDir::cleanPath(builtShare);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = Share() + source.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

} // namespace harness
