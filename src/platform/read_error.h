#pragma once
// Failures of the reading side of the file layer: a file that cannot be opened or read, a binary value cut
// off by the end of its data, a line read after the last one. The message names the file and the place.
#include <stdexcept>
#include <string>

namespace plat {

class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace plat
