// Every label and button of every window shows its whole text inside its own box: the ink of
// its words, as it paints them with the fonts of the run, lies where the box shows it, in the
// interface language of the run and in every state that changes a text.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/App.h"
#include "dialogs/Fbienvenueavec.h"
#include "framework/Files.h"
#include "support/Harness.h"
#include "support/Ink.h"
#include "support/Scripts.h"
#include "support/Texts.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace {

QString S(const char16_t *s) { return QString::fromUtf16(s); }

QString Describe(const QWidget *widget, const QString &text)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    return name + QStringLiteral(" \"") + text + QStringLiteral("\"");
}

QString Place(const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The part of the widget that its ancestors let show, in its own coordinates.
QRect UnclippedPart(const QWidget *widget)
{
    QRect part = widget->rect();
    for (const QWidget *ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        part &= QRect(widget->mapFrom(ancestor, QPoint(0, 0)), ancestor->size());
        if (ancestor->isWindow())
            break;
    }
    return part;
}

// The lines a paragraph breaks into when painted word-wrapped in that width, as QPainter
// breaks them.
QStringList WrappedLines(const QString &text, const QFont &font, int width)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(shown.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

int LettersAndDigits(const QString &line)
{
    int count = 0;
    for (const char32_t c : line.toUcs4())
        count += QChar::isLetterOrNumber(c) ? 1 : 0;
    return count;
}

// A paragraph broken by the width must not leave a lone character (or punctuation alone)
// on a line of its own.
void CheckLoneCharacters(const QLabel *label, const QRect &box, QStringList &problems)
{
    if (!label->wordWrap())
        return;
    const QStringList paragraphs = label->text().split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        const QStringList lines = WrappedLines(paragraph, label->font(), box.width());
        if (lines.size() < 2)
            continue;
        for (const QString &line : lines) {
            if (LettersAndDigits(line) < 2)
                problems.append(
                    Describe(label, label->text()) + QStringLiteral(": a line holds only \"") + line.trimmed() + QStringLiteral("\""));
        }
    }
}

// A text that touches the window's side looks cut off even when it is whole.
constexpr int kWindowMargin = 4;

void CheckMargin(const QLabel *label, const QRect &ink, QStringList &problems)
{
    const QWidget *window = label->window();
    const int left = label->mapTo(window, ink.topLeft()).x();
    const int right = window->width() - (left + ink.width());
    if (left < kWindowMargin || right < kWindowMargin)
        problems.append(Describe(label, label->text()) + QStringLiteral(" comes within %1 px of the window's side").arg(qMin(left, right)));
}

// The ink of every word the widget paints lies inside the box where it can be read.
void CheckInk(QWidget *widget, const QString &text, const QRect &box, QStringList &problems)
{
    const QRect ink = ink::Of(widget);
    if (!box.contains(ink))
        problems.append(Describe(widget, text) + QStringLiteral(" has ink at ") + Place(ink) + QStringLiteral(" outside ") + Place(box));
}

void CheckLabel(QLabel *label, QStringList &problems)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    const int margin = label->margin();
    const QRect inner = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QRect box = inner & UnclippedPart(label);
    CheckInk(label, text, box, problems);
    CheckMargin(label, ink::Of(label), problems);
    CheckLoneCharacters(label, box, problems);
}

QStyle::SubElement ContentsElement(const QAbstractButton *button)
{
    if (qobject_cast<const QCheckBox *>(button))
        return QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton *>(button))
        return QStyle::SE_RadioButtonContents;
    return QStyle::SE_PushButtonContents;
}

// The style's own rectangle for the caption, beside the check mark or inside the bevel.
void CheckButton(QAbstractButton *button, QStringList &problems)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    if (const auto *pushButton = qobject_cast<const QPushButton *>(button)) {
        if (pushButton->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (pushButton->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (pushButton->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    const QRect contents = button->style()->subElementRect(ContentsElement(button), &option, button) & UnclippedPart(button);
    CheckInk(button, text, contents, problems);
}

// Every problem of the visible labels and buttons of the window.
QStringList Misfits(const QWidget *window)
{
    QStringList problems;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            CheckLabel(label, problems);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            CheckButton(button, problems);
    }
    return problems;
}

void ExpectFits(const QWidget *window, const char *state)
{
    ASSERT_TRUE(window && window->isVisible()) << state;
    EXPECT_EQ(Misfits(window).join(QLatin1Char('\n')).toStdString(), "") << state;
}

// Runs the command chosen from the menu and checks the message box it shows.
void ExpectAlertFits(const std::function<void()> &raise, const char *state)
{
    bool shown = false;
    harness::AnswerModals([&shown, state](QWidget *modal) {
        shown = true;
        ExpectFits(modal, state);
        modal->close();
    });
    raise();
    harness::AnswerModals({});
    EXPECT_TRUE(shown) << state;
}

class TextFit : public ::testing::Test
{
protected:
    void TearDown() override
    {
        harness::AnswerModals({});
        harness::RestoreShare(QStringLiteral(HANUM_BUILT_SHARE));
    }
};

} // namespace

TEST_F(TextFit, TheWelcomeWindow)
{
    // Without its script the settings button says that the settings could not be opened.
    ASSERT_TRUE(QFile::remove(harness::Share() + QStringLiteral("/scripts/168")));
    harness::ForgetPreferences();
    bool shown = false;
    bool alerted = false;
    harness::Launch([&shown, &alerted](QWidget *modal) {
        if (qobject_cast<QMessageBox *>(modal)) {
            alerted = true;
            ExpectFits(modal, "settings not opened");
            modal->close();
            return;
        }
        auto *welcome = dynamic_cast<class Fbienvenueavec *>(modal);
        ASSERT_NE(welcome, nullptr);
        shown = true;
        ExpectFits(welcome, "welcome window");
        user::Click(welcome->PushButton1());
        ExpectFits(welcome, "welcome window, settings opened");
        user::CloseBox(welcome);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(alerted);
    harness::ForgetPreferences();
}

TEST_F(TextFit, TheConverterWindowInEveryFoldState)
{
    harness::LaunchWith(true, true);
    class Fpr *window = Fpr();
    ASSERT_TRUE(window->StaticText1()->isVisible());
    ASSERT_TRUE(window->StaticText5()->isVisible());
    ExpectFits(window, "placeholders, both keyboards");

    user::Choose(QStringLiteral("AideAidesurtouches"));
    ExpectFits(window, "key legends shown");
    user::Click(window->DisclosureTriangle2());
    ExpectFits(window, "characters folded");
    user::Click(window->DisclosureTriangle1());
    ExpectFits(window, "both folded");
    user::Click(window->DisclosureTriangle2());
    ExpectFits(window, "numerals folded");
    user::Click(window->DisclosureTriangle1());
    ExpectFits(window, "both unfolded");
}

// A character of another set brings the notice naming the selected one, in each of the four.
TEST_F(TextFit, TheNoticeLineForEverySet)
{
    struct Row {
        bool simplified;
        bool usual;
        const char16_t *foreign;
    };
    const Row rows[] = {
        {true, true, u"貳"},
        {true, false, u"二"},
        {false, true, u"贰"},
        {false, false, u"二"},
    };
    for (const Row &row : rows) {
        harness::LaunchWith(row.simplified, row.usual);
        class Fpr *window = Fpr();
        user::ClickAndType(window->EFca(), S(row.foreign));
        ASSERT_FALSE(window->StaticText4()->Text().isEmpty()) << row.simplified << row.usual;
        ExpectFits(window, "notice, both keyboards");
        user::Click(window->DisclosureTriangle2());
        ExpectFits(window, "notice, characters folded");
    }
}

TEST_F(TextFit, TheAboutBox)
{
    harness::LaunchWith(true, true);
    user::Choose(QStringLiteral("menuapropos"));
    ExpectFits(user::WindowOnScreen("fapropos"), "about box");
}

TEST_F(TextFit, ThePreferencesDialog)
{
    harness::LaunchWith(true, true);
    user::Choose(QStringLiteral("preferences"));
    ExpectFits(user::WindowOnScreen("FPreferences"), "preferences");
}

TEST_F(TextFit, EveryAlert)
{
    harness::LaunchWith(true, true);
    ExpectAlertFits([] { user::ClickAndType(Fpr()->EFcr(), QStringLiteral("1234567890123")); }, "out-of-range alert");

    {
        // Pages and links that the desktop cannot open: their alerts carry a path or an address.
        const scripts::BareDesktop none;
        ExpectAlertFits([] { user::Choose(QStringLiteral("aideaideaHanum")); }, "help page not opened");
        user::Choose(QStringLiteral("menuapropos"));
        QWidget *about = user::WindowOnScreen("fapropos");
        ASSERT_NE(about, nullptr);
        ExpectAlertFits([about] { user::Click(about->findChild<QWidget *>(QStringLiteral("StaticText4"))); }, "mail link not opened");
        ExpectAlertFits([about] { user::Click(about->findChild<QWidget *>(QStringLiteral("StaticText5"))); }, "web link not opened");
        about->close();
    }

    QDir pages(harness::Share() + QStringLiteral("/Textes"));
    ASSERT_TRUE(pages.removeRecursively());
    ExpectAlertFits([] { user::Choose(QStringLiteral("aideaideaHanum")); }, "help page missing");
    // The Chinese interfaces do not offer the rules.
    if (!texts::ChineseInterface())
        ExpectAlertFits([] { user::Choose(QStringLiteral("aideregles")); }, "rules page missing");
}

// A save that fails, with OK in the preferences dialog, for every reason that a user of this
// machine can meet: a read-only folder stops no root.
TEST_F(TextFit, TheAlertsOfAFailedSave)
{
    harness::LaunchWith(true, true);
    const auto save = [] {
        user::Choose(QStringLiteral("preferences"));
        QWidget *dialog = user::WindowOnScreen("FPreferences");
        ASSERT_NE(dialog, nullptr);
        user::Click(dialog->findChild<QWidget *>(QStringLiteral("PBOK")));
    };
    const QString file = harness::PreferencesPath();
    const QString folder = QFileInfo(file).path();

    ASSERT_TRUE(QDir().mkdir(file));
    ExpectAlertFits(save, "a folder in the file's place");
    QDir().rmdir(file);
    {
        const harness::FullDisk full;
        ExpectAlertFits(save, "full disk");
    }
    // The configuration folder cannot be made: the reason is the system's own.
    {
        ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".away")));
        QFile(folder).open(QIODevice::WriteOnly);
        ExpectAlertFits(save, "a file in the folder's place");
        QFile::remove(folder);
        ASSERT_TRUE(QDir().rename(folder + QStringLiteral(".away"), folder));
    }
    {
        const harness::ScopedVariable home("HOME", QByteArray());
        const harness::ScopedVariable configHome("XDG_CONFIG_HOME", QByteArray());
        // Nothing is done that could make a folder in /.
        ASSERT_FALSE(fw::PreferencesFolder().has_value());
        ExpectAlertFits(save, "no folder");
    }
    if (geteuid() != 0) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        ExpectAlertFits(save, "read-only folder");
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}
