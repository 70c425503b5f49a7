#include "dialogs/Alertes.h"

#include "framework/Dialogs.h"
#include "texts/langues.h"

void alertenonouvert(const QString &message, const QString &adresse)
{
    fw::MessageDialog alerte;
    alerte.ActionButtonCaption = langues::lbOK();
    alerte.Message = adresse.isEmpty() ? message : message + QLatin1Char('\r') + adresse;
    alerte.ShowModal();
}
