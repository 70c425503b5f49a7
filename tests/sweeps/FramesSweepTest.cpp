// Every window's frame as the desktop is asked to draw it: the kind of window, whether it
// floats above other windows, which boxes its title bar has, and whether it holds the rest of
// the program until it closes.

#include <QWidget>
#include <gtest/gtest.h>

#include "Windows.h"
#include "support/Printing.h"

namespace {

struct Frame {
    const char *window;
    Qt::WindowType kind;
    bool floats;
    bool closeBox;
    bool minimiseBox;
    bool maximiseBox;
    bool modal;
};

// The about box floats above every other window; the preferences dialog and the welcome
// window hold the program while they are open. None can be maximised: none can be resized.
const Frame kFrames[] = {
    {"Fbienvenueavec", Qt::Window, false, true, true, false, true},
    {"Fpr", Qt::Window, false, true, true, false, false},
    {"fapropos", Qt::Tool, true, true, false, false, false},
    {"FPreferences", Qt::Dialog, false, true, true, false, true},
};

TEST(FramesSweep, EveryWindowHasTheFrameOfItsKind)
{
    QStringList visited;
    sweep::EachWindow([&](QWidget *window) {
        const QString name = window->objectName();
        visited << name;
        for (const Frame &frame : kFrames) {
            if (name != QLatin1String(frame.window))
                continue;
            const Qt::WindowFlags flags = window->windowFlags();
            EXPECT_EQ(flags & Qt::WindowType_Mask, frame.kind);
            // The desktop draws only the boxes a window asks for.
            EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
            EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
            EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), frame.floats);
            EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), frame.closeBox);
            EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), frame.minimiseBox);
            EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), frame.maximiseBox);
            EXPECT_EQ(window->isModal(), frame.modal);
            EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the user does not resize it";
        }
    });
    EXPECT_EQ(visited, sweep::WindowNames());
}

} // namespace
