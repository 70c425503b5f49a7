// A key typed into the Chinese field changes what the window shows once: the Arabic field's
// text and its style each once when they change and not at all when they stay, the field
// typed in by the key alone, and the notice line straight from what it showed to what it
// shows, never emptied on the way. A write more is laid out and drawn again for nothing.

#include <QEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QStringList>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Texts.h"
#include "support/User.h"

namespace {

QString Z(const char16_t *s) { return QString::fromUtf16(s); }

// What the window shows after a key.
struct Step {
    const char16_t *key;
    const char *arabic;
    bool italic;
    bool notice; // the notice line names the selected set
};

// Changes of the font of a widget, the italic style of the Arabic field: counted, and each
// reported to `seen`.
class FontChanges : public QObject
{
public:
    FontChanges(QWidget *widget, std::function<void()> seen) : seen_(std::move(seen)) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange) {
            ++count;
            seen_();
        }
        return false;
    }

private:
    std::function<void()> seen_;
};

// Types the steps' keys one by one into the Chinese field, with the simplified usual set
// selected, and checks after each what shows and how often it changed.
void TypeSteps(const Step *steps, std::size_t count)
{
    harness::StartConverter(harness::Set::SimpUsual);
    auto *chinese = qobject_cast<QTextEdit *>(user::Control("EFca"));
    auto *arabic = qobject_cast<QTextEdit *>(user::Control("EFcr"));
    auto *notice = qobject_cast<QLabel *>(user::Control("StaticText4"));
    ASSERT_TRUE(chinese && arabic && notice);
    user::Click(chinese);
    ASSERT_EQ(user::Focused(), chinese);
    const QString sentence = texts::Notice(harness::Set::SimpUsual);

    QString shown;
    bool italic = false;
    QString said;
    for (const Step *step = steps; step != steps + count; ++step) {
        SCOPED_TRACE(Z(step->key).toStdString() + " giving " + step->arabic);
        const QString saying = step->notice ? sentence : QString();
        // The notice line as it stands whenever the Arabic field changes during the key.
        QStringList meanwhile;
        const auto look = [&] { meanwhile += notice->text(); };
        QSignalSpy typedIn(chinese, &QTextEdit::textChanged);
        QSignalSpy written(arabic, &QTextEdit::textChanged);
        const QMetaObject::Connection watch = QObject::connect(arabic, &QTextEdit::textChanged, look);
        FontChanges styled(arabic, look);

        user::Type(Z(step->key));
        QObject::disconnect(watch);

        EXPECT_EQ(arabic->toPlainText(), QString::fromLatin1(step->arabic));
        EXPECT_EQ(arabic->font().italic(), step->italic);
        EXPECT_EQ(notice->text(), saying);
        EXPECT_EQ(typedIn.count(), 1) << "the Chinese field changes by the key only";
        EXPECT_EQ(written.count(), shown != QString::fromLatin1(step->arabic) ? 1 : 0) << "changes of the Arabic field's text";
        EXPECT_EQ(styled.count, italic != step->italic ? 1 : 0) << "changes of the Arabic field's style";
        for (const QString &seen : std::as_const(meanwhile))
            EXPECT_TRUE(seen == said || seen == saying) << "the notice line showed \"" << seen.toStdString() << "\" on the way";
        shown = QString::fromLatin1(step->arabic);
        italic = step->italic;
        said = saying;
    }
}

} // namespace

// Provisional readings come and go in italics; some keys change only the style, 千 after 亿五
// changes nothing, and the point after a provisional reading is refused.
TEST(OneChangePerKey, ProvisionalReadings)
{
    const Step steps[] = {
        {u"九", "9", false, false},
        {u"千", "9000", false, false},
        {u"八", "9800", true, false},
        {u"百", "9800", false, false},
        {u"七", "9870", true, false},
        {u"十", "9870", false, false},
        {u"六", "9876", false, false},
        {u"亿", "987600000000", false, false},
        {u"五", "987650000000", true, false},
        {u"千", "987650000000", true, false},
        {u"点", "????????", true, false},
    };
    TypeSteps(steps, std::size(steps));
}

// Characters of another set bring the notice, which stays while more are typed and goes with
// a refused character.
TEST(OneChangePerKey, NoticeKeptThroughTheKeys)
{
    const Step steps[] = {
        {u"壹", "1", false, true},
        {u"佰", "100", false, true},
        {u"贰", "120", true, true},
        {u"拾", "120", false, true},
        {u"叁", "123", false, true},
        {u"〇", "????????", false, false},
    };
    TypeSteps(steps, std::size(steps));
}
