#include "window/Fpr.h"

#include <QColor>

#include "menus/Menu.h"
#include "texts/langues.h"

fw::MenuItem *Fpr::AideAidesurtouches() const { return MenuBar()->Lookup(QStringLiteral("AideAidesurtouches")); }
fw::MenuItem *Fpr::caracteresnotationfinanciere() const { return MenuBar()->Lookup(QStringLiteral("caracteresnotationfinanciere")); }
fw::MenuItem *Fpr::caracteresnotationsusuelle() const { return MenuBar()->Lookup(QStringLiteral("caracteresnotationsusuelle")); }
fw::MenuItem *Fpr::caracteresChinoistraditionnel() const { return MenuBar()->Lookup(QStringLiteral("caracteresChinoistraditionnel")); }
fw::MenuItem *Fpr::caracteresChinoissimplifié() const { return MenuBar()->Lookup(QStringLiteral("caracteresChinoissimplifié")); }
fw::MenuItem *Fpr::Fenetreclavierchiffres() const { return MenuBar()->Lookup(QStringLiteral("Fenetreclavierchiffres")); }
fw::MenuItem *Fpr::FenetreClavierCaracteres() const { return MenuBar()->Lookup(QStringLiteral("FenetreClavierCaracteres")); }

namespace {

using Handler = void (Fpr::*)();

const QColor kBackground(188, 188, 188);
const QColor kPlaceholderGrey(167, 167, 167);
const QColor kNoticePink(245, 16, 119);

// The characters keys need a font that holds every character of the four sets.
const QString kCharacterKeyFont = QStringLiteral("WenQuanYi Micro Hei");
// The CJK fonts that a Chinese locale prefers draw the arrows of the two small buttons
// at half size; this one keeps them legible in every interface language.
const QString kArrowFont = QStringLiteral("DejaVu Sans");

constexpr int kKeySize = 38;

struct KeyPlace {
    const char16_t *name;
    int left;
    int top;
    Handler action;
    const char16_t *caption = u"";
};

struct LegendPlace {
    const char16_t *name;
    const char16_t *text;
    int left;
    int top;
};

// Both keyboards in creation order; the captions of the character keys come from the set.
const KeyPlace kCharacterKeys[] = {
    {u"BBchp", 12, 94, &Fpr::BBchp_Action},
    {u"BBchm", 12, 53, &Fpr::BBchm_Action},
    {u"BBch3", 195, 12, &Fpr::BBch3_Action},
    {u"BBch2", 154, 12, &Fpr::BBch2_Action},
    {u"BBch4", 236, 12, &Fpr::BBch4_Action},
    {u"BBchz", 72, 12, &Fpr::BBchz_Action},
    {u"BBch1", 113, 12, &Fpr::BBch1_Action},
    {u"BBch8", 195, 53, &Fpr::BBch8_Action},
    {u"BBch9", 236, 53, &Fpr::BBch9_Action},
    {u"BBch5", 72, 53, &Fpr::BBch5_Action},
    {u"BBch6", 113, 53, &Fpr::BBch6_Action},
    {u"BBch7", 154, 53, &Fpr::BBch7_Action},
    {u"BBch104", 195, 94, &Fpr::BBch104_Action},
    {u"BBch108", 236, 94, &Fpr::BBch108_Action},
    {u"BBch1000", 154, 94, &Fpr::BBch1000_Action},
    {u"BBch10", 72, 94, &Fpr::BBch10_Action},
    {u"BBch100", 113, 94, &Fpr::BBch100_Action},
};

const KeyPlace kDigitKeysFirst[] = {
    {u"BBp", 12, 293, &Fpr::BBp_Action, u"."},
    {u"BB3", 195, 252, &Fpr::BB3_Action, u"3"},
    {u"BB2", 154, 252, &Fpr::BB2_Action, u"2"},
    {u"BB4", 236, 252, &Fpr::BB4_Action, u"4"},
};

const KeyPlace kDigitKeysSecond[] = {
    {u"BBz", 72, 252, &Fpr::BBz_Action, u"0"},
    {u"BB8", 195, 293, &Fpr::BB8_Action, u"8"},
    {u"BB1", 113, 252, &Fpr::BB1_Action, u"1"},
    {u"BB9", 236, 293, &Fpr::BB9_Action, u"9"},
    {u"BB5", 72, 293, &Fpr::BB5_Action, u"5"},
    {u"BB6", 113, 293, &Fpr::BB6_Action, u"6"},
    {u"BB7", 154, 293, &Fpr::BB7_Action, u"7"},
    {u"BBm", 12, 252, &Fpr::BBm_Action, u"(-)"},
};

// Each legend ends inside its key's lower right corner: key left - 2, key top + 22.
const LegendPlace kLegends[] = {
    {u"ST108", u"10⁸", 234, 116},
    {u"ST9", u"9", 234, 75},
    {u"STm", u"(-)", 10, 75},
    {u"STP", u".", 10, 114},
    {u"ST10", u"10", 70, 116},
    {u"ST1000", u"1000", 152, 116},
    {u"ST100", u"100", 111, 116},
    {u"ST104", u"10⁴", 193, 116},
    {u"ST5", u"5", 70, 75},
    {u"ST6", u"6", 111, 75},
    {u"ST7", u"7", 152, 75},
    {u"ST8", u"8", 193, 75},
    {u"ST0", u"0", 70, 34},
    {u"ST1", u"1", 111, 34},
    {u"ST3", u"3", 193, 34},
    {u"ST2", u"2", 152, 34},
    {u"ST4", u"4", 234, 34},
};

QString Str(const char16_t *text) { return QString::fromUtf16(text); }

void AddCharacterKey(class Fpr *window, const KeyPlace &place)
{
    auto *key = window->Add<fw::BevelButton>(Str(place.name));
    key->SetBounds(place.left, place.top, kKeySize, kKeySize);
    key->SetFontFamily(kCharacterKeyFont);
    key->SetTextSize(20);
    key->SetAcceptFocus(false);
    const Handler action = place.action;
    key->Action = [window, action] { (window->*action)(); };
}

void AddDigitKey(class Fpr *window, const KeyPlace &place)
{
    auto *key = window->Add<fw::BevelButton>(Str(place.name));
    key->SetBounds(place.left, place.top, kKeySize, kKeySize);
    key->SetTextSize(18);
    key->SetCaption(Str(place.caption));
    key->SetAcceptFocus(false);
    const Handler action = place.action;
    key->Action = [window, action] { (window->*action)(); };
}

void AddLegend(class Fpr *window, const LegendPlace &place)
{
    auto *legend = window->Add<fw::StaticText>(Str(place.name));
    legend->SetBounds(place.left, place.top, kKeySize, 20);
    // The decimal point's legend keeps the default size.
    if (QStringView(place.name) != u"STP")
        legend->SetTextSize(10);
    legend->SetTextColor(kNoticePink);
    legend->SetTextAlign(fw::StaticText::AlignRight);
    legend->SetText(Str(place.text));
    legend->SetVisible(false);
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
    for (const KeyPlace &place : kCharacterKeys)
        AddCharacterKey(this, place);

    auto *back = Add<fw::BevelButton>(QStringLiteral("BevelButton1"));
    back->SetHelpTag(langues::lhunpas());
    back->SetBounds(242, 191, 32, 19);
    back->SetFontFamily(kArrowFont);
    back->SetTextSize(12);
    back->SetCaption(QString::fromUtf16(u"◁"));
    back->SetAcceptFocus(true);
    back->Action = [this] { BevelButton1_Action(); };

    auto *arabic = Add<fw::EditField>(QStringLiteral("EFcr"));
    arabic->SetHelpTag(langues::lhcr());
    arabic->SetBounds(12, 215, 262, 25);
    arabic->SetTextSize(16);
    ApplyFieldDesign(arabic);
    arabic->TextChange = [this] { EFcr_TextChange(); };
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
    notice->SetTextColor(kNoticePink);
    notice->SetTextAlign(fw::StaticText::AlignCenter);
    notice->SetMultiline(true);

    auto *chinese = Add<fw::EditField>(QStringLiteral("EFca"));
    chinese->SetHelpTag(langues::lhca());
    chinese->SetBounds(12, 146, 262, 41);
    chinese->SetTextSize(18);
    ApplyFieldDesign(chinese);
    chinese->TextChange = [this] { EFca_TextChange(); };
    chinese->MouseDown = [this](int x, int y) { return EFca_MouseDown(x, y); };
    chinese->LostFocus = [this] { EFca_LostFocus(); };
    chinese->GotFocus = [this] { EFca_GotFocus(); };

    for (const LegendPlace &place : kLegends)
        AddLegend(this, place);

    auto *clear = Add<fw::BevelButton>(QStringLiteral("BevelButton2"));
    clear->SetHelpTag(langues::lheffacertout());
    clear->SetBounds(208, 191, 32, 19);
    clear->SetFontFamily(kArrowFont);
    clear->SetTextSize(12);
    clear->SetCaption(QString::fromUtf16(u"◁◁"));
    clear->SetAcceptFocus(false);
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

    for (const KeyPlace &place : kDigitKeysFirst)
        AddDigitKey(this, place);
}

void Fpr::CreateControls1()
{
    for (const KeyPlace &place : kDigitKeysSecond)
        AddDigitKey(this, place);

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
