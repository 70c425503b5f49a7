#pragma once

#include <QString>

#include "framework/Buttons.h"
#include "framework/EditField.h"
#include "framework/Menu.h"
#include "framework/StaticText.h"
#include "framework/Window.h"

// The converter window: the characters keyboard, the Chinese field EFca, the notice line
// with the clear and one-step-back buttons, the Arabic field EFcr and the numerals keyboard.
// Inside its own methods the window is `this`: there the name Fpr means the class, so
// `Fpr()` would make a new window instead of calling the accessor (use `::Fpr()`).
class Fpr : public fw::Window
{
public:
    // The character being inserted by a key or examined by the Chinese reader.
    QString c;

    // Controls, looked up by name on every use.
    fw::EditField *EFca() const { return Find<fw::EditField>(QStringLiteral("EFca")); }
    fw::EditField *EFcr() const { return Find<fw::EditField>(QStringLiteral("EFcr")); }
    fw::StaticText *StaticText1() const { return Find<fw::StaticText>(QStringLiteral("StaticText1")); }
    fw::StaticText *StaticText4() const { return Find<fw::StaticText>(QStringLiteral("StaticText4")); }
    fw::StaticText *StaticText5() const { return Find<fw::StaticText>(QStringLiteral("StaticText5")); }
    fw::BevelButton *BevelButton1() const { return Find<fw::BevelButton>(QStringLiteral("BevelButton1")); }
    fw::BevelButton *BevelButton2() const { return Find<fw::BevelButton>(QStringLiteral("BevelButton2")); }
    fw::DisclosureTriangle *DisclosureTriangle1() const { return Find<fw::DisclosureTriangle>(QStringLiteral("DisclosureTriangle1")); }
    fw::DisclosureTriangle *DisclosureTriangle2() const { return Find<fw::DisclosureTriangle>(QStringLiteral("DisclosureTriangle2")); }
    fw::BevelButton *Key(const QString &name) const { return Find<fw::BevelButton>(name); }
    fw::StaticText *Legend(const QString &name) const { return Find<fw::StaticText>(name); }

    // Links to the items of the window's menu bar, found by name on every call; a missing
    // item is the nil-object error.
    fw::MenuItem *AideAidesurtouches() const;
    fw::MenuItem *caracteresnotationfinanciere() const;
    fw::MenuItem *caracteresnotationsusuelle() const;
    fw::MenuItem *caracteresChinoistraditionnel() const;
    fw::MenuItem *caracteresChinoissimplifié() const;
    fw::MenuItem *Fenetreclavierchiffres() const;
    fw::MenuItem *FenetreClavierCaracteres() const;

    // Character keys.
    void BBchp_Action();
    void BBchm_Action();
    void BBch3_Action();
    void BBch2_Action();
    void BBch4_Action();
    void BBchz_Action();
    void BBch1_Action();
    void BBch8_Action();
    void BBch9_Action();
    void BBch5_Action();
    void BBch6_Action();
    void BBch7_Action();
    void BBch104_Action();
    void BBch108_Action();
    void BBch1000_Action();
    void BBch10_Action();
    void BBch100_Action();

    // The fields and the two small buttons.
    void BevelButton1_Action();
    void EFcr_TextChange();
    QString EFcr_Admit(const QString &text);
    bool EFcr_MouseDown(int x, int y);
    void EFcr_GotFocus();
    void EFca_TextChange();
    QString EFca_Admit(const QString &text);
    bool EFca_MouseDown(int x, int y);
    void EFca_LostFocus();
    void EFca_GotFocus();
    void BevelButton2_Action();

    // Fold triangles.
    void DisclosureTriangle1_Action();
    void DisclosureTriangle2_Action();

    // Digit keys.
    void BBp_Action();
    void BB3_Action();
    void BB2_Action();
    void BB4_Action();
    void BBz_Action();
    void BB8_Action();
    void BB1_Action();
    void BB9_Action();
    void BB5_Action();
    void BB6_Action();
    void BB7_Action();
    void BBm_Action();

    // Keyboard folding and the notice line.
    void cacherclavierchiffres();
    void afficherclavierchiffres();
    void afficherouimais();
    void afficherclaviercaracteres();
    void cacherclaviercaracteres();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Close() override;

private:
    void CreateControls0();
    void CreateControls1();
};

// The converter window, made hidden on first use.
Fpr *Fpr();
