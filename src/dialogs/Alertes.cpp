/*
 * Both alerts go through Alerte, a modal message box with one OK button; any path, address or
 * reason is appended to the message after a carriage return, one per line.
 */
#include "dialogs/Alertes.h"

#include "framework/Dialogs.h"
#include "texts/langues.h"

namespace {

void Alerte(const QString &message)
{
    fw::MessageDialog alerte;
    alerte.ActionButtonCaption = langues::lbOK();
    alerte.Message = message;
    alerte.ShowModal();
}

} // namespace

void alertenonouvert(const QString &message, const QString &adresse)
{
    Alerte(adresse.isEmpty() ? message : message + QLatin1Char('\r') + adresse);
}

void alertepreferencesnonenregistrees(const QString &chemin, const QString &raison)
{
    // With an empty path the reason is not shown.
    if (chemin.isEmpty()) {
        Alerte(langues::lxaucundossierpreferences());
        return;
    }
    Alerte(langues::lxpreferencesnonenregistrees() + QLatin1Char('\r') + chemin + QLatin1Char('\r') + raison);
}
