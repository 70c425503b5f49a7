#include "Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "Application.h"
#include "EditCommands.h"

namespace fw {

namespace {

QKeySequence ToKeySequence(const QString &shortcut)
{
    QString s = shortcut;
    s.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    return QKeySequence(s);
}

// The first menu a person can open, as if its title had been clicked.
void OpenFirstMenu(QMenuBar *bar)
{
    for (QAction *title : bar->actions()) {
        if (title->menu() && title->isVisible() && title->isEnabled()) {
            bar->setActiveAction(title);
            return;
        }
    }
}

} // namespace

MenuItem::~MenuItem()
{
    qDeleteAll(children_);
    delete menu_.data();
    delete action_.data();
}

void MenuItem::SetText(const QString &text)
{
    text_ = text;
    if (action_)
        action_->setText(text);
    if (menu_)
        menu_->setTitle(text);
}

void MenuItem::SetKeyboardShortcut(const QString &shortcut)
{
    shortcut_ = shortcut;
    if (action_)
        action_->setShortcut(ToKeySequence(shortcut));
}

void MenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    if (action_) {
        // Only a marked item shows a check: unmarked items look like plain commands.
        action_->setCheckable(checked);
        action_->setChecked(checked);
    }
}

// The framework's own edit commands are the only items whose command it knows: any other
// item that does not enable itself stays disabled.
bool MenuItem::Enabled() const { return autoEnable_ || EditCommandApplies(name_); }

void MenuItem::RefreshEnabled()
{
    if (action_)
        action_->setEnabled(Enabled());
}

void MenuItem::SetVisible(bool visible)
{
    visible_ = visible;
    if (action_)
        action_->setVisible(visible);
    if (menu_)
        menu_->menuAction()->setVisible(visible);
}

void MenuItem::Append(MenuItem *item)
{
    children_.append(item);
    Adopt(item);
}

void MenuItem::Adopt(MenuItem *item)
{
    MakeMenu();
    item->MakeAction(menu_.data());
}

MenuItem *MenuItem::Child(const QString &name) const
{
    for (MenuItem *child : children_) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

MenuItem *MenuItem::Lookup(const QString &name) const
{
    for (MenuItem *child : children_) {
        if (child->name_ == name)
            return child;
        if (MenuItem *found = child->Lookup(name))
            return found;
    }
    return nullptr;
}

void MenuItem::MakeMenu()
{
    if (menu_)
        return;
    menu_ = new QMenu(text_);
    menu_->setObjectName(name_);
    menu_->menuAction()->setObjectName(name_);
    menu_->menuAction()->setVisible(visible_);
}

void MenuItem::MakeAction(QMenu *owner)
{
    if (IsSeparator()) {
        action_ = owner->addSeparator();
        action_->setObjectName(name_);
        return;
    }
    action_ = new QAction(text_, owner);
    action_->setObjectName(name_);
    if (!shortcut_.isEmpty())
        action_->setShortcut(ToKeySequence(shortcut_));
    if (kind_ == AppleMenu)
        action_->setMenuRole(QAction::AboutRole);
    else if (kind_ == Prefs)
        action_->setMenuRole(QAction::PreferencesRole);
    else
        action_->setMenuRole(QAction::NoRole);
    action_->setVisible(visible_);
    action_->setEnabled(Enabled());
    SetChecked(checked_);
    QObject::connect(action_.data(), &QAction::triggered, action_.data(), [this] {
        // Qt turns a checkable action over on a click; the mark is the program's to set.
        SetChecked(checked_);
        if (Application *app = Application::Instance())
            app->ChooseMenuItem(name_);
    });
    owner->addAction(action_.data());
}

void MenuBar::AttachTo(QMenuBar *bar)
{
    bars_.append(bar);
    // F10 opens the first menu, as desktops let every application's menu bar do.
    auto *openFirst = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    QObject::connect(openFirst, &QShortcut::activated, bar, [bar] { OpenFirstMenu(bar); });
    for (MenuItem *menu : Children()) {
        if (menu->Menu())
            bar->addMenu(menu->Menu());
    }
}

void MenuBar::Adopt(MenuItem *item)
{
    item->MakeMenu();
    for (const QPointer<QMenuBar> &bar : bars_) {
        if (bar)
            bar->addMenu(item->Menu());
    }
}

} // namespace fw
