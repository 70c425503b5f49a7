#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace fw {

// A plain modal message box with an OK button; a carriage return breaks the line.
void MsgBox(const QString &message);

// A modal message dialog with one action button whose caption is set.
class MessageDialog
{
public:
    QString Message;
    QString ActionButtonCaption = QStringLiteral("OK");

    void ShowModal();
};

// Called, from inside the modal loop, with each modal window or message box as it shows,
// so that it can be answered without a person (tests set it; the program never does).
void SetModalObserver(std::function<void(QWidget *)> observer);
void NotifyModalShown(QWidget *modal);

} // namespace fw
