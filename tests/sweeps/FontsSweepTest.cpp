// Every text of every window is drawn in the fonts that the windows are laid out for, DejaVu
// Sans and WenQuanYi Micro Hei, whatever other fonts the desktop has and prefers: each
// character, as the widget paints it, comes from one of the two. Without them on the desktop
// there is nothing to check here; other sweeps check that the texts fit all the same.

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "Windows.h"
#include "support/Ink.h"
#include "support/User.h"

namespace {

// The two families by the names the desktop gives them, in English and in Chinese.
const QStringList kFitted = {
    QStringLiteral("DejaVu Sans"),
    QStringLiteral("WenQuanYi Micro Hei"),
    QString::fromUtf16(u"文泉驿微米黑"),
    QString::fromUtf16(u"文泉驛微米黑"),
};

bool FittedFontsInstalled()
{
    const QStringList families = QFontDatabase::families();
    return families.contains(kFitted[0])
        && (families.contains(kFitted[1]) || families.contains(kFitted[2]) || families.contains(kFitted[3]));
}

// The families that draw the run's characters, as a painter lays them out in its font.
QStringList FamiliesDrawing(const ink::Text &run)
{
    QTextLayout layout(run.words, run.font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &glyphs : layout.glyphRuns())
        families << glyphs.rawFont().familyName();
    return families;
}

// Every run of words that the window and everything in it paint, in another family.
void CollectStrangers(QWidget *window, QStringList &strangers)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        for (const ink::Text &run : ink::Painted(widget)) {
            for (const QString &family : FamiliesDrawing(run)) {
                if (!kFitted.contains(family))
                    strangers << widget->objectName() + QStringLiteral(" \"") + run.words + QStringLiteral("\" in ") + family;
            }
        }
    }
}

TEST(FontsSweep, EveryTextIsDrawnInTheFontsTheWindowsAreLaidOutFor)
{
    if (!FittedFontsInstalled())
        GTEST_SKIP() << "the desktop has neither DejaVu Sans nor WenQuanYi Micro Hei";
    QStringList strangers;
    sweep::EachWindow([&](QWidget *window) {
        CollectStrangers(window, strangers);
        if (window->objectName() != QLatin1String("Fpr"))
            return;
        // The fields' numerals, the notice line and the key legends.
        user::Choose(QStringLiteral("AideAidesurtouches"));
        user::ClickAndType(user::Control("EFca"), QString::fromUtf16(u"貳"));
        CollectStrangers(window, strangers);
    });
    EXPECT_EQ(strangers.join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
