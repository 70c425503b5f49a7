#pragma once

#include <QStringList>

namespace fw {

// The families that every text of the program is drawn in, unless a control names its own,
// first choice first: a character that the first lacks comes from the next, and only what
// none of them has comes from the desktop's fonts. A family missing from the desktop is
// passed over, and the desktop's nearest font draws in its place.
void SetTextFamilies(const QStringList &families);

} // namespace fw
