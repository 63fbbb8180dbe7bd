#include "common/save_failure.h"

#include "common/services.h"

#include <cerrno>

namespace qel {

namespace {

constexpr int kRefusedText = 7675;    // ": it is write-protected, a folder, or reached through a link ..."
constexpr int kNotWrittenText = 7676; // ": it could not be written; the disk may be full, ..."
constexpr int kNotRegularText = 7683; // ": it is no regular file but a device, pipe or socket, ..."
constexpr int kDiskFullText = 7684;   // ": the disk is full, so it could not be written; ..."
constexpr int kPlantedText = 7685;    // ": it is reached through a link another user made, ...: "

std::string textOf(const Services *services, int number, const char *english) {
    if (services != nullptr)
        if (std::string t = services->text(number); !t.empty())
            return t;
    return english;
}

} // namespace

std::string saveFailureText(const Services *services, int whatText, const char *english,
                            const std::filesystem::path &file, const plat::WriteResult &failed) {
    std::string text = textOf(services, whatText, english) + file.string();
    if (failed.plantedLink)
        return text +
               textOf(services, kPlantedText,
                      ": it is reached through a link another user made, so the link is not followed: ") +
               failed.linkMadeByAnother.string() + " -> " + failed.linkLeadsTo.string();
    if (failed.notRegular)
        return text + textOf(services, kNotRegularText,
                             ": it is no regular file but a device, pipe or socket, so it is not replaced.");
    if (failed.refused)
        return text +
               textOf(services, kRefusedText,
                      ": it is write-protected, a folder, or reached through a link another user made, "
                      "so it is not replaced.");
    if (failed.errorNumber == ENOSPC || failed.errorNumber == EDQUOT)
        return text + textOf(services, kDiskFullText,
                             ": the disk is full, so it could not be written; the old file is kept.");
    return text +
           textOf(services, kNotWrittenText,
                  ": it could not be written; the disk may be full, or the folder may not be written.");
}

} // namespace qel
