#pragma once
// Damaged copies of what the program's own writers give: a value written as a marker that occurs once in
// the bytes is replaced by a hostile one, so a test names the field rather than its byte offset.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace qeltest {

// The values no field takes: not a number and both infinities.
template <typename T>
inline const T kHostileValues[] = {std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::infinity(),
                                   -std::numeric_limits<T>::infinity()};

// bytes with the one stored copy of marker (a float or double) replaced by value. A marker found not
// exactly once fails the test and gives the bytes unchanged.
template <typename T> std::string withValueFor(std::string bytes, T marker, T value) {
    const std::string needle(reinterpret_cast<const char *>(&marker), sizeof marker);
    const size_t at = bytes.find(needle);
    if (at == std::string::npos || bytes.find(needle, at + 1) != std::string::npos) {
        ADD_FAILURE() << "the marker " << marker << " is not stored exactly once";
        return bytes;
    }
    std::memcpy(bytes.data() + at, &value, sizeof value);
    return bytes;
}

} // namespace qeltest
