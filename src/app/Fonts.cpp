#include "app/Fonts.h"

#include "framework/Fonts.h"
#include "texts/langues.h"

namespace fonts {

// The Chinese interfaces were laid out with the Chinese font's own Latin letters, as a
// Chinese desktop draws them; the others with the Latin font's.
void UseInterfaceFonts()
{
    const bool chineseInterface = langues::estlangue(langues::chinoissimp) || langues::estlangue(langues::chinoistrad);
    fw::SetTextFamilies(chineseInterface ? QStringList {chinese, latin} : QStringList {latin, chinese});
}

} // namespace fonts
