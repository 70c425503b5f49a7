#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QTextEdit;
class QWidget;

// Where the words a widget paints fall on screen: the outlines of their glyphs, as the widget
// lays them out with the fonts this machine gives it, whether or not the widget's edges then
// cut them off. What a person can read of a text is its ink that lies inside the part of the
// widget that shows.
namespace ink {

struct Text {
    QString words; // one run of the words, as the widget hands them to Qt to draw
    QFont font; // the font it asks for them
    QRect ink; // the pixels its glyphs cover, in the widget's coordinates; empty for blanks
};

// Every run of words that the widget itself paints, its children left out, in the order
// it paints them.
QList<Text> Painted(QWidget *widget);

// All of it: the rectangle that holds every pixel of the words the widget paints.
QRect Of(QWidget *widget);

// The lines of a field's text that show, as it is scrolled now, one run of words each, with
// their ink in the coordinates of the area inside the field's frame that shows the text.
QList<Text> LinesShown(QTextEdit *field);
// Whether the field's caret stands in sight beside a line of its text that shows whole: how a
// person sees the caret, however far the font's line box makes it reach above and below.
bool CaretInSight(QTextEdit *field);
// Whether the field shows the first line of its text whole, its ink inside the frame.
bool FirstLineWhole(QTextEdit *field);

} // namespace ink
