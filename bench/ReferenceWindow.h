// The converter window as Hanum shows it at start, written in plain Qt with nothing of
// Hanum's: the yardstick for what Hanum's own code costs.
#pragma once

class QLabel;
class QPlainTextEdit;
class QWidget;

struct ReferenceFields {
    QPlainTextEdit *chinese;
    QPlainTextEdit *arabic;
    // The grey words over the fields, which Hanum hides once a field has the focus.
    QLabel *chinesePlaceholder;
    QLabel *arabicPlaceholder;
};

// Builds the window's controls and menu bar into window, which it sizes as Hanum's.
ReferenceFields BuildReferenceWindow(QWidget &window);
