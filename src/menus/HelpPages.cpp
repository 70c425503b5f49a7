#include <optional>

#include "app/App.h"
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

} // namespace

bool App::aideregles_Action()
{
    const QString name
        = langues::estlangue(langues::francais) ? QString::fromUtf16(u"Règles d'écriture.html") : QStringLiteral("Rules of writing.html");
    if (const auto page = ExistingPage(name))
        page->Launch();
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
        page->Launch();
    } else {
        fw::MessageDialog dialog;
        dialog.ActionButtonCaption = langues::lbOK();
        dialog.Message = langues::lxlefichieraideestintrouvable();
        dialog.ShowModal();
    }
    return false;
}
