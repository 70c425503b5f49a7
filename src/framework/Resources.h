#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "Files.h"

namespace fw {

// The installed program finds its resources beside it: bin/<app> and share/<app>/.
void SetAppResourceName(const QString &appName);
// Nothing when the folder is missing.
std::optional<FolderItem> ResourcesFolder();

// Loads, from the resources' translations folder, the table of the first of the user's
// languages that has one; when none has, the table of fallbackLanguage (a name such as
// "en"). Without the folder no table is loaded and every text is its default. Qt's own
// texts (a field's context menu...) follow the language of the table that was loaded,
// where Qt has a table of that language; otherwise they stay English.
void LoadLocalization(const QString &fallbackLanguage);
// Where LoadLocalization looks for Qt's own tables; empty (the default) for the folder of
// the Qt installation.
void SetQtTranslationsFolder(const QString &folder);
// The text stored under key in that table, else defaultText.
QString GetLocalizedString(const QString &key, const QString &defaultText);

// Runs the script of the resources' scripts folder with that number, passing it the
// arguments, and returns at once. Calls `failed` when there is no such script, when it cannot
// start, and once it has ended with a failure within the first few seconds. A script still
// running then has done its work (it runs a window of its own, such as a settings tool): it
// runs on, and how it ends is not told.
void ScriptExecute(int number, const QStringList &arguments, std::function<void()> failed);

// Opens a web or mail address with the desktop's handler (see OpenWithDesktop); calls
// `notOpened` when the desktop has none that takes it, or when it fails to open it.
void ShowURL(const QString &url, std::function<void()> notOpened);

} // namespace fw
