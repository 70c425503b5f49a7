#include "app/App.h"

#include "app/CharacterSets.h"
#include "window/Fpr.h"
#include "window/KeyTable.h"

namespace {

// Every one of the seventeen characters is replaced: none keeps the previous set's form.
void Load(class App *app, charactersets::Set set)
{
    for (const charactersets::Numeral &numeral : charactersets::numerals)
        app->*numeral.character = QString(QChar(numeral.Form(set)));
}

} // namespace

// Relabels the character keys only: neither field is converted again.
void App::touches()
{
    class Fpr *window = Fpr();
    for (const keytable::CharacterKey &key : keytable::characterKeys)
        window->Key(keytable::ToQString(key.name))->SetCaption(this->*key.character);
}

void App::simpusuel()
{
    Load(this, charactersets::Set::SimplifiedUsual);
    touches();
}

void App::tradfinancier()
{
    Load(this, charactersets::Set::TraditionalFinancial);
    touches();
}

void App::simpfinancier()
{
    Load(this, charactersets::Set::SimplifiedFinancial);
    touches();
}

void App::tradusuel()
{
    Load(this, charactersets::Set::TraditionalUsual);
    touches();
}
