#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace dialogs_test {

// Takes what the program hands to the desktop (pages, web and mail links) while it lives.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

// The file that the menu item of that name hands to the desktop when a person chooses it;
// nothing when it hands over no one file.
QString PageOpenedBy(const QString &itemName);

// That page, read whole: its file's name and its text; no text when none opened.
struct OpenedPage {
    QString file;
    QString text;
};
OpenedPage ReadPageOpenedBy(const QString &itemName);

} // namespace dialogs_test
