#pragma once
// After the user switches language every window alive follows at once, the shown ones and the ones kept
// hidden for their next opening: a caption that still shows the text its text number (a form's Tag, a
// control's Tag, a tab's tag) gave in the language left takes that number's text in the new one; a
// caption the window's code has since filled with figures or names, and every box, stays as it is. Every
// window, and the forms' main window, then receives Qt's LanguageChange event for the captions its own code
// writes.
#include "common/forms/form_translation.h"
#include "settings/language.h"

namespace qel {

void FollowLanguage(const FormGlobals &forms, const Language &before, const Language &now);

} // namespace qel
