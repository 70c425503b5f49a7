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

// A fact that a page states in prose, marked as the examples are:
//   <span data-fact="keys"><strong>The <span data-keyboard>Chinese numerals keyboard</span></strong>
//   has <span data-count>17</span> keys</span>
// data-fact says what it states, in the words of its parts:
//   keys            the keyboard named by the data-keyboard part has data-count keys;
//   folds           the triangle at data-place folds the keyboard named by the data-keyboard
//                   part: "corner", in the window's top left corner; "above", at the left
//                   above that keyboard's keys;
//   integer-digits  a number has at most data-count digits before the point;
//   all-digits      a number keeps at most data-count digits in all.
// A count is written in figures or in words ("twelve", "douze", "十二", "fourteenth").
struct PageFact {
    QString kind;
    QString place;
    QString keyboard;
    QString count;
    int line = 0;
};

// Where a page points: the value of every href and src, and every id that a #name can reach.
struct PageLinks {
    QStringList targets;
    QStringList ids;
};

// The examples of an HTML page, in page order; what can't be read is reported in `problems`.
QList<PageExample> ReadPageExamples(const QString &html, QStringList *problems);
// The facts it marks, the same way.
QList<PageFact> ReadPageFacts(const QString &html, QStringList *problems);
// Its links and anchors, the same way.
PageLinks ReadPageLinks(const QString &html, QStringList *problems);

} // namespace dialogs_test
