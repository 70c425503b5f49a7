#pragma once

#include <QString>

// The fonts that the windows are laid out for, one for Latin text and one for Chinese. The
// program names them for its texts, so that the fonts the desktop prefers change nothing;
// ./run installs both.
namespace fonts {

inline const QString latin = QStringLiteral("DejaVu Sans");
inline const QString chinese = QStringLiteral("WenQuanYi Micro Hei");

// Names both for every text, in the order of the interface language.
void UseInterfaceFonts();

} // namespace fonts
