#pragma once
// Qt's own texts (the buttons of message boxes, the labels of file dialogs) in the program's language.
#include <string>

namespace plat {

// languageName as the settings hold it ("Svenska", "SVENSKA", "English"): Swedish installs Qt's Swedish
// catalogue from Qt's translations folder, any other language Qt's built-in English. False when the
// catalogue the language needs is not installed (Qt's texts then stay English).
bool useQtTranslations(const std::string &languageName);

} // namespace plat
