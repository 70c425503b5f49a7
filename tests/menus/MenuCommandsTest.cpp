// The menu commands, chosen with the mouse from the converter window's menu bar, and what the
// user then sees: the character sets, the keyboards, the key values and the two windows.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

#include "framework/Window.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Texts.h"
#include "support/User.h"

using harness::Set;

namespace {

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

fw::Window *Converter() { return user::WindowOnScreen<fw::Window>("Fpr"); }

void Choose(const QString &item) { user::Choose(Converter(), item); }

QString Text(const char *field)
{
    const auto *shown = qobject_cast<const QTextEdit *>(user::Control(field));
    return shown ? shown->toPlainText() : QStringLiteral("(no field)");
}

QString Notice()
{
    const auto *notice = qobject_cast<const QLabel *>(user::Control("StaticText4"));
    return notice ? notice->text() : QStringLiteral("(no notice line)");
}

// The simplified item shown: a traditional-Chinese interface lists traditional first, and
// shows the second simplified item instead of the first.
QString ShownSimplifiedItem() { return Z(texts::TraditionalInterface() ? u"caracteresChinoissimplifié1" : u"caracteresChinoissimplifié"); }
QString HiddenSimplifiedItem() { return Z(texts::TraditionalInterface() ? u"caracteresChinoissimplifié" : u"caracteresChinoissimplifié1"); }

// Whether the item is listed when its menu is opened with a click on its title.
bool ListedInItsMenu(const QString &itemName)
{
    auto *bar = Converter()->findChild<QMenuBar *>();
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        QAction *item = menu ? menu->findChild<QAction *>(itemName) : nullptr;
        if (!item)
            continue;
        user::ClickAt(bar, bar->actionGeometry(title).center());
        EXPECT_TRUE(menu->isVisible()) << "the menu did not open";
        const bool listed = item->isVisible() && !menu->actionGeometry(item).isEmpty();
        menu->close();
        return listed;
    }
    ADD_FAILURE() << "no menu holds " << itemName.toStdString();
    return false;
}

// One or two items of the Characters menu, chosen from a set, and the set they leave.
struct SetChoice {
    Set from;
    std::vector<const char16_t *> items;
    Set expected;
};

// Every item from every set, and the two items that change both halves at once.
const SetChoice kSetChoices[] = {
    {Set::SimpUsual, {u"caracteresChinoissimplifié"}, Set::SimpUsual},
    {Set::SimpUsual, {u"caracteresChinoissimplifié1"}, Set::SimpUsual},
    {Set::SimpUsual, {u"caracteresChinoistraditionnel"}, Set::TradUsual},
    {Set::SimpUsual, {u"caracteresnotationsusuelle"}, Set::SimpUsual},
    {Set::SimpUsual, {u"caracteresnotationfinanciere"}, Set::SimpFinancial},
    {Set::SimpFinancial, {u"caracteresChinoissimplifié"}, Set::SimpFinancial},
    {Set::SimpFinancial, {u"caracteresChinoissimplifié1"}, Set::SimpFinancial},
    {Set::SimpFinancial, {u"caracteresChinoistraditionnel"}, Set::TradFinancial},
    {Set::SimpFinancial, {u"caracteresnotationsusuelle"}, Set::SimpUsual},
    {Set::SimpFinancial, {u"caracteresnotationfinanciere"}, Set::SimpFinancial},
    {Set::TradUsual, {u"caracteresChinoissimplifié"}, Set::SimpUsual},
    {Set::TradUsual, {u"caracteresChinoissimplifié1"}, Set::SimpUsual},
    {Set::TradUsual, {u"caracteresChinoistraditionnel"}, Set::TradUsual},
    {Set::TradUsual, {u"caracteresnotationsusuelle"}, Set::TradUsual},
    {Set::TradUsual, {u"caracteresnotationfinanciere"}, Set::TradFinancial},
    {Set::TradFinancial, {u"caracteresChinoissimplifié"}, Set::SimpFinancial},
    {Set::TradFinancial, {u"caracteresChinoissimplifié1"}, Set::SimpFinancial},
    {Set::TradFinancial, {u"caracteresChinoistraditionnel"}, Set::TradFinancial},
    {Set::TradFinancial, {u"caracteresnotationsusuelle"}, Set::TradUsual},
    {Set::TradFinancial, {u"caracteresnotationfinanciere"}, Set::TradFinancial},
    {Set::SimpUsual, {u"caracteresChinoistraditionnel", u"caracteresnotationfinanciere"}, Set::TradFinancial},
    {Set::TradFinancial, {u"caracteresChinoissimplifié", u"caracteresnotationsusuelle"}, Set::SimpUsual},
    {Set::SimpFinancial, {u"caracteresChinoistraditionnel", u"caracteresnotationsusuelle"}, Set::TradUsual},
    {Set::TradUsual, {u"caracteresChinoissimplifié", u"caracteresnotationfinanciere"}, Set::SimpFinancial},
};

// The item as this interface lists it: either simplified item stands for the one shown.
QString AsListed(const char16_t *item)
{
    const QString name = Z(item);
    return name.startsWith(QStringLiteral("caracteresChinoissimplifi")) ? ShownSimplifiedItem() : name;
}

int VisibleLegends()
{
    int visible = 0;
    for (const keys::CharacterKey &key : keys::characterKeys)
        visible += user::Control(key.legend)->isVisible() ? 1 : 0;
    return visible;
}

// Where a legend's text is drawn, in the coordinates of the window's content.
QRect TextPlace(const QLabel *legend)
{
    const QRect drawn = legend->fontMetrics().boundingRect(legend->contentsRect(), int(legend->alignment()), legend->text());
    return drawn.translated(legend->mapTo(Converter()->Content(), QPoint()));
}

// Pixels of the legends' pink (245, 16, 119), whole or blended into the grey of a key, inside
// a rectangle of the window as it is drawn.
int LegendPixels(const QImage &window, const QRect &inside)
{
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = window.pixelColor(x, y);
            count += c.red() - c.green() > 60 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// Each item sets the marks, then loads the marked set onto the keys; the fields and the
// notice line stay as they are, whichever field was typed in: nothing converts again.
TEST(MenuCommands, EachCharacterItemPutsTheMarkedSetOnTheKeysAndConvertsNothing)
{
    harness::StartConverter();
    EXPECT_TRUE(ListedInItsMenu(ShownSimplifiedItem()));
    EXPECT_FALSE(ListedInItsMenu(HiddenSimplifiedItem()));

    struct Typed {
        const char *field;
        const char16_t *text;
    };
    for (const SetChoice &row : kSetChoices) {
        std::string items;
        for (const char16_t *item : row.items)
            items += " " + Z(item).toStdString();
        for (const Typed typed : {Typed {"EFca", u"三百"}, Typed {"EFcr", u"300"}}) {
            SCOPED_TRACE(std::string("from ") + harness::Name(row.from) + ", typed into " + typed.field + ", choosing" + items);
            harness::StartConverter(row.from);
            user::ClickAndType(user::Control(typed.field), Z(typed.text));
            const QStringList before {Text("EFca"), Text("EFcr"), Notice()};
            ASSERT_EQ(Text(typed.field), Z(typed.text));

            for (const char16_t *item : row.items)
                Choose(AsListed(item));

            EXPECT_EQ(user::Marked(ShownSimplifiedItem()), harness::Simplified(row.expected));
            EXPECT_EQ(user::Marked(QStringLiteral("caracteresChinoistraditionnel")), !harness::Simplified(row.expected));
            EXPECT_EQ(user::Marked(QStringLiteral("caracteresnotationsusuelle")), harness::Usual(row.expected));
            EXPECT_EQ(user::Marked(QStringLiteral("caracteresnotationfinanciere")), !harness::Usual(row.expected));
            EXPECT_EQ(keys::CaptionsShown(), Z(keys::Characters(row.expected)));
            EXPECT_EQ((QStringList {Text("EFca"), Text("EFcr"), Notice()}), before);
        }
    }
}

// Chosen once the item folds its keyboard, chosen again it unfolds it: the window's height,
// the keys, the triangle and the item's mark follow.
TEST(MenuCommands, EachKeyboardItemFoldsItsKeyboardAndChosenAgainUnfoldsIt)
{
    struct Row {
        const char *item;
        const char16_t *texts::Sentences::*words; // what the item reads: the keyboard it folds
        const char *triangle;
        const char *key; // one key of the keyboard that folds
        int foldedHeight;
    };
    const Row rows[] = {
        {"FenetreClavierCaracteres", &texts::Sentences::charactersKeyboardItem, "DisclosureTriangle2", "BBch5", 211},
        {"Fenetreclavierchiffres", &texts::Sentences::numeralsKeyboardItem, "DisclosureTriangle1", "BB5", 253},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        harness::StartConverter();
        const QString item = QLatin1String(row.item);
        QWidget *key = user::Control(row.key);
        const auto *triangle = qobject_cast<QToolButton *>(user::Control(row.triangle));
        ASSERT_NE(triangle, nullptr);
        ASSERT_EQ(Converter()->Content()->height(), 343);
        ASSERT_TRUE(key->isVisible());
        EXPECT_EQ(user::ItemText(item), texts::Q(texts::OfThisRun().*row.words));

        Choose(item);
        EXPECT_EQ(Converter()->Content()->height(), row.foldedHeight);
        EXPECT_FALSE(key->isVisible());
        EXPECT_EQ(triangle->arrowType(), Qt::RightArrow) << "the triangle points at the folded keyboard";
        EXPECT_FALSE(user::Marked(item));

        Choose(item);
        EXPECT_EQ(Converter()->Content()->height(), 343);
        EXPECT_TRUE(key->isVisible());
        EXPECT_EQ(triangle->arrowType(), Qt::DownArrow);
        EXPECT_TRUE(user::Marked(item));
    }
}

// The key values item of the Help menu: each character key shows its value, written in full
// and drawn on the key itself; chosen again, the item takes them away.
TEST(MenuCommands, TheKeyValuesItemWritesEachKeysValueOnItAndTakesThemAwayAgain)
{
    harness::StartConverter();
    const QString item = QStringLiteral("AideAidesurtouches");
    EXPECT_EQ(VisibleLegends(), 0);

    Choose(item);
    EXPECT_TRUE(user::Marked(item));
    const QImage drawn = Converter()->Content()->grab().toImage();
    for (const keys::CharacterKey &key : keys::characterKeys) {
        SCOPED_TRACE(key.legend);
        const auto *legend = qobject_cast<QLabel *>(user::Control(key.legend));
        ASSERT_NE(legend, nullptr);
        EXPECT_EQ(legend->text(), Z(key.legendText));
        EXPECT_TRUE(legend->isVisible());

        const QWidget *button = user::Control(key.name);
        const QRect text = TextPlace(legend);
        EXPECT_TRUE(button->geometry().contains(text)) << "the value is written outside its key";
        EXPECT_GT(LegendPixels(drawn, text & button->geometry()), 0) << "the value does not show on its key";
    }

    Choose(item);
    EXPECT_FALSE(user::Marked(item));
    EXPECT_EQ(VisibleLegends(), 0);
}

// The about box floats beside the converter: chosen twice, it is still one box.
TEST(MenuCommands, AboutAndPreferencesOpenOneWindowEach)
{
    struct Row {
        const char *item;
        const char *window;
        int choices; // the preferences dialog is modal: the menu cannot be reached again
    };
    const Row rows[] = {{"menuapropos", "fapropos", 2}, {"preferences", "FPreferences", 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.window);
        harness::StartConverter();
        ASSERT_EQ(user::WindowOnScreen(row.window), nullptr);
        for (int i = 0; i < row.choices; ++i)
            Choose(QLatin1String(row.item));
        int open = 0;
        for (const QWidget *window : QApplication::topLevelWidgets())
            open += window->isVisible() && window->objectName() == QLatin1String(row.window) ? 1 : 0;
        EXPECT_EQ(open, 1);
    }
}
