#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// How a failing check shows the Qt values it compares: the values themselves, not their bytes.
// Found by GoogleTest through the values' own (global) namespace.

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// (x, y)
inline void PrintTo(const QPoint &p, std::ostream *os) { *os << '(' << p.x() << ", " << p.y() << ')'; }

// width x height
inline void PrintTo(const QSize &s, std::ostream *os) { *os << s.width() << 'x' << s.height(); }

// (left, top) width x height
inline void PrintTo(const QRect &r, std::ostream *os)
{
    PrintTo(r.topLeft(), os);
    *os << ' ';
    PrintTo(r.size(), os);
}
