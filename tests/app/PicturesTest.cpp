/*
 * Checks the seven picture accessors. Each call returns the same loaded picture, so a change made
 * through one reference, such as its transparency, shows through the next. Each picture has its
 * expected size and exactly the pixels of its file in the shared folder. Transparency 1 makes only
 * pure white see-through.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/Pictures.h"
#include "framework/Resources.h"
#include "support/Harness.h"

TEST(Pictures, EachIsLoadedOnceAndShared)
{
    const fw::PictureRef first = ImageEN();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 481);
    EXPECT_EQ(first->Height(), 501);
    first->SetTransparent(1);
    const fw::PictureRef again = ImageEN();
    // The same pointer, not just an equal picture: a reload would also have lost the transparency
    // set above.
    EXPECT_EQ(again.get(), first.get());
    EXPECT_EQ(again->Transparent(), 1);
}

TEST(Pictures, AllSevenAreThereWithTheirSizes)
{
    struct Row {
        fw::PictureRef (*accessor)();
        int width, height;
    };
    const Row rows[] = {{icone64claire, 64, 64}, {ImageBon, 100, 209}, {ImageMauvais, 100, 209}, {ImageFR, 481, 501}, {ImageEN, 481, 501},
        {ImageTRAD, 481, 501}, {ImageSIMP, 481, 501}};
    for (const Row &row : rows) {
        const fw::PictureRef picture = row.accessor();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), row.width);
        EXPECT_EQ(picture->Height(), row.height);
    }
}

TEST(Pictures, EachIsTheFileOfItsName)
{
    // The four pages have one size, and so have the two illustrations: only their pixels
    // tell them apart.
    struct Row {
        fw::PictureRef (*accessor)();
        const char *file;
    };
    const Row rows[] = {{icone64claire, "icone64claire.png"}, {ImageBon, "ImageBon.png"}, {ImageMauvais, "ImageMauvais.png"},
        {ImageFR, "ImageFR.png"}, {ImageEN, "ImageEN.png"}, {ImageTRAD, "ImageTRAD.png"}, {ImageSIMP, "ImageSIMP.png"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.file);
        const fw::PictureRef picture = row.accessor();
        ASSERT_TRUE(picture);
        // Both sides go to ARGB32 so that the pixels are compared, not the storage format each one
        // happens to use.
        const QImage file = QImage(harness::Share() + QLatin1Char('/') + QLatin1String(row.file)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(file.isNull());
        EXPECT_TRUE(picture->Pixmap().toImage().convertToFormat(QImage::Format_ARGB32) == file);
    }
}

TEST(Pictures, TransparentLetsPureWhiteThrough)
{
    QImage white(2, 1, QImage::Format_RGB32);
    white.setPixel(0, 0, qRgb(255, 255, 255));
    // One step off white in red only: it must stay fully opaque, so only an exact white match
    // becomes transparent.
    white.setPixel(1, 0, qRgb(254, 255, 255));
    fw::Picture picture(white);
    picture.SetTransparent(1);
    const QImage drawn = picture.Pixmap().toImage();
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(1, 0)), 255);
}
