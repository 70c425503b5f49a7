// What the help and rules pages state in prose about the window and the limits, marked where
// it is said, against the running program: the keys of each keyboard, the triangle that folds
// it, and how many digits a number may have.

#include <QAbstractButton>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "PageExamples.h"
#include "UrlCatcher.h"
#include "framework/Buttons.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

using dialogs_test::PageFact;

namespace {

// The Window menu's two keyboard items.
const QString kKeyboardItems[] = {QStringLiteral("FenetreClavierCaracteres"), QStringLiteral("Fenetreclavierchiffres")};

const QString kRangeMark = QStringLiteral("??????");

// The counts that the pages write in words, in each language; any other is a count the test
// cannot read.
int CountOf(const QString &words)
{
    bool figures = false;
    const int count = words.toInt(&figures);
    if (figures)
        return count;
    static const QHash<QString, int> kWords = {
        {QStringLiteral("twelve"), 12},
        {QStringLiteral("douze"), 12},
        {QString::fromUtf16(u"十二"), 12},
        {QStringLiteral("fourteen"), 14},
        {QStringLiteral("fourteenth"), 14},
        {QStringLiteral("quatorze"), 14},
        {QString::fromUtf16(u"quatorzième"), 14},
        {QString::fromUtf16(u"十四"), 14},
    };
    return kWords.value(words.trimmed(), -1);
}

// A keyboard as a person finds it: the triangle clicked, the keys that vanish, and the Window
// menu's item that loses its check mark.
struct Keyboard {
    QString words; // the item, as the menu shows it
    int keys = 0;
    QRect keysArea; // where the keys stood
    QRect triangle;
};

// Where a control stands in the window's content, below the menu bar.
QRect InContent(const fw::Window *window, const QWidget *control)
{
    return QRect(control->mapTo(window->Content(), QPoint(0, 0)), control->size());
}

QList<QAbstractButton *> ButtonsShown(const fw::Window *window)
{
    QList<QAbstractButton *> shown;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible())
            shown << button;
    }
    return shown;
}

// The words of a menu item as the menu shows them: without its access-key mark, "&" before a
// letter or "(&X)" after Chinese words.
QString ShownWords(QString item)
{
    static const QRegularExpression keyInParentheses(QStringLiteral("\\(&[^&]\\)"));
    return item.remove(keyInParentheses).remove(QLatin1Char('&'));
}

// Each triangle of the converter clicked once to fold its keyboard, and once more to bring it back.
QList<Keyboard> KeyboardsOnScreen()
{
    QList<Keyboard> keyboards;
    const auto *window = user::WindowOnScreen<fw::Window>("Fpr");
    if (!window) {
        ADD_FAILURE() << "no converter window on screen";
        return keyboards;
    }
    for (fw::DisclosureTriangle *triangle : window->findChildren<fw::DisclosureTriangle *>()) {
        if (!triangle->isVisible())
            continue;
        Keyboard keyboard;
        keyboard.triangle = InContent(window, triangle);
        const QList<QAbstractButton *> shown = ButtonsShown(window);
        user::Click(triangle);
        QStringList unmarked;
        for (const QString &item : kKeyboardItems) {
            if (!user::Marked(item))
                unmarked << ShownWords(user::ItemText(item));
        }
        EXPECT_EQ(unmarked.size(), 1) << "a triangle takes the check mark off " << unmarked.join(QStringLiteral(", ")).toStdString();
        keyboard.words = unmarked.value(0);
        for (const QAbstractButton *button : shown) {
            if (!button->isVisible()) {
                ++keyboard.keys;
                keyboard.keysArea |= InContent(window, button);
            }
        }
        user::Click(triangle);
        keyboards << keyboard;
    }
    return keyboards;
}

// The keyboard a page names as the Window menu names it, the first letter's case aside.
const Keyboard *Named(const QList<Keyboard> &keyboards, const QString &words)
{
    for (const Keyboard &keyboard : keyboards) {
        if (keyboard.words.compare(words.simplified(), Qt::CaseInsensitive) == 0)
            return &keyboard;
    }
    return nullptr;
}

// "corner": the triangle covers the top left corner of the window's content; "above": it
// stands at the left of the keyboard's keys, above them.
bool StandsAt(const Keyboard &keyboard, const QString &place)
{
    if (place == QLatin1String("corner"))
        return keyboard.triangle.contains(QPoint(4, 4));
    return keyboard.triangle.left() <= keyboard.keysArea.left() && keyboard.triangle.center().y() < keyboard.keysArea.top();
}

// Into an emptied field, so that each check converts afresh.
void PasteInto(fw::EditField *field, const QString &text)
{
    user::Empty(field);
    user::Paste(text);
}

// A number of that many integer digits is written; one digit more shows the range mark and
// raises the alert.
void ExpectIntegerDigits(int digits)
{
    int alerts = 0;
    harness::AnswerModals([&alerts](QWidget *modal) {
        ++alerts;
        modal->close();
    });
    PasteInto(Fpr()->EFcr(), QString(digits, QLatin1Char('9')));
    const QString written = Fpr()->EFca()->Text();
    EXPECT_TRUE(!written.isEmpty() && !written.contains(QLatin1Char('?'))) << digits << " integer digits give " << written.toStdString();
    EXPECT_EQ(alerts, 0);
    PasteInto(Fpr()->EFcr(), QString(digits + 1, QLatin1Char('9')));
    EXPECT_EQ(Fpr()->EFca()->Text(), kRangeMark) << digits + 1 << " integer digits";
    EXPECT_EQ(alerts, 1);
    harness::AnswerModals({});
}

// 1.2345… in simplified standard characters, digit by digit.
QString ChineseOf(const QString &arabic)
{
    const QString digits = QString::fromUtf16(u"零一二三四五六七八九");
    QString chinese;
    for (const QChar c : arabic)
        chinese += c == QLatin1Char('.') ? QString::fromUtf16(u"点") : QString(digits.at(c.digitValue()));
    return chinese;
}

// With one digit more than that many, the last is dropped, both ways.
void ExpectAllDigits(int digits)
{
    QString decimals;
    for (int i = 0; i < digits; ++i)
        decimals += QString::number((i + 2) % 10);
    const QString tooLong = QStringLiteral("1.") + decimals;
    const QString kept = QStringLiteral("1.") + decimals.left(digits - 1);

    PasteInto(Fpr()->EFcr(), tooLong);
    EXPECT_EQ(Fpr()->EFca()->Text(), ChineseOf(kept)) << "writing " << tooLong.toStdString();
    PasteInto(Fpr()->EFca(), ChineseOf(tooLong));
    EXPECT_EQ(Fpr()->EFcr()->Text(), kept) << "reading " << ChineseOf(tooLong).toStdString();
}

void ExpectFact(const PageFact &fact, const QList<Keyboard> &keyboards)
{
    const int count = CountOf(fact.count);
    const bool needsCount = fact.kind != QLatin1String("folds");
    if (needsCount && count < 1) {
        ADD_FAILURE() << "a count the test cannot read: " << fact.count.toStdString();
        return;
    }
    if (fact.kind == QLatin1String("integer-digits")) {
        ExpectIntegerDigits(count);
    } else if (fact.kind == QLatin1String("all-digits")) {
        ExpectAllDigits(count);
    } else {
        const Keyboard *keyboard = Named(keyboards, fact.keyboard);
        if (!keyboard) {
            ADD_FAILURE() << "no keyboard's item in the Window menu reads " << fact.keyboard.toStdString();
            return;
        }
        if (fact.kind == QLatin1String("keys"))
            EXPECT_EQ(keyboard->keys, count) << fact.keyboard.toStdString();
        else
            EXPECT_TRUE(StandsAt(*keyboard, fact.place))
                << "the triangle of the " << fact.keyboard.toStdString() << " is not at " << fact.place.toStdString();
    }
}

class PageFacts : public UserFixture, public ::testing::WithParamInterface<const char *>
{
};

} // namespace

// Each fact marked on the page holds in the window on screen; the help page says the keys and
// the triangle of both keyboards, and both pages the two limits on digits.
TEST_P(PageFacts, HoldInTheRunningProgram)
{
    const QString item = QString::fromLatin1(GetParam());
    const bool rules = item == QLatin1String("aideregles");
    // The Chinese interfaces offer no rules page.
    if (rules && texts::ChineseInterface())
        GTEST_SKIP() << "this interface language has no such item in the Help menu";
    const dialogs_test::OpenedPage page = dialogs_test::ReadPageOpenedBy(item);
    ASSERT_FALSE(page.text.isEmpty()) << "no page opened by " << GetParam();
    const QString &file = page.file;

    QStringList problems;
    const QList<PageFact> facts = dialogs_test::ReadPageFacts(page.text, &problems);
    EXPECT_TRUE(problems.isEmpty()) << file.toStdString() << ":\n" << problems.join(QLatin1Char('\n')).toStdString();

    const QList<Keyboard> keyboards = KeyboardsOnScreen();
    ASSERT_EQ(keyboards.size(), 2);
    QSet<QString> said;
    for (const PageFact &fact : facts) {
        SCOPED_TRACE(QStringLiteral("%1, line %2").arg(file).arg(fact.line).toStdString());
        ExpectFact(fact, keyboards);
        said << fact.kind + QLatin1Char(' ') + fact.keyboard.simplified().toLower();
    }

    const auto saysIt = [&said](const char *kind, const QString &keyboard = {}) {
        return said.contains(QLatin1String(kind) + QLatin1Char(' ') + keyboard.toLower());
    };
    EXPECT_TRUE(saysIt("integer-digits")) << file.toStdString() << " marks no limit on integer digits";
    EXPECT_TRUE(saysIt("all-digits")) << file.toStdString() << " marks no limit on digits in all";
    if (rules)
        return;
    for (const Keyboard &keyboard : keyboards) {
        EXPECT_TRUE(saysIt("keys", keyboard.words)) << file.toStdString() << " marks no count of keys for " << keyboard.words.toStdString();
        EXPECT_TRUE(saysIt("folds", keyboard.words)) << file.toStdString() << " marks no triangle for " << keyboard.words.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    HelpMenu, PageFacts, ::testing::Values("aideaideaHanum", "aideregles"), [](const ::testing::TestParamInfo<const char *> &info) {
        return std::string(info.param == std::string("aideregles") ? "RulesPage" : "HelpPage");
    });
