#pragma once
// The fields of the range table that the windows show, each by the window and the label that name its
// box: a table the build makes from the windows' own declarations of their number boxes and their forms
// (qel-field-captions), so a value a file holds outside its range is named as the user set it.
#include "common/services.h"

#include <span>
#include <string>
#include <string_view>

namespace qel {

struct FieldCaption {
    const char *field;  // as the range table names it: "Qe_Leaking", "Qe_Floor(3)"
    const char *form;   // the window's form
    int titleText;      // the text number of the window's title; -1: its title is not translated
    const char *title;  // the title as the form gives it
    int labelText;      // the text number of the label; -1: it shows its own text in every language
    const char *label;  // the label as the form gives it
    int part;           // 0; 1, 2 …: a further widget that captions the same choice beside the one before
};

// Every field a window shows, once for each window and label.
std::span<const FieldCaption> FieldCaptions();

// How the windows that show the field name it, in the user's language: "Byggnaden – Luftläckage i
// byggnads stommen uttryckt i [oms/tim]", several windows one after the other ("; "), the options or check
// boxes that set one choice together ("Fönster – Lika för alla fasader / Olika för alla fasader"). Empty for
// a field no window shows.
std::string CaptionOfField(std::string_view field, const Services &services);

} // namespace qel
