#pragma once

#include "framework/Containers.h"
#include "framework/StaticText.h"
#include "framework/Window.h"

// The about box: icon, name, version, credit, and the mail and web links.
// Inside its own methods use `this` or `::fapropos()` (the bare name is the class).
class fapropos : public fw::Window
{
public:
    void StaticText4_MouseExit();
    void StaticText4_MouseEnter();
    bool StaticText4_MouseDown(int x, int y);
    void StaticText5_MouseExit();
    void StaticText5_MouseEnter();
    bool StaticText5_MouseDown(int x, int y);

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void CreateControls0();
};

// The open about box, made (and shown) when none is open.
fapropos *fapropos();
