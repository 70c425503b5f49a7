#pragma once

#include <QString>

#include "support/Harness.h"

// Sentences a person reads in the converter window, in each interface language, as the
// translation tables hold them; tests compare what shows with these.
namespace texts {

struct Sentences {
    const char *language; // the table's language
    const char16_t *outOfRange; // the alert of a number beyond twelve integer digits
    const char16_t *chineseFieldTag;
    const char16_t *arabicFieldTag;
    const char16_t *stepBackTag;
    const char16_t *clearAllTag;
    const char16_t *hideCharacters; // the Chinese numerals keyboard's triangle, unfolded
    const char16_t *showCharacters; // ... and folded
    const char16_t *hideNumerals;
    const char16_t *showNumerals;
};

inline constexpr Sentences sentences[] = {
    {"en", u"Out of range:\nUse only numbers between -999999999999.99 and 999999999999.99.",
        u"Type, paste or drag Chinese numerals here, or use Hanum's keys.",
        u"Type, paste or drag Arabic numerals here, or use Hanum's keys.", u"Delete the character before the cursor", u"Clear all",
        u"Hide the Chinese numerals keyboard", u"Show the Chinese numerals keyboard", u"Hide the Arabic numerals keyboard",
        u"Show the Arabic numerals keyboard"},
    {"fr", u"Hors limites\u00A0:\nN'utilisez que des nombres compris entre -999999999999.99 et 999999999999.99.",
        u"Tapez, collez ou déposez ici des chiffres chinois, ou utilisez les touches de Hanum.",
        u"Tapez, collez ou déposez ici des chiffres arabes, ou utilisez les touches de Hanum.", u"Effacer le caractère avant le curseur",
        u"Tout effacer", u"Masquer le clavier des chiffres chinois", u"Afficher le clavier des chiffres chinois",
        u"Masquer le clavier des chiffres arabes", u"Afficher le clavier des chiffres arabes"},
    {"zh_CN", u"超出范围：\n只能使用 -999999999999.99\n到 999999999999.99 之间的数。",
        u"在此输入、粘贴或拖入中文数字，也可以点击 Hanum 的按键。", u"在此输入、粘贴或拖入阿拉伯数字，也可以点击 Hanum 的按键。",
        u"删除光标前的字符", u"全部清除", u"隐藏中文数字键盘", u"显示中文数字键盘", u"隐藏阿拉伯数字键盘", u"显示阿拉伯数字键盘"},
    {"zh_TW", u"超出範圍：\n只能使用 -999999999999.99\n到 999999999999.99 之間的數。",
        u"在此輸入、貼上或拖曳中文數字，也可以點按 Hanum 的按鍵。", u"在此輸入、貼上或拖曳阿拉伯數字，也可以點按 Hanum 的按鍵。",
        u"刪除游標前的字元", u"全部清除", u"隱藏中文數字鍵盤", u"顯示中文數字鍵盤", u"隱藏阿拉伯數字鍵盤", u"顯示阿拉伯數字鍵盤"},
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

// The sentences of the run's interface language.
inline const Sentences &OfThisRun()
{
    for (const Sentences &s : sentences) {
        if (QLatin1String(s.language) == QLatin1String(TableLanguage()))
            return s;
    }
    return sentences[0];
}

// A literal as a QString.
inline QString Q(const char16_t *text) { return QString::fromUtf16(text); }

} // namespace texts
