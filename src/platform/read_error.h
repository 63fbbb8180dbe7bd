#pragma once
// Failures of the reading side of the file layer: a file that cannot be opened or read, a binary value cut
// off by the end of its data, a line read after the last one. The message names the file and the place.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace plat {

class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Data that ends before the value a reader wants: a file cut short.
class ShortReadError : public ReadError {
public:
    using ReadError::ReadError;
};

// Why a whole file was refused before any of it was taken, so a message in the user's language can say so.
enum class ReadRefusal {
    CannotOpen, // the system refused the open; systemReason says why
    Folder,
    NotRegular, // a device, a pipe, a socket
    TooLarge,   // size is more than limit
    CannotRead, // the system failed a read; systemReason says why
};

class FileReadError : public ReadError {
public:
    FileReadError(const std::string &message, std::string file, ReadRefusal refusal, std::uint64_t size = 0,
                  std::uint64_t limit = 0, std::string systemReason = {})
        : ReadError(message), file_(std::move(file)), refusal_(refusal), size_(size), limit_(limit),
          systemReason_(std::move(systemReason)) {}
    const std::string &file() const { return file_; }
    ReadRefusal refusal() const { return refusal_; }
    // Bytes the file holds (at least, when it grew while read), and the most a file of its kind may hold.
    std::uint64_t size() const { return size_; }
    std::uint64_t limit() const { return limit_; }
    const std::string &systemReason() const { return systemReason_; }

private:
    std::string file_;
    ReadRefusal refusal_;
    std::uint64_t size_;
    std::uint64_t limit_;
    std::string systemReason_;
};

} // namespace plat
