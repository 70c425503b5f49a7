// The preferences dialog, opened from the Help menu and used with the mouse and the keys.
// What it holds is seen as a person sees it: in the dialog when it opens again, and in the
// preferences file.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/FPreferences.h"
#include "support/Keys.h"
#include "support/Texts.h"
#include "support/User.h"
#include "window/Fpr.h"

using harness::Preferences;
using harness::SavedPreferences;
using harness::StartConverter;

namespace {

using texts::TraditionalInterface;

// What a missing preferences file gives.
Preferences MissingFileDefaults() { return {true, true, !TraditionalInterface(), true}; }

// The dialog on screen, opened from the menu.
class FPreferences *Open()
{
    user::Choose(QStringLiteral("preferences"));
    auto *dialog = user::WindowOnScreen<class FPreferences>("FPreferences");
    EXPECT_NE(dialog, nullptr) << "no preferences dialog on screen";
    return dialog;
}

// The dialog's controls as they show on screen, by name.
QWidget *Shown(class FPreferences *dialog, const char *name)
{
    QWidget *control = dialog->Content()->findChild<QWidget *>(QLatin1String(name));
    if (!control)
        ADD_FAILURE() << "no control named " << name;
    return control;
}
bool Selected(class FPreferences *dialog, const char *name)
{
    const auto *button = qobject_cast<QAbstractButton *>(Shown(dialog, name));
    return button && button->isChecked();
}
bool Enabled(class FPreferences *dialog, const char *group) { return Shown(dialog, group)->isEnabled(); }
void Click(class FPreferences *dialog, const char *name) { user::Click(Shown(dialog, name)); }
int WindowTop(class FPreferences *dialog, const char *name) { return Shown(dialog, name)->mapTo(dialog->Content(), QPoint()).y(); }

// The radios of the character box and the notation box, as they show.
void ExpectLowerRadios(class FPreferences *dialog, bool simplified, bool usual)
{
    EXPECT_EQ(Selected(dialog, "RBsimplifie"), simplified);
    EXPECT_EQ(Selected(dialog, "RBtraditionnel"), !simplified);
    EXPECT_EQ(Selected(dialog, "RBusuelle"), usual);
    EXPECT_EQ(Selected(dialog, "RBfinanciere"), !usual);
}

// The four preferences as a newly opened dialog shows them.
void ExpectShown(class FPreferences *dialog, const Preferences &p)
{
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Selected(dialog, "RBafficherbienvenue"), p.welcome);
    EXPECT_EQ(Selected(dialog, "RBnepasafficherbienvenue"), !p.welcome);
    EXPECT_EQ(Selected(dialog, "CBdefaut"), p.byDefault);
    ExpectLowerRadios(dialog, p.simplified, p.usual);
    EXPECT_EQ(Enabled(dialog, "GroupBox2"), !p.byDefault);
    EXPECT_EQ(Enabled(dialog, "GroupBox3"), !p.byDefault);
}

// The set the converter starts with under these preferences.
harness::Set LaunchedSet(const Preferences &p)
{
    return harness::SetOf(p.byDefault ? !TraditionalInterface() : p.simplified, p.byDefault || p.usual);
}

// The key captions and the Characters-menu marks of that set.
void ExpectConverterIn(harness::Set set)
{
    SCOPED_TRACE(harness::Name(set));
    EXPECT_EQ(user::Marked(QStringLiteral("caracteresChinoistraditionnel")), !harness::Simplified(set));
    EXPECT_EQ(user::Marked(QStringLiteral("caracteresnotationsusuelle")), harness::Usual(set));
    EXPECT_EQ(user::Marked(QStringLiteral("caracteresnotationfinanciere")), !harness::Usual(set));
    EXPECT_EQ(keys::CaptionsShown(), QString::fromUtf16(keys::Characters(set)));
}

QString Caption(class FPreferences *dialog, const char *name)
{
    const QWidget *control = dialog->Content()->findChild<QWidget *>(QLatin1String(name));
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return QStringLiteral("(no such control)");
}

} // namespace

TEST(PreferencesDialog, EveryWordIsInTheInterfaceLanguage)
{
    StartConverter();
    class FPreferences *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const texts::Sentences &words = texts::OfThisRun();
    EXPECT_EQ(dialog->windowTitle(), texts::Q(words.preferences.title));
    const struct {
        const char *control;
        const char16_t *text;
    } rows[] = {
        {"StaticText1", words.preferences.welcomeHeading},
        {"StaticText3", words.preferences.whenOpening},
        {"RBafficherbienvenue", words.preferences.show},
        {"RBnepasafficherbienvenue", words.preferences.doNotShow},
        {"StaticText2", words.preferences.charactersHeading},
        {"CBdefaut", words.preferences.byDefault},
        {"RBsimplifie", words.setWords.simplified},
        {"RBtraditionnel", words.setWords.traditional},
        {"RBusuelle", words.setWords.usual},
        {"RBfinanciere", words.setWords.financial},
        {"PBOK", words.ok},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Caption(dialog, row.control), texts::Q(row.text)) << row.control;
}

TEST(PreferencesDialog, OpensWithTheDefaultsOfAMissingFile)
{
    harness::StartConverterWithoutPreferences();
    class FPreferences *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ExpectShown(dialog, MissingFileDefaults());
    EXPECT_TRUE(Enabled(dialog, "GroupBox1"));
    // Traditional comes first in a traditional-Chinese interface.
    EXPECT_EQ(WindowTop(dialog, "RBtraditionnel"), TraditionalInterface() ? 253 : 274);
    EXPECT_EQ(WindowTop(dialog, "RBsimplifie"), TraditionalInterface() ? 274 : 254);
}

// Modal: while it shows, a click on the converter's keys or its menus does nothing.
TEST(PreferencesDialog, WhileItShowsTheConverterTakesNoClickAndNoMenu)
{
    StartConverter(harness::Set::SimpUsual);
    class FPreferences *dialog = Open();
    ASSERT_NE(dialog, nullptr);

    user::Click(Fpr()->Key(QStringLiteral("BBch3")));
    user::Click(Fpr()->Key(QStringLiteral("BB7")));
    EXPECT_EQ(Fpr()->EFca()->Text(), QString());
    EXPECT_EQ(Fpr()->EFcr()->Text(), QString());

    EXPECT_FALSE(user::TryToChoose(QStringLiteral("caracteresChinoistraditionnel"))) << "the Characters menu opened";
    ExpectConverterIn(harness::Set::SimpUsual);

    EXPECT_EQ(user::WindowOnScreen("FPreferences"), dialog);
    int shown = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        shown += window->isVisible() && window->objectName() == QLatin1String("FPreferences") ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST(PreferencesDialog, DefaultSelectsTheLanguagesCharactersAndClearingItKeepsThem)
{
    const Preferences own {false, false, false, false};
    StartConverter(own);
    class FPreferences *dialog = Open();
    ExpectShown(dialog, own);
    if (!dialog)
        return;

    Click(dialog, "CBdefaut");
    EXPECT_TRUE(Selected(dialog, "CBdefaut"));
    ExpectLowerRadios(dialog, !TraditionalInterface(), true);
    EXPECT_FALSE(Enabled(dialog, "GroupBox2"));
    EXPECT_FALSE(Enabled(dialog, "GroupBox3"));
    EXPECT_TRUE(Selected(dialog, "RBnepasafficherbienvenue"));

    // Disabled radios cannot be clicked.
    Click(dialog, "RBfinanciere");
    Click(dialog, TraditionalInterface() ? "RBsimplifie" : "RBtraditionnel");
    ExpectLowerRadios(dialog, !TraditionalInterface(), true);

    Click(dialog, "CBdefaut");
    EXPECT_FALSE(Selected(dialog, "CBdefaut"));
    EXPECT_TRUE(Enabled(dialog, "GroupBox2"));
    EXPECT_TRUE(Enabled(dialog, "GroupBox3"));
    ExpectLowerRadios(dialog, !TraditionalInterface(), true);

    // None of this reached the application: opened again, the dialog shows what it held.
    user::CloseBox(dialog);
    ExpectShown(Open(), own);
    EXPECT_TRUE(SavedPreferences().isEmpty());
}

TEST(PreferencesDialog, OkSavesAllFourAsTheyShowAndLeavesTheConverterAlone)
{
    struct Row {
        const char *name;
        Preferences opened;
        std::function<void(class FPreferences *)> change;
        Preferences saved;
    };
    const bool defaultSimplified = !TraditionalInterface();
    const Row rows[] = {
        {"own choices", MissingFileDefaults(),
            [](class FPreferences *dialog) {
                Click(dialog, "CBdefaut");
                Click(dialog, "RBnepasafficherbienvenue");
                Click(dialog, "RBtraditionnel");
                Click(dialog, "RBfinanciere");
            },
            {false, false, false, false}},
        {"default ticked", {true, false, false, false}, [](class FPreferences *dialog) { Click(dialog, "CBdefaut"); },
            {true, true, defaultSimplified, true}},
        {"nothing changed", {false, false, true, false}, [](class FPreferences *) {}, {false, false, true, false}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StartConverter(row.opened);
        class FPreferences *dialog = Open();
        if (!dialog)
            return;
        row.change(dialog);
        Click(dialog, "PBOK");

        EXPECT_EQ(user::WindowOnScreen("FPreferences"), nullptr) << "OK closes the dialog";
        EXPECT_EQ(SavedPreferences(), harness::PreferenceBytes(row.saved));
        // The converter keeps the set it was launched with until the next launch.
        ExpectConverterIn(LaunchedSet(row.opened));

        class FPreferences *reopened = Open();
        ExpectShown(reopened, row.saved);
        if (reopened)
            user::CloseBox(reopened);
    }
}

TEST(PreferencesDialog, TheCloseBoxSavesNothingAndKeepsOnlyWhatActedAtOnce)
{
    StartConverter(Preferences {false, true, true, true});
    class FPreferences *dialog = Open();
    if (!dialog)
        return;
    Click(dialog, "CBdefaut");
    Click(dialog, "RBafficherbienvenue");
    Click(dialog, "RBtraditionnel");
    Click(dialog, "RBfinanciere");
    user::CloseBox(dialog);

    EXPECT_EQ(user::WindowOnScreen("FPreferences"), nullptr);
    EXPECT_TRUE(SavedPreferences().isEmpty());
    // "show" and the script acted at once; the notation and the cleared "Default" did not.
    dialog = Open();
    ExpectShown(dialog, {true, true, false, true});
    if (!dialog)
        return;

    // And the other way: a choice of "do not show" is forgotten too.
    Click(dialog, "RBnepasafficherbienvenue");
    user::CloseBox(dialog);
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Selected(dialog, "RBafficherbienvenue"));
    EXPECT_TRUE(SavedPreferences().isEmpty());
}

TEST(PreferencesDialog, ReturnDoesNotPressOk)
{
    StartConverter(MissingFileDefaults());
    class FPreferences *dialog = Open();
    ASSERT_NE(dialog, nullptr);
    user::Key(Qt::Key_Return);
    user::Key(Qt::Key_Enter);
    // Tab takes the focus along the dialog to OK.
    for (int i = 0; i < 12 && user::FocusedName() != QLatin1String("PBOK"); ++i)
        user::Key(Qt::Key_Tab);
    ASSERT_EQ(user::FocusedName(), QStringLiteral("PBOK"));
    user::Key(Qt::Key_Return);
    EXPECT_EQ(user::WindowOnScreen("FPreferences"), dialog);
    EXPECT_TRUE(SavedPreferences().isEmpty());
}
