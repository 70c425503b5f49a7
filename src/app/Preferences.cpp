#include "app/Preferences.h"

#include "app/App.h"
#include "dialogs/Alertes.h"
#include "framework/Files.h"
#include "texts/langues.h"

namespace {

const QString fileName = QStringLiteral("Hanum prefs");

// The actions under way (OneSaveAction), and whether a failed save was told in them.
int actionsUnderWay = 0;
bool toldInAction = false;

// True when the action under way has told of a failed save already; else it tells now.
bool AlreadyTold()
{
    if (actionsUnderWay == 0)
        return false;
    const bool told = toldInAction;
    toldInAction = true;
    return told;
}

QString Reason(const fw::StoreFailure &failure)
{
    switch (failure.cause) {
    case fw::StoreFailure::NotAllowed:
        return langues::lxecritureinterdite();
    case fw::StoreFailure::DiskFull:
        return langues::lxdisqueplein();
    case fw::StoreFailure::FolderInItsPlace:
        return langues::lxdossieralaplace();
    case fw::StoreFailure::None:
    case fw::StoreFailure::Other:
        break;
    }
    return failure.systemWords;
}

// Without this the user would learn nothing, and the welcome window would come back at every start.
void TellNotSaved(const QString &path, const fw::StoreFailure &failure)
{
    if (!AlreadyTold())
        alertepreferencesnonenregistrees(path, Reason(failure));
}

void TellNoFolder()
{
    if (!AlreadyTold())
        alertepreferencesnonenregistrees();
}

std::optional<fw::FolderItem> PrefsFile()
{
    const auto folder = fw::PreferencesFolder();
    if (!folder)
        return std::nullopt;
    return folder->Child(fileName);
}

void TakeDefaultCharacters(class App *app)
{
    const CharacterChoice characters = DefaultCharacters();
    app->prefluesimplifie = characters.simplified;
    app->preflueusuelle = characters.usual;
}

} // namespace

CharacterChoice DefaultCharacters() { return {!langues::estlangue(langues::chinoistrad), true}; }

OneSaveAction::OneSaveAction()
{
    if (actionsUnderWay++ == 0)
        toldInAction = false;
}

OneSaveAction::~OneSaveAction() { --actionsUnderWay; }

void App::sauverpref()
{
    // Without HOME there is no folder to save in, and none is made up.
    const auto folder = fw::PreferencesFolder();
    if (!folder) {
        TellNoFolder();
        return;
    }
    const fw::FolderItem item = folder->Child(fileName);
    // A new account may not have its configuration folder yet.
    fw::StoreFailure failure;
    if (!folder->CreateAsFolder(&failure)) {
        TellNotSaved(item.Path(), failure);
        return;
    }
    // The new file replaces the old one only once it is whole: a save that cannot complete
    // (read-only folder, full disk) leaves the previous preferences as they were. A link in
    // the file's place is replaced, never written through.
    const auto stream = item.CreateBinaryFile(QStringLiteral("Hanpref"));
    stream->WriteBoolean(preflueafficherbienvenue);
    stream->WriteBoolean(prefluedefaut);
    stream->WriteBoolean(prefluesimplifie);
    stream->WriteBoolean(preflueusuelle);
    if (!stream->Close())
        TellNotSaved(item.Path(), stream->Failure());
}

void App::lirepref()
{
    const auto item = PrefsFile();
    const auto stream = item ? item->OpenAsBinaryFile() : nullptr;
    bool read = false;
    if (stream) {
        const bool bienvenue = stream->ReadBoolean();
        const bool defaut = stream->ReadBoolean();
        const bool simplifie = stream->ReadBoolean();
        const bool usuelle = stream->ReadBoolean();
        // A file shorter than four values counts as no file at all.
        read = stream->Close();
        if (read) {
            preflueafficherbienvenue = bienvenue;
            prefluedefaut = defaut;
            prefluesimplifie = simplifie;
            preflueusuelle = usuelle;
        }
    }
    if (read) {
        // With the default asked for, the saved characters give way to this launch's default.
        if (prefluedefaut)
            TakeDefaultCharacters(this);
        return;
    }
    // No file (or none that can be read): welcome window, default characters. Nothing is created.
    preflueafficherbienvenue = true;
    prefluedefaut = true;
    TakeDefaultCharacters(this);
}
