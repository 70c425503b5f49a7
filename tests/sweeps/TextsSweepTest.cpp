// Every text that every window shows, read on screen: the window's title, the words of each
// label, button, radio, check box and group box, and the help tag a person reads after resting
// the mouse on each control, in the interface language of the run. Each is compared with the
// literal sentences of that language; a text that shows where none is expected fails too.
// In a Chinese interface no text mixes in a character of the other script.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QWidget>
#include <gtest/gtest.h>

#include "Windows.h"
#include "support/Keys.h"
#include "support/Texts.h"
#include "support/User.h"

namespace {

using texts::Q;

// What a window shows: its title, each control's words and help tag, by control name.
struct Expected {
    QString title;
    QMap<QString, QString> words;
    QMap<QString, QString> tags;
    // Controls whose words are data rather than interface texts: the numeral keys.
    QStringList data;
};

// The words a control shows, if it is one that shows words.
bool WordsOf(const QWidget *control, QString *words)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        *words = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        *words = button->text();
    else if (const auto *box = qobject_cast<const QGroupBox *>(control))
        *words = box->title();
    else
        return false;
    return true;
}

// The program's controls on screen in the window: named widgets, not Qt's own parts.
QList<QWidget *> ControlsShown(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("content") || !widget->isVisible())
            continue;
        if (widget->window() == window)
            controls.append(widget);
    }
    return controls;
}

void ExpectShows(QWidget *window, const Expected &expected)
{
    EXPECT_EQ(window->windowTitle(), expected.title);
    EXPECT_EQ(texts::OtherScriptCharacters(window->windowTitle()), QString());
    QStringList seen;
    for (QWidget *control : ControlsShown(window)) {
        const QString name = control->objectName();
        SCOPED_TRACE(name.toStdString());
        QString words;
        if (WordsOf(control, &words)) {
            EXPECT_EQ(words, expected.words.value(name));
            if (!expected.data.contains(name)) {
                EXPECT_EQ(texts::OtherScriptCharacters(words), QString()) << words.toStdString();
            }
            seen << name;
        }
        const QString tag = user::HelpTagShown(control);
        EXPECT_EQ(tag, expected.tags.value(name));
        EXPECT_EQ(texts::OtherScriptCharacters(tag), QString()) << tag.toStdString();
    }
    for (auto it = expected.words.cbegin(); it != expected.words.cend(); ++it) {
        if (!it.value().isEmpty()) {
            EXPECT_TRUE(seen.contains(it.key())) << it.key().toStdString() << " does not show " << it.value().toStdString();
        }
    }
}

// The converter window's keys: the digits' captions, and the characters of the set.
void AddKeys(Expected &expected, harness::Set set)
{
    for (const keys::DigitKey &key : keys::digitKeys)
        expected.words.insert(QLatin1String(key.name), Q(key.caption));
    const QString characters = QString::fromUtf16(keys::Characters(set));
    for (std::size_t i = 0; i < std::size(keys::characterKeys); ++i) {
        expected.words.insert(QLatin1String(keys::characterKeys[i].name), characters.mid(qsizetype(i), 1));
        expected.data << QLatin1String(keys::characterKeys[i].name);
    }
}

void AddLegends(Expected &expected)
{
    for (const keys::CharacterKey &key : keys::characterKeys)
        expected.words.insert(QLatin1String(key.legend), Q(key.legendText));
}

// The converter window with both keyboards unfolded: the placeholders over the empty fields,
// the two small buttons' arrows, and the tags. A placeholder lets the mouse through to its field,
// whose tag shows.
Expected Converter()
{
    const texts::Sentences &s = texts::OfThisRun();
    Expected expected;
    expected.title = QStringLiteral("Hanum");
    expected.words = {
        {QStringLiteral("StaticText1"), Q(s.chinesePlaceholder)},
        {QStringLiteral("StaticText5"), Q(s.arabicPlaceholder)},
        {QStringLiteral("StaticText4"), QString()},
        {QStringLiteral("BevelButton1"), QString::fromUtf16(u"◁")},
        {QStringLiteral("BevelButton2"), QString::fromUtf16(u"◁◁")},
        {QStringLiteral("DisclosureTriangle1"), QString()},
        {QStringLiteral("DisclosureTriangle2"), QString()},
    };
    expected.tags = {
        {QStringLiteral("EFca"), Q(s.chineseFieldTag)},
        {QStringLiteral("StaticText1"), Q(s.chineseFieldTag)},
        {QStringLiteral("EFcr"), Q(s.arabicFieldTag)},
        {QStringLiteral("StaticText5"), Q(s.arabicFieldTag)},
        {QStringLiteral("BevelButton1"), Q(s.stepBackTag)},
        {QStringLiteral("BevelButton2"), Q(s.clearAllTag)},
        {QStringLiteral("DisclosureTriangle1"), Q(s.hideNumerals)},
        {QStringLiteral("DisclosureTriangle2"), Q(s.hideCharacters)},
    };
    AddKeys(expected, harness::Set::SimpUsual);
    return expected;
}

Expected AboutBox()
{
    const texts::Sentences &s = texts::OfThisRun();
    Expected expected;
    expected.words = {
        {QStringLiteral("StaticText2"), QStringLiteral("Hanum")},
        {QStringLiteral("StaticText3"), Q(s.about.version)},
        {QStringLiteral("StaticText1"), Q(s.about.credit)},
        {QStringLiteral("StaticText4"), QStringLiteral("hanum@example.org")},
        {QStringLiteral("StaticText5"), QStringLiteral("https://hanum.example.org")},
    };
    return expected;
}

Expected PreferencesDialog()
{
    const texts::Sentences &s = texts::OfThisRun();
    const texts::PreferencesWords &p = s.preferences;
    Expected expected;
    expected.title = Q(s.preferences.title);
    expected.words = {
        {QStringLiteral("StaticText1"), Q(p.welcomeHeading)},
        {QStringLiteral("StaticText3"), Q(p.whenOpening)},
        {QStringLiteral("RBafficherbienvenue"), Q(p.show)},
        {QStringLiteral("RBnepasafficherbienvenue"), Q(p.doNotShow)},
        {QStringLiteral("StaticText2"), Q(p.charactersHeading)},
        {QStringLiteral("CBdefaut"), Q(p.byDefault)},
        {QStringLiteral("RBsimplifie"), Q(s.setWords.simplified)},
        {QStringLiteral("RBtraditionnel"), Q(s.setWords.traditional)},
        {QStringLiteral("RBusuelle"), Q(s.setWords.usual)},
        {QStringLiteral("RBfinanciere"), Q(s.setWords.financial)},
        {QStringLiteral("PBOK"), Q(s.ok)},
        {QStringLiteral("GroupBox1"), QString()},
        {QStringLiteral("GroupBox2"), QString()},
        {QStringLiteral("GroupBox3"), QString()},
    };
    return expected;
}

// The page picture carries every other word, the box's label included.
Expected WelcomeWindow()
{
    const texts::Sentences &s = texts::OfThisRun();
    Expected expected;
    expected.title = Q(s.welcome.title);
    expected.words = {
        {QStringLiteral("PushButton1"), texts::WelcomeSettingsCaption()},
        {QStringLiteral("PushButton2"), texts::WelcomeOkCaption()},
        {QStringLiteral("CheckBox1"), QString()},
    };
    return expected;
}

TEST(TextsSweep, EveryWindowShowsTheWordsAndTagsOfTheInterfaceLanguage)
{
    QStringList visited;
    sweep::EachWindow([&](QWidget *window) {
        const QString name = window->objectName();
        visited << name;
        if (name == QLatin1String("Fbienvenueavec"))
            ExpectShows(window, WelcomeWindow());
        else if (name == QLatin1String("fapropos"))
            ExpectShows(window, AboutBox());
        else if (name == QLatin1String("FPreferences"))
            ExpectShows(window, PreferencesDialog());
        else if (name == QLatin1String("Fpr"))
            ExpectShows(window, Converter());
        else
            ADD_FAILURE() << "a window without expected texts: " << name.toStdString();
    });
    EXPECT_EQ(visited, sweep::WindowNames());
}

// The converter in the states that change what it shows: the legends shown, each keyboard
// folded (its triangle's tag then offers to show it), the other characters on the keys.
TEST(TextsSweep, TheConverterShowsTheTextsOfEachState)
{
    const texts::Sentences &s = texts::OfThisRun();
    harness::StartConverter(harness::Set::SimpUsual);
    QWidget *converter = user::WindowOnScreen("Fpr");
    ASSERT_NE(converter, nullptr);

    struct Step {
        const char *name;
        const char *item; // chosen from the menu to reach the state
        bool legends;
        bool numeralsFolded;
        bool charactersFolded;
    };
    const Step steps[] = {
        {"key values on", "AideAidesurtouches", true, false, false},
        {"numerals keyboard folded", "Fenetreclavierchiffres", true, true, false},
        {"characters keyboard folded too", "FenetreClavierCaracteres", false, true, true},
        {"characters keyboard unfolded again", "FenetreClavierCaracteres", true, true, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        user::Choose(QLatin1String(step.item));
        Expected expected = Converter();
        if (step.legends)
            AddLegends(expected);
        if (step.numeralsFolded) {
            for (const keys::DigitKey &key : keys::digitKeys)
                expected.words.remove(QLatin1String(key.name));
            expected.tags[QStringLiteral("DisclosureTriangle1")] = Q(s.showNumerals);
        }
        if (step.charactersFolded) {
            for (const keys::CharacterKey &key : keys::characterKeys)
                expected.words.remove(QLatin1String(key.name));
            expected.tags[QStringLiteral("DisclosureTriangle2")] = Q(s.showCharacters);
        }
        ExpectShows(converter, expected);
    }

    for (const harness::Set set : harness::sets) {
        SCOPED_TRACE(harness::Name(set));
        harness::ChooseSet(set);
        Expected expected = Converter();
        AddKeys(expected, set);
        AddLegends(expected);
        for (const keys::DigitKey &key : keys::digitKeys)
            expected.words.remove(QLatin1String(key.name));
        expected.tags[QStringLiteral("DisclosureTriangle1")] = Q(s.showNumerals);
        ExpectShows(converter, expected);
    }
}

} // namespace
