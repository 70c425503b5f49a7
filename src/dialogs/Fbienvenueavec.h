#pragma once

#include <QVariant>
#include <QVector>
#include <functional>

#include "framework/Buttons.h"
#include "framework/Containers.h"
#include "framework/Window.h"

// The welcome window: a page in the interface language laid over two illustrations,
// a button that opens the settings where the desktop adds an input method, a "don't show
// again" box and OK.
// Inside its own methods use `this` or `::Fbienvenueavec()` (the bare name is the class).
class Fbienvenueavec : public fw::Window
{
public:
    fw::Canvas *Canvas1() const { return Find<fw::Canvas>(QStringLiteral("Canvas1")); }
    fw::Canvas *Canvas2() const { return Find<fw::Canvas>(QStringLiteral("Canvas2")); }
    fw::Canvas *Canvas3() const { return Find<fw::Canvas>(QStringLiteral("Canvas3")); }
    fw::PushButton *PushButton1() const { return Find<fw::PushButton>(QStringLiteral("PushButton1")); }
    fw::PushButton *PushButton2() const { return Find<fw::PushButton>(QStringLiteral("PushButton2")); }
    fw::CheckBox *CheckBox1() const { return Find<fw::CheckBox>(QStringLiteral("CheckBox1")); }

    void PushButton1_Action();
    void PushButton2_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_Close() override;

private:
    void CreateControls0();
};

// The welcome window, made hidden on first use.
Fbienvenueavec *Fbienvenueavec();

// Runs the resources' script 168, which opens the settings where the desktop adds an input
// method, and returns at once; whenNotOpened is called if they cannot be opened.
void Ouvririnternational(const QVector<QVariant> &parameters, std::function<void()> whenNotOpened = {});
