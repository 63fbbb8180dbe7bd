/*
 * Formats a moment or a file's last write time as local time.
 */
#include "common/file_date_stamp.h"

#include <chrono>

namespace qel {

std::string dateStamp(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &tm);
    return buf;
}

std::string fileDateStamp(const std::filesystem::path &file) {
    std::error_code ec;
    const auto changed = std::filesystem::last_write_time(file, ec);
    if (ec)
        return {};
    // The file clock may count from another epoch, so the time moves to the system clock before it
    // becomes a time_t.
    const auto sys =
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(changed));
    return dateStamp(std::chrono::system_clock::to_time_t(sys));
}

} // namespace qel
