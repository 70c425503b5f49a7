#include "User.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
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

// An item of the bar's menus, with the title of its menu.
struct Item {
    QAction *title = nullptr;
    QAction *action = nullptr;
};

Item FindItem(QMenuBar *bar, const QString &itemName)
{
    for (QAction *title : bar->actions()) {
        if (!title->menu())
            continue;
        for (QAction *action : title->menu()->actions()) {
            if (action->objectName() == itemName)
                return {title, action};
        }
    }
    return {};
}

// The menu bar on screen that holds the item: the active window's first.
QMenuBar *BarHolding(const QString &itemName)
{
    QList<QWidget *> windows {QApplication::activeWindow()};
    windows += QApplication::topLevelWidgets();
    for (QWidget *window : std::as_const(windows)) {
        if (!window || !window->isVisible())
            continue;
        for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
            if (FindItem(bar, itemName).action)
                return bar;
        }
    }
    return nullptr;
}

// The item in a menu bar on screen; fails the test when there is none.
const QAction *ItemOnScreen(const QString &itemName)
{
    QMenuBar *bar = BarHolding(itemName);
    if (!bar) {
        ADD_FAILURE() << "no menu bar on screen holds the item " << itemName.toStdString();
        return nullptr;
    }
    return FindItem(bar, itemName).action;
}

// A click on the title of the item's menu, then on the item if its menu opened and shows it.
bool ClickItem(QMenuBar *bar, const Item &item)
{
    if (!item.title->isVisible())
        return false;
    ClickAt(bar, bar->actionGeometry(item.title).center());
    QMenu *menu = item.title->menu();
    if (!menu->isVisible())
        return false;
    if (!item.action->isVisible()) {
        menu->close();
        return false;
    }
    ClickAt(menu, menu->actionGeometry(item.action).center());
    // A disabled item leaves its menu open, as it does for a person; close it.
    if (menu->isVisible())
        menu->close();
    return true;
}

void ChooseFrom(QMenuBar *bar, const QString &itemName)
{
    const Item item = FindItem(bar, itemName);
    if (!item.action) {
        ADD_FAILURE() << "no menu item " << itemName.toStdString();
        return;
    }
    if (!item.title->isVisible() || !item.action->isVisible()) {
        ADD_FAILURE() << "the menu item " << itemName.toStdString() << " is not shown";
        return;
    }
    if (!ClickItem(bar, item))
        ADD_FAILURE() << "the menu of " << itemName.toStdString() << " did not open";
}

// Where a person clicks a control: a check box or a radio button on its box, anything else
// in its middle.
QPoint ClickPoint(QWidget *control)
{
    QStyle::SubElement box;
    if (qobject_cast<QCheckBox *>(control))
        box = QStyle::SE_CheckBoxIndicator;
    else if (qobject_cast<QRadioButton *>(control))
        box = QStyle::SE_RadioButtonIndicator;
    else
        return control->rect().center();
    QStyleOptionButton option;
    option.initFrom(control);
    return control->style()->subElementRect(box, &option, control).center();
}

} // namespace

void ClickAt(QWidget *control, QPoint point)
{
    QWindow *window = OnScreen(control);
    if (!window)
        return;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, control->mapTo(control->window(), point));
}

void Click(QWidget *control) { ClickAt(control, ClickPoint(control)); }

void Drag(QWidget *control, QPoint from, QPoint to)
{
    QWindow *window = OnScreen(control);
    if (!window)
        return;
    QWidget *top = control->window();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, control->mapTo(top, from));
    QTest::mouseMove(window, control->mapTo(top, to));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, control->mapTo(top, to));
}

void MoveTo(QWidget *control, QPoint point)
{
    if (QWindow *window = OnScreen(control))
        QTest::mouseMove(window, control->mapTo(control->window(), point));
}

void Hover(QWidget *control)
{
    // The first move into a window only enters the window.
    const QPoint middle = control->rect().center();
    MoveTo(control, middle - QPoint(1, 0));
    MoveTo(control, middle);
}

QWidget *WindowOnScreen(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name))
            return window;
    }
    return nullptr;
}

void CloseBox(QWidget *window)
{
    // The desktop asks the window to close, as QWidget::close does.
    if (OnScreen(window))
        window->close();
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

void Drop(QWidget *control, const QMimeData &data)
{
    if (!OnScreen(control))
        return;
    // A field takes drops on the area that shows its text.
    QWidget *target = control;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        target = area->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void Drop(const char *controlName, const QString &text)
{
    QWidget *target = Control(controlName);
    if (!target)
        return;
    QMimeData data;
    data.setText(text);
    Drop(target, data);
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
    // An open menu takes the keys while it shows. With no widget focused, Qt gives the key
    // to the active window itself.
    QWidget *receiver = QApplication::activePopupWidget();
    if (receiver && receiver->focusWidget())
        receiver = receiver->focusWidget();
    if (!receiver)
        receiver = QApplication::focusWidget();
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
        Commit(character);
    }
}

void Commit(const QString &text)
{
    QWidget *focused = Focused();
    if (!focused)
        return;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(focused, &commit);
}

void ClickAndType(QWidget *field, const QString &text)
{
    Click(field);
    if (QApplication::focusWidget() != field) {
        ADD_FAILURE() << "a click into " << field->objectName().toStdString() << " left the focus on " << FocusedName().toStdString();
        return;
    }
    Type(text);
}

void Empty(QWidget *field)
{
    Click(field);
    if (QApplication::focusWidget() != field) {
        ADD_FAILURE() << "a click into " << field->objectName().toStdString() << " left the focus on " << FocusedName().toStdString();
        return;
    }
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    if (const auto *text = qobject_cast<QTextEdit *>(field); text && !text->document()->isEmpty())
        ADD_FAILURE() << field->objectName().toStdString() << " is not empty after Ctrl+A and Delete";
}

void Paste(const QString &text)
{
    QApplication::clipboard()->setText(text);
    Key(Qt::Key_V, Qt::ControlModifier);
}

void Paste(QMimeData *data)
{
    QApplication::clipboard()->setMimeData(data);
    Key(Qt::Key_V, Qt::ControlModifier);
}

void Choose(const QString &itemName)
{
    QMenuBar *bar = BarHolding(itemName);
    if (!bar) {
        ADD_FAILURE() << "no menu bar on screen holds the item " << itemName.toStdString();
        return;
    }
    ChooseFrom(bar, itemName);
}

void Choose(QWidget *window, const QString &itemName)
{
    auto *bar = window->findChild<QMenuBar *>();
    if (!bar) {
        ADD_FAILURE() << "the window has no menu bar";
        return;
    }
    ChooseFrom(bar, itemName);
}

bool TryToChoose(const QString &itemName)
{
    QMenuBar *bar = BarHolding(itemName);
    if (!bar) {
        ADD_FAILURE() << "no menu bar on screen holds the item " << itemName.toStdString();
        return false;
    }
    return ClickItem(bar, FindItem(bar, itemName));
}

bool Marked(const QString &itemName)
{
    const QAction *action = ItemOnScreen(itemName);
    return action && action->isCheckable() && action->isChecked();
}

QString ItemText(const QString &itemName)
{
    const QAction *action = ItemOnScreen(itemName);
    return action ? action->text() : QString();
}

} // namespace user
