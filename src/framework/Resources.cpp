#include "Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QUrl>
#include <memory>

#include "Processes.h"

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
// Long enough for a tool that a script runs to refuse this desktop or fail to start; one that
// has not ended by then shows its window.
constexpr std::chrono::seconds kScriptWait(5);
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

void ScriptExecute(int number, const QStringList &arguments, std::function<void()> failed)
{
    const auto folder = ResourcesFolder();
    const QFileInfo script(folder ? folder->Child(QLatin1String("scripts")).Child(QString::number(number)).Path() : QString());
    if (!folder || !script.isFile() || !script.isExecutable()) {
        if (failed)
            failed();
        return;
    }
    RunInBackground(script.filePath(), arguments, kScriptWait, std::move(failed));
}

void ShowURL(const QString &url, std::function<void()> notOpened)
{
    const QUrl address(url);
    OpenWithDesktop(address, address.toString(QUrl::FullyEncoded), std::move(notOpened));
}

} // namespace fw
