#include "Harness.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Startup.h"
#include "conversion/arabechinois.h"
#include "conversion/chinoisarabe.h"
#include "framework/Dialogs.h"
#include "framework/Window.h"
#include "menus/Menu.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace harness {

namespace {
QString lastMessage;
}

void Restart()
{
    fw::SetModalObserver({});
    // Windows go without their Close event, as when the program ends: a hidden welcome
    // window would otherwise save the preferences of the previous test.
    QList<QPointer<fw::Window>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = dynamic_cast<fw::Window *>(widget))
            windows.append(window);
    }
    for (const QPointer<fw::Window> &window : windows)
        delete window.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Shutdown();
    Startup();
    chinoisarabe::reinitialiser();
    arabechinois::reinitialiser();
}

void AnswerModals(const std::function<void(QWidget *)> &answer)
{
    fw::SetModalObserver([answer](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            lastMessage = box->text();
        if (answer) {
            answer(modal);
            return;
        }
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

void LaunchWith(bool simplified, bool usual)
{
    WritePreferences(PreferenceBytes(false, false, simplified, usual));
    Launch();
    harness::ForgetPreferences();
}

QString PreferencesPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("Hanum prefs"));
}

void ForgetPreferences() { QFile::remove(PreferencesPath()); }

QByteArray PreferenceBytes(bool welcome, bool byDefault, bool simplified, bool usual)
{
    QByteArray bytes;
    for (bool value : {welcome, byDefault, simplified, usual})
        bytes.append(value ? '\1' : '\0');
    return bytes;
}

bool WritePreferences(const QByteArray &bytes)
{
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

QString TestLanguage() { return qEnvironmentVariable("TEST_INTERFACE_LANGUAGE"); }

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
    return "";
}

void StartConverter(Set set)
{
    const bool simplified = set == Set::SimpUsual || set == Set::SimpFinancial;
    const bool usual = set == Set::SimpUsual || set == Set::TradUsual;
    LaunchWith(simplified, usual);
    // In front and active, as after a launch on a desktop: keys go to its focused field.
    Fpr()->Show();
    QApplication::setActiveWindow(Fpr());
    EXPECT_TRUE(QTest::qWaitForWindowActive(Fpr()));
}

void Choose(const QString &itemName)
{
    fw::MenuItem *item = Menu()->Lookup(itemName);
    if (!item) {
        ADD_FAILURE() << "no menu item " << itemName.toStdString();
        return;
    }
    if (item->Visible())
        user::Choose(Fpr(), itemName);
    else
        App()->ChooseMenuItem(itemName);
}

void ChooseSet(Set set)
{
    const bool simplified = set == Set::SimpUsual || set == Set::SimpFinancial;
    const bool usual = set == Set::SimpUsual || set == Set::TradUsual;
    // In a traditional-Chinese interface the second simplified item is the one shown.
    QString script = QStringLiteral("caracteresChinoistraditionnel");
    if (simplified)
        script = caracteresChinoissimplifié()->Visible() ? QString::fromUtf16(u"caracteresChinoissimplifié")
                                                         : QString::fromUtf16(u"caracteresChinoissimplifié1");
    user::Choose(Fpr(), script);
    user::Choose(Fpr(), usual ? QStringLiteral("caracteresnotationsusuelle") : QStringLiteral("caracteresnotationfinanciere"));
}

void Type(QWidget *field, const QString &text)
{
    // An input method's commit carries any text, Chinese included, as typing does.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

QString Share() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/hanum")); }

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
