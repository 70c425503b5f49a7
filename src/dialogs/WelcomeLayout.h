#pragma once

#include <QColor>
#include <QRect>

// Where the welcome window's controls stand and the colour of its page. The language pictures
// (drawn by tools/makepictures) lie over these controls with transparent holes cut to these
// rectangles, and the window shows the page's colour round them: both take them from here.
namespace welcomelayout {

inline constexpr QRect refusedExample(129, 189, 100, 209); // Canvas1
inline constexpr QRect convertedExample(298, 189, 100, 209); // Canvas2
inline constexpr QRect settingsButton(20, 437, 378, 20); // PushButton1
inline constexpr QRect okButton(410, 437, 71, 20); // PushButton2
inline constexpr QRect dontShowBox(20, 469, 225, 20); // CheckBox1, its label drawn by the page
inline constexpr QRect page(0, 0, 481, 501); // Canvas3, over all the others

// Never pure white: the program keys white out of the pictures.
inline constexpr QColor pageColour(0xF3, 0xF0, 0xE8);

} // namespace welcomelayout
