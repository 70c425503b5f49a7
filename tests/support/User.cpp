#include "User.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace user {

namespace {

// A person sees and reaches only a window on screen.
QWindow *OnScreen(QWidget *control)
{
    QWidget *top = control->window();
    if (!top->isVisible() || !top->windowHandle()) {
        ADD_FAILURE() << "a click into a window that is not on screen";
        return nullptr;
    }
    return top->windowHandle();
}

QAction *FindItem(QMenuBar *bar, const QString &itemName, QAction **title)
{
    for (QAction *menuAction : bar->actions()) {
        if (!menuAction->menu())
            continue;
        for (QAction *item : menuAction->menu()->actions()) {
            if (item->objectName() == itemName) {
                *title = menuAction;
                return item;
            }
        }
    }
    return nullptr;
}

} // namespace

void ClickAt(QWidget *control, QPoint point)
{
    QWindow *window = OnScreen(control);
    if (!window)
        return;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, control->mapTo(control->window(), point));
}

void Click(QWidget *control) { ClickAt(control, control->rect().center()); }

QWidget *WindowOnScreen(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name))
            return window;
    }
    return nullptr;
}

QWidget *Control(const char *name)
{
    QList<QWidget *> windows {QApplication::activeWindow()};
    windows += QApplication::topLevelWidgets();
    for (QWidget *window : std::as_const(windows)) {
        if (!window || !window->isVisible())
            continue;
        if (auto *control = window->findChild<QWidget *>(QLatin1String(name)))
            return control;
    }
    ADD_FAILURE() << "no control named " << name << " on screen";
    return nullptr;
}

void Click(const char *controlName)
{
    if (QWidget *control = Control(controlName))
        Click(control);
}

void Drop(const char *controlName, const QString &text)
{
    QWidget *target = Control(controlName);
    if (!target)
        return;
    // A field takes drops on the area that shows its text.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
        target = area->viewport();
    const QPoint at = target->rect().center();
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

QString HelpTagShown(QWidget *control)
{
    if (!OnScreen(control))
        return {};
    // What Qt sends, once the mouse has rested, to the widget under it; a widget without a
    // tag of its own passes it on to its parent.
    QWidget *top = control->window();
    const QPoint inTop = control->mapTo(top, control->rect().center());
    QWidget *under = top->childAt(inTop);
    if (!under)
        under = top;
    QHelpEvent rest(QEvent::ToolTip, under->mapFrom(top, inTop), top->mapToGlobal(inTop));
    // A widget with no tag leaves the event unaccepted and shows nothing.
    const bool handled = QApplication::sendEvent(under, &rest) && rest.isAccepted();
    const QString shown = handled && QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

QWidget *Focused()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        ADD_FAILURE() << "no widget has the keyboard focus";
    return focused;
}

QString FocusedName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // With no widget focused, Qt gives the key to the active window itself.
    QWidget *receiver = QApplication::focusWidget();
    if (!receiver)
        receiver = QApplication::activeWindow();
    if (!receiver) {
        ADD_FAILURE() << "no window is active to take the key";
        return;
    }
    QTest::keyClick(receiver, key, modifiers);
}

void Type(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QWidget *focused = Focused();
        if (!focused)
            return;
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, n);
        i += n - 1;
        const char16_t unit = character.at(0).unicode();
        if (n == 1 && unit >= 0x20 && unit < 0x7F) {
            // A key of the keyboard.
            QTest::keyClick(focused, char(unit));
            continue;
        }
        // Anything else comes through an input method, as Chinese does.
        QInputMethodEvent commit;
        commit.setCommitString(character);
        QApplication::sendEvent(focused, &commit);
    }
}

void Choose(QWidget *window, const QString &itemName)
{
    auto *bar = window->findChild<QMenuBar *>();
    if (!bar) {
        ADD_FAILURE() << "the window has no menu bar";
        return;
    }
    QAction *title = nullptr;
    QAction *item = FindItem(bar, itemName, &title);
    if (!item) {
        ADD_FAILURE() << "no menu item " << itemName.toStdString();
        return;
    }
    if (!title->isVisible() || !item->isVisible()) {
        ADD_FAILURE() << "the menu item " << itemName.toStdString() << " is not shown";
        return;
    }
    ClickAt(bar, bar->actionGeometry(title).center());
    QMenu *menu = title->menu();

    if (!menu->isVisible()) {
        ADD_FAILURE() << "the menu of " << itemName.toStdString() << " did not open";
        return;
    }
    ClickAt(menu, menu->actionGeometry(item).center());
    // A disabled item leaves its menu open, as it does for a person; close it.
    if (menu->isVisible())
        menu->close();
}

} // namespace user
