/*
 * Removes ImageBon.png from the share, expects ImageBon to stay empty across repeated calls, then
 * restores the share and expects it to load.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "app/Pictures.h"
#include "support/Harness.h"

TEST(MissingPictures, AMissingPictureIsTriedAgainUntilItIsThere)
{
    const QString path = harness::Share() + QStringLiteral("/ImageBon.png");
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(ImageBon());
    EXPECT_FALSE(ImageBon());
    harness::RestoreShare(QStringLiteral(HANUM_BUILT_SHARE));
    const fw::PictureRef loaded = ImageBon();
    ASSERT_TRUE(loaded);
    // Equal pointers show the loaded picture is kept, not read again.
    EXPECT_EQ(ImageBon().get(), loaded.get());
}
