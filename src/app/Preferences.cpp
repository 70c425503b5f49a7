#include "app/Preferences.h"

#include "app/App.h"
#include "framework/Files.h"
#include "texts/langues.h"

namespace {

const QString fileName = QStringLiteral("Hanum prefs");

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

void App::sauverpref()
{
    const auto folder = fw::PreferencesFolder();
    // A new account may not have its configuration folder yet.
    if (!folder || !(folder->IsFolder() || folder->CreateAsFolder()))
        return;
    const fw::FolderItem item = folder->Child(fileName);
    // The new file replaces the old one only once it is whole: a save that cannot
    // complete (read-only folder, full disk) leaves the previous preferences as they were.
    const auto stream = item.CreateBinaryFile(QStringLiteral("Hanpref"));
    if (!stream)
        return;
    stream->WriteBoolean(preflueafficherbienvenue);
    stream->WriteBoolean(prefluedefaut);
    stream->WriteBoolean(prefluesimplifie);
    stream->WriteBoolean(preflueusuelle);
    stream->Close();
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
