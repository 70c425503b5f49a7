#pragma once

#include <QString>

// Tells the user that the desktop could not open something, in a one-button alert whose
// button is the table's OK. The address (a file's path, a web or mail address), when there
// is one, goes on a line of its own under the message, so that the user can open it
// another way.
void alertenonouvert(const QString &message, const QString &adresse = QString());

// Tells the user, in the same kind of alert, that the preferences could not be saved: the
// file's path and the reason each on a line of their own under the message. Without a path,
// that no folder is known to keep them in.
void alertepreferencesnonenregistrees(const QString &chemin = QString(), const QString &raison = QString());
