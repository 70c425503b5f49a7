// What the installed tree says to a desktop and a software centre, key by key in every
// language, and where the installed help pages point, read from an install of the build into
// a folder of its own.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "dialogs/PageExamples.h"
#include "dialogs/fapropos.h"
#include "support/Harness.h"
#include "support/User.h"

namespace {

// The one address that both the AppStream homepage and the about box label must equal; two tests
// compare against it.
const QString kHomepage = QStringLiteral("https://hanum.example.org");

QString ReadFile(const QString &path)
{
    QFile file(path);
    // A file that fails to open records a failure but does not stop the test: readAll then yields
    // an empty string, so the caller's later expectations fail too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "not installed: " << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The build installed into a temporary prefix, once per run of the test program.
class Installed : public ::testing::Test
{
protected:
    // Runs cmake --install once for the whole suite into a fresh temporary directory; the result
    // goes into static fields so that each test's SetUp can refuse to run after a failed install.
    static void SetUpTestSuite()
    {
        prefix_ = new QTemporaryDir;
        QProcess install;
        // Merging the channels puts stdout and stderr into one log, in the order they were
        // written.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(HANUM_CMAKE),
            {QStringLiteral("--install"), QStringLiteral(HANUM_BUILD_DIR), QStringLiteral("--prefix"), prefix_->path()});
        // waitForFinished returns false after two minutes, so a hang, a crash and a nonzero exit
        // code all count as a failed install.
        installed_ = install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
        // The output is kept only on failure, to be shown in every test's assertion message.
        if (!installed_)
            log_ = QString::fromLocal8Bit(install.readAll());
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir removes the installed tree, because autoRemove is on by
        // default.
        delete prefix_;
        prefix_ = nullptr;
    }
    // An ASSERT in SetUp skips the test body, so no test reads files from a missing or partial
    // install.
    void SetUp() override { ASSERT_TRUE(installed_) << "cmake --install failed:\n" << log_.toStdString(); }

    static QString Prefix() { return prefix_->path(); }
    static QString Share(const QString &path) { return Prefix() + QStringLiteral("/share/") + path; }

private:
    // Inline statics shared by the suite-level setup and teardown and by every test instance.
    static inline QTemporaryDir *prefix_ = nullptr;
    static inline bool installed_ = false;
    static inline QString log_;
};

// ---- the desktop entry

// The keys of the entry's main group, each with its locale as written ("Name[fr]").
QMap<QString, QString> EntryKeys(const QString &text)
{
    // Keys keep their locale suffix, so "Name" and "Name[fr]" are separate entries. For example,
    // "Name[fr] = Hanum" gives the key "Name[fr]" and the value "Hanum". A repeated key keeps its
    // last value, because insert replaces.
    QMap<QString, QString> keys;
    bool inMainGroup = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            // Any group header switches the state, so the keys of later groups such as actions are
            // ignored until "[Desktop Entry]" appears again.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 drops lines with no '=' and lines that start with one.
        if (inMainGroup && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

struct Key {
    // The values are UTF-16 literals, so Chinese and accented text is compared code unit for code
    // unit.
    const char *key;
    const char16_t *value;
};

// What a desktop shows of Hanum in its menus and searches, in each language of the entry.
const Key kEntry[] = {
    {"Name", u"Hanum"},
    {"Name[fr]", u"Hanum"},
    {"Name[zh_CN]", u"Hanum"},
    {"Name[zh_TW]", u"Hanum"},
    {"GenericName", u"Numeral Converter"},
    {"GenericName[fr]", u"Convertisseur de chiffres"},
    {"GenericName[zh_CN]", u"数字转换器"},
    {"GenericName[zh_TW]", u"數字轉換器"},
    {"Comment", u"Convert between Chinese numerals and Arabic numerals"},
    {"Comment[fr]", u"Convertir entre chiffres chinois et chiffres arabes"},
    {"Comment[zh_CN]", u"在中文数字和阿拉伯数字之间转换"},
    {"Comment[zh_TW]", u"在中文數字和阿拉伯數字之間轉換"},
    {"Keywords", u"Chinese;numerals;numbers;convert;Arabic;"},
    {"Keywords[fr]", u"chinois;chiffres;nombres;convertir;arabes;"},
    {"Keywords[zh_CN]", u"中文;数字;大写;转换;阿拉伯数字;"},
    {"Keywords[zh_TW]", u"中文;數字;大寫;轉換;阿拉伯數字;"},
    {"Terminal", u"false"},
    {"Categories", u"Utility;"},
};

// The keys checked above, whatever their locale.
bool Checked(const QString &key)
{
    static const QStringList kChecked = {QStringLiteral("Name"), QStringLiteral("GenericName"), QStringLiteral("Comment"),
        QStringLiteral("Keywords"), QStringLiteral("Terminal"), QStringLiteral("Categories")};
    // Strips the locale: "Keywords[zh_CN]" becomes "Keywords". The first test uses this to fail on
    // a translation of a checked key that kEntry lacks, while keys outside these families, such as
    // Exec, pass unchecked.
    return kChecked.contains(key.section(QLatin1Char('['), 0, 0));
}

// ---- the AppStream file

struct Metainfo {
    // By xml:lang, "" for the untranslated text.
    QMap<QString, QString> names;
    // Keyed by xml:lang like names; a summary without the attribute is stored under "".
    QMap<QString, QString> summaries;
    // Paragraphs are kept in document order within each language.
    QMap<QString, QStringList> description; // its paragraphs
    QString developer;
    QString launchable;
    QString homepage;
    QString contentRating;
    // A release with no date attribute still yields "version " with a trailing space.
    QStringList releases; // "version date"
};

// Called with the reader on <description>. The loop consumes its children up to the end element,
// filing each <p> under its own xml:lang. IncludeChildElements keeps the text of inline markup
// inside a paragraph, and any other child is skipped.
void ReadDescription(QXmlStreamReader &xml, Metainfo &info)
{
    while (xml.readNextStartElement()) {
        const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        if (xml.name() == QLatin1String("p"))
            info.description[lang] << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else
            xml.skipCurrentElement();
    }
}

void ReadReleases(QXmlStreamReader &xml, Metainfo &info)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("release")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            info.releases << attributes.value(QStringLiteral("version")).toString() + QLatin1Char(' ')
                    + attributes.value(QStringLiteral("date")).toString();
        }
        // Every release is skipped after its attributes are read, so any children it has are
        // passed over and the loop stays level with the list.
        xml.skipCurrentElement();
    }
}

Metainfo ReadMetainfo(const QString &text)
{
    Metainfo info;
    QXmlStreamReader xml(text);
    // If the root is not <component>, an empty Metainfo comes back and every comparison made with
    // it fails.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("component"))
        return info;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        // The attributes are read before readElementText, because they belong to the start element
        // the reader is leaving.
        const QString lang = attributes.value(QStringLiteral("xml:lang")).toString();
        if (name == QLatin1String("name"))
            info.names[lang] = xml.readElementText();
        else if (name == QLatin1String("summary"))
            info.summaries[lang] = xml.readElementText();
        else if (name == QLatin1String("description"))
            ReadDescription(xml, info);
        else if (name == QLatin1String("developer_name"))
            info.developer = xml.readElementText();
        else if (name == QLatin1String("launchable") && attributes.value(QStringLiteral("type")) == QLatin1String("desktop-id"))
            info.launchable = xml.readElementText();
        else if (name == QLatin1String("url") && attributes.value(QStringLiteral("type")) == QLatin1String("homepage"))
            info.homepage = xml.readElementText();
        else if (name == QLatin1String("content_rating")) {
            // Only the rating's type is compared; its content attributes are skipped with the
            // element.
            info.contentRating = attributes.value(QStringLiteral("type")).toString();
            xml.skipCurrentElement();
        } else if (name == QLatin1String("releases"))
            ReadReleases(xml, info);
        else
            xml.skipCurrentElement();
    }
    // A parse error is reported, but whatever was read before it is still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return info;
}

struct Texts {
    const char *lang;
    const char16_t *name;
    const char16_t *summary;
    // Exactly two paragraphs per language; the test compares the whole list, so a third paragraph
    // fails it.
    const char16_t *paragraphs[2];
};

// What a software centre shows of Hanum, in each language of the file.
const Texts kMetainfo[] = {
    {"", u"Hanum", u"Convert between Chinese numerals and Arabic numerals",
        {u"Hanum converts numbers between Chinese numerals and Arabic numerals, in both directions, as you type.",
            u"It reads Chinese numerals written in simplified or traditional characters, in standard or financial notation, or in any "
            u"mix of these, and writes them in the character set you choose. Two on-screen keyboards, one for Chinese numerals and "
            u"one for Arabic numerals, let you enter numbers with the mouse. Hanum is available in English, French, Simplified "
            u"Chinese and Traditional Chinese."}},
    {"fr", u"Hanum", u"Convertir entre chiffres chinois et chiffres arabes",
        {u"Hanum convertit les nombres entre chiffres chinois et chiffres arabes, dans les deux sens, au fur et à mesure de la "
         u"frappe.",
            u"Il lit les chiffres chinois en caractères simplifiés ou traditionnels, en notation usuelle ou financière, y compris "
            u"mélangés dans un même nombre, et les écrit dans le jeu de caractères de votre choix. Deux claviers à l'écran, l'un "
            u"pour les chiffres chinois, l'autre pour les chiffres arabes, permettent de saisir les nombres à la souris. Hanum est "
            u"disponible en français, en anglais, en chinois simplifié et en chinois traditionnel."}},
    {"zh_CN", u"Hanum", u"在中文数字和阿拉伯数字之间转换",
        {u"Hanum 在你输入的同时，把中文数字和阿拉伯数字互相转换。",
            u"它能读取简体或繁体、小写或大写的中文数字（可以混用），并按你选择的写法输出。两个屏幕键盘分别用于输入中文数字和阿拉伯数字。"
            u"提供简体中文、繁体中文、英语和法语界面。"}},
    {"zh_TW", u"Hanum", u"在中文數字和阿拉伯數字之間轉換",
        {u"Hanum 在你輸入的同時，把中文數字和阿拉伯數字互相轉換。",
            u"它能讀取繁體或簡體、小寫或大寫的中文數字（可以混用），並按你選擇的寫法輸出。兩個螢幕鍵盤分別用於輸入中文數字和阿拉伯數字。"
            u"提供繁體中文、簡體中文、英文和法文介面。"}},
};

// ---- the help pages

// The file a link of a page leads to, case for case, inside the installed tree; nothing when
// there is none.
QString Target(const QString &page, const QUrl &link, const QString &tree)
{
    // A link that is only a fragment, such as "#top", points into the page itself.
    if (link.path().isEmpty())
        return page;
    const QFileInfo target(QFileInfo(page).dir(), link.path());
    // exists() can succeed regardless of letter case on some file systems. Matching the name
    // against the directory's actual listing makes "Style.css" fail when the file is "style.css".
    if (!target.exists() || !target.dir().entryList(QDir::Files).contains(target.fileName()))
        return {};
    // Both paths are canonical and a '/' is appended, so "../" links that climb out fail, and a
    // sibling such as "prefix2" is not taken for "prefix".
    return target.canonicalFilePath().startsWith(QDir(tree).canonicalPath() + QLatin1Char('/')) ? target.filePath() : QString();
}

// What is wrong with a link of the page: nothing when it leads to a file of the installed tree,
// and to an id of that file when it names one.
QString LinkFault(const QString &page, const QString &target, const QString &tree)
{
    const QUrl link(target);
    // Any URL with a scheme, "https:" as much as "file:", counts as leaving the tree, as does one
    // that fails to parse.
    if (!link.isValid() || !link.isRelative())
        return QStringLiteral("it leads out of the installed tree");
    const QString file = Target(page, link, tree);
    if (file.isEmpty())
        return QStringLiteral("no such file in the installed tree");
    QStringList problems;
    // The fragment must be among the ids of the target page as parsed by ReadPageLinks. That
    // page's own parse problems land in a local list and are ignored here.
    if (link.hasFragment() && !dialogs_test::ReadPageLinks(ReadFile(file), &problems).ids.contains(link.fragment()))
        return QStringLiteral("no such id in ") + QFileInfo(file).fileName();
    // An empty string means the link is sound, which lets the test compare with QString() and
    // print the reason on failure.
    return {};
}

} // namespace

TEST_F(Installed, TheDesktopEntrySaysWhatHanumIsInEveryLanguage)
{
    const QMap<QString, QString> keys = EntryKeys(ReadFile(Share(QStringLiteral("applications/org.example.hanum.desktop"))));
    // First pass: each expected key is present with its exact value.
    for (const Key &expected : kEntry) {
        const QString key = QLatin1String(expected.key);
        EXPECT_TRUE(keys.contains(key)) << "no key " << expected.key;
        EXPECT_EQ(keys.value(key), QString::fromUtf16(expected.value)) << expected.key;
    }
    // Second pass: each key of a checked family must be in kEntry, so an extra translation such as
    // "Name[de]" fails even though nothing else mentions it.
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const bool known
            = std::any_of(std::begin(kEntry), std::end(kEntry), [&it](const Key &k) { return it.key() == QLatin1String(k.key); });
        EXPECT_TRUE(known || !Checked(it.key())) << "a key nobody checked: " << it.key().toStdString() << '=' << it.value().toStdString();
    }
}

// Desktops find the running windows' entry by the name the program gives them.
TEST_F(Installed, TheDesktopEntryIsTheOneTheProgramNames)
{
    // The path is the reported desktop file name plus ".desktop", under share/applications.
    EXPECT_TRUE(QFileInfo::exists(Share(QStringLiteral("applications/") + QGuiApplication::desktopFileName() + QStringLiteral(".desktop"))))
        << "the program names the entry " << QGuiApplication::desktopFileName().toStdString();
}

TEST_F(Installed, TheSoftwareCentreDescriptionSaysWhatHanumIsInEveryLanguage)
{
    const Metainfo info = ReadMetainfo(ReadFile(Share(QStringLiteral("metainfo/org.example.hanum.metainfo.xml"))));
    QStringList langs;
    for (const Texts &expected : kMetainfo) {
        const QString lang = QLatin1String(expected.lang);
        SCOPED_TRACE(expected.lang);
        // langs grows in table order. QMap keys come out sorted, so the key comparisons below work
        // only because "" < "fr" < "zh_CN" < "zh_TW" already holds. They also fail on any extra
        // language in the file.
        langs << lang;
        EXPECT_EQ(info.names.value(lang), QString::fromUtf16(expected.name));
        EXPECT_EQ(info.summaries.value(lang), QString::fromUtf16(expected.summary));
        EXPECT_EQ(info.description.value(lang),
            QStringList({QString::fromUtf16(expected.paragraphs[0]), QString::fromUtf16(expected.paragraphs[1])}));
    }
    EXPECT_EQ(info.names.keys(), langs);
    EXPECT_EQ(info.summaries.keys(), langs);
    EXPECT_EQ(info.description.keys(), langs);

    EXPECT_EQ(info.developer, QStringLiteral("The Hanum developers"));
    EXPECT_EQ(info.launchable, QStringLiteral("org.example.hanum.desktop"));
    EXPECT_EQ(info.homepage, kHomepage);
    EXPECT_EQ(info.contentRating, QStringLiteral("oars-1.1"));
    // Exactly one release.
    ASSERT_EQ(info.releases.size(), 1);
    EXPECT_TRUE(info.releases.first().startsWith(QStringLiteral("1.0 "))) << info.releases.first().toStdString();
    // Everything after the first space must be an ISO date (YYYY-MM-DD). A missing date leaves an
    // empty string, which is invalid.
    EXPECT_TRUE(QDate::fromString(info.releases.first().section(QLatin1Char(' '), 1), Qt::ISODate).isValid())
        << "release without a date: " << info.releases.first().toStdString();
}

// The homepage a software centre links to is the address the about box shows.
TEST_F(Installed, TheHomepageIsTheAddressTheAboutBoxShows)
{
    const Metainfo info = ReadMetainfo(ReadFile(Share(QStringLiteral("metainfo/org.example.hanum.metainfo.xml"))));
    // The about box is opened through its menu item in a running converter, so the label is the
    // one a user sees.
    harness::StartConverter();
    user::Choose(QStringLiteral("menuapropos"));
    const auto *box = user::WindowOnScreen<class fapropos>("fapropos");
    ASSERT_NE(box, nullptr);
    // The label that holds the address, found by its object name.
    const auto *link = box->findChild<QLabel *>(QStringLiteral("StaticText5"));
    ASSERT_NE(link, nullptr);
    const QString shown = link->text();
    EXPECT_EQ(shown, kHomepage);
    EXPECT_EQ(info.homepage, shown);
}

// Each href and src of each installed help page, the table of contents' #names included,
// leads to a file of the installed tree and an id there, letter case and all.
TEST_F(Installed, EveryLinkOfTheHelpPagesLeadsIntoTheInstalledTree)
{
    const QString textes = Share(QStringLiteral("hanum/Textes"));
    const QStringList pages = QDir(textes).entryList({QStringLiteral("*.html")}, QDir::Files);
    // The count of installed pages is fixed; the message lists the ones found.
    ASSERT_EQ(pages.size(), 6) << pages.join(QStringLiteral(", ")).toStdString();
    for (const QString &name : pages) {
        const QString page = textes + QLatin1Char('/') + name;
        QStringList problems;
        const dialogs_test::PageLinks links = dialogs_test::ReadPageLinks(ReadFile(page), &problems);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ": " << problems.join(QLatin1Char('\n')).toStdString();
        // Each page must link to something, at least its style sheet.
        EXPECT_FALSE(links.targets.isEmpty()) << name.toStdString() << " links to nothing, not even its style sheet";
        for (const QString &target : links.targets)
            EXPECT_EQ(LinkFault(page, target, Prefix()), QString()) << name.toStdString() << ": " << target.toStdString();
    }
}
