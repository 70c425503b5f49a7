// Every menu item that has a command, chosen with the mouse from the converter window's menu
// bar, and what the user then sees.
#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "UrlCatcher.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"

using dialogs_test::UrlCatcher;
using harness::StartConverter;

namespace {

// Looked up on screen at each call, so it is null whenever the converter is not shown.
QWidget *Converter() { return user::WindowOnScreen("Fpr"); }

// The height of the window below its menu bar.
int ContentHeight() { return user::WindowOnScreen<fw::Window>("Fpr")->Content()->height(); }

void Choose(const char16_t *item) { user::Choose(Converter(), QString::fromUtf16(item)); }

// Gives an empty string when the control is not a button, so the comparison fails instead of
// dereferencing null.
QString Caption(const char *key)
{
    const auto *button = qobject_cast<QAbstractButton *>(user::Control(key));
    return button ? button->text() : QString();
}

// Whether the item is listed when its menu is opened with a click on its title.
bool ListedInItsMenu(const QString &itemName)
{
    // Searches each menu title for an action with that object name and opens the first menu that
    // holds it with a real click at the centre of its title.
    auto *bar = Converter()->findChild<QMenuBar *>();
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        QAction *item = menu ? menu->findChild<QAction *>(itemName) : nullptr;
        if (!item)
            continue;
        user::ClickAt(bar, bar->actionGeometry(title).center());
        EXPECT_TRUE(menu->isVisible()) << "the menu did not open";
        // The item must be visible and must also have laid-out space in the menu. The menu is
        // closed before returning so the next click starts from a closed bar.
        const bool listed = item->isVisible() && !menu->actionGeometry(item).isEmpty();
        menu->close();
        return listed;
    }
    // Reached only when no menu holds the item. The test then fails, and the result is false.
    ADD_FAILURE() << "no menu holds " << itemName.toStdString();
    return false;
}

// The one page that went to the desktop, by its file name.
QString OpenedPage(const UrlCatcher &catcher)
{
    // Exactly one URL must have reached the catcher. With zero or two, the test fails and the
    // empty result cannot equal any page name.
    if (catcher.opened.size() != 1) {
        ADD_FAILURE() << catcher.opened.size() << " pages handed to the desktop";
        return {};
    }
    // Only the file name is compared, so the folder the pages are installed in does not matter.
    return QFileInfo(catcher.opened.first().toLocalFile()).fileName();
}

} // namespace

TEST(MenuItems, EachCharacterItemPutsItsSetOnTheKeys)
{
    // Starting in SimpUsual makes the first step, to financial notation, change the caption of two
    // from 二 to 贰.
    StartConverter(harness::Set::SimpUsual);
    // A traditional-Chinese interface lists the simplified item after the traditional one.
    const char16_t *shownSimplified = texts::TraditionalInterface() ? u"caracteresChinoissimplifié1" : u"caracteresChinoissimplifié";
    const char16_t *hiddenSimplified = texts::TraditionalInterface() ? u"caracteresChinoissimplifié" : u"caracteresChinoissimplifié1";
    EXPECT_TRUE(ListedInItsMenu(QString::fromUtf16(shownSimplified)));
    EXPECT_FALSE(ListedInItsMenu(QString::fromUtf16(hiddenSimplified)));

    // Each step changes two or ten thousand, so an item that did nothing shows.
    struct Step {
        const char16_t *item;
        const char16_t *two;
        const char16_t *tenThousand;
    };
    // Trace from SimpUsual: financial gives SimpFinancial (贰, 万), traditional gives TradFinancial
    // (貳, 萬), usual gives TradUsual (二, 萬), and simplified gives SimpUsual (二, 万). Each step
    // changes at least one of the two captions.
    const Step steps[] = {
        {u"caracteresnotationfinanciere", u"贰", u"万"},
        {u"caracteresChinoistraditionnel", u"貳", u"萬"},
        {u"caracteresnotationsusuelle", u"二", u"萬"},
        {shownSimplified, u"二", u"万"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(QString::fromUtf16(step.item).toStdString());
        Choose(step.item);
        EXPECT_EQ(Caption("BBch2"), QString::fromUtf16(step.two));
        EXPECT_EQ(Caption("BBch104"), QString::fromUtf16(step.tenThousand));
    }
}

TEST(MenuItems, EachKeyboardItemFoldsItsKeyboard)
{
    struct Row {
        const char16_t *item;
        // A pointer to a member of texts::Sentences: it picks, from this run's sentences, the text
        // the item must read.
        const char16_t *texts::Sentences::*words; // what the item reads: the keyboard it folds
        const char *triangle;
        const char *key; // one key of the keyboard that folds
        int foldedHeight;
    };
    const Row rows[] = {
        {u"FenetreClavierCaracteres", &texts::Sentences::charactersKeyboardItem, "DisclosureTriangle2", "BBch5", 211},
        {u"Fenetreclavierchiffres", &texts::Sentences::numeralsKeyboardItem, "DisclosureTriangle1", "BB5", 253},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.item).toStdString());
        StartConverter();
        ASSERT_EQ(ContentHeight(), 343);
        QWidget *key = user::Control(row.key);
        // The key is checked as visible first, so its hiding afterwards is the item's doing.
        ASSERT_TRUE(key->isVisible());
        EXPECT_EQ(user::ItemText(QString::fromUtf16(row.item)), texts::Q(texts::OfThisRun().*row.words));

        Choose(row.item);

        EXPECT_EQ(ContentHeight(), row.foldedHeight);
        EXPECT_FALSE(key->isVisible());
        const auto *triangle = qobject_cast<QToolButton *>(user::Control(row.triangle));
        ASSERT_NE(triangle, nullptr);
        // The triangle points right once the keyboard is folded.
        EXPECT_EQ(triangle->arrowType(), Qt::RightArrow) << "the triangle points at the folded keyboard";
    }
}

TEST(MenuItems, TheKeyHelpItemShowsTheValueOfEachCharacterKey)
{
    StartConverter();
    struct Legend {
        const char *name;
        const char16_t *text;
    };
    const Legend legends[] = {{"ST0", u"0"}, {"ST1", u"1"}, {"ST2", u"2"}, {"ST3", u"3"}, {"ST4", u"4"}, {"ST5", u"5"}, {"ST6", u"6"},
        {"ST7", u"7"}, {"ST8", u"8"}, {"ST9", u"9"}, {"ST10", u"10"}, {"ST100", u"100"}, {"ST1000", u"1000"}, {"ST104", u"10⁴"},
        {"ST108", u"10⁸"}, {"STm", u"(-)"}, {"STP", u"."}};
    // All 17 legends are hidden before the item is chosen, so the visibility after it comes from
    // the item.
    for (const Legend &legend : legends)
        EXPECT_FALSE(Converter()->findChild<QLabel *>(QLatin1String(legend.name))->isVisible()) << legend.name;

    Choose(u"AideAidesurtouches");

    for (const Legend &legend : legends) {
        const auto *label = Converter()->findChild<QLabel *>(QLatin1String(legend.name));
        EXPECT_TRUE(label->isVisible()) << legend.name;
        EXPECT_EQ(label->text(), QString::fromUtf16(legend.text));
    }
}

TEST(MenuItems, AboutAndPreferencesOpenTheirWindows)
{
    struct Row {
        const char16_t *item;
        const char *window;
    };
    const Row rows[] = {{u"menuapropos", "fapropos"}, {u"preferences", "FPreferences"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.window);
        StartConverter();
        // The window is checked as absent first, so its presence afterwards is due to the item.
        ASSERT_EQ(user::WindowOnScreen(row.window), nullptr);
        Choose(row.item);
        EXPECT_NE(user::WindowOnScreen(row.window), nullptr);
    }
}

TEST(MenuItems, TheHelpItemsHandThePagesOfTheInterfaceLanguageToTheDesktop)
{
    // The pages are those of this run's interface language.
    const texts::HelpPages &pages = texts::OfThisRun().help;
    StartConverter();
    {
        UrlCatcher catcher;
        Choose(u"aideaideaHanum");
        EXPECT_EQ(OpenedPage(catcher), texts::Q(pages.helpPage));
    }
    // A language with no rules page must not list the rules item, and the test ends there.
    if (!pages.rulesItem) {
        EXPECT_FALSE(ListedInItsMenu(QStringLiteral("aideregles")));
        return;
    }
    UrlCatcher catcher;
    Choose(u"aideregles");
    EXPECT_EQ(OpenedPage(catcher), texts::Q(pages.rulesPage));
}
