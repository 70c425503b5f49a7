#include <optional>

#include "app/App.h"
#include "dialogs/Alertes.h"
#include "framework/Dialogs.h"
#include "framework/Resources.h"
#include "texts/langues.h"

namespace {

// The page in the resources' Textes folder, if it is there. A missing resources or
// Textes folder makes the page missing too.
std::optional<fw::FolderItem> ExistingPage(const QString &name)
{
    const auto resources = fw::ResourcesFolder();
    if (!resources)
        return std::nullopt;
    const fw::FolderItem page = resources->Child(QStringLiteral("Textes")).Child(name);
    if (!page.Exists())
        return std::nullopt;
    return page;
}

// A desktop without an opener for the page gets its path, to open it another way.
void OpenPage(const fw::FolderItem &page)
{
    page.Launch([path = page.Path()] { alertenonouvert(langues::lxpagenonouverte(), path); });
}

} // namespace

bool App::aideregles_Action()
{
    const QString name
        = langues::estlangue(langues::francais) ? QString::fromUtf16(u"Règles d'écriture.html") : QStringLiteral("Rules of writing.html");
    if (const auto page = ExistingPage(name))
        OpenPage(*page);
    else
        fw::MsgBox(langues::lxlefichierregleestintrouvable());
    return false;
}

bool App::aideaideaHanum_Action()
{
    // An interface language outside the four has no help page.
    QString name;
    if (langues::estlangue(langues::francais))
        name = QString::fromUtf16(u"Aide à Hanum.html");
    if (langues::estlangue(langues::chinoissimp))
        name = QString::fromUtf16(u"Hanum 帮助.html");
    if (langues::estlangue(langues::chinoistrad))
        name = QString::fromUtf16(u"Hanum 幫助.html");
    if (langues::estlangue(langues::anglais))
        name = QStringLiteral("Hanum help.html");

    const auto page = name.isEmpty() ? std::nullopt : ExistingPage(name);
    if (page) {
        OpenPage(*page);
    } else {
        fw::MessageDialog dialog;
        dialog.ActionButtonCaption = langues::lbOK();
        dialog.Message = langues::lxlefichieraideestintrouvable();
        dialog.ShowModal();
    }
    return false;
}
