#pragma once
// Text files as the program exchanges them: Windows-1252 on disk, UTF-8 in memory. Reading accepts
// CR, LF and CRLF line ends; writing ends every line with CRLF.
#include "platform/atomic_file.h"
#include "platform/binary_io.h"
#include "platform/read_error.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Lines of text split at CR, LF or CRLF. A last line without a line end counts; a line end at the very end
// does not start another line, so "a\r\n" is one line and "" is none.
std::vector<std::string> splitLines(std::string_view text);

// The lines of a Windows-1252 file, in UTF-8. Throws ReadError naming the file when it cannot be read.
std::vector<std::string> readTextFile(const std::filesystem::path &file);

// The lines in Windows-1252, each followed by CR LF. Characters the code page lacks become '?', and lossy,
// when given, tells whether that happened.
std::string encodeTextLines(const std::vector<std::string> &lines, bool *lossy = nullptr);

// Replaces file with the lines, atomically.
WriteResult writeTextFile(const std::filesystem::path &file, const std::vector<std::string> &lines,
                          bool *lossy = nullptr);

// Reads a text file line by line, as Line Input does: the whole file is loaded at once, so the file is not
// held open between reads.
class LineReader {
public:
    // Throws ReadError naming the file when it cannot be read.
    static LineReader open(const std::filesystem::path &file, std::uint64_t maxBytes = kAnyFileLimit);
    // Windows-1252 bytes already in memory, such as the text after a binary header. name is for messages.
    static LineReader fromBytes(std::string bytes, std::string name = {});

    bool atEnd() const { return pos_ >= bytes_.size(); }
    // The next line in UTF-8. Reading past the last line throws ReadError.
    std::string nextLine();
    // The same into line, whose room is kept: a file read line after line through one string.
    void nextLine(std::string &line);
    // Lines read so far, so the last line read has this 1-based number.
    size_t lineNumber() const { return lines_; }
    const std::string &name() const { return name_; }

private:
    LineReader(std::string bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}

    std::string bytes_;
    std::string name_;
    size_t pos_ = 0;
    size_t lines_ = 0;
};

} // namespace plat
