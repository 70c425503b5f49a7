// The set methods of the application object, which the Characters menu calls (its commands
// are tested with the menus).

#include <gtest/gtest.h>

#include "app/App.h"
#include "support/Harness.h"
#include "window/Fpr.h"

namespace {

// The set methods relabel the keys of a converter window that no launch has shown yet.
TEST(CharacterSets, TouchesMakesTheWindowWhenItDoesNotExistYet)
{
    harness::Restart();
    App()->tradusuel();
    EXPECT_EQ(::Fpr()->Key(QStringLiteral("BBch104"))->Caption(), QString::fromUtf16(u"萬"));
    EXPECT_FALSE(::Fpr()->Visible());
}

} // namespace
