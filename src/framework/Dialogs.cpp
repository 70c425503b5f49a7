#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "Text.h"
#include "Window.h"

namespace fw {

namespace {

std::function<void(QWidget *)> modalObserver;

// The window in front, unless it has closed and waits to be deleted.
QWidget *Owner()
{
    QWidget *active = QApplication::activeWindow();
    if (auto *window = dynamic_cast<Window *>(active); window && window->IsClosed())
        return nullptr;
    return active;
}

void RunMessageBox(const QString &message, const QString &caption)
{
    // Held through guards: the loop may delete the owner, and with it the box.
    const QPointer<QWidget> owner = Owner();
    QPointer<QMessageBox> box = new QMessageBox(owner);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QApplication::applicationDisplayName());
    box->setText(text::WithLineBreaks(message));
    // A message may name a path or an address for the user to open another way: whatever
    // the style allows, its text can be selected with the mouse and copied.
    box->setTextInteractionFlags(box->textInteractionFlags() | Qt::TextSelectableByMouse);
    QPushButton *button = box->addButton(caption, QMessageBox::AcceptRole);
    box->setDefaultButton(button);
    NotifyModalShown(box);
    box->exec();
    delete box.data();
    // Once the alert has gone, a window manager gives the keys to a window of its own choice,
    // often the main window rather than a floating one such as the about box: the window the
    // alert came from takes them back, and its keys (Escape...) work again.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

} // namespace

void MsgBox(const QString &message) { RunMessageBox(message, QStringLiteral("OK")); }

void MessageDialog::ShowModal() { RunMessageBox(Message, ActionButtonCaption); }

void SetModalObserver(std::function<void(QWidget *)> observer) { modalObserver = std::move(observer); }

void NotifyModalShown(QWidget *modal)
{
    if (!modalObserver)
        return;
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, modal, [target] {
        if (target && modalObserver)
            modalObserver(target.data());
    });
}

} // namespace fw
