/*
 * Sets the application font's family list, and skips setFont when the list is already the same.
 */
#include "Fonts.h"

#include <QApplication>
#include <QFont>

namespace fw {

void SetTextFamilies(const QStringList &families)
{
    QFont font = QApplication::font();
    if (font.families() == families)
        return;
    font.setFamilies(families);
    QApplication::setFont(font);
}

} // namespace fw
