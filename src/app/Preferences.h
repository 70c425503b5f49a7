#pragma once

// The characters the converter starts with while the preferences ask for the default ones:
// traditional in a traditional-Chinese interface, simplified in any other, always in usual
// notation. The preferences reader and the preferences dialog's "Default" box both follow it.
struct CharacterChoice {
    bool simplified;
    bool usual;
};
CharacterChoice DefaultCharacters();

// The saves made while one lives come from one action of the user's, such as the welcome
// window's OK, which saves and then saves again as the window closes: when they fail, the
// user is told once for them all. Any other failed save is told on its own.
class OneSaveAction
{
public:
    OneSaveAction();
    ~OneSaveAction();
    OneSaveAction(const OneSaveAction &) = delete;
    OneSaveAction &operator=(const OneSaveAction &) = delete;
};
