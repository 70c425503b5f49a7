#include "Ink.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextEdit>
#include <QTextItem>
#include <QWidget>
#include <QtMath>

namespace ink {

namespace {

// A run of words as the painter was asked to draw it: where its baseline starts on the
// widget, and in which font.
struct Run {
    QString words;
    QFont font;
    QPointF baseline;
};

// A paint engine that draws nothing and notes every run of words, wherever the painter's
// transformation (the widget's place, a style's offset) puts it.
class RunRecorder : public QPaintEngine
{
public:
    RunRecorder() : QPaintEngine(QPaintEngine::AllFeatures) { }

    QList<Run> runs;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override { runs.append({item.text(), item.font(), transform_.map(p)}); }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }

private:
    QTransform transform_;
};

// A surface as large as the widget, with its resolution, that only records.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QWidget *widget) : widget_(widget) { }
    QPaintEngine *paintEngine() const override { return &engine; }

    mutable RunRecorder engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return widget_->width();
        case PdmHeight:
            return widget_->height();
        case PdmWidthMM:
            return widget_->widthMM();
        case PdmHeightMM:
            return widget_->heightMM();
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return widget_->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return widget_->logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget *widget_;
};

// The pixels where the run's glyphs are drawn: their outlines from the baseline, with the
// font's fallbacks for the characters it lacks. A pixel at the edge counts when an outline
// covers at least half of it; less is a faint blur that no one reads.
QRect InkOf(const Run &run)
{
    QPainterPath glyphs;
    glyphs.addText(run.baseline, run.font, run.words);
    const QRectF outline = glyphs.boundingRect();
    if (outline.isEmpty())
        return {};
    const QPoint topLeft(qRound(outline.left()), qRound(outline.top()));
    const QPoint end(qRound(outline.right()), qRound(outline.bottom()));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

} // namespace

QList<Text> Painted(QWidget *widget)
{
    RecordingDevice device(widget);
    widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QList<Text> texts;
    for (const Run &run : device.engine.runs)
        texts.append({run.words, run.font, InkOf(run)});
    return texts;
}

QRect Of(QWidget *widget)
{
    QRect all;
    for (const Text &text : Painted(widget))
        all |= text.ink;
    return all;
}

QList<Text> LinesShown(QTextEdit *field) { return Painted(field->viewport()); }

bool CaretInSight(QTextEdit *field)
{
    const QRect area = field->viewport()->rect();
    const QRect caret = field->cursorRect();
    if (caret.left() < area.left() || caret.left() > area.right())
        return false;
    // The caret's line is the one it reaches over from the top of its ink to the bottom.
    for (const Text &line : LinesShown(field)) {
        if (!line.ink.isEmpty() && caret.top() <= line.ink.top() && line.ink.bottom() <= caret.bottom())
            return area.contains(line.ink);
    }
    return false;
}

bool FirstLineWhole(QTextEdit *field)
{
    const QList<Text> lines = LinesShown(field);
    if (lines.isEmpty() || !field->toPlainText().startsWith(lines.constFirst().words))
        return false;
    return field->viewport()->rect().contains(lines.constFirst().ink);
}

} // namespace ink
