#include "UrlCatcher.h"

#include <QDesktopServices>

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

} // namespace dialogs_test
