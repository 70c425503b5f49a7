#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <string>

#include "dialogs/Fbienvenueavec.h"
#include "menus/Menu.h"
#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace {

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

class Fbienvenueavec *WelcomeOnScreen() { return user::WindowOnScreen<class Fbienvenueavec>("Fbienvenueavec"); }

// Every button of the window, each with the caption it shows, in the order of the window.
QStringList ButtonCaptions(const QWidget *window)
{
    QStringList captions;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        captions.append(button->objectName() + QStringLiteral(": ") + button->text());
    return captions;
}

// Where the canvas's drawing differs from the picture file, pixel by pixel: the file's pixels,
// except the pure white ones, which let the controls beneath show. Empty when none differs.
std::string DifferenceFromFile(QWidget *canvas, const QString &path)
{
    QImage file(path);
    if (file.isNull())
        return "no picture " + path.toStdString();
    file = file.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < file.height(); ++y) {
        for (int x = 0; x < file.width(); ++x) {
            if ((file.pixel(x, y) & 0xffffffu) == 0xffffffu)
                file.setPixel(x, y, 0);
        }
    }
    const QImage expected = file.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage drawn(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    canvas->render(&drawn, QPoint(), QRegion(), {});
    if (drawn.size() != expected.size())
        return "the canvas is not the size of " + path.toStdString();
    int differing = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (drawn.pixel(x, y) == expected.pixel(x, y))
                continue;
            if (differing++ == 0)
                first = QPoint(x, y);
        }
    }
    if (differing == 0)
        return {};
    return std::to_string(differing) + " pixels differ from " + path.toStdString() + ", the first at " + std::to_string(first.x()) + ","
        + std::to_string(first.y());
}

class Launch : public ::testing::Test
{
protected:
    void SetUp() override { harness::ForgetPreferences(); }
};

} // namespace

TEST_F(Launch, AFirstLaunchShowsTheWelcomeWindowBeforeTheConverter)
{
    bool welcomeShown = false;
    bool converterHiddenMeanwhile = false;
    harness::Launch([&](QWidget *modal) {
        class Fbienvenueavec *welcome = WelcomeOnScreen();
        welcomeShown = welcome != nullptr && welcome == modal;
        converterHiddenMeanwhile = user::WindowOnScreen("Fpr") == nullptr;
        modal->close();
    });
    EXPECT_TRUE(welcomeShown);
    EXPECT_TRUE(converterHiddenMeanwhile);
    EXPECT_NE(user::WindowOnScreen("Fpr"), nullptr);
    EXPECT_TRUE(QFile::exists(harness::PreferencesPath())) << "closing the welcome window saves the preferences";
}

TEST_F(Launch, TheWelcomeWindowShowsThePageOfTheInterfaceLanguage)
{
    std::string difference = "no welcome window";
    harness::Launch([&](QWidget *modal) {
        if (class Fbienvenueavec *welcome = WelcomeOnScreen())
            difference = DifferenceFromFile(
                welcome->Canvas3(), harness::Share() + QLatin1Char('/') + QLatin1String(texts::OfThisRun().welcomePage));
        modal->close();
    });
    EXPECT_EQ(difference, "");
}

TEST_F(Launch, TheWelcomeWindowsButtonsReadInTheInterfaceLanguage)
{
    QStringList captions;
    harness::Launch([&](QWidget *modal) {
        if (class Fbienvenueavec *welcome = WelcomeOnScreen())
            captions = ButtonCaptions(welcome);
        modal->close();
    });
    // In Chinese the page carries the words; the check box never has a caption of its own.
    EXPECT_EQ(captions,
        QStringList({QStringLiteral("PushButton1: ") + texts::WelcomeSettingsCaption(),
            QStringLiteral("PushButton2: ") + texts::WelcomeOkCaption(), QStringLiteral("CheckBox1: ")}));
}

TEST_F(Launch, WithoutAFileTheDefaultCharactersFollowTheInterface)
{
    harness::Launch();
    const bool traditional = texts::TraditionalInterface();
    EXPECT_EQ(Fpr()->Key(QStringLiteral("BBch104"))->Caption(), traditional ? Z(u"萬") : Z(u"万"));
    EXPECT_EQ(Fpr()->Key(QStringLiteral("BBch1"))->Caption(), Z(u"一"));
    EXPECT_EQ(caracteresChinoissimplifié()->Checked(), !traditional);
    EXPECT_EQ(caracteresChinoissimplifié1()->Checked(), !traditional);
    EXPECT_EQ(caracteresChinoistraditionnel()->Checked(), traditional);
    EXPECT_TRUE(caracteresnotationsusuelle()->Checked());
    EXPECT_FALSE(caracteresnotationfinanciere()->Checked());
}

TEST_F(Launch, MenusAndLabelsFollowTheInterfaceLanguage)
{
    ASSERT_TRUE(harness::WritePreferences(harness::PreferenceBytes(false, false, false, false)));
    harness::Launch();
    const bool traditional = texts::TraditionalInterface();
    const bool chinese = texts::ChineseInterface();
    EXPECT_EQ(caracteresChinoissimplifié1()->Visible(), traditional);
    EXPECT_EQ(caracteresChinoissimplifié()->Visible(), !traditional);
    EXPECT_EQ(aideregles()->Visible(), !chinese);
    EXPECT_EQ(Fpr()->StaticText1()->TextSize(), chinese ? 20 : 15);
    EXPECT_EQ(Fpr()->StaticText5()->TextSize(), chinese ? 20 : 15);
    EXPECT_EQ(Fpr()->StaticText4()->Top(), chinese ? 192 : 189);
    EXPECT_EQ(Fpr()->StaticText1()->Text(), texts::Q(texts::OfThisRun().chinesePlaceholder));
    EXPECT_EQ(Fpr()->StaticText5()->Text(), texts::Q(texts::OfThisRun().arabicPlaceholder));
    EXPECT_TRUE(FenetreClavierCaracteres()->Checked());
    EXPECT_TRUE(Fenetreclavierchiffres()->Checked());
}

TEST_F(Launch, StoredChoicesApplyAndTheWelcomeWindowStaysHidden)
{
    // No welcome window, traditional characters, financial notation.
    ASSERT_TRUE(harness::WritePreferences(harness::PreferenceBytes(false, false, false, false)));
    bool welcomeShown = false;
    harness::Launch([&](QWidget *modal) {
        welcomeShown = true;
        modal->close();
    });
    EXPECT_FALSE(welcomeShown);
    EXPECT_EQ(Fpr()->Key(QStringLiteral("BBch2"))->Caption(), Z(u"貳"));
    EXPECT_EQ(Fpr()->Key(QStringLiteral("BBchp"))->Caption(), Z(u"點"));
    EXPECT_TRUE(caracteresnotationfinanciere()->Checked());
    EXPECT_TRUE(caracteresChinoistraditionnel()->Checked());
    EXPECT_FALSE(caracteresChinoissimplifié()->Checked());
    EXPECT_EQ(QFile(harness::PreferencesPath()).size(), 4);
}

// Text dropped without a click, which would make its field the source by itself: only the
// Chinese field converts, its first reading a plain one.
TEST_F(Launch, TheConvertersAreReadyWithTheChineseFieldAsSource)
{
    ASSERT_TRUE(harness::WritePreferences(harness::PreferenceBytes(false, true, false, false)));
    harness::Launch();
    class Fpr *converter = user::WindowOnScreen<class Fpr>("Fpr");
    ASSERT_NE(converter, nullptr);
    EXPECT_TRUE(converter->EFca()->Text().isEmpty());
    EXPECT_TRUE(converter->EFcr()->Text().isEmpty());
    EXPECT_TRUE(converter->StaticText4()->Text().isEmpty());

    user::Drop("EFcr", QStringLiteral("7"));
    EXPECT_EQ(converter->EFca()->Text(), QString()) << "the Arabic field converted";

    // 叁 is of none of the sets a launch chooses by default: read, not refused, not negative,
    // and named in the notice.
    user::Drop("EFca", Z(u"叁"));
    EXPECT_EQ(converter->EFcr()->Text(), QStringLiteral("3"));
    EXPECT_FALSE(converter->EFcr()->Italic());
    EXPECT_EQ(
        converter->StaticText4()->Text(), texts::Notice(texts::TraditionalInterface() ? harness::Set::TradUsual : harness::Set::SimpUsual));
}

// An out-of-range number leaves the writer refusing to convert on a click into the Arabic
// field; a new launch must not inherit that from the run before it.
TEST_F(Launch, ANewLaunchKeepsNothingOfTheConvertersOfTheRunBefore)
{
    ASSERT_TRUE(harness::WritePreferences(harness::PreferenceBytes(false, false, true, true)));
    harness::Launch();
    user::ClickAndType(Fpr()->EFcr(), QStringLiteral("1234567890123"));
    ASSERT_EQ(Fpr()->EFca()->Text(), QStringLiteral("??????"));

    harness::Launch();
    user::ClickAndType(Fpr()->EFca(), QString::fromUtf16(u"一百五"));
    ASSERT_EQ(Fpr()->EFcr()->Text(), QStringLiteral("150"));
    // The click converts the provisional reading back, completed.
    user::Click("EFcr");
    EXPECT_EQ(Fpr()->EFca()->Text(), Z(u"一百五十"));
}
