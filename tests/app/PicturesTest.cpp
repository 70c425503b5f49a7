#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/Pictures.h"
#include "framework/Resources.h"

TEST(Pictures, EachIsLoadedOnceAndShared)
{
    const fw::PictureRef first = ImageEN();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 481);
    EXPECT_EQ(first->Height(), 501);
    first->SetTransparent(1);
    const fw::PictureRef again = ImageEN();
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

TEST(Pictures, TransparentLetsPureWhiteThrough)
{
    QImage white(2, 1, QImage::Format_RGB32);
    white.setPixel(0, 0, qRgb(255, 255, 255));
    white.setPixel(1, 0, qRgb(254, 255, 255));
    fw::Picture picture(white);
    picture.SetTransparent(1);
    const QImage drawn = picture.Pixmap().toImage();
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(1, 0)), 255);
}
