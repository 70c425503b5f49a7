#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

class QUrl;

namespace fw {

// Starts the program and returns at once: the windows go on answering while it runs. Calls
// `failed` once it has ended with a failure (a status other than 0, or a crash) within
// `wait`, or when it cannot start; never for a program that succeeds, nor for one still
// running after `wait`, which may rightly run on (a browser in the foreground) and runs on,
// unwatched. The program reads nothing, and writes where this one writes. While it is
// watched, its process is a child of the application object.
void RunInBackground(const QString &program, const QStringList &arguments, std::chrono::milliseconds wait, std::function<void()> failed);

// Hands the address to the desktop's opener and returns at once. Calls `notOpened` when the
// desktop has no opener that takes it, or once its opener has ended with a failure. On the
// X11 and Wayland platforms the opener is xdg-open when it is installed, run here with
// `target` (the address, or a file's path), and a handler set through
// QDesktopServices::setUrlHandler is not asked; an opener still running after a few seconds
// may be running the browser itself, and counts as a success. Elsewhere Qt's own opener
// takes the address.
void OpenWithDesktop(const QUrl &url, const QString &target, std::function<void()> notOpened);

} // namespace fw
