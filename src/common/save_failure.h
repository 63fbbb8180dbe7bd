#pragma once
// A save that failed, told whole in the user's language: the writer's own reason is in English, so the
// user is told the file and what stands in the way of it.
#include "platform/atomic_file.h"

#include <filesystem>
#include <string>

namespace qel {

class Services;

// whatText is the language text that begins the message ("Cannot save the project file "), english its
// English form for a program without language texts (services null or the text missing).
std::string saveFailureText(const Services *services, int whatText, const char *english,
                            const std::filesystem::path &file, const plat::WriteResult &failed);

} // namespace qel
