#include <QImage>
#include <gtest/gtest.h>

#include "dialogs/Fbienvenueavec.h"
#include "support/Harness.h"
#include "support/User.h"

// The language page is narrower than the window: what lies right of it must look like the
// page itself, or the page ends in a seam a few pixels before the window does.
TEST(WelcomePage, MeetsTheWindowWithoutASeam)
{
    harness::ForgetPreferences();
    QImage shown;
    QRect page;
    harness::Launch([&](QWidget *modal) {
        auto *welcome = dynamic_cast<class Fbienvenueavec *>(modal);
        ASSERT_NE(welcome, nullptr);
        shown = welcome->grab().toImage();
        page = QRect(welcome->Canvas3()->mapTo(welcome, QPoint(0, 0)), welcome->Canvas3()->size());
        user::CloseBox(modal);
    });
    harness::ForgetPreferences();
    ASSERT_FALSE(shown.isNull());
    ASSERT_LT(page.right() + 1, shown.width());

    const QRgb pageColour = shown.pixel(page.right(), page.top());
    int seam = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = page.right() + 1; x < shown.width(); ++x)
            seam += shown.pixel(x, y) != pageColour;
    }
    EXPECT_EQ(seam, 0) << "pixels right of the page that differ from the page's corner, " << qRed(pageColour) << "," << qGreen(pageColour)
                       << "," << qBlue(pageColour);
}
