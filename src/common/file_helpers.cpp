/*
 * Splits stored file names as plain text and asks the file system only about paths made local
 * first, with failures turned into false or 0 instead of exceptions.
 */
#include "common/file_helpers.h"

#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/vb.h"

#include <filesystem>
#include <system_error>

namespace qel {

std::string PathOfFile(std::string_view fileName) {
    const size_t at = fileName.find_last_of("\\/");
    return at == std::string_view::npos ? std::string() : std::string(fileName.substr(0, at));
}

std::string StripExtension(std::string_view fileName) {
    const size_t at = fileName.rfind('.');
    return std::string(at == std::string_view::npos ? fileName : fileName.substr(0, at));
}

bool FileExists(std::string_view path) {
    if (path.empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(plat::toLocalPath(path), ec);
}

std::string RemoveChar(std::string_view text, std::int16_t code) {
    if (code < 0 || code > 255)
        throw vb::InvalidProcedureCall();
    const char byte = static_cast<char>(code);
    const std::string character = plat::cp1252ToUtf8(std::string_view(&byte, 1));
    std::string out;
    out.reserve(text.size());
    // A match skips the whole UTF-8 sequence and anything else is copied byte by byte. Code 128,
    // the euro sign, takes three bytes, so comparing single bytes would not find it.
    for (size_t i = 0; i < text.size();) {
        if (text.substr(i, character.size()) == character) {
            i += character.size();
            continue;
        }
        out += text[i++];
    }
    return out;
}

double DiskFreeSpace(std::string_view path) {
    std::error_code ec;
    const std::filesystem::path local = path.empty() ? std::string(".") : plat::toLocalPath(path);
    const std::filesystem::space_info info = std::filesystem::space(local, ec);
    // The library reports a figure it cannot determine as -1 cast to uintmax_t, which would
    // otherwise pass for an enormous amount of free space.
    if (ec || info.available == static_cast<std::uintmax_t>(-1))
        return 0.0;
    return static_cast<double>(info.available);
}

} // namespace qel
