// Every control of the dialogs at its place, and seen: each window's content has its size and
// each control its rectangle, in the window's coordinates, with nothing on screen that the
// design does not place; no picture lies over a control where the control draws itself; and
// the text of each field starts where a person expects it, clear of the field's border.
// The converter window's controls are at their places in its design test.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "Windows.h"
#include "framework/Containers.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/Ink.h"
#include "support/Printing.h"
#include "support/Texts.h"
#include "support/User.h"

namespace {

struct Place {
    const char *name;
    QRect rect;
};

struct Design {
    const char *window;
    QSize content;
    QList<Place> places;
};

// The dialogs as designed. In a traditional-Chinese interface the preferences dialog shows
// traditional characters above simplified ones.
QList<Design> Designs()
{
    const bool traditional = texts::TraditionalInterface();
    return {
        {"Fbienvenueavec", {501, 501},
            {
                {"Canvas1", {129, 189, 100, 209}},
                {"Canvas2", {298, 189, 100, 209}},
                {"PushButton1", {20, 437, 378, 20}},
                {"PushButton2", {410, 437, 71, 20}},
                {"CheckBox1", {20, 469, 225, 20}},
                {"Canvas3", {0, 0, 481, 501}},
            }},
        {"fapropos", {228, 284},
            {
                {"Canvas1", {82, 16, 64, 64}},
                {"StaticText2", {0, 87, 228, 20}},
                {"StaticText3", {0, 112, 228, 17}},
                {"StaticText1", {12, 140, 204, 90}},
                {"StaticText4", {0, 248, 228, 16}},
                {"StaticText5", {4, 261, 220, 16}},
            }},
        {"FPreferences", {364, 420},
            {
                {"GroupBox1", {40, 51, 284, 77}},
                {"RBnepasafficherbienvenue", {53, 98, 264, 20}},
                {"RBafficherbienvenue", {53, 78, 244, 20}},
                {"Separator1", {0, 158, 364, 4}},
                {"StaticText1", {0, 15, 364, 20}},
                {"StaticText2", {-1, 173, 364, 20}},
                {"GroupBox2", {40, 244, 284, 60}},
                {"RBsimplifie", {53, traditional ? 274 : 254, 195, 20}},
                {"RBtraditionnel", {53, traditional ? 253 : 274, 195, 20}},
                {"CBdefaut", {40, 212, 200, 20}},
                {"StaticText3", {53, 55, 297, 20}},
                {"GroupBox3", {40, 310, 284, 60}},
                {"RBusuelle", {53, 320, 202, 20}},
                {"RBfinanciere", {53, 340, 226, 20}},
                {"PBOK", {293, 382, 57, 20}},
            }},
    };
}

// The window's own area, below a menu bar if it has one.
QWidget *ContentOf(QWidget *window)
{
    auto *own = dynamic_cast<fw::Window *>(window);
    return own ? own->Content() : window;
}

// The controls the window shows: its named widgets, not Qt's own parts.
QStringList NamesShown(QWidget *content)
{
    QStringList names;
    for (const QWidget *widget : content->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && widget->isVisible())
            names << name;
    }
    return names;
}

void ExpectPlaces(QWidget *window, const Design &design)
{
    QWidget *content = ContentOf(window);
    EXPECT_EQ(content->size(), design.content);
    QStringList designed;
    for (const Place &place : design.places) {
        SCOPED_TRACE(place.name);
        designed << QLatin1String(place.name);
        const auto *control = content->findChild<QWidget *>(QLatin1String(place.name));
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisible());
        // A label is never lower than one line of its text, so that no text is cut at its foot.
        QRect designed = place.rect;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            designed.setHeight(qMax(designed.height(), label->fontMetrics().height()));
        EXPECT_EQ(QRect(control->mapTo(content, QPoint(0, 0)), control->size()), designed);
    }
    QStringList shown = NamesShown(content);
    shown.sort();
    designed.sort();
    EXPECT_EQ(shown, designed) << "controls on screen";
}

TEST(PlacesSweep, EveryDialogHasItsSizeAndEachControlItsRectangle)
{
    const QList<Design> designs = Designs();
    QStringList visited;
    sweep::EachWindow([&](QWidget *window) {
        for (const Design &design : designs) {
            if (window->objectName() == QLatin1String(design.window)) {
                visited << QLatin1String(design.window);
                ExpectPlaces(window, design);
            }
        }
    });
    EXPECT_EQ(visited, (QStringList {QStringLiteral("Fbienvenueavec"), QStringLiteral("fapropos"), QStringLiteral("FPreferences")}));
}

// The picture the welcome window's page shows, as the program draws it: its white is keyed out.
QImage PageAsDrawn()
{
    QImage page(harness::Share() + QLatin1Char('/') + QLatin1String(texts::OfThisRun().welcomePage));
    page = page.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if ((page.pixel(x, y) & 0x00FFFFFFu) == 0x00FFFFFFu)
                page.setPixel(x, y, 0);
        }
    }
    return page;
}

// Where a control draws itself: a check box whose words the page prints, only its box.
QRect Face(QWidget *control)
{
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        return QRect(box->mapTo(box->window(), indicator.topLeft()), indicator.size());
    }
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// The page lies over every other control of the welcome window. Wherever one of them draws
// itself, the page as shown must be clear, or the control is hidden under it. Where a button
// has no words of its own (in a Chinese interface), the page prints them on it, within its
// edges.
TEST(PlacesSweep, TheWelcomePageIsClearOverEveryControlBeneathIt)
{
    const QImage page = PageAsDrawn();
    ASSERT_FALSE(page.isNull()) << texts::OfThisRun().welcomePage;
    bool welcomed = false;
    harness::ForgetPreferences();
    harness::Launch([&](QWidget *modal) {
        welcomed = true;
        auto *window = dynamic_cast<fw::Window *>(modal);
        ASSERT_NE(window, nullptr);
        auto *canvas = window->Content()->findChild<fw::Canvas *>(QStringLiteral("Canvas3"));
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(canvas->Backdrop(), nullptr) << "no page shown";
        EXPECT_EQ(canvas->Backdrop()->Pixmap().toImage().convertToFormat(QImage::Format_ARGB32), page)
            << "the page of the interface language";
        const QPoint pageAt = canvas->mapTo(window, QPoint(0, 0));
        for (const char *name : {"Canvas1", "Canvas2", "PushButton1", "PushButton2", "CheckBox1"}) {
            SCOPED_TRACE(name);
            QWidget *control = window->Content()->findChild<QWidget *>(QLatin1String(name));
            ASSERT_NE(control, nullptr);
            const QRect face = Face(control).translated(-pageAt);
            // A button without words of its own has them printed by the page, inside its edges.
            const auto *button = qobject_cast<const QPushButton *>(control);
            const bool wordsOnThePage = button && button->text().isEmpty();
            int covered = 0;
            for (int y = face.top(); y <= face.bottom(); ++y) {
                for (int x = face.left(); x <= face.right(); ++x) {
                    const bool edge = x == face.left() || x == face.right() || y == face.top() || y == face.bottom();
                    if (edge || !wordsOnThePage)
                        covered += page.valid(x, y) && qAlpha(page.pixel(x, y)) != 0;
                }
            }
            EXPECT_EQ(covered, 0) << "pixels of the page over the control" << (wordsOnThePage ? "'s edges" : "");
        }
        user::CloseBox(modal);
    });
    harness::ForgetPreferences();
    EXPECT_TRUE(welcomed);
}

// The blank between the inner edge of a field's border and the ink of its text, as the field
// draws it after the user typed one character: at its left and above it. A text that touches
// the border looks cut even when it is whole.
QPoint BlankBeforeInk(QTextEdit *field)
{
    const QRect ink = ink::Of(field->viewport());
    return field->viewport()->mapTo(field, ink.topLeft()) - QPoint(field->frameWidth(), field->frameWidth());
}

// The Chinese field sets its lines closer than its font would, so that two whole lines fit:
// its text starts nearer the border, yet clear of it, whatever the font.
TEST(PlacesSweep, EachFieldsTextStartsClearOfItsBorder)
{
    struct Row {
        const char *field;
        const char16_t *typed; // as tall as the field's characters go
        QPoint least; // the blank at the left and above
        QPoint most;
    };
    const Row rows[] = {
        {"EFca", u"十", {2, 1}, {4, 3}},
        {"EFcr", u"3", {2, 3}, {4, 6}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.field);
        harness::StartConverter();
        auto *field = qobject_cast<QTextEdit *>(user::Control(row.field));
        ASSERT_NE(field, nullptr);
        user::ClickAndType(field, QString::fromUtf16(row.typed));
        const QPoint blank = BlankBeforeInk(field);
        EXPECT_GE(blank.x(), row.least.x());
        EXPECT_GE(blank.y(), row.least.y());
        EXPECT_LE(blank.x(), row.most.x());
        EXPECT_LE(blank.y(), row.most.y());
        EXPECT_TRUE(ink::FirstLineWhole(field)) << "text cut";
    }
}

} // namespace
