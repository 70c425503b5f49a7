#include "window/Fpr.h"

#include <QColor>
#include <iterator>

#include "app/Fonts.h"
#include "menus/Menu.h"
#include "texts/langues.h"
#include "window/KeyTable.h"

// The window shows the application's one menu bar: its links are the application's accessors.
fw::MenuItem *Fpr::AideAidesurtouches() const { return ::AideAidesurtouches(); }
fw::MenuItem *Fpr::caracteresnotationfinanciere() const { return ::caracteresnotationfinanciere(); }
fw::MenuItem *Fpr::caracteresnotationsusuelle() const { return ::caracteresnotationsusuelle(); }
fw::MenuItem *Fpr::caracteresChinoistraditionnel() const { return ::caracteresChinoistraditionnel(); }
fw::MenuItem *Fpr::caracteresChinoissimplifié() const { return ::caracteresChinoissimplifié(); }
fw::MenuItem *Fpr::Fenetreclavierchiffres() const { return ::Fenetreclavierchiffres(); }
fw::MenuItem *Fpr::FenetreClavierCaracteres() const { return ::FenetreClavierCaracteres(); }

namespace {

using Handler = void (Fpr::*)();

const QColor kBackground(188, 188, 188);
const QColor kPlaceholderGrey(167, 167, 167);
// The pink of the key legends and of the notice line.
const QColor kAccentPink(245, 16, 119);

constexpr int kKeySize = 38;

void AddCharacterKey(class Fpr *window, const keytable::CharacterKey &design)
{
    auto *key = window->Add<fw::BevelButton>(keytable::ToQString(design.name));
    key->SetBounds(design.left, design.top, kKeySize, kKeySize);
    // The Chinese font holds every character of the four sets.
    key->SetFontFamily(fonts::chinese);
    key->SetTextSize(20);
    key->SetAcceptFocus(false);
    const Handler action = design.action;
    key->Action = [window, action] { (window->*action)(); };
}

void AddDigitKey(class Fpr *window, const keytable::DigitKey &design)
{
    auto *key = window->Add<fw::BevelButton>(keytable::ToQString(design.name));
    key->SetBounds(design.left, design.top, kKeySize, kKeySize);
    key->SetTextSize(18);
    key->SetCaption(keytable::ToQString(design.caption));
    key->SetAcceptFocus(false);
    const Handler action = design.action;
    key->Action = [window, action] { (window->*action)(); };
}

void AddLegend(class Fpr *window, const keytable::Legend &design)
{
    auto *legend = window->Add<fw::StaticText>(keytable::ToQString(design.name));
    legend->SetBounds(design.left, design.top, kKeySize, 20);
    if (design.textSize > 0)
        legend->SetTextSize(design.textSize);
    legend->SetTextColor(kAccentPink);
    legend->SetTextAlign(fw::StaticText::AlignRight);
    legend->SetText(keytable::ToQString(design.text));
    legend->SetVisible(false);
}

// Made after the keys so that each lies over its key.
void AddLegends(class Fpr *window)
{
    const int count = int(std::size(keytable::characterKeys));
    for (int made = 1; made <= count; ++made) {
        for (const keytable::CharacterKey &key : keytable::characterKeys) {
            if (key.legend.made == made)
                AddLegend(window, key.legend);
        }
    }
}

// The two small buttons beside the notice line: one step back and clear all.
fw::BevelButton *AddArrowButton(
    class Fpr *window, const QString &name, const QString &helpTag, int left, const QString &arrows, bool acceptsFocus)
{
    auto *button = window->Add<fw::BevelButton>(name);
    button->SetHelpTag(helpTag);
    button->SetBounds(left, 191, 32, 19);
    // The Chinese font draws the arrows at half size; the Latin font keeps them legible in
    // every interface language.
    button->SetFontFamily(fonts::latin);
    button->SetTextSize(12);
    button->SetCaption(arrows);
    button->SetAcceptFocus(acceptsFocus);
    return button;
}

// Both fields share these settings: neither takes a Tab or is reached with Tab.
void ApplyFieldDesign(fw::EditField *field)
{
    field->SetTabStop(false);
    field->SetAcceptTabs(false);
}

} // namespace

void Fpr::Layout()
{
    SetMenuBar(Menu());
    SetFrame(Document);
    SetTitle(QStringLiteral("Hanum"));
    SetBackColor(kBackground);
    SetSize(286, 343);
}

void Fpr::CreateControls()
{
    CreateControls0();
    CreateControls1();
}

void Fpr::CreateControls0()
{
    for (const keytable::CharacterKey &key : keytable::characterKeys)
        AddCharacterKey(this, key);

    // Only the one-step-back button is reached with Tab.
    fw::BevelButton *back = AddArrowButton(this, QStringLiteral("BevelButton1"), langues::lhunpas(), 242, QString::fromUtf16(u"◁"), true);
    back->Action = [this] { BevelButton1_Action(); };

    auto *arabic = Add<fw::EditField>(QStringLiteral("EFcr"));
    arabic->SetHelpTag(langues::lhcr());
    arabic->SetBounds(12, 215, 262, 25);
    arabic->SetTextSize(16);
    // Its one line shows whole whatever the font, rather than scroll by a few pixels.
    arabic->SetLinesShown(1);
    ApplyFieldDesign(arabic);
    arabic->TextChange = [this] { EFcr_TextChange(); };
    arabic->Admit = [this](const QString &text) { return EFcr_Admit(text); };
    arabic->MouseDown = [this](int x, int y) { return EFcr_MouseDown(x, y); };
    arabic->GotFocus = [this] { EFcr_GotFocus(); };

    // Inside the Arabic field, so it moves with it and stays within it when the window shrinks.
    auto *arabicPlaceholder = Add<fw::StaticText>(QStringLiteral("StaticText5"), arabic);
    arabicPlaceholder->SetBounds(8, 3, 246, 19);
    arabicPlaceholder->SetTextSize(15);
    arabicPlaceholder->SetTextColor(kPlaceholderGrey);
    arabicPlaceholder->SetTextAlign(fw::StaticText::AlignCenter);
    arabicPlaceholder->SetMultiline(false);

    auto *notice = Add<fw::StaticText>(QStringLiteral("StaticText4"));
    notice->SetBounds(0, 191, 207, 27);
    notice->SetTextSize(12);
    notice->SetTextColor(kAccentPink);
    notice->SetTextAlign(fw::StaticText::AlignCenter);
    notice->SetMultiline(true);
    // Its box starts at the window's side, where words that reach it look cut off.
    notice->SetSideMargins(4);

    auto *chinese = Add<fw::EditField>(QStringLiteral("EFca"));
    chinese->SetHelpTag(langues::lhca());
    chinese->SetBounds(12, 146, 262, 41);
    chinese->SetTextSize(18);
    // Two whole lines in the 39 pixels inside the border, for the longest numeral: the characters
    // stand 17 pixels tall, but the font asks 22 for a line. Lines 19 apart keep a gap between
    // them, and the blank above keeps the caret, as tall as the font's line, in sight.
    chinese->SetTextMargins(2, 2, 1);
    chinese->SetLineSpacing(19);
    ApplyFieldDesign(chinese);
    chinese->TextChange = [this] { EFca_TextChange(); };
    chinese->Admit = [this](const QString &text) { return EFca_Admit(text); };
    chinese->MouseDown = [this](int x, int y) { return EFca_MouseDown(x, y); };
    chinese->LostFocus = [this] { EFca_LostFocus(); };
    chinese->GotFocus = [this] { EFca_GotFocus(); };

    AddLegends(this);

    fw::BevelButton *clear
        = AddArrowButton(this, QStringLiteral("BevelButton2"), langues::lheffacertout(), 208, QString::fromUtf16(u"◁◁"), false);
    clear->Action = [this] { BevelButton2_Action(); };

    auto *numeralsFold = Add<fw::DisclosureTriangle>(QStringLiteral("DisclosureTriangle1"));
    numeralsFold->SetHelpTag(langues::lhmasquerclavierchiffres());
    numeralsFold->SetBounds(0, 237, 25, 18);
    numeralsFold->SetValue(true);
    numeralsFold->Action = [this] { DisclosureTriangle1_Action(); };

    auto *charactersFold = Add<fw::DisclosureTriangle>(QStringLiteral("DisclosureTriangle2"));
    charactersFold->SetHelpTag(langues::lhmasquerclaviercaracteres());
    charactersFold->SetBounds(0, -3, 18, 18);
    charactersFold->SetValue(true);
    charactersFold->Action = [this] { DisclosureTriangle2_Action(); };

    for (int i = 0; i < keytable::digitKeysMadeFirst; ++i)
        AddDigitKey(this, keytable::digitKeys[i]);
}

void Fpr::CreateControls1()
{
    for (std::size_t i = keytable::digitKeysMadeFirst; i < std::size(keytable::digitKeys); ++i)
        AddDigitKey(this, keytable::digitKeys[i]);

    auto *chinesePlaceholder = Add<fw::StaticText>(QStringLiteral("StaticText1"));
    chinesePlaceholder->SetBounds(10, 156, 262, 20);
    chinesePlaceholder->SetTextSize(15);
    chinesePlaceholder->SetTextColor(kPlaceholderGrey);
    chinesePlaceholder->SetTextAlign(fw::StaticText::AlignCenter);
    chinesePlaceholder->SetMultiline(false);
}

class Fpr *Fpr()
{
    static QPointer<class Fpr> instance;
    return fw::Implicit(instance, QStringLiteral("Fpr"));
}
