#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>
#include <sys/resource.h>

#include "support/Printing.h"

class QWidget;

namespace harness {

// Deletes every window, forgets the application object and the menu bar, and starts the
// program afresh (application object, menu bar, menu commands), without the Open event.
void Restart();

// Restart, then the launch sequence with the welcome window answered by `welcome`
// (by default closed with its close box) and the preferences file as it is.
void Launch(const std::function<void(QWidget *)> &welcome = {});

// The four values of the preferences file, in the file's order.
struct Preferences {
    bool welcome; // show the welcome window at launch
    bool byDefault; // the characters follow the interface language
    bool simplified;
    bool usual;
    bool operator==(const Preferences &other) const
    {
        return welcome == other.welcome && byDefault == other.byDefault && simplified == other.simplified && usual == other.usual;
    }
};

// The launch with preferences that skip the welcome window and start with the given
// characters (simplified or traditional, usual or financial).
void LaunchWith(bool simplified, bool usual);
// The launch with these preferences in the file, the welcome window (if they show it)
// answered by `welcome`; the file is removed again afterwards, so that what the test then
// finds in it was saved by the program.
void LaunchWith(const Preferences &preferences, const std::function<void(QWidget *)> &welcome = {});

// Removes the preferences file of the test folder.
void ForgetPreferences();
// Path of the preferences file in the test folder.
QString PreferencesPath();
// The file's four values as bytes, in the file's order.
QByteArray PreferenceBytes(bool welcome, bool byDefault, bool simplified, bool usual);
QByteArray PreferenceBytes(const Preferences &preferences);
// Writes these bytes as the preferences file; returns false when it cannot.
bool WritePreferences(const QByteArray &bytes);
// The bytes of the preferences file; empty when there is none.
QByteArray SavedPreferences();
// The four values the application object holds, and setting them there, as the program's
// own preference code does before it saves them.
Preferences HeldPreferences();
void SetPreferences(const Preferences &preferences);

// The interface language the test runs under, as the user's settings give it: "en", "fr",
// "zh_CN", "zh_TW", "zh_HK", or "de" for one that has no table of its own; empty when the
// machine's own settings apply.
QString TestLanguage();
// The screen's scale the test runs at: 1, or 2 as on a desktop at 200 %.
int TestScale();

// The four character sets, as the Characters menu chooses them.
enum class Set { SimpUsual, SimpFinancial, TradUsual, TradFinancial };
inline constexpr Set sets[] = {Set::SimpUsual, Set::SimpFinancial, Set::TradUsual, Set::TradFinancial};
const char *Name(Set set);
// The two halves of a set: its script and its notation, and the set they make.
bool Simplified(Set set);
bool Usual(Set set);
Set SetOf(bool simplified, bool usual);

// The converter as a person finds it after launch: no welcome window, the given set, the
// window on screen, the Chinese field the source. The preferences file is removed again.
void StartConverter(Set set = Set::SimpUsual);
// The same after a launch with these preferences in the file; a welcome window they show is
// closed with its close box.
void StartConverter(const Preferences &preferences);
// The same after a first launch, without a preferences file; the welcome window is closed
// with its close box, and the file that this saves is removed again.
void StartConverterWithoutPreferences();
// Chooses the script and then the notation of a set from the Characters menu, with the mouse.
void ChooseSet(Set set);

// Answers every modal window or message box by calling answer with it (nothing: close it).
// Once a message box has gone, its window is active again, as the desktop makes it.
void AnswerModals(const std::function<void(QWidget *)> &answer);
// The last message shown in a message box while AnswerModals was in force.
QString LastMessage();

// While it lives, the environment variable holds the value given, or is unset when the value
// is null; it is put back as it was when it ends.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *name_;
    bool wasSet_;
    QByteArray saved_;
};

// While it lives, no file of the process can take a single byte, as on a full disk, whoever
// runs the test; it is put back when it ends.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit saved_ {};
};

// The resources folder of a test binary built with OWN_SHARE, and putting it back as built.
QString Share();
void RestoreShare(const QString &builtShare);

} // namespace harness

namespace harness {
inline void PrintTo(const Preferences &p, std::ostream *os)
{
    *os << "{welcome " << p.welcome << ", default " << p.byDefault << ", simplified " << p.simplified << ", usual " << p.usual << '}';
}
} // namespace harness
