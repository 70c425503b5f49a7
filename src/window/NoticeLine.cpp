#include "framework/Text.h"
#include "texts/langues.h"
#include "window/Fpr.h"

namespace {

// The sentence names an item by its words, without the access key of the menu.
QString Words(const fw::MenuItem *item) { return fw::text::WithoutAccessKey(item->Text()); }

} // namespace

// Tells the user that the text converted but holds characters of another set, naming the
// selected script and notation. The check marks are the only record of the selection.
void Fpr::afficherouimais()
{
    QString script;
    if (caracteresChinoissimplifié()->Checked())
        script = Words(caracteresChinoissimplifié());
    if (caracteresChinoistraditionnel()->Checked())
        script = Words(caracteresChinoistraditionnel());

    QString notation;
    if (caracteresnotationsusuelle()->Checked())
        notation = Words(caracteresnotationsusuelle());
    if (caracteresnotationfinanciere()->Checked())
        notation = Words(caracteresnotationfinanciere());

    const bool western = langues::estlangue(langues::francais) || langues::estlangue(langues::anglais);
    const bool chinese = langues::estlangue(langues::chinoissimp) || langues::estlangue(langues::chinoistrad);

    QString sentence = langues::lfouimais1();
    if (western)
        sentence += QStringLiteral(" \"");
    sentence += script;
    if (western)
        sentence += QLatin1Char(' ');
    sentence += notation;
    if (western)
        sentence += QStringLiteral("\".");
    if (chinese)
        sentence += QString::fromUtf16(u"的。");

    // The other interface languages keep whatever size the line has.
    if (western)
        StaticText4()->SetTextSize(10);
    else if (chinese)
        StaticText4()->SetTextSize(17);
    StaticText4()->SetText(sentence);
}
