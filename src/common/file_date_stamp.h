#pragma once
// The date stamp the program shows for a file's last change: "yyyy/mm/dd hh:mm:ss" in local time.
#include <ctime>
#include <filesystem>
#include <string>

namespace qel {

// The moment t as the stamp.
std::string dateStamp(std::time_t t);
// The file's last change as the stamp; "" when the file cannot be read.
std::string fileDateStamp(const std::filesystem::path &file);

} // namespace qel
