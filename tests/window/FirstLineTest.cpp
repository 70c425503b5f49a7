// After every change of a field, both fields show their first line, once Qt has finished
// its own handling of what the user did.

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>

#include "support/Keys.h"
#include "support/User.h"
#include "support/UserFixture.h"
#include "window/Fpr.h"

namespace {

// The largest number: three lines of the Chinese field, which shows one and a half.
const QString kLongChinese = QString::fromUtf16(u"九千九百九十九亿九千九百九十九万九千九百九十九点九九九九九九九");
// Two lines of the Arabic field.
const QString kLongArabic = QStringLiteral("0.") + QStringLiteral("1234567890").repeated(4);

using namespace user;
using FirstLine = UserFixture;

int ShownLine(fw::EditField *field) { return field->verticalScrollBar()->value(); }
int LastLine(fw::EditField *field) { return field->verticalScrollBar()->maximum(); }

// The character key that types each character of the simplified usual set.
const char *CharacterKey(QChar c)
{
    const qsizetype at = QString::fromUtf16(keys::Characters(harness::Set::SimpUsual)).indexOf(c);
    return at < 0 ? nullptr : keys::characterKeys[at].name;
}

const char *DigitKey(QChar c)
{
    for (const keys::DigitKey &key : keys::digitKeys) {
        if (QString::fromUtf16(key.types) == c)
            return key.name;
    }
    return nullptr;
}

void PasteWithKeys(const char *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    Click(field);
    Key(Qt::Key_V, Qt::ControlModifier);
}

void PasteFromMenu(const char *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    Click(field);
    Choose(QStringLiteral("EditPaste"));
}

TEST_F(FirstLine, BothFieldsShowTheirFirstLineAfterEveryWayOfChangingAField)
{
    struct Row {
        const char *how;
        const char *field; // the field written, which overflows its box
        std::function<void()> change;
    };
    const Row rows[] = {
        {"Chinese typed key by key", "EFca",
            [] {
                Click("EFca");
                Type(kLongChinese);
            }},
        {"Chinese pasted with Ctrl+V", "EFca", [] { PasteWithKeys("EFca", kLongChinese); }},
        {"Chinese pasted from the Edit menu", "EFca", [] { PasteFromMenu("EFca", kLongChinese); }},
        {"Chinese dropped", "EFca", [] { Drop("EFca", kLongChinese); }},
        {"Chinese from the characters keyboard", "EFca",
            [] {
                for (const QChar c : kLongChinese)
                    Click(CharacterKey(c));
            }},
        {"Chinese, then one step back", "EFca",
            [] {
                Click("EFca");
                Type(kLongChinese);
                Click("BevelButton1");
            }},
        {"Arabic typed key by key", "EFcr",
            [] {
                Click("EFcr");
                Type(kLongArabic);
            }},
        {"Arabic pasted with Ctrl+V", "EFcr", [] { PasteWithKeys("EFcr", kLongArabic); }},
        {"Arabic from the numerals keyboard", "EFcr",
            [] {
                for (const QChar c : kLongArabic)
                    Click(DigitKey(c));
            }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.how);
        harness::StartConverter();
        row.change();
        QApplication::processEvents();
        fw::EditField *written = Fpr()->Find<fw::EditField>(QLatin1String(row.field));
        ASSERT_GT(LastLine(written), 0) << "the text fits its field: nothing to scroll";
        EXPECT_EQ(ShownLine(Fpr()->EFca()), 0);
        EXPECT_EQ(ShownLine(Fpr()->EFcr()), 0);
    }
}

} // namespace
