#include "app/App.h"
#include "window/Fpr.h"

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

void TypeCharacter(class Fpr *window, const QString &character)
{
    window->c = character;
    Insert(window->EFca(), App::positionEFca, window->c);
}

void TypeDigit(class Fpr *window, const QString &text) { Insert(window->EFcr(), App::positionEFcr, text); }

} // namespace

// The character is read at the press, so a key always types the set selected now.
void Fpr::BBchp_Action() { TypeCharacter(this, App()->cp); }
void Fpr::BBchm_Action() { TypeCharacter(this, App()->cn); }
void Fpr::BBch3_Action() { TypeCharacter(this, App()->c3); }
void Fpr::BBch2_Action() { TypeCharacter(this, App()->c2); }
void Fpr::BBch4_Action() { TypeCharacter(this, App()->c4); }
void Fpr::BBchz_Action() { TypeCharacter(this, App()->cz); }
void Fpr::BBch1_Action() { TypeCharacter(this, App()->c1); }
void Fpr::BBch8_Action() { TypeCharacter(this, App()->c8); }
void Fpr::BBch9_Action() { TypeCharacter(this, App()->c9); }
void Fpr::BBch5_Action() { TypeCharacter(this, App()->c5); }
void Fpr::BBch6_Action() { TypeCharacter(this, App()->c6); }
void Fpr::BBch7_Action() { TypeCharacter(this, App()->c7); }
void Fpr::BBch104_Action() { TypeCharacter(this, App()->c104); }
void Fpr::BBch108_Action() { TypeCharacter(this, App()->c108); }
void Fpr::BBch1000_Action() { TypeCharacter(this, App()->c1000); }
void Fpr::BBch10_Action() { TypeCharacter(this, App()->c10); }
void Fpr::BBch100_Action() { TypeCharacter(this, App()->c100); }

void Fpr::BBp_Action() { TypeDigit(this, QStringLiteral(".")); }
void Fpr::BB3_Action() { TypeDigit(this, QStringLiteral("3")); }
void Fpr::BB2_Action() { TypeDigit(this, QStringLiteral("2")); }
void Fpr::BB4_Action() { TypeDigit(this, QStringLiteral("4")); }
void Fpr::BBz_Action() { TypeDigit(this, QStringLiteral("0")); }
void Fpr::BB8_Action() { TypeDigit(this, QStringLiteral("8")); }
void Fpr::BB1_Action() { TypeDigit(this, QStringLiteral("1")); }
void Fpr::BB9_Action() { TypeDigit(this, QStringLiteral("9")); }
void Fpr::BB5_Action() { TypeDigit(this, QStringLiteral("5")); }
void Fpr::BB6_Action() { TypeDigit(this, QStringLiteral("6")); }
void Fpr::BB7_Action() { TypeDigit(this, QStringLiteral("7")); }
// The minus key shows "(-)" but types a plain hyphen-minus.
void Fpr::BBm_Action() { TypeDigit(this, QStringLiteral("-")); }
