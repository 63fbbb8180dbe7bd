#pragma once
// The words for a data file a reader refuses whole, in the user's language: the file named once, with what
// stands in the way (a folder, no regular file, too large, empty, cut short).
#include "platform/read_error.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

// Language text n.
using LanguageText = std::function<std::string(int)>;

// "Cannot read <file>: <why>", from the reader's refusal.
std::string FileRefusalText(const plat::FileReadError &refusal, const LanguageText &text);

// What a text library's bytes lack to be used whole: nothing for a file that holds something and ends with a
// line end; the reason for one that holds nothing but blanks, or whose last line has no line end (a copy or a
// download cut short: every program that writes them ends each line).
std::optional<std::string> TextLibraryDamage(std::string_view bytes, const LanguageText &text);

// The reason a library that declares the count of its entries cannot be used: its first line is no count
// (countRead false), or it declares `declared` entries and holds only `held` of them whole. A file cut
// before anything it declares says it ends before what it should hold.
std::string CountedLibraryDamage(bool countRead, int declared, int held, const LanguageText &text);

// "Cannot read <file>" and the reason TextLibraryDamage or CountedLibraryDamage gave.
std::string DamagedFileText(const std::string &file, const std::string &reason, const LanguageText &text);

} // namespace qel
