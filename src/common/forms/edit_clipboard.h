#pragma once
// The Edit menu's commands on the control that has the focus.
#include <QWidget>

namespace qel {

class Language;
class Prompt;

enum class EditCommand { Copy = 1, Cut = 2, Paste = 3, Clear = 4 };

// Copy, cut, paste or clear on the focused control of the active window: a picture box copies its image
// and pastes a picture, a chart copies itself, a text box works on its selection; other controls are left
// alone. A control without a selection text, or no focused control, is reported through prompt (texts 1189
// and 1190).
// Nothing happens while the current window (current, null when none) is the one named by text 1179.
void EditClipboardCommand(int command, const Language &language, Prompt &prompt, QWidget *current);

} // namespace qel
