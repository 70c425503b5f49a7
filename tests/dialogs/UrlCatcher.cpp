/*
 * While a UrlCatcher lives, it stands in as the desktop handler for file, https and mailto URLs
 * and appends each one to opened. PageOpenedBy chooses a menu item under a catcher and keeps the
 * path only when exactly one local file was handed over. ReadPageOpenedBy then reads that file as
 * UTF-8.
 */
#include "UrlCatcher.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>

#include "support/User.h"

namespace dialogs_test {

namespace {
const char *const kSchemes[] = {"file", "https", "mailto"};
}

UrlCatcher::UrlCatcher()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

QString PageOpenedBy(const QString &itemName)
{
    UrlCatcher catcher;
    user::Choose(itemName);
    // Zero URLs, several URLs, or a web or mail link all give an empty path.
    if (catcher.opened.size() != 1 || !catcher.opened.first().isLocalFile())
        return {};
    return catcher.opened.first().toLocalFile();
}

OpenedPage ReadPageOpenedBy(const QString &itemName)
{
    const QString path = PageOpenedBy(itemName);
    QFile page(path);
    if (path.isEmpty() || !page.open(QIODevice::ReadOnly))
        return {};
    return {QFileInfo(path).fileName(), QString::fromUtf8(page.readAll())};
}

} // namespace dialogs_test
