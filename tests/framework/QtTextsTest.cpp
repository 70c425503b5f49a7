// Qt's own texts, such as a field's context menu, speak the interface language: the language
// of the program's table that was loaded, not the user's first language.

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "framework/Resources.h"
#include "support/Harness.h"
#include "support/User.h"
#include "texts/langues.h"
#include "window/Fpr.h"

namespace {

QStringList Z(std::initializer_list<const char16_t *> texts)
{
    QStringList list;
    for (const char16_t *text : texts)
        list.append(QString::fromUtf16(text));
    return list;
}

// The context menu of a field as a person reads it; separators read as empty items.
const QStringList kEnglish = Z(
    {u"&Undo\tCtrl+Z", u"&Redo\tCtrl+Y", u"", u"Cu&t\tCtrl+X", u"&Copy\tCtrl+C", u"&Paste\tCtrl+V", u"Delete", u"", u"Select All\tCtrl+A"});
const QStringList kFrench = Z({u"&Annuler\tCtrl+Z", u"&Rétablir\tCtrl+Y", u"", u"Co&uper\tCtrl+X", u"Cop&ier\tCtrl+C", u"Co&ller\tCtrl+V",
    u"Supprimer", u"", u"Tout sélectionner\tCtrl+A"});
const QStringList kSimplified = Z({u"撤消(&U)\tCtrl+Z", u"重做(&R)\tCtrl+Y", u"", u"剪切(&T)\tCtrl+X", u"复制(&C)\tCtrl+C",
    u"粘贴(&P)\tCtrl+V", u"删除", u"", u"全选\tCtrl+A"});
const QStringList kTraditional = Z({u"復原(&U)\tCtrl+Z", u"重做(&R)\tCtrl+Y", u"", u"剪下(&T)\tCtrl+X", u"複製(&C)\tCtrl+C",
    u"貼上(&P)\tCtrl+V", u"刪除", u"", u"全部選擇\tCtrl+A"});

// What the menu reads in the interface the test runs under. A German user gets the English
// interface, and Qt's texts in English with it; a Hong Kong user the traditional interface.
const QStringList *ExpectedMenu()
{
    const QString language = harness::TestLanguage();
    if (language == QLatin1String("en") || language == QLatin1String("de"))
        return &kEnglish;
    if (language == QLatin1String("fr"))
        return &kFrench;
    if (language == QLatin1String("zh_CN"))
        return &kSimplified;
    if (language == QLatin1String("zh_TW") || language == QLatin1String("zh_HK"))
        return &kTraditional;
    return nullptr;
}

// A right click in the middle of the field, through its window as a person clicks; the items
// of the menu that opens, read while it shows, before it is closed.
QStringList ContextMenuItems(QWidget *field)
{
    QStringList items;
    bool shown = false;
    QTimer reader;
    reader.setSingleShot(true);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        for (const QAction *item : menu->actions())
            items.append(item->text());
        menu->close();
    });
    reader.start(0);
    QWidget *window = field->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, field->mapTo(window, field->rect().center()));
    EXPECT_TRUE(shown) << "no context menu opened";
    return items;
}

// Keeps every message Qt or the program writes while it lives.
class Complaints
{
public:
    Complaints() : previous_(qInstallMessageHandler(Keep)) { }
    ~Complaints() { qInstallMessageHandler(previous_); }

    static QStringList &Kept()
    {
        static QStringList kept;
        return kept;
    }

private:
    static void Keep(QtMsgType, const QMessageLogContext &, const QString &message) { Kept().append(message); }

    QtMessageHandler previous_;
};

} // namespace

TEST(QtTexts, AFieldsContextMenuSpeaksTheInterfaceLanguage)
{
    const QStringList *expected = ExpectedMenu();
    if (!expected)
        GTEST_SKIP() << "the machine's own language settings";
    harness::StartConverter();
    QApplication::clipboard()->clear();
    EXPECT_EQ(ContextMenuItems(Fpr()->EFca()), *expected) << "with nothing to cut, copy or paste";

    // Every item reads the same when it can act, as the Edit menu's Cut, Copy and Paste can then.
    harness::StartConverter();
    user::Click(Fpr()->EFca());
    user::Type(QString::fromUtf16(u"十二"));
    user::Key(Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("3"));
    EXPECT_EQ(ContextMenuItems(Fpr()->EFca()), *expected) << "with a selection and text to paste";
    QApplication::clipboard()->clear();
}

TEST(QtTexts, WithoutQtsTablesTheyStayEnglishAndNothingComplains)
{
    QTemporaryDir noTables;
    fw::SetQtTranslationsFolder(noTables.path());
    Complaints::Kept().clear();
    {
        const Complaints complaints;
        fw::PrepareApplication(HanumProgram());
    }
    harness::StartConverter();
    bool alerted = false;
    harness::AnswerModals([&alerted](QWidget *modal) {
        alerted = true;
        modal->close();
    });
    const QStringList items = ContextMenuItems(Fpr()->EFca());
    fw::SetQtTranslationsFolder(QString());
    fw::PrepareApplication(HanumProgram());

    EXPECT_EQ(items, kEnglish);
    EXPECT_EQ(Complaints::Kept(), QStringList());
    EXPECT_FALSE(alerted);
}
