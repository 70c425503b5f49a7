#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "Fixture.h"
#include "app/App.h"
#include "dialogs/FPreferences.h"
#include "menus/Menu.h"
#include "window/Fpr.h"

using harness::Choose;
using harness::SavedPreferences;
using harness::StartConverter;
using harness::TestLanguage;

namespace {

bool TraditionalInterface() { return TestLanguage() == QLatin1String("zh_TW"); }

struct Prefs {
    bool welcome, byDefault, simplified, usual;
};

void SetPrefs(const Prefs &p)
{
    App()->preflueafficherbienvenue = p.welcome;
    App()->prefluedefaut = p.byDefault;
    App()->prefluesimplifie = p.simplified;
    App()->preflueusuelle = p.usual;
}

void ExpectPrefs(const Prefs &p)
{
    EXPECT_EQ(App()->preflueafficherbienvenue, p.welcome);
    EXPECT_EQ(App()->prefluedefaut, p.byDefault);
    EXPECT_EQ(App()->prefluesimplifie, p.simplified);
    EXPECT_EQ(App()->preflueusuelle, p.usual);
}

// What a missing preferences file gives.
Prefs MissingFileDefaults() { return {true, true, !TraditionalInterface(), true}; }

class FPreferences *Open()
{
    Choose(QStringLiteral("preferences"));
    return FPreferences();
}

fw::RadioButton *Radio(class FPreferences *dialog, const char *name) { return dialog->Radio(QLatin1String(name)); }
bool Selected(class FPreferences *dialog, const char *name) { return Radio(dialog, name)->Value(); }
bool Enabled(class FPreferences *dialog, const char *group) { return dialog->Group(QLatin1String(group))->Enabled(); }
void Click(class FPreferences *dialog, const char *name) { Radio(dialog, name)->click(); }
int WindowTop(class FPreferences *dialog, const char *name) { return Radio(dialog, name)->mapTo(dialog->Content(), QPoint()).y(); }

// The radios of the character box and the notation box, as they show.
void ExpectLowerRadios(class FPreferences *dialog, bool simplified, bool usual)
{
    EXPECT_EQ(Selected(dialog, "RBsimplifie"), simplified);
    EXPECT_EQ(Selected(dialog, "RBtraditionnel"), !simplified);
    EXPECT_EQ(Selected(dialog, "RBusuelle"), usual);
    EXPECT_EQ(Selected(dialog, "RBfinanciere"), !usual);
}

} // namespace

TEST(PreferencesDialog, OpensWithTheDefaultsOfAMissingFile)
{
    StartConverter();
    SetPrefs(MissingFileDefaults());
    class FPreferences *dialog = Open();
    EXPECT_TRUE(dialog->Visible());
    // The menus take no click while the dialog shows; the command itself finds it open.
    App()->ChooseMenuItem(QStringLiteral("preferences"));
    EXPECT_EQ(FPreferences(), dialog) << "a second command finds the open dialog";

    EXPECT_TRUE(Selected(dialog, "RBafficherbienvenue"));
    EXPECT_FALSE(Selected(dialog, "RBnepasafficherbienvenue"));
    ExpectLowerRadios(dialog, !TraditionalInterface(), true);
    EXPECT_TRUE(dialog->CBdefaut()->Value());
    EXPECT_TRUE(Enabled(dialog, "GroupBox1"));
    EXPECT_FALSE(Enabled(dialog, "GroupBox2"));
    EXPECT_FALSE(Enabled(dialog, "GroupBox3"));
    // Traditional comes first in a traditional-Chinese interface.
    EXPECT_EQ(WindowTop(dialog, "RBtraditionnel"), TraditionalInterface() ? 253 : 274);
    EXPECT_EQ(WindowTop(dialog, "RBsimplifie"), TraditionalInterface() ? 274 : 254);
}

TEST(PreferencesDialog, DefaultSelectsTheLanguagesCharactersAndClearingItKeepsThem)
{
    StartConverter();
    const Prefs own {false, false, false, false};
    SetPrefs(own);
    class FPreferences *dialog = Open();
    EXPECT_FALSE(dialog->CBdefaut()->Value());
    EXPECT_TRUE(Enabled(dialog, "GroupBox2"));
    EXPECT_TRUE(Enabled(dialog, "GroupBox3"));
    EXPECT_TRUE(Selected(dialog, "RBnepasafficherbienvenue"));
    ExpectLowerRadios(dialog, false, false);

    dialog->CBdefaut()->click();
    EXPECT_TRUE(dialog->CBdefaut()->Value());
    ExpectLowerRadios(dialog, !TraditionalInterface(), true);
    EXPECT_FALSE(Enabled(dialog, "GroupBox2"));
    EXPECT_FALSE(Enabled(dialog, "GroupBox3"));
    EXPECT_TRUE(Selected(dialog, "RBnepasafficherbienvenue"));
    ExpectPrefs(own);

    // Disabled radios cannot be clicked.
    Click(dialog, "RBfinanciere");
    Click(dialog, TraditionalInterface() ? "RBsimplifie" : "RBtraditionnel");
    ExpectLowerRadios(dialog, !TraditionalInterface(), true);
    ExpectPrefs(own);

    dialog->CBdefaut()->click();
    EXPECT_FALSE(dialog->CBdefaut()->Value());
    EXPECT_TRUE(Enabled(dialog, "GroupBox2"));
    EXPECT_TRUE(Enabled(dialog, "GroupBox3"));
    ExpectLowerRadios(dialog, !TraditionalInterface(), true);
    ExpectPrefs(own);
}

TEST(PreferencesDialog, OkSavesAllFourAsTheyShowAndLeavesTheConverterAlone)
{
    struct Row {
        const char *name;
        Prefs opened;
        std::function<void(class FPreferences *)> change;
        Prefs saved;
    };
    const bool defaultSimplified = !TraditionalInterface();
    const Row rows[] = {
        {"own choices", MissingFileDefaults(),
            [](class FPreferences *dialog) {
                dialog->CBdefaut()->click();
                Click(dialog, "RBnepasafficherbienvenue");
                Click(dialog, "RBtraditionnel");
                Click(dialog, "RBfinanciere");
            },
            {false, false, false, false}},
        {"default ticked", {true, false, false, false}, [](class FPreferences *dialog) { dialog->CBdefaut()->click(); },
            {true, true, defaultSimplified, true}},
        {"nothing changed", {false, false, true, false}, [](class FPreferences *) {}, {false, false, true, false}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StartConverter(harness::Set::SimpUsual);
        SetPrefs(row.opened);
        class FPreferences *dialog = Open();
        row.change(dialog);
        dialog->PBOK()->click();

        EXPECT_TRUE(dialog->IsClosed());
        EXPECT_EQ(
            SavedPreferences(), harness::PreferenceBytes(row.saved.welcome, row.saved.byDefault, row.saved.simplified, row.saved.usual));
        ExpectPrefs(row.saved);
        // The converter keeps its set until the next launch.
        EXPECT_TRUE(caracteresChinoissimplifié()->Checked());
        EXPECT_TRUE(caracteresnotationsusuelle()->Checked());
        EXPECT_EQ(Fpr()->Key(QStringLiteral("BBch2"))->Caption(), QString::fromUtf16(u"二"));

        class FPreferences *reopened = Open();
        EXPECT_EQ(Selected(reopened, "RBafficherbienvenue"), row.saved.welcome);
        EXPECT_EQ(reopened->CBdefaut()->Value(), row.saved.byDefault);
        reopened->Close();
    }
}

TEST(PreferencesDialog, TheCloseBoxSavesNothingAndKeepsOnlyWhatActedAtOnce)
{
    StartConverter();
    SetPrefs({false, true, true, true});
    class FPreferences *dialog = Open();
    dialog->CBdefaut()->click();
    Click(dialog, "RBafficherbienvenue");
    Click(dialog, "RBtraditionnel");
    Click(dialog, "RBfinanciere");
    dialog->close();

    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_TRUE(SavedPreferences().isEmpty());
    ExpectPrefs({true, true, false, true});

    dialog = Open();
    EXPECT_TRUE(Selected(dialog, "RBafficherbienvenue"));
    EXPECT_TRUE(dialog->CBdefaut()->Value());
    EXPECT_FALSE(Enabled(dialog, "GroupBox2"));
    ExpectLowerRadios(dialog, false, true);

    // And the other way: a choice of "do not show" is forgotten too.
    Click(dialog, "RBnepasafficherbienvenue");
    dialog->close();
    EXPECT_TRUE(App()->preflueafficherbienvenue);
    EXPECT_TRUE(Selected(Open(), "RBafficherbienvenue"));
}

TEST(PreferencesDialog, ReturnDoesNotPressOk)
{
    StartConverter();
    SetPrefs(MissingFileDefaults());
    class FPreferences *dialog = Open();
    QTest::keyClick(dialog, Qt::Key_Return);
    QTest::keyClick(dialog, Qt::Key_Enter);
    dialog->PBOK()->setFocus();
    QTest::keyClick(dialog->PBOK(), Qt::Key_Return);
    EXPECT_FALSE(dialog->IsClosed());
    EXPECT_TRUE(SavedPreferences().isEmpty());
}
