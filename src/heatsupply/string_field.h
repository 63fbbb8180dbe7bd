#pragma once
// Texts inside the binary records of the heat supply: one signed 16-bit code per character, ended by a
// code 0. The letters å ä ö Å Ä Ö take the codes 26..31, the characters 128..255 of Windows-1252 the codes
// (c - 127) * 128 + 7, and control characters become "~". In memory the text is UTF-8.
//
// The project-file area owns the same format for the whole project file; this copy serves the heat supply
// until both use one shared header.
#include "platform/binary_io.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qel::heat {

// The codes of a text. A text longer than 32767 characters cannot be stored: std::length_error, before
// anything is written.
void writeStringField(plat::BinaryWriter &out, std::string_view utf8);

// Reads codes up to and including the first code that is 0 or negative. A field cut off by the end of the
// data, or a code whose character lies outside the code page, is damage: plat::ReadError.
std::string readStringField(plat::BinaryReader &in);

} // namespace qel::heat
