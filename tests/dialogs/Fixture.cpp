/*
 * Shared helpers for the dialog tests: they start the converter with one of four character sets,
 * trigger menu items by name, and read or build the four-byte preferences file. UrlCatcher
 * registers itself as the QDesktopServices handler for the file, https and mailto schemes while it
 * lives, so URLs reach its list instead of the desktop. Since handlers are replaced per scheme, a
 * second catcher takes over from the first, and the destructor of either removes the handlers for
 * both.
 */
#include "Fixture.h"

#include <QDesktopServices>
#include <QFile>

#include "app/App.h"
#include "menus/Menu.h"
#include "support/Harness.h"
#include "window/Fpr.h"

namespace dialogs_test {

namespace {
const char *const kSchemes[] = {"file", "https", "mailto"};
}

void StartConverter(Start start)
{
    // Each Start value maps to two flags: SimpUsual gives both true, and TradFinancial gives both
    // false.
    const bool simplified = start == Start::SimpUsual || start == Start::SimpFinancial;
    const bool usual = start == Start::SimpUsual || start == Start::TradUsual;
    harness::LaunchWith(simplified, usual);
    Fpr()->SetVisible(true);
}

void Choose(const QString &itemName)
{
    fw::MenuItem *item = Menu()->Lookup(itemName);
    // An unknown name throws with that name, instead of dereferencing null.
    if (!item)
        throw fw::NilObjectException {itemName};
    // Triggering the action runs its handlers directly, with no menu shown.
    item->Action()->trigger();
}

QString TestLanguage() { return QString::fromLocal8Bit(qgetenv("TEST_INTERFACE_LANGUAGE")); }

QByteArray SavedPreferences()
{
    QFile file(harness::PreferencesPath());
    // A file that is missing or unreadable gives an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray Preferences(bool welcome, bool byDefault, bool simplified, bool usual)
{
    QByteArray bytes;
    // One byte per flag, in this order. For example, all four true gives "\x01\x01\x01\x01".
    for (bool value : {welcome, byDefault, simplified, usual})
        bytes.append(value ? '\1' : '\0');
    return bytes;
}

UrlCatcher::UrlCatcher()
{
    // "open" is the slot QDesktopServices invokes with each URL of that scheme.
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

} // namespace dialogs_test
