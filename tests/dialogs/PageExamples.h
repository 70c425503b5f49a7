#pragma once

#include <QList>
#include <QString>

namespace dialogs_test {

// An example numeral that a help or rules page prints, found by its markup:
//   <span data-ex="both"><span data-ar>101</span> = <span class="zh" data-zh>一百零一</span></span>
// The element with data-ex holds one part marked data-zh (the Chinese text) and, except for
// "refused", one part marked data-ar (the Arabic text). data-ex says which way Hanum takes it:
//   read     pasting the Chinese gives the Arabic;
//   write    pasting the Arabic gives the Chinese;
//   both     both of these;
//   refused  pasting the Chinese gives the refusal mark.
// An Arabic part printed in italics (class "prov" on it or around it) is a provisional reading.
struct PageExample {
    enum class Kind { Read, Write, Both, Refused, Unknown };

    Kind kind = Kind::Unknown;
    QString kindText;
    QString chinese;
    QString arabic;
    bool hasChinese = false;
    bool hasArabic = false;
    bool italic = false;
    QString lang; // the lang in force on the Chinese part: zh-Hans or zh-Hant
    int line = 0; // where the example starts in the page
};

// The examples of an HTML page, in page order; what can't be read is reported in `problems`.
QList<PageExample> ReadPageExamples(const QString &html, QStringList *problems);

} // namespace dialogs_test
