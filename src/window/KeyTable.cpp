/*
 * Walks the key tables and sets the visibility of each named control, so a key added to a table
 * folds with its keyboard.
 */
#include "window/KeyTable.h"

namespace keytable {

void ShowCharacterKeys(const class Fpr *window, bool visible)
{
    for (const CharacterKey &key : characterKeys)
        window->Key(ToQString(key.name))->SetVisible(visible);
}

void ShowDigitKeys(const class Fpr *window, bool visible)
{
    for (const DigitKey &key : digitKeys)
        window->Key(ToQString(key.name))->SetVisible(visible);
}

void ShowLegends(const class Fpr *window, bool visible)
{
    // Legends hang off the character keys, so the character table lists them; digit keys have
    // none.
    for (const CharacterKey &key : characterKeys)
        window->Legend(ToQString(key.legend.name))->SetVisible(visible);
}

} // namespace keytable
