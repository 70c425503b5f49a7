// The menu bar without a mouse, in the interface language of the run: every title and item
// shows an access key of its own within its menu; Alt with a title's key, then an item's key,
// does what the item does; F10 opens the first menu, the arrows move through the bar and its
// menus, Return chooses, and Escape closes the menus again.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/UrlCatcher.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Texts.h"
#include "support/User.h"

using harness::Set;
using texts::Q;

namespace {

QMenuBar *Bar()
{
    QWidget *converter = user::WindowOnScreen("Fpr");
    return converter ? converter->findChild<QMenuBar *>() : nullptr;
}

// The menu open on screen, by its title's name; "none" when no menu is open.
QString OpenMenu()
{
    const auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu ? menu->objectName() : QStringLiteral("none");
}

QString FieldText(const char *field)
{
    const auto *shown = qobject_cast<const QTextEdit *>(user::Control(field));
    return shown ? shown->toPlainText() : QStringLiteral("(no field)");
}

// The key that the "&" of a menu text marks, as a person presses it.
Qt::Key AccessKey(const QString &text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? Qt::Key_unknown : mnemonic[0].key();
}

// The access keys of texts shown side by side: each must have one, and no two the same.
void ExpectOneKeyEachNoneTwice(const QStringList &shown)
{
    QList<Qt::Key> keys;
    for (const QString &text : shown) {
        const Qt::Key key = AccessKey(text);
        EXPECT_NE(key, Qt::Key_unknown) << text.toStdString() << " has no access key";
        EXPECT_FALSE(keys.contains(key)) << text.toStdString() << " repeats a key of its menu";
        keys.append(key);
    }
}

QStringList VisibleTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (action->isVisible() && !action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

QString ShownSimplifiedItem()
{
    return QString::fromUtf16(texts::TraditionalInterface() ? u"caracteresChinoissimplifié1" : u"caracteresChinoissimplifié");
}

// The Chinese field holding 十二, all of it selected, and the clipboard holding that text.
void SelectTwelveWithClipboard(const char16_t *clipboard)
{
    harness::StartConverter();
    user::ClickAndType(user::Control("EFca"), QString::fromUtf16(u"十二"));
    user::Key(Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QString::fromUtf16(clipboard));
}

void ExpectSet(Set set)
{
    EXPECT_EQ(keys::CaptionsShown(), QString::fromUtf16(keys::Characters(set)));
    EXPECT_EQ(user::Marked(ShownSimplifiedItem()), harness::Simplified(set));
    EXPECT_EQ(user::Marked(QStringLiteral("caracteresChinoistraditionnel")), !harness::Simplified(set));
    EXPECT_EQ(user::Marked(QStringLiteral("caracteresnotationsusuelle")), harness::Usual(set));
    EXPECT_EQ(user::Marked(QStringLiteral("caracteresnotationfinanciere")), !harness::Usual(set));
}

// The name of the page last handed to the desktop.
QString PageOpened(const dialogs_test::UrlCatcher &catcher)
{
    return catcher.opened.isEmpty() ? QStringLiteral("(none)") : QFileInfo(catcher.opened.constLast().toLocalFile()).fileName();
}

} // namespace

TEST(AccessKeys, EveryTitleAndEveryItemShowsAKeyNoOtherInItsMenuShows)
{
    harness::StartConverter();
    QMenuBar *bar = Bar();
    ASSERT_NE(bar, nullptr);
    const QList<QAction *> titles = bar->actions();
    {
        SCOPED_TRACE("the menu bar");
        ExpectOneKeyEachNoneTwice(VisibleTexts(titles));
    }
    for (const QAction *title : titles) {
        if (!title->menu() || !title->isVisible())
            continue;
        SCOPED_TRACE(title->text().toStdString());
        ExpectOneKeyEachNoneTwice(VisibleTexts(title->menu()->actions()));
    }
}

TEST(AccessKeys, AltWithTheMenusKeyThenTheItemsKeyDoesWhatTheItemDoes)
{
    const texts::Sentences &s = texts::OfThisRun();
    const texts::Menus &m = s.menus;
    const QString page = Q(s.help.helpPage);
    const QString rules = Q(s.help.rulesPage);
    dialogs_test::UrlCatcher catcher;

    // Each item of each menu as the tables write it, the state it is chosen in, and what a
    // person then sees.
    struct Row {
        const char *menu;
        const char16_t *title;
        const char16_t *item;
        std::function<void()> before;
        std::function<void()> after;
    };
    const std::vector<Row> rows = {
        {"EditMen", m.edit, m.cut, [] { SelectTwelveWithClipboard(u"5"); },
            [] {
                EXPECT_EQ(FieldText("EFca"), QString());
                EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(u"十二"));
            }},
        {"EditMen", m.edit, m.copy, [] { SelectTwelveWithClipboard(u"5"); },
            [] {
                EXPECT_EQ(FieldText("EFca"), QString::fromUtf16(u"十二"));
                EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(u"十二"));
            }},
        {"EditMen", m.edit, m.paste, [] { SelectTwelveWithClipboard(u"五十"); },
            [] {
                EXPECT_EQ(FieldText("EFca"), QString::fromUtf16(u"五十"));
                EXPECT_EQ(FieldText("EFcr"), QStringLiteral("50"));
            }},
        {"fenetremenue", m.window, s.charactersKeyboardItem, [] { harness::StartConverter(); },
            [] { EXPECT_FALSE(user::Control("BBch5")->isVisible()); }},
        {"fenetremenue", m.window, s.numeralsKeyboardItem, [] { harness::StartConverter(); },
            [] { EXPECT_FALSE(user::Control("BB5")->isVisible()); }},
        {"caracteresMenu", m.characters, m.sets.simplified, [] { harness::StartConverter(Set::TradUsual); },
            [] { ExpectSet(Set::SimpUsual); }},
        {"caracteresMenu", m.characters, m.sets.traditional, [] { harness::StartConverter(Set::SimpUsual); },
            [] { ExpectSet(Set::TradUsual); }},
        {"caracteresMenu", m.characters, m.sets.usual, [] { harness::StartConverter(Set::SimpFinancial); },
            [] { ExpectSet(Set::SimpUsual); }},
        {"caracteresMenu", m.characters, m.sets.financial, [] { harness::StartConverter(Set::SimpUsual); },
            [] { ExpectSet(Set::SimpFinancial); }},
        {"aidemenu", m.help, s.help.helpItem, [] { harness::StartConverter(); }, [&] { EXPECT_EQ(PageOpened(catcher), page); }},
        {"aidemenu", m.help, s.help.rulesItem, [] { harness::StartConverter(); }, [&] { EXPECT_EQ(PageOpened(catcher), rules); }},
        {"aidemenu", m.help, m.keyValues, [] { harness::StartConverter(); }, [] { EXPECT_TRUE(user::Control("ST1")->isVisible()); }},
        {"aidemenu", m.help, m.about, [] { harness::StartConverter(); }, [] { EXPECT_NE(user::WindowOnScreen("fapropos"), nullptr); }},
        {"aidemenu", m.help, m.preferences, [] { harness::StartConverter(); },
            [] {
                QWidget *dialog = user::WindowOnScreen("FPreferences");
                ASSERT_NE(dialog, nullptr);
                dialog->close();
            }},
    };
    for (const Row &row : rows) {
        // The rules of writing are not offered in a Chinese interface.
        if (!row.item)
            continue;
        SCOPED_TRACE(Q(row.item).toStdString());
        row.before();
        catcher.opened.clear();
        user::Key(AccessKey(Q(row.title)), Qt::AltModifier);
        ASSERT_EQ(OpenMenu(), QLatin1String(row.menu));
        user::Key(AccessKey(Q(row.item)));
        EXPECT_EQ(OpenMenu(), QStringLiteral("none"));
        row.after();
    }
}

TEST(F10, ThenTheArrowsAndReturnChooseTraditionalCharacters)
{
    harness::StartConverter(Set::SimpUsual);
    user::Key(Qt::Key_F10);
    EXPECT_EQ(OpenMenu(), QStringLiteral("EditMen"));
    user::Key(Qt::Key_Right);
    EXPECT_EQ(OpenMenu(), QStringLiteral("fenetremenue"));
    user::Key(Qt::Key_Right);
    ASSERT_EQ(OpenMenu(), QStringLiteral("caracteresMenu"));
    // The menu opens on its first item: simplified, or traditional where a traditional-Chinese
    // interface lists it first.
    if (!texts::TraditionalInterface())
        user::Key(Qt::Key_Down);
    user::Key(Qt::Key_Return);

    EXPECT_EQ(OpenMenu(), QStringLiteral("none"));
    ExpectSet(Set::TradUsual);
}

TEST(F10, EscapeClosesTheMenuAndASecondEscapeGivesTheKeysBackToTheField)
{
    harness::StartConverter();
    user::Click(user::Control("EFcr"));
    user::Key(Qt::Key_F10);
    ASSERT_EQ(OpenMenu(), QStringLiteral("EditMen"));

    user::Key(Qt::Key_Escape);
    EXPECT_EQ(OpenMenu(), QStringLiteral("none"));
    user::Key(Qt::Key_Escape);
    EXPECT_EQ(user::FocusedName(), QStringLiteral("EFcr"));
    user::Type(QStringLiteral("7"));
    EXPECT_EQ(FieldText("EFcr"), QStringLiteral("7"));
    EXPECT_EQ(FieldText("EFca"), QString::fromUtf16(u"七"));
}
