#pragma once

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <iterator>

#include "support/Harness.h"

// What a person reads in the program's windows and alerts, in each interface language, as
// the translation tables hold it; tests compare what shows with these. Each sentence is
// written here once.
namespace texts {

// The two pages of the Help menu: the item's words, the file handed to the desktop, and the
// message when the file is missing. The rules are not offered in a Chinese interface: their
// three texts are then nothing.
struct HelpPages {
    const char16_t *helpItem; // with its access key, as the menu texts are
    const char16_t *helpPage;
    const char16_t *helpMissing;
    const char16_t *rulesItem;
    const char16_t *rulesPage;
    const char16_t *rulesMissing;
};

// The alerts when the desktop cannot open something; the first three are followed by the
// page's path or the link's address on a line of their own.
struct NotOpened {
    const char16_t *page;
    const char16_t *web;
    const char16_t *mail;
    const char16_t *settings;
};

struct Welcome {
    const char16_t *title;
    // The settings button's caption; nothing in a Chinese interface, whose page carries the
    // words of both buttons.
    const char16_t *settings;
};

// The words of the two halves of a set.
struct SetWords {
    const char16_t *simplified, *traditional, *usual, *financial;
};

// The menu bar's words besides the keyboards and the pages: the menus and their items, as
// the tables hold them. Every menu text (these, the keyboards' and the pages' items) carries
// its access key: "&" before a letter of its words, or in Chinese "(&E)" after them.
struct Menus {
    const char16_t *edit, *cut, *copy, *paste, *window, *characters, *help, *keyValues, *about, *preferences;
    SetWords sets; // the Characters menu's items
};

// The preferences dialog's title and the rest of its words.
struct PreferencesWords {
    const char16_t *title, *welcomeHeading, *whenOpening, *show, *doNotShow, *charactersHeading, *byDefault;
};

// The alert of a save that failed: its first words, then the file's path and the reason, each
// on a line of its own; the words when no folder is known stand alone.
struct NotSaved {
    const char16_t *head;
    const char16_t *notAllowed;
    const char16_t *diskFull;
    const char16_t *folderInItsPlace;
    const char16_t *noFolder;
};

struct About {
    const char16_t *version;
    const char16_t *credit; // its line break shown as "\n"
};

struct Sentences {
    const char *language; // the table's language
    const char16_t *ok; // the button of the alerts whose caption comes from the table
    const char16_t *outOfRange; // the alert of a number beyond twelve integer digits
    const char16_t *chineseFieldTag;
    const char16_t *arabicFieldTag;
    const char16_t *stepBackTag;
    const char16_t *clearAllTag;
    const char16_t *hideCharacters; // the Chinese numerals keyboard's triangle, unfolded
    const char16_t *showCharacters; // ... and folded
    const char16_t *hideNumerals;
    const char16_t *showNumerals;
    // The Window menu's item for the Chinese numerals keyboard, with its access key.
    const char16_t *charactersKeyboardItem;
    const char16_t *numeralsKeyboardItem; // ... and for the Arabic numerals keyboard
    // The notice line naming the selected set, in the order of harness::sets.
    const char16_t *notices[4];
    HelpPages help;
    NotOpened notOpened;
    Welcome welcome;
    // The grey words in the two empty fields.
    const char16_t *chinesePlaceholder;
    const char16_t *arabicPlaceholder;
    Menus menus;
    // The sets' words in the preferences dialog: the Characters menu's, without access keys.
    SetWords setWords;
    PreferencesWords preferences;
    About about;
    NotSaved notSaved;
    const char *welcomePage; // the picture file of the welcome window's page
};

inline constexpr Sentences sentences[] = {
    {
        "en",
        u"OK",
        u"Out of range:\nUse only numbers between -999999999999.99 and 999999999999.99.",
        u"Type, paste or drag Chinese numerals here, or use Hanum's keys.",
        u"Type, paste or drag Arabic numerals here, or use Hanum's keys.",
        u"Delete the character before the cursor",
        u"Clear all",
        u"Hide the Chinese numerals keyboard",
        u"Show the Chinese numerals keyboard",
        u"Hide the Arabic numerals keyboard",
        u"Show the Arabic numerals keyboard",
        u"&Chinese numerals keyboard",
        u"&Arabic numerals keyboard",
        {
            u"Not all characters are in \"Simplified Chinese Standard notation\".",
            u"Not all characters are in \"Simplified Chinese Financial notation\".",
            u"Not all characters are in \"Traditional Chinese Standard notation\".",
            u"Not all characters are in \"Traditional Chinese Financial notation\".",
        },
        {
            u"Hanum &help",
            u"Hanum help.html",
            u"The page “Hanum help” was not found.",
            u"How Chinese numerals are &written",
            u"Rules of writing.html",
            u"The page “How Chinese numerals are written” was not found.",
        },
        {
            u"The page could not be opened.\nYou will find it here:",
            u"The web page could not be opened.\nIts address is:",
            u"Could not start a new email message.\nYou can write to:",
            u"The input method settings could not be opened.\nTo type Chinese, look for “Input Method” among your applications, or "
            u"install Fcitx\u00A05 or IBus.",
        },
        {u"Welcome", u"Open the keyboard and input method settings"},
        u"Chinese numerals",
        u"Arabic numerals",
        {u"&Edit", u"Cu&t", u"&Copy", u"&Paste", u"&Window", u"&Characters", u"&Help", u"&Key values", u"&About Hanum", u"&Preferences",
            {u"&Simplified Chinese", u"&Traditional Chinese", u"Sta&ndard notation", u"&Financial notation"}},
        {u"Simplified Chinese", u"Traditional Chinese", u"Standard notation", u"Financial notation"},
        {u"Preferences", u"“Welcome” window", u"When Hanum opens:", u"show the “Welcome” window", u"do not show the “Welcome” window",
            u"Characters when Hanum opens", u"Default"},
        {u"Version 1.0", u"Hanum is freeware.\nShare it freely with anyone who counts in Chinese."},
        {u"Your preferences could not be saved in this file:", u"You are not allowed to write there.", u"The disk is full.",
            u"A folder of the same name is in its place.",
            u"Your preferences could not be saved:\nneither XDG_CONFIG_HOME nor HOME names a folder for them."},
        "ImageEN.png",
    },
    {
        "fr",
        u"OK",
        u"Hors limites\u00A0:\nN'utilisez que des nombres compris entre -999999999999.99 et 999999999999.99.",
        u"Tapez, collez ou déposez ici des chiffres chinois, ou utilisez les touches de Hanum.",
        u"Tapez, collez ou déposez ici des chiffres arabes, ou utilisez les touches de Hanum.",
        u"Effacer le caractère avant le curseur",
        u"Tout effacer",
        u"Masquer le clavier des chiffres chinois",
        u"Afficher le clavier des chiffres chinois",
        u"Masquer le clavier des chiffres arabes",
        u"Afficher le clavier des chiffres arabes",
        u"Clavier des chiffres &chinois",
        u"Clavier des chiffres &arabes",
        {
            u"Tout n'est pas en \"Chinois simplifié Notation usuelle\".",
            u"Tout n'est pas en \"Chinois simplifié Notation financière\".",
            u"Tout n'est pas en \"Chinois traditionnel Notation usuelle\".",
            u"Tout n'est pas en \"Chinois traditionnel Notation financière\".",
        },
        {
            u"&Aide de Hanum",
            u"Aide à Hanum.html",
            u"«\u00A0Aide de Hanum\u00A0» est introuvable.",
            u"&Règles d'écriture",
            u"Règles d'écriture.html",
            u"«\u00A0Règles d'écriture\u00A0» est introuvable.",
        },
        {
            u"La page n'a pas pu être ouverte.\nVous la trouverez ici\u00A0:",
            u"La page web n'a pas pu être ouverte.\nSon adresse\u00A0:",
            u"La messagerie n'a pas pu être ouverte.\nVous pouvez écrire à\u00A0:",
            u"Les paramètres de saisie n'ont pas pu être ouverts.\nPour taper du chinois, cherchez «\u00A0Méthode de saisie\u00A0» "
            u"dans vos applications, sinon installez Fcitx\u00A05 ou IBus.",
        },
        {u"Bienvenue", u"Ouvrir les paramètres du clavier et de la saisie"},
        u"Chiffres chinois",
        u"Chiffres arabes",
        {u"É&dition", u"Co&uper", u"&Copier", u"Co&ller", u"&Fenêtre", u"&Caractères", u"&Aide", u"&Valeur des touches",
            u"À &propos de Hanum", u"Pré&férences",
            {u"Chinois &simplifié", u"Chinois &traditionnel", u"Notation &usuelle", u"Notation &financière"}},
        {u"Chinois simplifié", u"Chinois traditionnel", u"Notation usuelle", u"Notation financière"},
        {u"Préférences", u"Fenêtre «\u00A0Bienvenue\u00A0»", u"À l'ouverture de Hanum\u00A0:",
            u"afficher la fenêtre «\u00A0Bienvenue\u00A0»", u"ne pas afficher la fenêtre «\u00A0Bienvenue\u00A0»",
            u"Caractères à l'ouverture de Hanum", u"Par défaut"},
        {u"Version 1.0", u"Hanum est un logiciel gratuit.\nPartagez-le librement avec tous ceux qui comptent en chinois."},
        {u"Vos préférences n'ont pas pu être enregistrées dans ce fichier\u00A0:", u"Vous n'avez pas le droit d'y écrire.",
            u"Le disque est plein.", u"Un dossier du même nom occupe sa place.",
            u"Vos préférences n'ont pas pu être enregistrées\u00A0:\nni XDG_CONFIG_HOME ni HOME n'indique de dossier où les garder."},
        "ImageFR.png",
    },
    {
        "zh_CN",
        u"确定",
        u"超出范围：\n只能使用 -999999999999.99\n到 999999999999.99 之间的数。",
        u"在此输入、粘贴或拖入中文数字，也可以点击 Hanum 的按键。",
        u"在此输入、粘贴或拖入阿拉伯数字，也可以点击 Hanum 的按键。",
        u"删除光标前的字符",
        u"全部清除",
        u"隐藏中文数字键盘",
        u"显示中文数字键盘",
        u"隐藏阿拉伯数字键盘",
        u"显示阿拉伯数字键盘",
        u"中文数字键盘(&C)",
        u"阿拉伯数字键盘(&A)",
        {u"有些字不是简体小写的。", u"有些字不是简体大写的。", u"有些字不是繁体小写的。", u"有些字不是繁体大写的。"},
        {u"Hanum 帮助(&H)", u"Hanum 帮助.html", u"找不到“Hanum 帮助”。", nullptr, nullptr, nullptr},
        {
            u"无法打开此页面。\n页面文件位于：",
            u"无法打开网页。\n网址：",
            u"无法新建邮件。\n你可以发邮件至：",
            u"无法打开键盘与输入法设置。\n要输入中文，请在应用程序中查找“输入法”，也可以安装 Fcitx\u00A05 或 IBus。",
        },
        {u"欢迎", nullptr},
        u"中文数字",
        u"阿拉伯数字",
        {u"编辑(&E)", u"剪切(&T)", u"复制(&C)", u"粘贴(&P)", u"窗口(&W)", u"数字写法(&C)", u"帮助(&H)", u"显示按键数值(&K)",
            u"关于 Hanum(&A)", u"偏好设置(&P)", {u"简体(&S)", u"繁体(&T)", u"小写(&N)", u"大写(&F)"}},
        {u"简体", u"繁体", u"小写", u"大写"},
        {u"偏好设置", u"“欢迎”窗口", u"启动 Hanum 时：", u"显示“欢迎”窗口", u"不显示“欢迎”窗口", u"启动时使用的数字写法", u"默认"},
        {u"版本 1.0", u"Hanum 是免费软件。\n欢迎分享给所有读写中文数字的人。"},
        {u"无法将偏好设置保存到此文件：", u"你没有在此处写入的权限。", u"磁盘已满。", u"此处已有同名的文件夹。",
            u"无法保存偏好设置：\nXDG_CONFIG_HOME 和 HOME 都未指定文件夹。"},
        "ImageSIMP.png",
    },
    {
        "zh_TW",
        u"確定",
        u"超出範圍：\n只能使用 -999999999999.99\n到 999999999999.99 之間的數。",
        u"在此輸入、貼上或拖曳中文數字，也可以點按 Hanum 的按鍵。",
        u"在此輸入、貼上或拖曳阿拉伯數字，也可以點按 Hanum 的按鍵。",
        u"刪除游標前的字元",
        u"全部清除",
        u"隱藏中文數字鍵盤",
        u"顯示中文數字鍵盤",
        u"隱藏阿拉伯數字鍵盤",
        u"顯示阿拉伯數字鍵盤",
        u"中文數字鍵盤(&C)",
        u"阿拉伯數字鍵盤(&A)",
        {u"有些字不是簡體小寫的。", u"有些字不是簡體大寫的。", u"有些字不是繁體小寫的。", u"有些字不是繁體大寫的。"},
        {u"Hanum 說明(&H)", u"Hanum 幫助.html", u"找不到「Hanum 說明」。", nullptr, nullptr, nullptr},
        {
            u"無法開啟此頁面。\n頁面檔案位於：",
            u"無法開啟網頁。\n網址：",
            u"無法建立新郵件。\n你可以寄信至：",
            u"無法開啟鍵盤與輸入法設定。\n要輸入中文，請在應用程式中尋找「輸入法」，也可以安裝 Fcitx\u00A05 或 IBus。",
        },
        {u"歡迎", nullptr},
        u"中文數字",
        u"阿拉伯數字",
        {u"編輯(&E)", u"剪下(&T)", u"複製(&C)", u"貼上(&P)", u"視窗(&W)", u"數字寫法(&C)", u"說明(&H)", u"顯示按鍵數值(&K)",
            u"關於 Hanum(&A)", u"偏好設定(&P)", {u"簡體(&S)", u"繁體(&T)", u"小寫(&N)", u"大寫(&F)"}},
        {u"簡體", u"繁體", u"小寫", u"大寫"},
        {u"偏好設定", u"「歡迎」視窗", u"啟動 Hanum 時：", u"顯示「歡迎」視窗", u"不顯示「歡迎」視窗", u"啟動時使用的數字寫法", u"預設"},
        {u"版本 1.0", u"Hanum 是免費軟體。\n歡迎分享給所有讀寫中文數字的人。"},
        {u"無法將偏好設定儲存到此檔案：", u"你沒有在此處寫入的權限。", u"磁碟已滿。", u"此處已有同名的資料夾。",
            u"無法儲存偏好設定：\nXDG_CONFIG_HOME 和 HOME 都未指定資料夾。"},
        "ImageTRAD.png",
    },
};

// The table the run's interface language reads: Hong Kong's is the traditional one, and a
// language without a table of its own (de) gets the English one.
inline const char *TableLanguage()
{
    const QString language = harness::TestLanguage();
    if (language == QLatin1String("zh_HK"))
        return "zh_TW";
    for (const Sentences &s : sentences) {
        if (language == QLatin1String(s.language))
            return s.language;
    }
    return "en";
}

inline bool ChineseInterface() { return QByteArray(TableLanguage()).startsWith("zh"); }
inline bool TraditionalInterface() { return QByteArray(TableLanguage()) == "zh_TW"; }

// The sentences of a table's language ("en", "fr", "zh_CN", "zh_TW").
inline const Sentences &Of(const char *tableLanguage)
{
    for (const Sentences &s : sentences) {
        if (QByteArray(s.language) == tableLanguage)
            return s;
    }
    ADD_FAILURE() << "no sentences for the table language " << tableLanguage;
    return sentences[0];
}

// The sentences of the run's interface language.
inline const Sentences &OfThisRun() { return Of(TableLanguage()); }

// Characters that the two Chinese scripts write differently, as the interface texts use them:
// each simplified character above its traditional one (复 twice, for 複 and 復). A simplified
// interface shows none of the second line, a traditional one none of the first. The numeral
// characters are left out: the keys and fields show those of any set in either interface.
inline constexpr char16_t simplifiedOnly[]
    = u"简体写数键盘显隐关于帮说设视编辑复复制贴书规则欢启动时认预软费读发开无页网邮给们语"
      u"与区环带内从删标释输点击围范间请项择选单这个为会对错码钮图档录锁线条确据应变换转见现实样还进过经该将处夹权没满储资";
inline constexpr char16_t traditionalOnly[]
    = u"簡體寫數鍵盤顯隱關於幫說設視編輯複復製貼書規則歡啟動時認預軟費讀發開無頁網郵給們語"
      u"與區環帶內從刪標釋輸點擊圍範間請項擇選單這個為會對錯碼鈕圖檔錄鎖線條確據應變換轉見現實樣還進過經該將處夾權沒滿儲資";
static_assert(std::size(simplifiedOnly) == std::size(traditionalOnly), "each simplified character has its traditional one");

// The characters of text that the other script writes: traditional ones in a simplified
// interface, simplified ones in a traditional interface; nothing in a Western interface.
inline QString OtherScriptCharacters(const QString &text)
{
    if (!ChineseInterface())
        return {};
    const QString other = QString::fromUtf16(TraditionalInterface() ? simplifiedOnly : traditionalOnly);
    QString found;
    for (const QChar c : text) {
        if (other.contains(c) && !found.contains(c))
            found += c;
    }
    return found;
}

// A literal as a QString; nothing gives an empty one.
inline QString Q(const char16_t *text) { return text ? QString::fromUtf16(text) : QString(); }

// The notice line naming the set, in the run's interface language.
inline QString Notice(harness::Set set) { return Q(OfThisRun().notices[int(set)]); }

// The captions of the welcome window's two buttons in the run's interface language: none
// where the page carries the words.
inline QString WelcomeSettingsCaption() { return Q(OfThisRun().welcome.settings); }
inline QString WelcomeOkCaption() { return OfThisRun().welcome.settings ? Q(OfThisRun().ok) : QString(); }

// The program's own texts, which show when no table can be read at all, by the name of the
// text's function; a carriage return breaks the line.
struct Default {
    const char *name;
    const char16_t *text;
};

inline constexpr Default defaults[] = {
    {"lmedition", u"&Edit"},
    {"lmcouper", u"Cu&t"},
    {"lmcopier", u"&Copy"},
    {"lmcoller", u"&Paste"},
    {"lmfenetre", u"&Window"},
    {"lmclaviercaracteres", u"&Characters keyboard"},
    {"lmclavierchiffres", u"&Numerals keyboard"},
    {"lmcaracteres", u"&Characters"},
    {"lmsimplifie", u"&Simplified chinese"},
    {"lmtraditionnel", u"&Traditional chinese"},
    {"lmusuelle", u"&Usual notation"},
    {"lmfinanciere", u"&Financial notation"},
    {"lmaide", u"&Help"},
    {"lmaideaHanum", u"Hanum &help"},
    {"lmregles", u"&Rules of writing"},
    {"lmaidesurtouche", u"Help on &key"},
    {"lmapropos", u"&About Hanum"},
    {"lfcaractereschinois", u"汉字"},
    {"lfchiffresarabes", u"Arabic numerals"},
    {"lfouimais1", u"Yes, but some characters do not match"},
    {"lfversion", u"Version 1.0"},
    {"lfpreferences", u"&Preferences"},
    {"lfFenetrebienvenue", u"\"Welcome\" window."},
    {"lfalouverture", u"When opening Hanum"},
    {"lfafficherlafenetrebienvenue", u"show \"Welcome\" window."},
    {"lfnepasafficherlafenetrebienvenue", u"do not show \"Welcome\" window."},
    {"lfcaracteresalouverture", u"When opening Hanum"},
    {"lfdefault", u"Default"},
    {"lfbienvenuetitre", u"Welcome"},
    {"lfgratuiciel", u"Hanum is freeware.\rShare it freely with anyone who counts in Chinese."},
    {"lhca", u"Use Hanum keyboard, paste, drag or use your usual chinese input method."},
    {"lhcr", u"Use Hanum keyboard, paste, drag or use any input method."},
    {"lhunpas", u"One step backwards"},
    {"lheffacertout", u"Clear all"},
    {"lhmasquerclavierchiffres", u"Hide numerals keyboard."},
    {"lhafficherclavierchiffres", u"Show numerals keyboard."},
    {"lhmasquerclaviercaracteres", u"Arabic numerals"},
    {"lhafficherclaviercaracteres", u"Show characters keyboard."},
    {"lxhorslimites", u"Out of bound :\rUse only nombres between -999999999999.99 and 999999999999.99."},
    {"lxlefichierregleestintrouvable", u"\"Rules of writing\" not found."},
    {"lxlefichieraideestintrouvable", u"\"Hanum Help\" not found."},
    {"lxpagenonouverte", u"The page could not be opened.\rYou will find it here:"},
    {"lxpagewebnonouverte", u"The web page could not be opened.\rIts address is:"},
    {"lxcourrielnonouvert", u"Could not start a new email message.\rYou can write to:"},
    {"lxreglagesnonouverts",
        u"The input method settings could not be opened.\rTo type Chinese, look for “Input Method” among your applications, or install "
        u"Fcitx\u00A05 or IBus."},
    {"lxpreferencesnonenregistrees", u"Your preferences could not be saved in this file:"},
    {"lxecritureinterdite", u"You are not allowed to write there."},
    {"lxdisqueplein", u"The disk is full."},
    {"lxdossieralaplace", u"A folder of the same name is in its place."},
    {"lxaucundossierpreferences", u"Your preferences could not be saved:\rneither XDG_CONFIG_HOME nor HOME names a folder for them."},
    {"lbOK", u"OK"},
    {"lbOuvrirlangues", u"Ouvrir \"Préférences Système/International/Langues\""},
    {"llangueencours", u"langue"},
};

// The built-in text of that function, as the function returns it.
inline QString DefaultText(const char *name)
{
    for (const Default &d : defaults) {
        if (QByteArray(d.name) == name)
            return Q(d.text);
    }
    ADD_FAILURE() << "no built-in text named " << name;
    return {};
}

// The same as a label or a message box shows it: each carriage return a line break.
inline QString DefaultShown(const char *name) { return DefaultText(name).replace(QLatin1Char('\r'), QLatin1Char('\n')); }

} // namespace texts
