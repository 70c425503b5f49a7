#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>

class QWidget;

namespace harness {

// Deletes every window, forgets the application object and the menu bar, and starts the
// program afresh (application object, menu bar, menu commands), without the Open event.
void Restart();

// Restart, then the launch sequence with the welcome window answered by `welcome`
// (by default closed with its close box) and the preferences file as it is.
void Launch(const std::function<void(QWidget *)> &welcome = {});

// The launch with preferences that skip the welcome window and start with the given
// characters (simplified or traditional, usual or financial).
void LaunchWith(bool simplified, bool usual);

// Removes the preferences file of the test folder.
void ForgetPreferences();
// Path of the preferences file in the test folder.
QString PreferencesPath();
// The file's four values as bytes, in the file's order.
QByteArray PreferenceBytes(bool welcome, bool byDefault, bool simplified, bool usual);
// Writes these bytes as the preferences file; returns false when it cannot.
bool WritePreferences(const QByteArray &bytes);
// The bytes of the preferences file; empty when there is none.
QByteArray SavedPreferences();

// The interface language the test runs under, as the user's settings give it: "en", "fr",
// "zh_CN", "zh_TW", "zh_HK", or "de" for one that has no table of its own; empty when the
// machine's own settings apply.
QString TestLanguage();

// The four character sets, as the Characters menu chooses them.
enum class Set { SimpUsual, SimpFinancial, TradUsual, TradFinancial };
inline constexpr Set sets[] = {Set::SimpUsual, Set::SimpFinancial, Set::TradUsual, Set::TradFinancial};
const char *Name(Set set);

// The converter as a person finds it after launch: no welcome window, the given set, the
// window on screen, the Chinese field the source. The preferences file is removed again.
void StartConverter(Set set = Set::SimpUsual);
// Chooses the script and then the notation of a set from the Characters menu, with the mouse.
void ChooseSet(Set set);

// Chooses the converter's menu item of that name with the mouse. An item the interface
// hides cannot be clicked: its command is then dispatched by name, as the menu would.
void Choose(const QString &itemName);

// Answers every modal window or message box by calling answer with it (nothing: close it).
void AnswerModals(const std::function<void(QWidget *)> &answer);
// The last message shown in a message box while AnswerModals was in force.
QString LastMessage();

// Types text into the focused position of a field as a keyboard or input method would.
void Type(QWidget *field, const QString &text);

// The resources folder of a test binary built with OWN_SHARE, and putting it back as built.
QString Share();
void RestoreShare(const QString &builtShare);

} // namespace harness

// Readable failures for QString comparisons.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
