#include "platform/paths.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace plat {

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// Length of a leading drive such as "C:", else 0.
size_t driveLength(std::string_view p) {
    if (p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')))
        return 2;
    return 0;
}

size_t lastSeparator(std::string_view p) {
    return p.find_last_of("/\\");
}

unsigned char foldAscii(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

// The length of the character at i: a UTF-8 lead byte with its continuation bytes, or one stray byte.
size_t characterLength(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t len = 1;
    if (lead >= 0xC0) {
        const size_t want = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        while (len < want && i + len < s.size() && (static_cast<unsigned char>(s[i + len]) & 0xC0) == 0x80)
            ++len;
    }
    return len;
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Most searches are one "*" between plain text ("*.csv", "37405*.clm"): the name's start and end compared
// in place, with no walk through its characters. Byte-wise equal text ignoring ASCII case is equal
// character by character when it ends where a character of the name ends; an ASCII byte always begins
// one. Anything else (no answer here) goes the long way.
std::optional<bool> matchOneStar(std::string_view pat, std::string_view name) {
    size_t star = std::string_view::npos;
    for (size_t i = 0; i < pat.size(); ++i) {
        if (pat[i] == '?' || (pat[i] == '*' && star != std::string_view::npos))
            return std::nullopt;
        if (pat[i] == '*')
            star = i;
    }
    if (star == std::string_view::npos)
        return std::nullopt;
    const std::string_view head = pat.substr(0, star), tail = pat.substr(star + 1);
    if (!tail.empty() && static_cast<unsigned char>(tail[0]) >= 0x80)
        return std::nullopt;
    if (name.size() < head.size() + tail.size())
        return false;
    if (head.size() < name.size() && isContinuationByte(name[head.size()]))
        return std::nullopt;
    return equalsNoCase(head, name.substr(0, head.size())) &&
           equalsNoCase(tail, name.substr(name.size() - tail.size()));
}

// Walks both in place, character by character: a folder's listing matches every name against the pattern.
bool matchCharacters(std::string_view pat, std::string_view name) {
    if (const std::optional<bool> quick = matchOneStar(pat, name))
        return *quick;
    // Greedy match that goes back to the last "*" on a mismatch; linear in practice, never exponential.
    size_t p = 0, n = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        const size_t nameLength = characterLength(name, n);
        const size_t patLength = p < pat.size() ? characterLength(pat, p) : 0;
        if (p < pat.size() && pat[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pat.size() &&
                   (pat[p] == '?' || equalsNoCase(pat.substr(p, patLength), name.substr(n, nameLength)))) {
            p += patLength;
            n += nameLength;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            starN += characterLength(name, starN);
            n = starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*')
        ++p;
    return p == pat.size();
}

// One entry of a folder as readdir gives it; a regular file, links followed, is asked only when needed.
class FolderEntry {
public:
    FolderEntry(int folderFd, const struct dirent &entry) : folderFd_(folderFd), entry_(entry) {}
    std::string_view name() const { return entry_.d_name; }
    bool isFile() const {
        if (entry_.d_type == DT_REG)
            return true;
        if (entry_.d_type != DT_LNK && entry_.d_type != DT_UNKNOWN)
            return false;
        struct stat st {};
        return ::fstatat(folderFd_, entry_.d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
    }

private:
    int folderFd_;
    const struct dirent &entry_;
};

// Calls visit(entry) for every entry of folder but "." and ".."; a folder that cannot be read has none.
// readdir itself: a directory iterator builds and parses a path for every entry, some five thousand
// instructions each, and the start searches folders of hundreds of files.
template <class Visit> void forEachEntry(const std::filesystem::path &folder, Visit visit) {
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return;
    const int fd = ::dirfd(dir.get());
    while (const struct dirent *entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        visit(FolderEntry(fd, *entry));
    }
}

} // namespace

PathParts splitPath(std::string_view path) {
    const size_t drive = driveLength(path);
    const size_t sep = lastSeparator(path);
    if (sep == std::string_view::npos || sep < drive)
        return {std::string(path.substr(0, drive)), std::string(path.substr(drive))};
    size_t folderEnd = sep;
    while (folderEnd > drive && isSeparator(path[folderEnd - 1]))
        --folderEnd;
    if (folderEnd == drive)
        folderEnd = drive + 1; // the root separator itself
    return {std::string(path.substr(0, folderEnd)), std::string(path.substr(sep + 1))};
}

std::string pathFolder(std::string_view path) {
    return splitPath(path).folder;
}

std::string pathFileName(std::string_view path) {
    return splitPath(path).name;
}

std::string pathFileTitle(std::string_view path) {
    std::string name = pathFileName(path);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.resize(dot);
    return name;
}

std::string pathExtension(std::string_view path) {
    std::string name = pathFileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string toLocalPath(std::string_view stored) {
    std::string out(stored.substr(driveLength(stored)));
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string head = toLocalPath(folder);
    std::string tail = toLocalPath(name);
    const size_t start = tail.find_first_not_of('/');
    tail.erase(0, start == std::string::npos ? tail.size() : start);
    if (head.empty())
        return tail;
    while (head.size() > 1 && head.back() == '/')
        head.pop_back();
    if (head != "/")
        head += '/';
    return head + tail;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

bool fileNameLess(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = foldAscii(a[i]), y = foldAscii(b[i]);
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b; // std::string_view compares as unsigned char
}

bool wildcardMatch(std::string_view pattern, std::string_view name) {
    if (matchCharacters(pattern, name))
        return true;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*")
        return matchCharacters(pattern.substr(0, pattern.size() - 2), name);
    return false;
}

std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path &folder,
                                                    std::string_view name) {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return std::nullopt;
    std::optional<std::string> best;
    forEachEntry(folder, [&](const FolderEntry &entry) {
        if (equalsNoCase(entry.name(), name) && (!best || fileNameLess(entry.name(), *best)) && entry.isFile())
            best = entry.name();
    });
    if (!best)
        return std::nullopt;
    return folder / *best;
}

std::vector<std::string> listFiles(const std::filesystem::path &folder, std::string_view pattern) {
    std::vector<std::string> names;
    forEachEntry(folder, [&](const FolderEntry &entry) {
        if (wildcardMatch(pattern, entry.name()) && entry.isFile())
            names.emplace_back(entry.name());
    });
    std::sort(names.begin(), names.end(),
              [](const std::string &a, const std::string &b) { return fileNameLess(a, b); });
    return names;
}

std::vector<std::string> listNonFiles(const std::filesystem::path &folder, std::string_view pattern) {
    std::vector<std::string> names;
    forEachEntry(folder, [&](const FolderEntry &entry) {
        if (wildcardMatch(pattern, entry.name()) && !entry.isFile())
            names.emplace_back(entry.name());
    });
    std::sort(names.begin(), names.end(),
              [](const std::string &a, const std::string &b) { return fileNameLess(a, b); });
    return names;
}

} // namespace plat
