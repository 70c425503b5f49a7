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
    fw::RadioButton *Radio(const QString &name) const { return Find<fw::RadioButton>(name); }
    fw::GroupBox *Group(const QString &name) const { return Find<fw::GroupBox>(name); }
    fw::CheckBox *CBdefaut() const { return Find<fw::CheckBox>(QStringLiteral("CBdefaut")); }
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
