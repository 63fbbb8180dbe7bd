#pragma once
// Captions a window shows cut: every visible label, button, check box, option and frame title under root
// whose text, in the control's own font, is wider or taller than the control. Each entry names the
// control and what it needs.
#include <QWidget>

#include <string>
#include <vector>

namespace qeltest {

std::vector<std::string> captionsCut(const QWidget &root);

// Texts a window shows as a text number in angle brackets ("<1234>", the mark of a text missing from
// the language file): its title, and every visible label, button, frame title and list entry under root.
std::vector<std::string> textNumbersShown(const QWidget &root);

} // namespace qeltest
