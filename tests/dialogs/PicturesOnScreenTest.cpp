// The pictures as the screen shows them, at the scale the test runs at: at 2 (a desktop at
// 200 %) each is the drawing made at twice its size, pixel for pixel, never the one made at
// its size and stretched; at 1, the drawing made at its size.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/User.h"

namespace {

// The file of a picture drawn for the scale of this run: ImageEN.png or ImageEN@2x.png.
QImage Drawn(const char *name)
{
    const QString suffix = harness::TestScale() == 1 ? QString() : QStringLiteral("@%1x").arg(harness::TestScale());
    const QString path = harness::Share() + QLatin1Char('/') + QLatin1String(name) + suffix + QStringLiteral(".png");
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Where the shown image and the drawing differ, the drawing lying at `at` (in points) of what
// is shown. Only the drawing's solid pixels count: the others let the window show through.
// Pure white counts as see-through too, as in a picture set transparent.
struct Comparison {
    int compared = 0;
    int differing = 0;
};

Comparison Compare(const QImage &shown, QPoint at, const QImage &drawing)
{
    Comparison result;
    const QPoint origin = at * harness::TestScale();
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb want = drawing.pixel(x, y);
            if (qAlpha(want) != 255 || (want & 0xffffffu) == 0xffffffu)
                continue;
            ++result.compared;
            const QPoint where = origin + QPoint(x, y);
            if (!shown.rect().contains(where) || (shown.pixel(where) & 0xffffffu) != (want & 0xffffffu))
                ++result.differing;
        }
    }
    return result;
}

// The window as the screen shows it, in device pixels.
QImage Shown(QWidget *window)
{
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), harness::TestScale()) << "the screen is not at the scale of the test";
    return window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

void ExpectShows(const QImage &shown, QPoint at, const char *name)
{
    SCOPED_TRACE(name);
    const QImage drawing = Drawn(name);
    ASSERT_FALSE(drawing.isNull()) << "no drawing for this scale in the resources";
    const Comparison seen = Compare(shown, at, drawing);
    // Most of each picture is solid: a comparison over a few pixels would prove nothing.
    EXPECT_GT(seen.compared, drawing.width() * drawing.height() / 2);
    EXPECT_EQ(seen.differing, 0) << "of " << seen.compared << " pixels";
}

// The language page of each interface, which lies over the whole window.
const char *PageOfTheInterface()
{
    const QString language = harness::TestLanguage();
    if (language == QLatin1String("fr"))
        return "ImageFR";
    if (language == QLatin1String("zh_CN"))
        return "ImageSIMP";
    if (language == QLatin1String("zh_TW"))
        return "ImageTRAD";
    return "ImageEN";
}

} // namespace

TEST(PicturesOnScreen, TheWelcomeWindowShowsItsPageAndBothExamplesDrawnForTheScreen)
{
    harness::ForgetPreferences();
    QImage shown;
    harness::Launch([&shown](QWidget *modal) {
        QWidget *welcome = user::WindowOnScreen("Fbienvenueavec");
        ASSERT_NE(welcome, nullptr);
        shown = Shown(welcome);
        user::CloseBox(modal);
    });
    harness::ForgetPreferences();
    ASSERT_FALSE(shown.isNull());
    ExpectShows(shown, QPoint(0, 0), PageOfTheInterface());
    ExpectShows(shown, QPoint(129, 189), "ImageMauvais");
    ExpectShows(shown, QPoint(298, 189), "ImageBon");
}

TEST(PicturesOnScreen, TheAboutBoxShowsItsIconDrawnForTheScreen)
{
    harness::StartConverter();
    user::Choose(QStringLiteral("menuapropos"));
    QWidget *about = user::WindowOnScreen("fapropos");
    ASSERT_NE(about, nullptr);
    ExpectShows(Shown(about), QPoint(82, 16), "icone64claire");
}

// What a window manager is given for the title bar and the window list: the icon at 64 points
// is the drawing for the screen's scale, and both drawings are offered, so a window manager
// that wants more pixels takes the larger.
TEST(PicturesOnScreen, TheWindowsIconIsTheIconDrawnForTheScreen)
{
    harness::StartConverter();
    QWidget *converter = user::WindowOnScreen("Fpr");
    ASSERT_NE(converter, nullptr);
    const QIcon icon = converter->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(64, 64)));
    EXPECT_TRUE(sizes.contains(QSize(128, 128)));
    const QPixmap pixmap = icon.pixmap(QSize(64, 64));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), harness::TestScale());
    const QImage drawing = Drawn("icone64claire");
    ASSERT_FALSE(drawing.isNull());
    EXPECT_TRUE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32) == drawing);
}
