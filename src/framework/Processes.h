#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

class QUrl;

namespace fw {

// What a program still running when the wait is over counts as.
enum class Overdue {
    Succeeded, // it may rightly run on (a browser in the foreground): it runs on, unwatched
    Failed, // it should have ended: it is stopped
};

// Starts the program and returns at once: the windows go on answering while it runs. Calls
// `failed` once it has ended with a failure (a status other than 0, or a crash), when it
// cannot start, or when it still runs after `wait` and `overdue` says so; never for a
// program that succeeds. The program reads nothing, and writes where this one writes. While
// it is watched, its process is a child of the application object.
void RunInBackground(
    const QString &program, const QStringList &arguments, std::chrono::milliseconds wait, Overdue overdue, std::function<void()> failed);

// Hands the address to the desktop's opener and returns at once. Calls `notOpened` when the
// desktop has no opener that takes it, or once its opener has ended with a failure. On the
// X11 and Wayland platforms the opener is xdg-open when it is installed, run here with
// `target` (the address, or a file's path), and a handler set through
// QDesktopServices::setUrlHandler is not asked; an opener still running after a few seconds
// may be running the browser itself, and counts as a success. Elsewhere Qt's own opener
// takes the address.
void OpenWithDesktop(const QUrl &url, const QString &target, std::function<void()> notOpened);

} // namespace fw
