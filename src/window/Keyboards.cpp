#include "app/App.h"
#include "window/Fpr.h"
#include "window/KeyTable.h"

namespace {

// Every key does the same: focus its field, make that field the source, then insert at the
// caret. The source is set before the insertion so that the change converts from this field.
// The text is a copy: the conversion that the insertion starts rewrites the window's c.
void Insert(fw::EditField *field, int32_t position, QString text)
{
    field->SetFocus();
    App()->position = position;
    field->SetSelText(text);
}

// A key's row of the key table says what it types: a character key the loaded set's form of
// its numeral, read at the press so that it is always the set selected now.
template <std::size_t row> void TypeCharacter(class Fpr *window)
{
    window->c = App()->*keytable::characterKeys[row].character;
    Insert(window->EFca(), App::positionEFca, window->c);
}

template <std::size_t row> void TypeDigit(class Fpr *window)
{
    Insert(window->EFcr(), App::positionEFcr, keytable::ToQString(keytable::digitKeys[row].types));
}

constexpr std::size_t CharacterKey(std::u16string_view name) { return keytable::RowNamed(keytable::characterKeys, name); }
constexpr std::size_t DigitKey(std::u16string_view name) { return keytable::RowNamed(keytable::digitKeys, name); }

} // namespace

void Fpr::BBchp_Action() { TypeCharacter<CharacterKey(u"BBchp")>(this); }
void Fpr::BBchm_Action() { TypeCharacter<CharacterKey(u"BBchm")>(this); }
void Fpr::BBch3_Action() { TypeCharacter<CharacterKey(u"BBch3")>(this); }
void Fpr::BBch2_Action() { TypeCharacter<CharacterKey(u"BBch2")>(this); }
void Fpr::BBch4_Action() { TypeCharacter<CharacterKey(u"BBch4")>(this); }
void Fpr::BBchz_Action() { TypeCharacter<CharacterKey(u"BBchz")>(this); }
void Fpr::BBch1_Action() { TypeCharacter<CharacterKey(u"BBch1")>(this); }
void Fpr::BBch8_Action() { TypeCharacter<CharacterKey(u"BBch8")>(this); }
void Fpr::BBch9_Action() { TypeCharacter<CharacterKey(u"BBch9")>(this); }
void Fpr::BBch5_Action() { TypeCharacter<CharacterKey(u"BBch5")>(this); }
void Fpr::BBch6_Action() { TypeCharacter<CharacterKey(u"BBch6")>(this); }
void Fpr::BBch7_Action() { TypeCharacter<CharacterKey(u"BBch7")>(this); }
void Fpr::BBch104_Action() { TypeCharacter<CharacterKey(u"BBch104")>(this); }
void Fpr::BBch108_Action() { TypeCharacter<CharacterKey(u"BBch108")>(this); }
void Fpr::BBch1000_Action() { TypeCharacter<CharacterKey(u"BBch1000")>(this); }
void Fpr::BBch10_Action() { TypeCharacter<CharacterKey(u"BBch10")>(this); }
void Fpr::BBch100_Action() { TypeCharacter<CharacterKey(u"BBch100")>(this); }

void Fpr::BBp_Action() { TypeDigit<DigitKey(u"BBp")>(this); }
void Fpr::BB3_Action() { TypeDigit<DigitKey(u"BB3")>(this); }
void Fpr::BB2_Action() { TypeDigit<DigitKey(u"BB2")>(this); }
void Fpr::BB4_Action() { TypeDigit<DigitKey(u"BB4")>(this); }
void Fpr::BBz_Action() { TypeDigit<DigitKey(u"BBz")>(this); }
void Fpr::BB8_Action() { TypeDigit<DigitKey(u"BB8")>(this); }
void Fpr::BB1_Action() { TypeDigit<DigitKey(u"BB1")>(this); }
void Fpr::BB9_Action() { TypeDigit<DigitKey(u"BB9")>(this); }
void Fpr::BB5_Action() { TypeDigit<DigitKey(u"BB5")>(this); }
void Fpr::BB6_Action() { TypeDigit<DigitKey(u"BB6")>(this); }
void Fpr::BB7_Action() { TypeDigit<DigitKey(u"BB7")>(this); }
void Fpr::BBm_Action() { TypeDigit<DigitKey(u"BBm")>(this); }
