#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>

class QMenuBar;

namespace fw {

// A menu item, a menu (its title item) or the menu bar itself. Items are built in code,
// found by name, and carry a check mark that only the program changes.
class MenuItem
{
public:
    // How the system places an item: the application menu's About and Preferences commands.
    enum Kind { Plain, AppleMenu, Prefs };

    explicit MenuItem(Kind kind = Plain) : kind_(kind) { }
    virtual ~MenuItem();
    MenuItem(const MenuItem &) = delete;
    MenuItem &operator=(const MenuItem &) = delete;

    QString Name() const { return name_; }
    void SetName(const QString &name) { name_ = name; }
    QString Text() const { return text_; }
    void SetText(const QString &text);
    // "Cmd+X" style; the command key is Ctrl here.
    QString KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(const QString &shortcut);
    // An item that does not enable itself is enabled only while its command can act.
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool autoEnable) { autoEnable_ = autoEnable; }
    bool Enabled() const;
    void RefreshEnabled();
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    Kind ItemKind() const { return kind_; }
    bool IsSeparator() const { return text_ == QLatin1String("-"); }

    // Takes ownership of item and adds it at the end.
    void Append(MenuItem *item);
    // The direct child of that name, or nothing.
    MenuItem *Child(const QString &name) const;
    // The item of that name anywhere below this one, or nothing.
    MenuItem *Lookup(const QString &name) const;
    const QList<MenuItem *> &Children() const { return children_; }

    QAction *Action() const { return action_; }
    QMenu *Menu() const { return menu_.data(); }

    // The Qt side of an item, made when it is appended.
    void MakeMenu();
    void MakeAction(QMenu *owner);

protected:
    virtual void Adopt(MenuItem *item);

private:
    Kind kind_;
    QString name_;
    QString text_;
    QString shortcut_;
    bool autoEnable_ = true;
    bool checked_ = false;
    bool visible_ = true;
    QList<MenuItem *> children_;
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

// The menu bar: its children are the menus. It can be shown in several windows at once.
class MenuBar : public MenuItem
{
public:
    MenuBar() = default;

    // Fills a window's Qt menu bar with these menus, now and when more are appended.
    void AttachTo(QMenuBar *bar);

protected:
    void Adopt(MenuItem *item) override;

private:
    QList<QPointer<QMenuBar>> bars_;
};

} // namespace fw
