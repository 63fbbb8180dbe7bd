#pragma once
// Coded strings of the binary files: one byte per character (its Windows-1252 code) passed through the
// program's own substitution, ended by a 0 byte; no length. The building-drawing files, the envelope
// summary and the construction files use them.
#include "platform/binary_io.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// The substitution: 0 stays 0; codes 1..255 are permuted among themselves (see the definition).
std::uint8_t CodedByteOf(std::uint8_t code);
std::uint8_t CodeOfCodedByte(std::uint8_t stored);

// The stored byte of the character at a 1-based position of a UTF-8 text. A character Windows-1252
// lacks is stored as "?"; a position outside the text gives 0.
std::uint8_t EncodeCodedChar(std::string_view text, int position);
// The character (UTF-8) of a stored byte; the empty text for 0.
std::string DecodeCodedChar(std::uint8_t stored);

// Writes the bytes and the end mark. vb::Overflow for a text of more than 32767 characters, before
// anything is written.
void WriteCodedString(plat::BinaryWriter &out, std::string_view text);
// Reads up to and including the end mark, or to the end of the data.
std::string ReadCodedString(plat::BinaryReader &in);

} // namespace qel
