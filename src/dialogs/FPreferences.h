#pragma once

#include "framework/Buttons.h"
#include "framework/Containers.h"
#include "framework/StaticText.h"
#include "framework/Window.h"

// The preferences dialog: the welcome window at launch, and the characters at launch.
// Inside its own methods use `this` or `::FPreferences()` (the bare name is the class).
class FPreferences : public fw::Window
{
public:
    // Controls, looked up by name on every use.
    fw::RadioButton *RBafficherbienvenue() const { return Find<fw::RadioButton>(QStringLiteral("RBafficherbienvenue")); }
    fw::RadioButton *RBnepasafficherbienvenue() const { return Find<fw::RadioButton>(QStringLiteral("RBnepasafficherbienvenue")); }
    fw::GroupBox *GroupBox2() const { return Find<fw::GroupBox>(QStringLiteral("GroupBox2")); }
    fw::RadioButton *RBsimplifie() const { return Find<fw::RadioButton>(QStringLiteral("RBsimplifie")); }
    fw::RadioButton *RBtraditionnel() const { return Find<fw::RadioButton>(QStringLiteral("RBtraditionnel")); }
    fw::CheckBox *CBdefaut() const { return Find<fw::CheckBox>(QStringLiteral("CBdefaut")); }
    fw::GroupBox *GroupBox3() const { return Find<fw::GroupBox>(QStringLiteral("GroupBox3")); }
    fw::RadioButton *RBusuelle() const { return Find<fw::RadioButton>(QStringLiteral("RBusuelle")); }
    fw::RadioButton *RBfinanciere() const { return Find<fw::RadioButton>(QStringLiteral("RBfinanciere")); }
    fw::PushButton *PBOK() const { return Find<fw::PushButton>(QStringLiteral("PBOK")); }

    void RBafficherbienvenue_Action();
    void RBsimplifie_Action();
    void RBtraditionnel_Action();
    void CBdefaut_Action();
    void PBOK_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    void CreateControls0();
};

// The open preferences dialog, made (and shown) when none is open.
FPreferences *FPreferences();
