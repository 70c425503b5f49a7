// Every menu of the converter window's bar, read as the bar and its menus draw it, in the
// interface language of the run: each title, each item's words and shortcut, which items
// carry a check box (those with a mark, and no other), which are enabled, in each state that
// changes them. Then each shortcut shown, pressed once, does what its item does.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"

namespace {

using texts::Q;

// An item as its menu draws it: its words, a tab and its shortcut; a separator is a line.
struct Shown {
    QString text;
    bool separator = false;
    bool checkBox = false;
    bool checked = false;
    bool enabled = false;
};

// Keeps what the style is asked to draw for each title of the bar and each item of a menu.
class DrawnItems : public QProxyStyle
{
public:
    DrawnItems() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) { }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            if (element == CE_MenuBarItem)
                titles.append(item->text);
            if (element == CE_MenuItem) {
                Shown shown;
                shown.text = item->text;
                shown.separator = item->menuItemType == QStyleOptionMenuItem::Separator;
                shown.checkBox = item->checkType != QStyleOptionMenuItem::NotCheckable;
                shown.checked = item->checked;
                shown.enabled = item->state.testFlag(State_Enabled);
                items.append(shown);
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable QStringList titles;
    mutable QList<Shown> items;
};

QMenuBar *Bar()
{
    QWidget *converter = user::WindowOnScreen("Fpr");
    return converter ? converter->findChild<QMenuBar *>() : nullptr;
}

// The titles of the bar as it draws them.
QStringList TitlesShown()
{
    QMenuBar *bar = Bar();
    if (!bar) {
        ADD_FAILURE() << "no converter window with a menu bar on screen";
        return {};
    }
    DrawnItems drawn;
    bar->setStyle(&drawn);
    bar->grab();
    bar->setStyle(nullptr);
    return drawn.titles;
}

// Each menu of the bar opened with a click on its title, its items as it draws them, then
// closed again; in the order of the bar.
QList<QList<Shown>> MenusShown()
{
    QList<QList<Shown>> menus;
    QMenuBar *bar = Bar();
    if (!bar) {
        ADD_FAILURE() << "no converter window with a menu bar on screen";
        return menus;
    }
    for (QAction *title : bar->actions()) {
        if (!title->menu() || !title->isVisible())
            continue;
        user::ClickAt(bar, bar->actionGeometry(title).center());
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "a click on " << title->text().toStdString() << " opened no menu";
            menus.append(QList<Shown>());
            continue;
        }
        DrawnItems drawn;
        menu->setStyle(&drawn);
        menu->grab();
        menu->setStyle(nullptr);
        menu->close();
        menus.append(drawn.items);
    }
    return menus;
}

// An item as the design gives it: its words and its shortcut, none for a separator.
struct Item {
    QString words;
    QString shortcut;
    bool separator = false;
};

Item Words(const char16_t *words, const char16_t *shortcut = nullptr) { return {Q(words), Q(shortcut)}; }
const Item kSeparator {{}, {}, true};

// The four menus and their items in the interface language of the run, in their order on
// screen. A traditional-Chinese interface lists traditional characters first; the rules of
// writing are offered in Western interfaces only.
QList<QList<Item>> MenusOfTheDesign()
{
    const texts::Sentences &s = texts::OfThisRun();
    const texts::Menus &m = s.menus;
    const texts::SetWords &set = m.sets;
    QList<Item> characters {Words(set.simplified), Words(set.traditional)};
    if (texts::TraditionalInterface())
        std::swap(characters[0], characters[1]);
    characters << kSeparator << Words(set.usual) << Words(set.financial);
    QList<Item> help {Words(s.help.helpItem)};
    if (s.help.rulesItem)
        help << Words(s.help.rulesItem);
    help << kSeparator << Words(m.keyValues) << Words(m.about) << Words(m.preferences);
    return {
        {Words(m.cut, u"Ctrl+X"), Words(m.copy, u"Ctrl+C"), Words(m.paste, u"Ctrl+V")},
        {Words(s.charactersKeyboardItem), Words(s.numeralsKeyboardItem)},
        characters,
        help,
    };
}

QString AsShown(const Item &item) { return item.shortcut.isEmpty() ? item.words : item.words + QLatin1Char('\t') + item.shortcut; }

// A state of the converter and what its menus then show: the words of the items that carry a
// mark, and which of Cut, Copy and Paste are enabled ("XCV", "-" for a disabled one). Every
// other item is enabled in every state.
struct State {
    const char *name;
    QStringList marked;
    const char *edit;
};

void ExpectMenusIn(const State &state)
{
    SCOPED_TRACE(state.name);
    const texts::Menus &m = texts::OfThisRun().menus;
    const QStringList titles = TitlesShown();
    EXPECT_EQ(titles, (QStringList {Q(m.edit), Q(m.window), Q(m.characters), Q(m.help)}));
    for (const QString &title : titles)
        EXPECT_EQ(texts::OtherScriptCharacters(title), QString()) << title.toStdString();

    const QList<QList<Item>> design = MenusOfTheDesign();
    const QList<QList<Shown>> menus = MenusShown();
    ASSERT_EQ(menus.size(), design.size());
    for (qsizetype menu = 0; menu < design.size(); ++menu) {
        SCOPED_TRACE(titles.value(menu).toStdString());
        const QList<Shown> &shown = menus.at(menu);
        ASSERT_EQ(shown.size(), design.at(menu).size()) << "items shown";
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const Item &item = design.at(menu).at(i);
            const Shown &drawn = shown.at(i);
            SCOPED_TRACE(AsShown(item).toStdString());
            EXPECT_EQ(drawn.separator, item.separator);
            if (item.separator)
                continue;
            EXPECT_EQ(drawn.text, AsShown(item));
            EXPECT_EQ(texts::OtherScriptCharacters(drawn.text), QString());
            // Only an item with a mark shows a check box: the others read as plain commands.
            const bool marked = state.marked.contains(item.words);
            EXPECT_EQ(drawn.checkBox, marked);
            EXPECT_EQ(drawn.checked, marked);
            const qsizetype editItem = menu == 0 ? i : -1;
            const bool enabled = editItem < 0 || QLatin1Char(state.edit[editItem]) != QLatin1Char('-');
            EXPECT_EQ(drawn.enabled, enabled);
        }
    }
}

TEST(MenuSweep, EveryMenuShowsItsWordsShortcutsMarksAndEnabledItemsInEachState)
{
    const texts::Sentences &s = texts::OfThisRun();
    const texts::Menus &m = s.menus;
    const texts::SetWords &set = m.sets;
    QApplication::clipboard()->setText(QStringLiteral("12"));
    harness::StartConverter(harness::Set::SimpUsual);
    const QStringList launched {Q(s.charactersKeyboardItem), Q(s.numeralsKeyboardItem), Q(set.simplified), Q(set.usual)};

    ExpectMenusIn({"after the launch, no field focused", launched, "---"});

    user::Click(user::Control("EFca"));
    ExpectMenusIn({"the Chinese field focused, text to paste", launched, "--V"});

    user::Type(QString::fromUtf16(u"十二"));
    user::Key(Qt::Key_A, Qt::ControlModifier);
    ExpectMenusIn({"its text selected", launched, "XCV"});

    // Every item that carries a mark changes it.
    harness::ChooseSet(harness::Set::TradFinancial);
    for (const char *item : {"AideAidesurtouches", "FenetreClavierCaracteres", "Fenetreclavierchiffres"})
        user::Choose(QLatin1String(item));
    ExpectMenusIn(
        {"traditional financial, key values on, both keyboards folded", {Q(set.traditional), Q(set.financial), Q(m.keyValues)}, "XCV"});

    user::Click(user::Control("EFcr"));
    ExpectMenusIn({"the Arabic field focused, empty", {Q(set.traditional), Q(set.financial), Q(m.keyValues)}, "--V"});
}

TEST(MenuSweep, EachShortcutShownDoesWhatItsItemDoes)
{
    // In the order of the Edit menu's items. The Chinese field holds 十二, all of it selected.
    struct Effect {
        const char16_t *clipboardBefore;
        const char16_t *chineseAfter;
        const char16_t *arabicAfter;
        const char16_t *clipboardAfter;
    };
    const Effect effects[] = {
        {u"5", u"", u"", u"十二"},
        {u"5", u"十二", u"12", u"十二"},
        {u"五十", u"五十", u"50", u"五十"},
    };
    const QList<Item> edit = MenusOfTheDesign().constFirst();
    ASSERT_EQ(edit.size(), qsizetype(std::size(effects)));
    for (qsizetype i = 0; i < edit.size(); ++i) {
        const Effect &effect = effects[i];
        SCOPED_TRACE(AsShown(edit.at(i)).toStdString());
        harness::StartConverter();
        QApplication::clipboard()->setText(Q(effect.clipboardBefore));
        user::ClickAndType(user::Control("EFca"), QString::fromUtf16(u"十二"));
        user::Key(Qt::Key_A, Qt::ControlModifier);

        const QKeyCombination keys = QKeySequence::fromString(edit.at(i).shortcut, QKeySequence::PortableText)[0];
        user::Key(keys.key(), keys.keyboardModifiers());

        EXPECT_EQ(user::FocusedName(), QStringLiteral("EFca"));
        const auto *chinese = qobject_cast<QTextEdit *>(user::Control("EFca"));
        const auto *arabic = qobject_cast<QTextEdit *>(user::Control("EFcr"));
        ASSERT_TRUE(chinese && arabic);
        EXPECT_EQ(chinese->toPlainText(), Q(effect.chineseAfter));
        EXPECT_EQ(arabic->toPlainText(), Q(effect.arabicAfter));
        EXPECT_EQ(QApplication::clipboard()->text(), Q(effect.clipboardAfter));
    }
}

} // namespace
