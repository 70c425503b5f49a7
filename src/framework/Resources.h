#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "Files.h"

namespace fw {

// The installed program finds its resources beside it: bin/<app> and share/<app>/.
void SetAppResourceName(const QString &appName);
// Nothing when the folder is missing.
std::optional<FolderItem> ResourcesFolder();

// Loads, from the resources' translations folder, the table of the first of the user's
// languages that has one; when none has, the table of fallbackLanguage (a name such as
// "en"). Without the folder no table is loaded and every text is its default.
void LoadLocalization(const QString &fallbackLanguage);
// The text stored under key in that table, else defaultText.
QString GetLocalizedString(const QString &key, const QString &defaultText);

// Runs, detached, the script of the resources' scripts folder with that number, passing
// it the arguments. Returns false when there is no such script or it cannot start.
bool ScriptExecute(int number, const QStringList &arguments = {});

// Opens a web or mail address with the desktop's handler.
bool ShowURL(const QString &url);

} // namespace fw
