// Draws Hanum's seven pictures into the folder given as the first argument, and the
// application icon into the third, each at its size and again at twice its size for screens
// of two device pixels per point (name@2x.png, as Qt names them), from the same drawing.
// All wordings are in the tables below, except the captions drawn on the Chinese
// pages' buttons, which come from the interface tables in the folder given as the
// second argument. A wording is fixed there and the pictures are rebuilt, never
// edited by hand.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>

#include "dialogs/WelcomeLayout.h"

namespace {

// ---------------------------------------------------------------- wordings

struct PageWords {
    const char *file;
    bool chinese; // set in the CJK family, and the push buttons get their labels from the picture
    const char *table; // the interface table whose button captions the Chinese pages draw
    const char *title;
    const char *intro;
    const char *inputLead;
    const char *inputWays[3];
    const char *examples;
    const char *refused;
    const char *refusedWhy;
    const char *converted;
    const char *convertedWhy;
    const char *checkBox;
};

// French sets a no-break space (\u00a0) before ":" and ";", which also keeps
// them from wrapping alone; "\n" forces a line break.
const PageWords pages[] = {
    {"ImageFR.png", false, nullptr, "Bienvenue dans Hanum",
        "Hanum convertit les nombres entre chiffres chinois et chiffres arabes, "
        "dans les deux sens, au fur et à mesure de la frappe.",
        "Pour saisir des chiffres chinois\u00a0:",
        {"cliquez sur les touches à l'écran de Hanum\u00a0;", "collez ou faites glisser un texte\u00a0;",
            "tapez avec la méthode de saisie du chinois de votre bureau\u00a0; "
            "pour l'ajouter, le bouton du bas ouvre les paramètres de saisie."},
        "Exemples\u00a0:\ncelui de gauche est refusé, celui de droite est converti.", "refusé", "deux chiffres de suite", "converti",
        "nombre bien écrit", "Ne plus afficher cette fenêtre"},
    {"ImageEN.png", false, nullptr, "Welcome to Hanum",
        "Hanum converts numbers between Chinese numerals and Arabic numerals, "
        "both ways, as you type.",
        "To enter Chinese numerals:",
        {"click Hanum's on-screen keys;", "paste text, or drag it in;",
            "type with your desktop's Chinese input method: the button below "
            "opens the settings where you can add one."},
        "Two examples:\nthe left one is refused, the right one converted.", "refused", "two digits in a row", "converted",
        "a well-formed number", "Don't show this window again"},
    {"ImageSIMP.png", true, "hanum_zh_Hans.ts", "欢迎使用 Hanum", "Hanum 在你输入的同时，把中文数字和阿拉伯数字互相转换。",
        "输入中文数字的方法：",
        {"点击 Hanum 的屏幕按键；", "粘贴文字，或把文字拖进来；", "使用桌面的中文输入法：\n如需添加，可用下面的按钮打开键盘与输入法设置。"},
        "两个示例：\n左边的写错了，\n不能转换；\n右边的写对了，\n可以转换。", "不能转换", "两个数字相连", "可以转换", "写法正确",
        "不再显示此窗口"},
    {"ImageTRAD.png", true, "hanum_zh_Hant.ts", "歡迎使用 Hanum", "Hanum 在你輸入的同時，把中文數字和阿拉伯數字互相轉換。",
        "輸入中文數字的方法：",
        {"點按 Hanum 的螢幕按鍵；", "貼上文字，或把文字拖曳進來；",
            "使用桌面的中文輸入法：\n如需新增，可用下面的按鈕開啟鍵盤與輸入法設定。"},
        "兩個範例：\n左邊的寫錯了，\n無法轉換；\n右邊的寫對了，\n可以轉換。", "無法轉換", "兩個數字相連", "可以轉換", "寫法正確",
        "不再顯示此視窗"},
};

struct ExampleWords {
    const char *file;
    bool accepted;
    const char *chinese;
    int firstRefused; // index of the character that is refused, -1 when none
    const char *arabic;
};

const ExampleWords examples[] = {
    {"ImageMauvais.png", false, "一二三", 1, "????????"},
    {"ImageBon.png", true, "一百二十三", -1, "123"},
};

const char *const iconFile = "icone64claire.png";
// The same drawing at each size a desktop asks for, as hanum-<size>.png, and at twice each
// size for the theme's <size>x<size>@2 folders.
const int iconSizes[] = {16, 32, 48, 64, 128, 256};

// Every picture is drawn once per scale: its layout in points, its pixels at the scale.
const int scales[] = {1, 2};
const char *const iconChinese = "五";
const char *const iconArabic = "5";

// ------------------------------------------------------------------ layout

const char *const latinFamily = "DejaVu Sans";
const char *const cjkFamily = "WenQuanYi Micro Hei";

const QColor titleInk(0x7A, 0x24, 0x1C);
const QColor bodyInk(0x2B, 0x2B, 0x2B);
const QColor quietInk(0x5E, 0x5A, 0x52);
const QColor buttonInk(0x20, 0x20, 0x20);
const QColor refusedInk(0xB0, 0x3A, 0x2E);
const QColor acceptedInk(0x2E, 0x7D, 0x4F);

// The welcome window's controls, which the page lies over, and the page's colour.
using namespace welcomelayout;
// The check box is clickable over its whole width: the box at its left, then the label.
constexpr QRect checkBoxBox(dontShowBox.topLeft(), QSize(20, dontShowBox.height()));
constexpr QRect checkBoxLabel = dontShowBox.adjusted(24, 0, 0, 0);
const int holeMargin = 2;

const QSize exampleSize(100, 209);
// The icon is drawn on a grid of this size and scaled to the size wanted.
const int iconGrid = 64;

bool failed = false;

void complain(const QString &what)
{
    std::fprintf(stderr, "makepictures: %s\n", qPrintable(what));
    failed = true;
}

QString u8(const char *text) { return QString::fromUtf8(text); }

QFont makeFont(bool chinese, int pixels, bool bold = false)
{
    QFont font;
    // The second family catches what the first lacks (a CJK character on a
    // Latin page); checkGlyphs makes sure no system fallback is ever needed.
    font.setFamilies(chinese ? QStringList {u8(cjkFamily), u8(latinFamily)} : QStringList {u8(latinFamily), u8(cjkFamily)});
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A box glyph in a picture is a fault nobody sees until the picture ships.
void checkGlyphs(const QString &text, const QFont &font)
{
    const QStringList families = font.families();
    for (const char32_t ucs : text.toUcs4()) {
        if (ucs <= U' ') // blanks and line breaks draw nothing
            continue;
        bool found = false;
        for (const QString &family : families) {
            QFont single(font);
            single.setFamilies({family});
            if (QFontMetrics(single).inFontUcs4(ucs)) {
                found = true;
                break;
            }
        }
        if (!found)
            complain(
                QStringLiteral("no glyph for U+%1 in %2").arg(uint(ucs), 4, 16, QLatin1Char('0')).arg(families.join(QLatin1Char(','))));
    }
}

// Draws wrapped text from the top of area and returns the y below it.
int drawBlock(QPainter &p, const QRect &area, const QString &text, const QFont &font, const QColor &ink, int flags = Qt::AlignLeft)
{
    checkGlyphs(text, font);
    p.setFont(font);
    p.setPen(ink);
    const QRect need = p.boundingRect(area, flags | Qt::TextWordWrap, text);
    if (need.width() > area.width() || need.bottom() > area.bottom())
        complain(QStringLiteral("text does not fit: %1").arg(text));
    p.drawText(QRect(area.left(), area.top(), area.width(), need.height()), flags | Qt::TextWordWrap, text);
    return area.top() + need.height();
}

// Largest size up to start pixels at which text fits on one line of width.
QFont fitOneLine(bool chinese, int start, const QString &text, int width)
{
    for (int px = start; px >= 9; --px) {
        const QFont font = makeFont(chinese, px);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return font;
    }
    complain(QStringLiteral("text too long for %1 px: %2").arg(width).arg(text));
    return makeFont(chinese, 9);
}

// A tick or a cross drawn as strokes, so no font can turn it into a box.
void drawMark(QPainter &p, const QPointF &centre, qreal size, bool accepted, const QColor &ink)
{
    p.save();
    QPen pen(ink, size * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal h = size / 2;
    QPainterPath path;
    if (accepted) {
        path.moveTo(centre + QPointF(-h * 0.8, 0));
        path.lineTo(centre + QPointF(-h * 0.2, h * 0.6));
        path.lineTo(centre + QPointF(h * 0.85, -h * 0.7));
    } else {
        path.moveTo(centre + QPointF(-h * 0.65, -h * 0.65));
        path.lineTo(centre + QPointF(h * 0.65, h * 0.65));
        path.moveTo(centre + QPointF(h * 0.65, -h * 0.65));
        path.lineTo(centre + QPointF(-h * 0.65, h * 0.65));
    }
    p.drawPath(path);
    p.restore();
}

// An image of size points at scale pixels per point: a painter on it draws in points.
QImage newImage(const QSize &size, QImage::Format format, int scale)
{
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    image.setDotsPerMeterX(3780); // 96 dpi, fixed so the files do not vary
    image.setDotsPerMeterY(3780);
    image.fill(Qt::transparent);
    return image;
}

// The file of a picture drawn at that scale: ImageEN.png, ImageEN@2x.png.
QString atScale(const QString &file, int scale)
{
    if (scale == 1)
        return file;
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@%1x").arg(scale) + file.mid(dot);
}

void save(const QImage &image, const QDir &folder, const QString &file)
{
    const QString path = folder.filePath(atScale(file, qRound(image.devicePixelRatio())));
    if (!image.save(path, "PNG"))
        complain(QStringLiteral("cannot write %1").arg(path));
}

void save(const QImage &image, const QDir &folder, const char *file) { save(image, folder, u8(file)); }

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// -------------------------------------------------------------------- icon

QImage drawIcon(int size, int scale)
{
    QImage image = newImage(QSize(size, size), QImage::Format_ARGB32_Premultiplied, scale);
    QPainter p(&image);
    prepare(p);
    if (size != iconGrid)
        p.scale(qreal(size) / iconGrid, qreal(size) / iconGrid);

    const QRectF tile(2, 2, 60, 60);
    QPainterPath shape;
    shape.addRoundedRect(tile, 13, 13);
    QLinearGradient red(0, 2, 0, 62);
    red.setColorAt(0, QColor(0xD2, 0x4A, 0x3C));
    red.setColorAt(1, QColor(0xA3, 0x2E, 0x25));
    p.fillPath(shape, red);

    // The Arabic reading sits on a pale band at the bottom of the tile.
    p.save();
    p.setClipPath(shape);
    p.fillRect(QRectF(2, 43, 60, 19), QColor(0xFB, 0xF1, 0xDE));
    p.restore();

    const QFont chineseFont = makeFont(true, 36, true);
    checkGlyphs(u8(iconChinese), chineseFont);
    p.setFont(chineseFont);
    p.setPen(QColor(0xFD, 0xF6, 0xE9));
    p.drawText(QRect(2, 3, 60, 40), Qt::AlignCenter, u8(iconChinese));

    const QFont arabicFont = makeFont(false, 17, true);
    checkGlyphs(u8(iconArabic), arabicFont);
    p.setFont(arabicFont);
    p.setPen(QColor(0x8E, 0x25, 0x1D));
    p.drawText(QRect(2, 43, 60, 19), Qt::AlignCenter, u8(iconArabic));

    p.setPen(QPen(QColor(0x7E, 0x20, 0x19, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The program's own icon, and the desktop's at every size.
void makeIcons(const QDir &pictures, const QDir &icons, int scale)
{
    save(drawIcon(iconGrid, scale), pictures, iconFile);
    for (const int size : iconSizes)
        save(drawIcon(size, scale), icons, QStringLiteral("hanum-%1.png").arg(size));
}

// ------------------------------------------------------------ illustrations

void drawField(QPainter &p, const QRectF &box)
{
    p.save();
    p.setPen(QPen(QColor(0x9A, 0xA3, 0xAD), 1));
    p.setBrush(QColor(0xFC, 0xFC, 0xFA));
    p.drawRoundedRect(box, 4, 4);
    p.restore();
}

void makeExample(const QDir &folder, const ExampleWords &words, int scale)
{
    QImage image = newImage(exampleSize, QImage::Format_RGB32, scale);
    QPainter p(&image);
    prepare(p);
    const QColor ink = words.accepted ? acceptedInk : refusedInk;
    p.fillRect(QRect(QPoint(0, 0), exampleSize), words.accepted ? QColor(0xE6, 0xF0, 0xE8) : QColor(0xF4, 0xE6, 0xE4));

    const QRectF chineseField(6, 18, 88, 44);
    const QRectF arabicField(6, 100, 88, 44);
    drawField(p, chineseField);
    drawField(p, arabicField);

    // Chinese field: the refused character stands out, what follows it is greyed.
    const QString chinese = u8(words.chinese);
    const QFont chineseFont = makeFont(true, 16);
    checkGlyphs(chinese, chineseFont);
    p.setFont(chineseFont);
    const QFontMetrics cm(chineseFont);
    const int textWidth = cm.horizontalAdvance(chinese);
    if (textWidth > chineseField.width() - 6)
        complain(QStringLiteral("example too wide: %1").arg(chinese));
    const int textLeft = int(chineseField.center().x()) - textWidth / 2;
    const int baseline = int(chineseField.center().y()) + (cm.ascent() - cm.descent()) / 2;
    if (words.firstRefused >= 0) {
        const int left = textLeft + cm.horizontalAdvance(chinese.left(words.firstRefused));
        const int width = cm.horizontalAdvance(chinese.mid(words.firstRefused, 1));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF6, 0xD5, 0xD0));
        p.drawRoundedRect(QRectF(left - 1.5, chineseField.top() + 9, width + 3, chineseField.height() - 18), 3, 3);
        p.restore();
    }
    int x = textLeft;
    for (int i = 0; i < chinese.size(); ++i) {
        const QString one = chinese.mid(i, 1);
        QColor colour = bodyInk;
        if (words.firstRefused >= 0 && i == words.firstRefused)
            colour = refusedInk;
        else if (words.firstRefused >= 0 && i > words.firstRefused)
            colour = QColor(0xA8, 0xA4, 0x9C);
        p.setPen(colour);
        p.drawText(x, baseline, one);
        x += cm.horizontalAdvance(one);
    }

    // The conversion runs downwards, from the Chinese field into the Arabic one.
    p.save();
    p.setPen(QPen(QColor(0x7D, 0x86, 0x90), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(50, 68), QPointF(50, 92));
    p.drawLine(QPointF(44, 86), QPointF(50, 92));
    p.drawLine(QPointF(56, 86), QPointF(50, 92));
    p.restore();

    const QString arabic = u8(words.arabic);
    const QFont arabicFont = makeFont(false, words.accepted ? 19 : 15, words.accepted);
    checkGlyphs(arabic, arabicFont);
    p.setFont(arabicFont);
    p.setPen(words.accepted ? bodyInk : refusedInk);
    if (QFontMetrics(arabicFont).horizontalAdvance(arabic) > arabicField.width() - 6)
        complain(QStringLiteral("example too wide: %1").arg(arabic));
    p.drawText(arabicField, Qt::AlignCenter, arabic);

    // the verdict, in a disc under the fields
    const QPointF disc(50, 178);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(disc, 18, 18);
    drawMark(p, disc, 20, words.accepted, QColor(0xFB, 0xF8, 0xF2));
    p.end();
    save(image, folder, words.file);
}

// ------------------------------------------------------------ welcome pages

void clearHole(QPainter &p, const QRect &control)
{
    const QRect hole = control.adjusted(-holeMargin, -holeMargin, holeMargin, holeMargin).intersected(page);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(hole, Qt::transparent);
    p.restore();
}

void drawBullet(QPainter &p, int x, int y, const QColor &ink)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    p.restore();
}

void drawCaption(QPainter &p, const QRect &canvas, bool accepted, const QString &word, const QString &why, bool chinese)
{
    const QColor ink = accepted ? acceptedInk : refusedInk;
    const QFont wordFont = makeFont(chinese, 13, true);
    const QFont whyFont = makeFont(chinese, 11);
    checkGlyphs(word, wordFont);
    checkGlyphs(why, whyFont);

    const int centre = canvas.center().x() + 1;
    const QFontMetrics wm(wordFont);
    const int markSize = 10;
    const int gap = 5;
    const int total = markSize + gap + wm.horizontalAdvance(word);
    const int left = centre - total / 2;
    const int top = canvas.bottom() + 1 + holeMargin + 3;
    const int wordBaseline = top + wm.ascent();
    drawMark(p, QPointF(left + markSize / 2.0, wordBaseline - wm.ascent() / 2.0 + 1), markSize, accepted, ink);
    p.setFont(wordFont);
    p.setPen(ink);
    p.drawText(left + markSize + gap, wordBaseline, word);

    const QRect whyArea(centre - 80, top + wm.height() + 1, 160, QFontMetrics(whyFont).height());
    if (whyArea.bottom() >= settingsButton.top() - holeMargin)
        complain(QStringLiteral("caption runs into the buttons: %1").arg(why));
    drawBlock(p, whyArea, why, whyFont, quietInk, Qt::AlignHCenter);
}

// The text of a key in an interface table, so a drawn button says what the table says.
QString tableText(const QDir &tables, const char *file, const QString &key)
{
    QFile table(tables.filePath(u8(file)));
    if (!table.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot read %1").arg(table.fileName()));
        return {};
    }
    QXmlStreamReader xml(&table);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("translation") && id == key)
            return xml.readElementText();
    }
    complain(QStringLiteral("no %1 in %2").arg(key, table.fileName()));
    return {};
}

void makePage(const QDir &folder, const QDir &tables, const PageWords &words, int scale)
{
    QImage image = newImage(page.size(), QImage::Format_ARGB32_Premultiplied, scale);
    QPainter p(&image);
    prepare(p);
    p.fillRect(page, pageColour);
    const bool zh = words.chinese;

    // The message, in the band above the illustrations.
    const int left = 24;
    const int right = page.width() - 24;
    const int bandBottom = refusedExample.top() - holeMargin - 8;
    auto area = [&](int top, int indent = 0) { return QRect(left + indent, top, right - left - indent, bandBottom - top); };
    int y = 14;
    y = drawBlock(p, area(y), u8(words.title), makeFont(zh, 23, true), titleInk);
    p.setPen(QPen(QColor(0xD9, 0xCF, 0xBC), 1));
    p.drawLine(left, y + 5, left + 60, y + 5);
    y += 12;
    const QFont body = makeFont(zh, zh ? 14 : 13);
    y = drawBlock(p, area(y), u8(words.intro), body, bodyInk);
    y += 8;
    y = drawBlock(p, area(y), u8(words.inputLead), body, bodyInk);
    y += 2;
    const int bulletIndent = 16;
    const int firstLine = QFontMetrics(body).ascent() / 2 + QFontMetrics(body).descent() + 1;
    for (const char *way : words.inputWays) {
        drawBullet(p, left + 7, y + firstLine, quietInk);
        y = drawBlock(p, area(y, bulletIndent), u8(way), body, bodyInk);
        y += 1;
    }

    // The hint that goes with the two illustrations, in the margin on their left.
    const QRect hintArea(left, refusedExample.top(), refusedExample.left() - holeMargin - 8 - left, refusedExample.height());
    const QFont hintFont = makeFont(zh, zh ? 13 : 12);
    const QRect hintNeed = QFontMetrics(hintFont).boundingRect(hintArea, Qt::AlignLeft | Qt::TextWordWrap, u8(words.examples));
    const int hintTop = hintArea.top() + (hintArea.height() - hintNeed.height()) / 2;
    drawBlock(p, QRect(hintArea.left(), hintTop, hintArea.width(), hintArea.bottom() - hintTop), u8(words.examples), hintFont, quietInk);

    drawCaption(p, refusedExample, false, u8(words.refused), u8(words.refusedWhy), zh);
    drawCaption(p, convertedExample, true, u8(words.converted), u8(words.convertedWhy), zh);

    // The check box has no caption of its own; its label lives here.
    const QString checkText = u8(words.checkBox);
    const QFont checkFont = fitOneLine(zh, zh ? 13 : 12, checkText, checkBoxLabel.width());
    checkGlyphs(checkText, checkFont);
    p.setFont(checkFont);
    p.setPen(bodyInk);
    p.drawText(checkBoxLabel, Qt::AlignLeft | Qt::AlignVCenter, checkText);

    // Holes over the controls, which must show through.
    for (const QRect &control : {refusedExample, convertedExample, settingsButton, okButton, checkBoxBox})
        clearHole(p, control);

    // On the Chinese pages the push buttons have no captions: the labels are
    // drawn into the holes, over the buttons.
    if (zh) {
        const QString open = tableText(tables, words.table, QStringLiteral("langues.lbOuvrirlangues"));
        const QString ok = tableText(tables, words.table, QStringLiteral("langues.lbOK"));
        const QFont openFont = fitOneLine(true, 13, open, settingsButton.width() - 12);
        const QFont okFont = fitOneLine(true, 13, ok, okButton.width() - 12);
        checkGlyphs(open, openFont);
        checkGlyphs(ok, okFont);
        p.setPen(buttonInk);
        p.setFont(openFont);
        p.drawText(settingsButton, Qt::AlignCenter, open);
        p.setFont(okFont);
        p.drawText(okButton, Qt::AlignCenter, ok);
    }
    p.end();
    save(image.convertToFormat(QImage::Format_ARGB32), folder, words.file);
}

bool haveFonts()
{
    const QStringList families = QFontDatabase::families();
    bool ok = true;
    for (const char *family : {latinFamily, cjkFamily}) {
        if (!families.contains(u8(family))) {
            std::fprintf(stderr, "makepictures: font family \"%s\" is not installed\n", family);
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: makepictures OUTPUT-FOLDER TRANSLATIONS-FOLDER ICONS-FOLDER\n");
        return 2;
    }
    if (!haveFonts())
        return 1;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QDir icons(QString::fromLocal8Bit(argv[3]));
    for (const QDir &made : {folder, icons}) {
        if (!made.exists() && !QDir().mkpath(made.path())) {
            std::fprintf(stderr, "makepictures: cannot create %s\n", qPrintable(made.path()));
            return 1;
        }
    }

    const QDir tables(QString::fromLocal8Bit(argv[2]));
    for (const int scale : scales) {
        makeIcons(folder, icons, scale);
        for (const ExampleWords &words : examples)
            makeExample(folder, words, scale);
        for (const PageWords &words : pages)
            makePage(folder, tables, words, scale);
    }
    return failed ? 1 : 0;
}
