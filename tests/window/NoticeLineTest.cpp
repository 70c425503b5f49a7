#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "support/Harness.h"
#include "texts/langues.h"
#include "window/Fpr.h"

namespace {

enum class Form { Western, Chinese, Other };

// The sentence form each interface language must use, by the LANGUAGE the test runs under.
Form ExpectedForm()
{
    const QString language = qEnvironmentVariable("LANGUAGE");
    if (language.startsWith(QLatin1String("fr")) || language.startsWith(QLatin1String("en")))
        return Form::Western;
    if (language.startsWith(QLatin1String("zh")))
        return Form::Chinese;
    return Form::Other;
}

QString Expected(const QString &script, const QString &notation)
{
    const QString head = langues::lfouimais1();
    switch (ExpectedForm()) {
    case Form::Western:
        return head + QStringLiteral(" \"") + script + QStringLiteral(" ") + notation + QStringLiteral("\".");
    case Form::Chinese:
        return head + script + notation + QString::fromUtf16(u"的。");
    case Form::Other:
        break;
    }
    return head + script + notation;
}

class NoticeLine : public ::testing::Test
{
protected:
    void SetUp() override { harness::Restart(); }
    static void Mark(fw::MenuItem *script, fw::MenuItem *notation)
    {
        for (fw::MenuItem *item : {caracteresChinoissimplifié(), caracteresChinoissimplifié1(), caracteresChinoistraditionnel(),
                 caracteresnotationsusuelle(), caracteresnotationfinanciere()})
            item->SetChecked(item == script || item == notation);
    }
};

TEST_F(NoticeLine, NamesTheSelectedScriptAndNotationInTheInterfaceLanguage)
{
    struct Row {
        fw::MenuItem *script;
        fw::MenuItem *notation;
    };
    const Row rows[] = {
        {caracteresChinoissimplifié(), caracteresnotationsusuelle()},
        {caracteresChinoissimplifié(), caracteresnotationfinanciere()},
        {caracteresChinoistraditionnel(), caracteresnotationsusuelle()},
        {caracteresChinoistraditionnel(), caracteresnotationfinanciere()},
    };
    for (const Row &row : rows) {
        Mark(row.script, row.notation);
        ::Fpr()->afficherouimais();
        EXPECT_EQ(::Fpr()->StaticText4()->Text(), Expected(row.script->Text(), row.notation->Text()));
    }
}

TEST_F(NoticeLine, TheTextSizeFollowsTheForm)
{
    Mark(caracteresChinoissimplifié(), caracteresnotationsusuelle());
    ::Fpr()->afficherouimais();
    const int sizes[] = {10, 17, 12};
    EXPECT_EQ(::Fpr()->StaticText4()->TextSize(), sizes[int(ExpectedForm())]);
}

TEST_F(NoticeLine, WithoutATableTheDefaultTextsRunTogether)
{
    if (ExpectedForm() != Form::Other)
        GTEST_SKIP() << "a table matches this language";
    Mark(caracteresChinoissimplifié(), caracteresnotationsusuelle());
    ::Fpr()->afficherouimais();
    EXPECT_EQ(::Fpr()->StaticText4()->Text(), QStringLiteral("Yes, but some characters do not matchSimplified chineseUsual notation"));
}

TEST_F(NoticeLine, TheLaterItemWinsWhenBothOfAPairAreMarked)
{
    // Only a slip elsewhere would mark both; the traditional and financial items then win.
    for (fw::MenuItem *item :
        {caracteresChinoissimplifié(), caracteresChinoistraditionnel(), caracteresnotationsusuelle(), caracteresnotationfinanciere()})
        item->SetChecked(true);
    ::Fpr()->afficherouimais();
    EXPECT_EQ(::Fpr()->StaticText4()->Text(), Expected(caracteresChinoistraditionnel()->Text(), caracteresnotationfinanciere()->Text()));
}

TEST_F(NoticeLine, NothingMarkedLeavesTheNamesOut)
{
    Mark(nullptr, nullptr);
    ::Fpr()->afficherouimais();
    EXPECT_EQ(::Fpr()->StaticText4()->Text(), Expected(QString(), QString()));
}

} // namespace
