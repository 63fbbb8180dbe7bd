#pragma once
// String fields of the binary files: one signed 16-bit code per character, ended by a code 0. The codes
// are the program's own: å ä ö Å Ä Ö are 26..31, other Windows-1252 codes above 127 become
// (code - 127) * 128 + 7, codes below 26 become "~" and 26..31 are stored as they are (so they read back
// as those letters). A field has no length; the reader stops at the first code that is 0 or negative, or
// at the end of the data.
#include "platform/binary_io.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// The code of the character at a 1-based position of a UTF-8 text; 0 for a position outside the text.
// A character Windows-1252 lacks is stored as "?".
std::int16_t CodeFromChar(std::string_view text, int position);
// The one or two characters a code stands for (UTF-8); the empty text for 0 and negative codes.
// vb::InvalidProcedureCall for a code whose character would lie beyond 255.
std::string CharFromCode(std::int16_t code);

// The most characters a text field holds: a save of a longer one fails.
inline constexpr std::size_t kLongestStringField = 32767;

// Writes the codes of the text and the end code. vb::Overflow for a text of more than
// kLongestStringField characters, before anything is written.
void WriteStringField(plat::BinaryWriter &out, std::string_view text);
// Reads codes up to and including the end code, or to the end of the data. A code that stands for no
// character raises vb::InvalidProcedureCall with the position after that code.
std::string ReadStringField(plat::BinaryReader &in);

// A string field that holds a number as text. Every occurrence of the file's decimal sign is replaced by
// the machine's; an empty file sign leaves the text as read.
std::string ReadNumberStringField(plat::BinaryReader &in, std::string_view fileDecimalSign,
                                  std::string_view machineDecimalSign);

// A string field that keeps line breaks: each break (LF CR, CR LF, or a lone LF or CR) is stored as
// "</br>", and reads back as CR LF.
void WriteTextStringField(plat::BinaryWriter &out, std::string_view text);
std::string ReadTextStringField(plat::BinaryReader &in);

} // namespace qel
