#pragma once

#include <QString>
#include <QWidget>
#include <functional>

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
