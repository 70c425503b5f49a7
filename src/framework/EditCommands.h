#pragma once

#include <QString>

namespace fw {

// The framework's own menu commands Cut, Copy and Paste, which act on the focused edit field
// without program code. A menu item bearing one of these names gets the command.
inline constexpr char16_t editCut[] = u"EditCut";
inline constexpr char16_t editCopy[] = u"EditCopy";
inline constexpr char16_t editPaste[] = u"EditPaste";

bool IsEditCommand(const QString &itemName);
// Whether the command can act now: Cut and Copy on a selection of the focused field,
// Paste into the focused field from a clipboard that holds text.
bool EditCommandApplies(const QString &itemName);
// Runs the command on the focused field, if it applies.
void RunEditCommand(const QString &itemName);

// Enables each edit command of the application's menu bar only while it applies. Kept
// current as the focus, the selection and the clipboard change.
void RefreshEditCommands();

} // namespace fw
