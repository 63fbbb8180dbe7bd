#pragma once
// Captions a window shows cut: every visible label, button, check box, option and frame title under root
// whose text, in the control's own font, is wider or taller than the control. Each entry names the
// control and what it needs.
#include <QWidget>

#include <QString>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qeltest {

std::vector<std::string> captionsCut(const QWidget &root);

// Texts a window shows as a text number in angle brackets ("<1234>", the mark of a text missing from
// the language file): its title, and every visible label, button, frame title and list entry under root.
std::vector<std::string> textNumbersShown(const QWidget &root);

// The texts of one language file that the other writes differently, each with its number: a caption
// equal to one of them, shown while the other language is chosen, was never translated.
std::map<QString, int> textsOnlyIn(const std::filesystem::path &file, const std::filesystem::path &other);

// Visible buttons under root that lie over one another: one covers part of the other's face.
std::vector<std::string> buttonsOverButtons(const QWidget &root);

// Visible labels, buttons and frame titles under root whose Tag holds a text number k and whose caption is
// still the other file's text k where the chosen file writes it otherwise: a caption never translated.
std::vector<std::string> taggedCaptionsOfTheOtherLanguage(const QWidget &root,
                                                          const std::filesystem::path &chosen,
                                                          const std::filesystem::path &other);

// Visible labels, buttons and frame titles under root whose caption is one of texts.
std::vector<std::string> captionsAmong(const QWidget &root, const std::map<QString, int> &texts);

// A caption as a message line gives it: without access keys and the white space at its end.
std::string plainCaption(const QString &text);

} // namespace qeltest
