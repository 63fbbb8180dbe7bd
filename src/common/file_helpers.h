#pragma once
// File-name and file helpers of the shared modules. Stored names may come from Windows, so "\" and "/"
// both separate folders. Texts are UTF-8; positions and searches work on the text as given.
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// The text before the last separator; "" when there is none ("C:\a\b.txt" gives "C:\a", "\b.txt" gives
// "", "C:\" gives "C:").
std::string PathOfFile(std::string_view fileName);

// The text before the last "."; the whole text when there is none. The search does not stop at a
// separator, so a dot in a folder name counts when the file name has none ("C:\my.dir\file" gives
// "C:\my"), as the original did.
std::string StripExtension(std::string_view fileName);

// Whether the path (a stored one is made local first) names an existing file; a folder gives false.
bool FileExists(std::string_view path);

// The text without every occurrence of the character that has that Windows-1252 code (34 removes the
// quotation marks around a file name). vb::InvalidProcedureCall for a code outside 0..255.
std::string RemoveChar(std::string_view text, std::int16_t code);

// The bytes free for this user on the volume of the path (the current folder for ""); 0 when the path
// cannot be asked.
double DiskFreeSpace(std::string_view path);

} // namespace qel
