#include "common/file_refusal.h"

namespace qel {

namespace {

constexpr int kCannotReadText = 7750;    // "Cannot read "
constexpr int kFolderText = 7751;        // ": it is a folder."
constexpr int kNotRegularText = 7752;    // ": it is not a regular file (it may be a device or a pipe)."
constexpr int kHoldsText = 7753;         // ": it holds "
constexpr int kBytesMoreThanText = 7754; // " bytes, more than the "
constexpr int kSuchAFileMayText = 7755;  // " such a file may hold."
constexpr int kCannotOpenText = 7756;    // ": it cannot be opened: "
constexpr int kHoldsNothingText = 7757;  // ": it holds nothing."
constexpr int kCutShortText = 7758;      // ": it is cut short: its last line has no line end."
constexpr int kEndsEarlyText = 7760;     // ": it ends before the values it should hold."
constexpr int kCannotBeReadText = 7762;  // ": it cannot be read: "
constexpr int kDeclaresText = 7763;      // ": it is cut short: it declares "
constexpr int kEntriesHoldsText = 7764;  // " entries and holds "
constexpr int kOfThemText = 7765;        // " of them."
constexpr int kNoCountText = 7766;       // ": its first line is not the count of its entries."

} // namespace

std::string FileRefusalText(const plat::FileReadError &refusal, const LanguageText &text) {
    std::string why;
    switch (refusal.refusal()) {
    case plat::ReadRefusal::Folder:
        why = text(kFolderText);
        break;
    case plat::ReadRefusal::NotRegular:
        why = text(kNotRegularText);
        break;
    case plat::ReadRefusal::TooLarge:
        why = text(kHoldsText) + std::to_string(refusal.size()) + text(kBytesMoreThanText) +
              std::to_string(refusal.limit()) + text(kSuchAFileMayText);
        break;
    case plat::ReadRefusal::CannotOpen:
        why = text(kCannotOpenText) + refusal.systemReason();
        break;
    case plat::ReadRefusal::CannotRead:
        why = text(kCannotBeReadText) + refusal.systemReason();
        break;
    }
    return text(kCannotReadText) + refusal.file() + why;
}

std::optional<std::string> TextLibraryDamage(std::string_view bytes, const LanguageText &text) {
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return text(kHoldsNothingText);
    if (bytes.back() != '\n' && bytes.back() != '\r')
        return text(kCutShortText);
    return std::nullopt;
}

std::string CountedLibraryDamage(bool countRead, int declared, int held, const LanguageText &text) {
    if (!countRead)
        return text(kNoCountText);
    if (declared <= held)
        return text(kEndsEarlyText);
    return text(kDeclaresText) + std::to_string(declared) + text(kEntriesHoldsText) + std::to_string(held) +
           text(kOfThemText);
}

std::string DamagedFileText(const std::string &file, const std::string &reason, const LanguageText &text) {
    return text(kCannotReadText) + file + reason;
}

} // namespace qel
