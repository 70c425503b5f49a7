#include "Resources.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QTranslator>
#include <QUrl>
#include <memory>

namespace fw {

namespace {
QString appResourceName;
std::unique_ptr<QTranslator> table;
std::unique_ptr<QTranslator> qtTable;
QString qtTablesFolder;

// Qt's own table for the language of the program's table (such as "fr_FR" or "zh_TW"). Qt
// writes its texts in English: an English interface needs none. Where Qt has no table for
// the language, its texts stay English.
void LoadQtTable(const QString &language)
{
    if (qtTable) {
        QCoreApplication::removeTranslator(qtTable.get());
        qtTable.reset();
    }
    const QLocale locale(language);
    if (language.isEmpty() || locale.language() == QLocale::English)
        return;
    const QString folder = qtTablesFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtTablesFolder;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QLatin1String("qtbase"), QLatin1String("_"), folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    qtTable = std::move(translator);
}
// The user waits while a script runs: one that ends at once takes milliseconds, so this
// bound only stops a script that hangs.
constexpr int kScriptTimeoutMs = 10000;
} // namespace

void SetAppResourceName(const QString &appName) { appResourceName = appName; }

std::optional<FolderItem> ResourcesFolder()
{
    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../share/") + appResourceName);
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    return FolderItem(path);
}

void LoadLocalization(const QString &fallbackLanguage)
{
    table.reset();
    const auto folder = ResourcesFolder();
    if (folder) {
        const QString tables = folder->Child(QLatin1String("translations")).Path();
        auto translator = std::make_unique<QTranslator>();
        // QLocale follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG, and tries each language the
        // user lists, from the most specific form down (zh_Hant_TW, zh_Hant, zh...).
        if (translator->load(QLocale::system(), appResourceName, QLatin1String("_"), tables)
            || translator->load(QLocale(fallbackLanguage), appResourceName, QLatin1String("_"), tables))
            table = std::move(translator);
    }
    // The interface's language is the table's, not the user's: a user whose language has no
    // table gets the fallback's texts, and Qt's with them.
    LoadQtTable(table ? table->language() : QString());
}

void SetQtTranslationsFolder(const QString &folder) { qtTablesFolder = folder; }

QString GetLocalizedString(const QString &key, const QString &defaultText)
{
    if (!table)
        return defaultText;
    const QString text = table->translate(nullptr, key.toUtf8().constData());
    return text.isEmpty() ? defaultText : text;
}

bool ScriptExecute(int number, const QStringList &arguments)
{
    const auto folder = ResourcesFolder();
    if (!folder)
        return false;
    const FolderItem script = folder->Child(QLatin1String("scripts")).Child(QString::number(number));
    if (!QFileInfo(script.Path()).isExecutable() || script.IsFolder())
        return false;
    QProcess process;
    // No pipes: a program that the script leaves running in the background holds none of
    // ours, and the script's messages reach the terminal as they would from a shell.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(script.Path(), arguments);
    if (!process.waitForFinished(kScriptTimeoutMs)) {
        process.kill();
        process.waitForFinished(kScriptTimeoutMs);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool ShowURL(const QString &url) { return QDesktopServices::openUrl(QUrl(url)); }

} // namespace fw
