#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace dialogs_test {

enum class Start { SimpUsual, SimpFinancial, TradUsual, TradFinancial };

// The converter as the launch leaves it, with the given set: its Characters-menu marks and
// key captions, both keyboards unfolded and marked, the window shown, the Chinese field the
// source. No preferences file; modal windows are closed unanswered.
void StartConverter(Start start = Start::SimpUsual);

// Chooses the menu item of that name as the user does.
void Choose(const QString &itemName);

// The interface language the test runs under: "en", "fr", "zh_CN", "zh_TW" or "de".
QString TestLanguage();

// The bytes of the preferences file; empty when there is none.
QByteArray SavedPreferences();
QByteArray Preferences(bool welcome, bool byDefault, bool simplified, bool usual);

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
