#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every window of the program, opened in turn as a person opens it, for the sweeps that
// check one property of every window against literal data of their own.
namespace sweep {

// Calls visit with each window while it is on screen and active: the welcome window at a
// first launch (closed afterwards with its close box), the converter window once the launch is
// done, then the about box and the preferences dialog chosen from the Help menu (each closed
// again afterwards). The converter starts with simplified usual characters.
void EachWindow(const std::function<void(QWidget *window)> &visit);

// The names of the windows EachWindow visits, in its order.
QStringList WindowNames();

} // namespace sweep
