#pragma once

#include <QList>
#include <QObject>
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

} // namespace dialogs_test
