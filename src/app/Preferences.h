#pragma once

// The characters the converter starts with while the preferences ask for the default ones:
// traditional in a traditional-Chinese interface, simplified in any other, always in usual
// notation. The preferences reader and the preferences dialog's "Default" box both follow it.
struct CharacterChoice {
    bool simplified;
    bool usual;
};
CharacterChoice DefaultCharacters();
