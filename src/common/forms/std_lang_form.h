#pragma once
// Translating a whole window by key (see settings/std_lang.h): every caption and text is looked up by its
// own wording in the window's text file.
#include "platform/qt/form.h"
#include "settings/std_lang.h"

#include <string>

namespace qel {

class Prompt;

// Replaces the form's caption and the texts of its controls by S_FirstLarge of themselves, with AltName as
// the menu name (the form's Name when empty; the caller sees it). ModeToWork has no effect. A control kind
// without texts is left alone; an unknown kind is reported through prompt ("No handling of ") and
// skipped; any other failure skips that one text.
void SetForm(StdLang_Class &stdLang, plat::Form &myForm, Prompt &prompt, const std::string &ModeToWork,
             std::string &AltName, const std::string &UCASE_TEXT);

} // namespace qel
