#include "Buttons.h"

#include <QFocusEvent>

#include "Focus.h"

namespace fw {

BevelButton::BevelButton(QWidget *parent) : Control<QPushButton>(parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (Action)
            Action();
    });
}

void BevelButton::SetCaption(const QString &caption)
{
    if (caption != text())
        setText(caption);
}

// A click never takes the focus from a text field: a button that accepts the focus is
// reached with Tab only.
void BevelButton::SetAcceptFocus(bool accept) { setFocusPolicy(accept ? Qt::TabFocus : Qt::NoFocus); }

void BevelButton::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    if (FocusComesFromUser(event))
        NoteFocusIn(this);
}

PushButton::PushButton(QWidget *parent) : Control<QPushButton>(parent)
{
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (Action)
            Action();
    });
}

CheckBox::CheckBox(QWidget *parent) : Control<QCheckBox>(parent)
{
    QObject::connect(this, &QCheckBox::clicked, this, [this] {
        if (Action)
            Action();
    });
}

void CheckBox::SetCaptionDrawnByWindow(bool drawn) { captionDrawnByWindow_ = drawn; }

bool CheckBox::hitButton(const QPoint &pos) const { return captionDrawnByWindow_ ? rect().contains(pos) : QCheckBox::hitButton(pos); }

RadioButton::RadioButton(QWidget *parent) : Control<QRadioButton>(parent)
{
    QObject::connect(this, &QRadioButton::clicked, this, [this] {
        if (Action)
            Action();
    });
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            BecomeTabStopOfGroup();
    });
}

// Qt leaves a group's other buttons out of the Tab order only once one of them takes the
// focus; until then Tab enters at the group's first button, whichever is selected. Doing
// it as the selection changes, from code as well as from the user, makes Tab land on the
// selected button. The arrow keys then move through the whole group, as Qt has them do.
void RadioButton::BecomeTabStopOfGroup()
{
    for (RadioButton *radio : parentWidget()->findChildren<RadioButton *>(Qt::FindDirectChildrenOnly)) {
        const Qt::FocusPolicy policy = radio->focusPolicy();
        radio->setFocusPolicy(radio == this ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

DisclosureTriangle::DisclosureTriangle(QWidget *parent) : Control<QToolButton>(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    ShowValue();
    QObject::connect(this, &QToolButton::clicked, this, [this] { SetValue(!value_); });
}

void DisclosureTriangle::SetValue(bool value)
{
    if (value == value_)
        return;
    value_ = value;
    ShowValue();
    if (Action)
        Action();
}

void DisclosureTriangle::ShowValue() { setArrowType(value_ ? Qt::DownArrow : Qt::RightArrow); }

} // namespace fw
