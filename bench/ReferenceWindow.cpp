// The converter window as Hanum shows it at start (its 55 controls of the same kinds, places,
// sizes and fonts, and the menu bar with its four menus), written in plain Qt with nothing of
// Hanum's. The texts are those of the English interface, in which bench/run starts Hanum.
#include "ReferenceWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// A control's caption and its top-left corner inside the content widget; AddControls supplies the
// size (38×38 for keys, 38×20 for legends).
struct Place {
    const char16_t *text;
    int left;
    int top;
};

// The character keys show the simplified characters in usual notation.
const Place kCharacterKeys[] = {
    {u"点", 12, 94},
    {u"负", 12, 53},
    {u"三", 195, 12},
    {u"二", 154, 12},
    {u"四", 236, 12},
    {u"零", 72, 12},
    {u"一", 113, 12},
    {u"八", 195, 53},
    {u"九", 236, 53},
    {u"五", 72, 53},
    {u"六", 113, 53},
    {u"七", 154, 53},
    {u"万", 195, 94},
    {u"亿", 236, 94},
    {u"千", 154, 94},
    {u"十", 72, 94},
    {u"百", 113, 94},
};

// Drawn at 18 pixels in the widget's default family, unlike the character keys.
const Place kDigitKeys[] = {
    {u".", 12, 293},
    {u"3", 195, 252},
    {u"2", 154, 252},
    {u"4", 236, 252},
    {u"0", 72, 252},
    {u"8", 195, 293},
    {u"1", 113, 252},
    {u"9", 236, 293},
    {u"5", 72, 293},
    {u"6", 113, 293},
    {u"7", 154, 293},
    {u"(-)", 12, 252},
};

// Pink legends, one per character key at an offset of two pixels left of its corner, all hidden
// once created.
const Place kLegends[] = {
    {u"10⁸", 234, 116},
    {u"9", 234, 75},
    {u"(-)", 10, 75},
    {u".", 10, 114},
    {u"10", 70, 116},
    {u"1000", 152, 116},
    {u"100", 111, 116},
    {u"10⁴", 193, 116},
    {u"5", 70, 75},
    {u"6", 111, 75},
    {u"7", 152, 75},
    {u"8", 193, 75},
    {u"0", 70, 34},
    {u"1", 111, 34},
    {u"3", 193, 34},
    {u"2", 152, 34},
    {u"4", 234, 34},
};

const QColor kGrey(167, 167, 167);
const QColor kPink(245, 16, 119);

QString Str(const char16_t *text) { return QString::fromUtf16(text); }

// Starts from the widget's current font: an empty family keeps its family and a size of zero or
// less keeps its size, so Font(label, 0) returns the label's font unchanged.
QFont Font(QWidget *widget, int pixels, const QString &family = QString())
{
    QFont font = widget->font();
    if (!family.isEmpty())
        font.setFamilies({family});
    if (pixels > 0)
        font.setPixelSize(pixels);
    return font;
}

// NoFocus keeps the focus in the field when a key is clicked, and autoDefault off keeps Enter from
// pressing a button.
QPushButton *Button(QWidget *parent, const QString &caption, QRect place, int pixels, const QString &family = QString())
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setFont(Font(button, pixels, family));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

// Mouse events pass through, so a click on a placeholder reaches the field beneath it; AlignTop is
// always added to the alignment given.
QLabel *Label(QWidget *parent, const QString &text, QRect place, int pixels, const QColor &color, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setFont(Font(label, pixels));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAlignment(align | Qt::AlignTop);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// ClickFocus lets only a click give the field the focus; with tabChangesFocus, Tab moves the focus
// instead of inserting a tab. WrapAnywhere breaks long numerals mid-number, and no scroll bars are
// shown.
QPlainTextEdit *Field(QWidget *parent, QRect place, int pixels, const QString &tip)
{
    auto *field = new QPlainTextEdit(parent);
    field->setGeometry(place);
    field->setFont(Font(field, pixels));
    field->setToolTip(tip);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setWordWrapMode(QTextOption::WrapAnywhere);
    field->setTabChangesFocus(true);
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

QToolButton *Triangle(QWidget *parent, QRect place, const QString &tip)
{
    auto *triangle = new QToolButton(parent);
    triangle->setGeometry(place);
    triangle->setAutoRaise(true);
    triangle->setFocusPolicy(Qt::NoFocus);
    triangle->setArrowType(Qt::DownArrow);
    triangle->setToolTip(tip);
    return triangle;
}

// Creates 55 controls: 17 character keys, two arrow buttons, two fields, two placeholders, one
// empty label, 17 legends, two triangles and 12 digit keys. Creation order sets the stacking,
// later siblings above earlier ones.
ReferenceFields AddControls(QWidget *content)
{
    for (const Place &key : kCharacterKeys)
        Button(content, Str(key.text), {key.left, key.top, 38, 38}, 20, QStringLiteral("WenQuanYi Micro Hei"));
    const QString arrows = QStringLiteral("DejaVu Sans");
    QPushButton *back = Button(content, Str(u"◁"), {242, 191, 32, 19}, 12, arrows);
    // The one button that can take the focus.
    back->setFocusPolicy(Qt::StrongFocus);
    back->setToolTip(QStringLiteral("One step backwards"));
    QPlainTextEdit *arabic
        = Field(content, {12, 215, 262, 25}, 16, QStringLiteral("Use Hanum keyboard, paste, drag or use any input method."));
    // A child of the Arabic field, so its place is relative to the field, not to the content.
    QLabel *arabicPlaceholder = Label(arabic, QStringLiteral("Arabic numerals"), {8, 3, 246, 19}, 15, kGrey, Qt::AlignHCenter);
    // An empty, word-wrapped pink label between the two fields.
    Label(content, QString(), {0, 189, 207, 27}, 12, kPink, Qt::AlignHCenter)->setWordWrap(true);
    QPlainTextEdit *chinese
        = Field(content, {12, 146, 262, 41}, 18, QStringLiteral("Use Hanum keyboard, paste, drag or use your usual chinese input method."));
    for (const Place &legend : kLegends) {
        const bool point = Str(legend.text) == QLatin1String(".");
        Label(content, Str(legend.text), {legend.left, legend.top, 38, 20}, point ? 0 : 10, kPink, Qt::AlignRight)->hide();
    }
    Button(content, Str(u"◁◁"), {208, 191, 32, 19}, 12, arrows)->setToolTip(QStringLiteral("Clear all"));
    Triangle(content, {0, 237, 25, 18}, QStringLiteral("Hide numerals keyboard."));
    // A top of -3 leaves this triangle partly above the content widget.
    Triangle(content, {0, -3, 18, 18}, QStringLiteral("Hide characters keyboard."));
    for (const Place &key : kDigitKeys)
        Button(content, Str(key.text), {key.left, key.top, 38, 38}, 18);
    // Created last, so it lies above the Chinese field that it overlaps (top 156 inside the
    // field's 146 to 187).
    QLabel *chinesePlaceholder = Label(content, QStringLiteral("Chinese characters"), {10, 156, 262, 20}, 15, kGrey, Qt::AlignHCenter);
    return {chinese, arabic, chinesePlaceholder, arabicPlaceholder};
}

// NoRole keeps Qt from moving items into the application menu by their text. A checked item is
// made checkable; the others are plain, never checkable.
QAction *Item(QMenu *menu, const QString &text, bool checked = false)
{
    QAction *action = menu->addAction(text);
    action->setMenuRole(QAction::NoRole);
    action->setCheckable(checked);
    action->setChecked(checked);
    return action;
}

void AddMenus(QMenuBar *bar)
{
    QMenu *edit = bar->addMenu(QStringLiteral("Edit"));
    Item(edit, QStringLiteral("Cut"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    Item(edit, QStringLiteral("Copy"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    Item(edit, QStringLiteral("Paste"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));

    QMenu *window = bar->addMenu(QStringLiteral("Window"));
    Item(window, QStringLiteral("Characters keyboard"), true);
    Item(window, QStringLiteral("Numerals keyboard"), true);
    window->addSeparator();

    QMenu *characters = bar->addMenu(QStringLiteral("Characters"));
    Item(characters, QStringLiteral("Simplified chinese"), true);
    Item(characters, QStringLiteral("Traditional chinese"));
    // A second, hidden copy of the first item.
    Item(characters, QStringLiteral("Simplified chinese"), true)->setVisible(false);
    characters->addSeparator();
    Item(characters, QStringLiteral("Usual notation"), true);
    Item(characters, QStringLiteral("Financial notation"));

    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    Item(help, QStringLiteral("Hanum help"));
    Item(help, QStringLiteral("Rules of writing"));
    help->addSeparator();
    Item(help, QStringLiteral("Help on key"));
    // These two take explicit roles, overriding the NoRole that Item set.
    Item(help, QStringLiteral("About Hanum"))->setMenuRole(QAction::AboutRole);
    Item(help, QStringLiteral("Preferences"))->setMenuRole(QAction::PreferencesRole);
}

} // namespace

// CustomizeWindowHint limits the frame to the hints listed, so the window has a title, a close and
// a minimize button but no maximize button.
ReferenceFields BuildReferenceWindow(QWidget &window)
{
    window.setWindowFlags(
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    window.setWindowTitle(QStringLiteral("Hanum"));
    auto *bar = new QMenuBar(&window);
    AddMenus(bar);
    // The bar's height depends on style and font, so the content is placed below it and the window
    // sized from it rather than from a fixed number.
    const int barHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, 286, barHeight);
    auto *content = new QWidget(&window);
    content->setGeometry(0, barHeight, 286, 343);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(188, 188, 188));
    content->setPalette(palette);
    // Without it the grey palette colour would not be painted behind the controls.
    content->setAutoFillBackground(true);
    const ReferenceFields fields = AddControls(content);
    // A fixed size: the window cannot be resized, and the content keeps its 286×343 area under the
    // bar.
    window.setFixedSize(286, barHeight + 343);
    return fields;
}
