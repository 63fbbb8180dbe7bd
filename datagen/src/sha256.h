#pragma once
// SHA-256 (FIPS 180-4) of a byte string, as 64 lower-case hex digits: the manifest's file fingerprints.
#include <string>
#include <string_view>

namespace climgen {

std::string sha256Hex(std::string_view bytes);

} // namespace climgen
