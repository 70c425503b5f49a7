#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

#include "Control.h"

namespace fw {

// A flat-bevelled key with a caption. A click never takes the focus; with AcceptFocus on,
// Tab can reach it.
class BevelButton : public Control<QPushButton>
{
public:
    explicit BevelButton(QWidget *parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    void SetAcceptFocus(bool accept);

    std::function<void()> Action;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// A push button; the Default button is pressed by Return in its window.
class PushButton : public Control<QPushButton>
{
public:
    explicit PushButton(QWidget *parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    bool Default() const { return isDefault(); }
    void SetDefault(bool isDefaultButton) { setDefault(isDefaultButton); }
    // Gives the button the keyboard focus. Some desktops (GNOME) press the focused button
    // with Return, whichever is the default.
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    std::function<void()> Action;
};

// A check box; setting Value from code raises no Action.
class CheckBox : public Control<QCheckBox>
{
public:
    explicit CheckBox(QWidget *parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void SetValue(bool value) { setChecked(value); }

    // For a box without a caption whose label the window draws beside it, within the
    // box's bounds: the whole box then answers clicks and hovering, as it would with
    // a caption of its own.
    void SetCaptionDrawnByWindow(bool drawn);

    std::function<void()> Action;

protected:
    bool hitButton(const QPoint &pos) const override;

private:
    bool captionDrawnByWindow_ = false;
};

// A radio button; the radio buttons of one parent form one group. Tab enters a group at its
// selected button, and the arrow keys move the selection within the group.
class RadioButton : public Control<QRadioButton>
{
public:
    explicit RadioButton(QWidget *parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void SetValue(bool value) { setChecked(value); }

    std::function<void()> Action;

private:
    void BecomeTabStopOfGroup();
};

// A fold triangle: Value true is open. A click turns Value over; setting Value raises Action.
class DisclosureTriangle : public Control<QToolButton>
{
public:
    explicit DisclosureTriangle(QWidget *parent);

    bool Value() const { return value_; }
    void SetValue(bool value);

    std::function<void()> Action;

private:
    void ShowValue();

    bool value_ = true;
};

} // namespace fw
