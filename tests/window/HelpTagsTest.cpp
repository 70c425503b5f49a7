// The help tags of the converter window in the interface language, as a person reads them
// once the mouse has rested on a control.

#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"
#include "window/Fpr.h"

TEST(FprHelpTags, RestingTheMouseOnAControlShowsItsOwnHelpTag)
{
    harness::StartConverter();
    class Fpr *window = ::Fpr();
    const texts::Sentences &words = texts::OfThisRun();
    struct Tag {
        QWidget *control;
        const char16_t *text;
    };
    const Tag tags[] = {
        {window->EFca(), words.chineseFieldTag},
        {window->EFcr(), words.arabicFieldTag},
        {window->BevelButton1(), words.stepBackTag},
        {window->BevelButton2(), words.clearAllTag},
        {window->DisclosureTriangle1(), words.hideNumerals},
        {window->DisclosureTriangle2(), words.hideCharacters},
    };
    for (const Tag &tag : tags) {
        SCOPED_TRACE(tag.control->objectName().toStdString());
        EXPECT_EQ(user::HelpTagShown(tag.control), texts::Q(tag.text));
    }
    EXPECT_TRUE(user::HelpTagShown(window->Key(QStringLiteral("BBch1"))).isEmpty());
}
