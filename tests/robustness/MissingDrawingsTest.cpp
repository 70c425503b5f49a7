// A screen at twice the scale with resources whose drawings at twice the size are missing,
// unreadable or of the wrong size: every picture shows all the same, as its own drawing
// scaled to the screen, in its place.

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "support/Harness.h"
#include "support/User.h"

namespace {

const int kRounding = 8;

const char *const pictures[] = {"icone64claire", "ImageBon", "ImageMauvais", "ImageFR", "ImageEN", "ImageTRAD", "ImageSIMP"};

QString PathOf(const char *picture, const char *suffix)
{
    return harness::Share() + QLatin1Char('/') + QLatin1String(picture) + QLatin1String(suffix) + QStringLiteral(".png");
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What happens to each drawing at twice the size.
struct Damage {
    const char *name;
    bool (*apply)(const char *picture);
};

const Damage damages[] = {
    {"missing", [](const char *picture) { return QFile::remove(PathOf(picture, "@2x")); }},
    {"not a picture", [](const char *picture) { return Write(PathOf(picture, "@2x"), "not a picture\n"); }},
    // The header promises the right size; the pixels are not there.
    {"cut short", [](const char *picture) { return Write(PathOf(picture, "@2x"), Read(PathOf(picture, "@2x")).left(200)); }},
    {"of the picture's own size", [](const char *picture) { return Write(PathOf(picture, "@2x"), Read(PathOf(picture, ""))); }},
};

// The largest difference of one colour of one pixel between what is shown at `at` (in points)
// and the picture's own drawing scaled to the screen, over the pixels the drawing covers
// solidly (white too is see-through, as in a picture set transparent). Scaling rounds
// differently here and there: a few levels tell the drawing; a blank, a picture out of place
// or at the wrong size differ by far more.
int Farthest(const QImage &shown, QPoint at, const char *picture)
{
    const QImage own(PathOf(picture, ""));
    EXPECT_FALSE(own.isNull()) << picture;
    const QImage scaled
        = own.scaled(own.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    int farthest = 0;
    int compared = 0;
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            const QRgb want = scaled.pixel(x, y);
            if (qAlpha(want) != 255 || (want & 0xffffffu) == 0xffffffu)
                continue;
            ++compared;
            const QRgb got = shown.pixel(at * 2 + QPoint(x, y));
            farthest = std::max(
                {farthest, std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)), std::abs(qBlue(got) - qBlue(want))});
        }
    }
    EXPECT_GT(compared, scaled.width() * scaled.height() / 2) << picture;
    return farthest;
}

class MissingDrawings : public ::testing::Test
{
protected:
    void TearDown() override
    {
        harness::RestoreShare(QStringLiteral(HANUM_BUILT_SHARE));
        fw::PrepareApplication(HanumProgram());
    }
};

} // namespace

TEST_F(MissingDrawings, EachPictureShowsItsOwnDrawingScaledInItsPlace)
{
    ASSERT_EQ(harness::TestScale(), 2);
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.name);
        harness::RestoreShare(QStringLiteral(HANUM_BUILT_SHARE));
        for (const char *picture : pictures)
            ASSERT_TRUE(damage.apply(picture)) << picture;
        // The program starts with them so.
        fw::PrepareApplication(HanumProgram());

        harness::ForgetPreferences();
        QImage welcome;
        harness::Launch([&welcome](QWidget *modal) {
            welcome = modal->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            user::CloseBox(modal);
        });
        harness::ForgetPreferences();
        ASSERT_EQ(welcome.size(), QSize(1002, 1002));
        EXPECT_LE(Farthest(welcome, QPoint(0, 0), "ImageEN"), kRounding);
        EXPECT_LE(Farthest(welcome, QPoint(129, 189), "ImageMauvais"), kRounding);
        EXPECT_LE(Farthest(welcome, QPoint(298, 189), "ImageBon"), kRounding);

        harness::StartConverter();
        user::Choose(QStringLiteral("menuapropos"));
        QWidget *about = user::WindowOnScreen("fapropos");
        ASSERT_NE(about, nullptr);
        EXPECT_LE(Farthest(about->grab().toImage().convertToFormat(QImage::Format_ARGB32), QPoint(82, 16), "icone64claire"), kRounding);
        // The window manager still gets the icon: its own drawing, which it scales itself.
        const QImage icon = about->windowIcon().pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(icon == QImage(PathOf("icone64claire", "")).convertToFormat(QImage::Format_ARGB32));
    }
}
