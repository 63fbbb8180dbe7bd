#include "platform/registry_store.h"

#include "platform/binary_io.h"
#include "platform/folders.h"
#include "platform/set_aside.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

// File layout (UTF-8, one item a line):
//
//   Kelvaro registry store 2
//   key 1 "HKEY_CURRENT_USER"
//   key 2 "Software"
//   key 3 "Kelvaro"
//   sz "FirstDate" "2012/03/05"
//   dword "ProjectFileMemoryNrMax" 10
//   none "Qel_2012"
//   end
//
// Every key has its own line, empty keys too, followed by its values. A key line gives the key's level and
// its own name; its parent is the key of the level above it that came last, so no line repeats a path and
// the file grows with the tree, not with the depth times the tree. Files of layout 1 name each key by its
// full path instead (key "HKEY_CURRENT_USER\\Software"); both forms are read. Texts are quoted; inside
// quotes \\ \" \n \r \t \0 and \xHH (control characters and bytes that are not UTF-8) are escaped, so
// any text survives. The closing "end" line shows that the file was not cut short.
//
// As on the original platform, a key path has at most 512 levels and a key name at most 255 characters;
// a file with a deeper or longer key is damaged.

namespace plat {

namespace registry_detail {

struct NamedValue {
    std::string name;
    RegValue value;
};

struct Node {
    std::string name;
    std::vector<NamedValue> values;                                 // in creation order
    std::unordered_map<std::string, size_t> valueAt;                // folded name -> index into values
    std::unordered_map<std::string, std::unique_ptr<Node>> subkeys; // by folded name

    Node() = default;
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;
    // Takes the subtree apart level by level, so that a deep tree does not recurse once per level.
    ~Node() {
        std::vector<std::unique_ptr<Node>> pending;
        for (auto &[folded, child] : subkeys)
            pending.push_back(std::move(child));
        subkeys.clear();
        while (!pending.empty()) {
            std::unique_ptr<Node> n = std::move(pending.back());
            pending.pop_back();
            for (auto &[folded, child] : n->subkeys)
                pending.push_back(std::move(child));
            n->subkeys.clear();
        }
    }
};

} // namespace registry_detail

namespace {

using registry_detail::NamedValue;
using registry_detail::Node;
namespace fs = std::filesystem;

constexpr std::string_view kHeader = "Kelvaro registry store 2";
constexpr std::string_view kHeaderLayout1 = "Kelvaro registry store 1";
constexpr std::string_view kEnd = "end";

// Upper case, as the Windows registry compares names: ASCII and the Latin-1 letters (à-þ to À-Þ, ÿ to Ÿ).
std::string foldName(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            if (d == 0xBF) { // ÿ
                out.replace(i, 2, "\xC5\xB8");
            } else if (d >= 0xA0 && d <= 0xBE && d != 0xB7) { // not ÷
                out[i + 1] = static_cast<char>(d - 0x20);
            }
            ++i;
        }
    }
    return out;
}

constexpr size_t kMaxDepth = 512;
constexpr size_t kMaxNameLength = 255; // characters

// The parts of a key path, as views into it, into parts (reused from line to line).
void keyParts(std::string_view key, std::vector<std::string_view> &parts) {
    parts.clear();
    size_t start = 0;
    while (start <= key.size()) {
        size_t end = key.find_first_of("\\/", start);
        if (end == std::string_view::npos)
            end = key.size();
        if (end > start)
            parts.push_back(key.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> splitKey(std::string_view key) {
    std::vector<std::string_view> parts;
    keyParts(key, parts);
    return {parts.begin(), parts.end()};
}

size_t characterCount(std::string_view s) {
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Why a key name cannot be stored; empty when it can.
std::string nameProblem(std::string_view name) {
    if (characterCount(name) > kMaxNameLength)
        return "a key name is longer than " + std::to_string(kMaxNameLength) + " characters";
    return {};
}

// Why a key path cannot be stored; empty when it can.
template <class Part> std::string keyProblem(const std::vector<Part> &parts) {
    if (parts.size() > kMaxDepth)
        return "a key is more than " + std::to_string(kMaxDepth) + " levels deep";
    for (const auto &p : parts)
        if (auto problem = nameProblem(p); !problem.empty())
            return problem;
    return {};
}

template <class N> N *findChild(N &node, std::string_view name) {
    auto it = node.subkeys.find(foldName(name));
    return it != node.subkeys.end() ? it->second.get() : nullptr;
}

Node &childOrNew(Node &node, std::string_view name) {
    auto [it, added] = node.subkeys.try_emplace(foldName(name));
    if (added) {
        it->second = std::make_unique<Node>();
        it->second->name = std::string(name);
    }
    return *it->second;
}

template <class N> N *findNode(N &root, std::string_view key) {
    auto parts = splitKey(key);
    if (parts.empty() || parts.size() > kMaxDepth)
        return nullptr;
    N *n = &root;
    for (const auto &p : parts) {
        n = findChild(*n, p);
        if (!n)
            return nullptr;
    }
    return n;
}

Node &nodeOrNew(Node &root, const std::vector<std::string> &parts) {
    Node *n = &root;
    for (const auto &p : parts)
        n = &childOrNew(*n, p);
    return *n;
}

const NamedValue *findValue(const Node &node, std::string_view name) {
    auto it = node.valueAt.find(foldName(name));
    return it != node.valueAt.end() ? &node.values[it->second] : nullptr;
}

// An existing value keeps the case of its name, as in the Windows registry.
void setValue(Node &node, std::string_view name, const RegValue &v) {
    auto [it, added] = node.valueAt.try_emplace(foldName(name), node.values.size());
    if (added)
        node.values.push_back({std::string(name), v});
    else
        node.values[it->second].value = v;
}

bool removeValue(Node &node, std::string_view name) {
    auto it = node.valueAt.find(foldName(name));
    if (it == node.valueAt.end())
        return false;
    const size_t at = it->second;
    node.valueAt.erase(it);
    node.values.erase(node.values.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto &[folded, index] : node.valueAt)
        if (index > at)
            --index;
    return true;
}

// The subkeys in listing order: by folded name, in character-code order.
std::vector<const Node *> listed(const Node &node) {
    std::vector<std::pair<const std::string *, const Node *>> byName;
    byName.reserve(node.subkeys.size());
    for (const auto &[folded, child] : node.subkeys)
        byName.emplace_back(&folded, child.get());
    std::sort(byName.begin(), byName.end(), [](const auto &a, const auto &b) { return *a.first < *b.first; });
    std::vector<const Node *> nodes;
    nodes.reserve(byName.size());
    for (const auto &entry : byName)
        nodes.push_back(entry.second);
    return nodes;
}

// A copy of the whole tree, made level by level.
std::unique_ptr<Node> copyTree(const Node &root) {
    auto copy = std::make_unique<Node>();
    std::vector<std::pair<const Node *, Node *>> pending{{&root, copy.get()}};
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        to->name = from->name;
        to->values = from->values;
        to->valueAt = from->valueAt;
        for (const auto &[folded, child] : from->subkeys) {
            auto &made = to->subkeys[folded];
            made = std::make_unique<Node>();
            pending.emplace_back(child.get(), made.get());
        }
    }
    return copy;
}

// ---- writing the file ----

// Length of the valid UTF-8 sequence at s[i], 0 when the byte does not start one.
size_t utf8Length(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n;
    uint32_t cp;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)))
        return 0;
    if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))
        return 0;
    return n;
}

void appendQuoted(std::string &out, std::string_view s) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += '"';
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '\\':
            out += "\\\\";
            ++i;
            continue;
        case '"':
            out += "\\\"";
            ++i;
            continue;
        case '\n':
            out += "\\n";
            ++i;
            continue;
        case '\r':
            out += "\\r";
            ++i;
            continue;
        case '\t':
            out += "\\t";
            ++i;
            continue;
        case '\0':
            out += "\\0";
            ++i;
            continue;
        default:
            break;
        }
        size_t n = c < 0x20 || c == 0x7F ? 0 : utf8Length(s, i);
        if (n == 0) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    out += '"';
}

void appendValues(std::string &out, const Node &node) {
    for (const auto &v : node.values) {
        switch (v.value.type) {
        case RegType::String:
            out += "sz ";
            appendQuoted(out, v.name);
            out += ' ';
            appendQuoted(out, v.value.text);
            break;
        case RegType::Number:
            out += "dword ";
            appendQuoted(out, v.name);
            out += ' ';
            out += std::to_string(v.value.number);
            break;
        case RegType::None:
            out += "none ";
            appendQuoted(out, v.name);
            break;
        }
        out += '\n';
    }
}

std::string serialize(const Node &root) {
    std::string out(kHeader);
    out += '\n';
    // Depth first, in listing order, without recursion: each entry is a key still to write and its level.
    std::vector<std::pair<const Node *, size_t>> pending;
    for (auto children = listed(root); !children.empty(); children.pop_back())
        pending.emplace_back(children.back(), 1);
    while (!pending.empty()) {
        auto [node, level] = pending.back();
        pending.pop_back();
        out += "key ";
        out += std::to_string(level);
        out += ' ';
        appendQuoted(out, node->name);
        out += '\n';
        appendValues(out, *node);
        for (auto children = listed(*node); !children.empty(); children.pop_back())
            pending.emplace_back(children.back(), level + 1);
    }
    out += kEnd;
    out += '\n';
    return out;
}

// Whether two trees hold the same keys, names and values, so that serialize would write the same file for
// both; without writing either. Without recursion, as serialize.
bool sameTree(const Node &a, const Node &b) {
    std::vector<std::pair<const Node *, const Node *>> pending{{&a, &b}};
    while (!pending.empty()) {
        auto [x, y] = pending.back();
        pending.pop_back();
        if (x->name != y->name || x->values.size() != y->values.size() ||
            x->subkeys.size() != y->subkeys.size())
            return false;
        for (size_t i = 0; i < x->values.size(); ++i)
            if (x->values[i].name != y->values[i].name || !(x->values[i].value == y->values[i].value))
                return false;
        for (const auto &[folded, child] : x->subkeys) {
            auto it = y->subkeys.find(folded);
            if (it == y->subkeys.end())
                return false;
            pending.emplace_back(child.get(), it->second.get());
        }
    }
    return true;
}

// ---- reading the file ----

class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    bool atEnd() {
        skipBlanks();
        return pos_ == line_.size();
    }

    bool startsQuoted() {
        skipBlanks();
        return pos_ < line_.size() && line_[pos_] == '"';
    }

    std::string word() {
        skipBlanks();
        size_t start = pos_;
        while (pos_ < line_.size() && line_[pos_] != ' ' && line_[pos_] != '\t')
            ++pos_;
        return std::string(line_.substr(start, pos_ - start));
    }

    bool quoted(std::string &out, std::string &error) {
        skipBlanks();
        out.clear();
        if (pos_ == line_.size() || line_[pos_] != '"') {
            error = "a quoted text is missing";
            return false;
        }
        ++pos_;
        while (pos_ < line_.size()) {
            // Plain text up to the next quote or escape in one piece.
            size_t plain = line_.find_first_of("\"\\", pos_);
            if (plain == std::string_view::npos)
                plain = line_.size();
            out.append(line_.substr(pos_, plain - pos_));
            pos_ = plain;
            if (pos_ == line_.size())
                break;
            char c = line_[pos_++];
            if (c == '"')
                return true;
            if (pos_ == line_.size())
                break;
            char e = line_[pos_++];
            switch (e) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '0':
                out += '\0';
                break;
            case 'x': {
                unsigned byte = 0;
                if (pos_ + 2 > line_.size() ||
                    std::from_chars(line_.data() + pos_, line_.data() + pos_ + 2, byte, 16).ptr !=
                        line_.data() + pos_ + 2) {
                    error = "a \\x escape needs two hexadecimal digits";
                    return false;
                }
                out += static_cast<char>(byte);
                pos_ += 2;
                break;
            }
            default:
                error = std::string("unknown escape \\") + e;
                return false;
            }
        }
        error = "a quoted text is not closed";
        return false;
    }

private:
    void skipBlanks() {
        while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t'))
            ++pos_;
    }
    std::string_view line_;
    size_t pos_ = 0;
};

// Reads the whole file into root; on failure tells the line and what is wrong with it.
// The key lines and value lines of the body; each returns what is wrong with its line, or nothing.
struct BodyParser {
    Node &root;
    Node *current = nullptr;
    // The key of each level that came last, for key lines that give a level.
    std::vector<Node *> chain;
    // Buffers that keep their room from line to line.
    std::vector<std::string_view> parts;
    std::string text;
    std::string name;

    // key "A\B\C"
    std::string pathKey(LineReader &r) {
        std::string error;
        if (!r.quoted(text, error))
            return error;
        keyParts(text, parts);
        if (parts.empty())
            return "a key without a name";
        if (auto problem = keyProblem(parts); !problem.empty())
            return problem;
        // Keys of one parent follow each other: the part of the path shared with the key before is not
        // looked up again.
        size_t same = 0;
        while (same < parts.size() && same < chain.size() && parts[same] == chain[same]->name)
            ++same;
        chain.resize(same);
        for (size_t i = same; i < parts.size(); ++i)
            chain.push_back(&childOrNew(i == 0 ? root : *chain.back(), parts[i]));
        current = chain.back();
        return {};
    }

    // key <level> "C"
    std::string levelKey(LineReader &r) {
        std::string digits = r.word();
        size_t level = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
        if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() || level == 0)
            return "\"" + digits + "\" is not a key level";
        if (level > kMaxDepth)
            return "a key is more than " + std::to_string(kMaxDepth) + " levels deep";
        if (level > chain.size() + 1)
            return "a key of level " + digits + " without a key of level " + std::to_string(level - 1) +
                   " before it";
        std::string error;
        if (!r.quoted(text, error))
            return error;
        if (text.empty() || text.find_first_of("\\/") != std::string::npos)
            return "\"" + text + "\" is not a key name";
        if (auto problem = nameProblem(text); !problem.empty())
            return problem;
        chain.resize(level - 1);
        chain.push_back(&childOrNew(level == 1 ? root : *chain.back(), text));
        current = chain.back();
        return {};
    }

    // sz "name" "text", dword "name" n, none "name"
    std::string value(const std::string &kind, LineReader &r) {
        if (!current)
            return "a value before the first key";
        std::string error;
        if (!r.quoted(name, error))
            return error;
        RegValue v;
        if (kind == "sz") {
            if (!r.quoted(text, error))
                return error;
            v = RegValue::fromString(std::move(text));
        } else if (kind == "dword") {
            std::string digits = r.word();
            int32_t n = 0;
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size())
                return "\"" + digits + "\" is not a 32-bit number";
            v = RegValue::fromNumber(n);
        }
        setValue(*current, name, v);
        return {};
    }
};

bool parse(std::string_view bytes, Node &root, std::string &error) {
    if (bytes.empty())
        return true; // nothing was ever stored
    enum { Header, Body, Ended } state = Header;
    BodyParser body{root, nullptr, {}, {}, {}, {}};
    size_t lineNo = 0;
    size_t start = 0;
    auto fail = [&](const std::string &what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        LineReader r(line);
        if (r.atEnd())
            continue;
        if (state == Ended)
            return fail("text after the end line");
        if (state == Header) {
            if (line != kHeader && line != kHeaderLayout1)
                return fail("the first line is not \"" + std::string(kHeader) + "\"");
            state = Body;
            continue;
        }
        const std::string kind = r.word();
        std::string problem;
        if (kind == kEnd)
            state = Ended;
        else if (kind == "key" && r.startsQuoted())
            problem = body.pathKey(r);
        else if (kind == "key")
            problem = body.levelKey(r);
        else if (kind == "sz" || kind == "dword" || kind == "none")
            problem = body.value(kind, r);
        else
            problem = "unknown entry \"" + kind + "\"";
        if (!problem.empty())
            return fail(problem);
        if (!r.atEnd())
            return fail("unexpected text at the end of the line");
    }
    if (state == Header)
        return fail("the first line is not \"" + std::string(kHeader) + "\"");
    if (state != Ended)
        return fail("the file ends early (no end line)");
    return true;
}

WriteResult failed(std::string error) {
    WriteResult r;
    r.error = std::move(error);
    return r;
}

registry_detail::FileIdentity identityOf(const struct stat &st) {
    return {true,
            st.st_dev,
            st.st_ino,
            st.st_size,
            int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

} // namespace

fs::path RegistryStore::defaultPath() {
    return folders::configFolder() / "registry.txt";
}

RegistryStore::RegistryStore(fs::path file) : file_(std::move(file)), root_(std::make_unique<Node>()) {
    load();
}

RegistryStore::~RegistryStore() {
    (void)flush();
}

RegistryStore::Batch::Batch(RegistryStore &store) : store_(store) {
    ++store_.batchDepth_;
}

RegistryStore::Batch::~Batch() {
    if (--store_.batchDepth_ == 0)
        (void)store_.flush();
}

WriteResult RegistryStore::flush() {
    if (!pending_) {
        WriteResult nothing;
        nothing.ok = true;
        return nothing;
    }
    pending_ = false;
    const std::unique_ptr<Node> base = std::move(batchBase_);
    if (base && identity_.exists && !damaged() && sameTree(*root_, *base)) {
        WriteResult unchanged;
        unchanged.ok = true;
        return unchanged;
    }
    auto r = save(*root_);
    if (!r)
        load(); // the image follows the file again
    return r;
}

void RegistryStore::load() const {
    root_ = std::make_unique<Node>();
    loadError_.clear();
    damagedRead_ = false;
    damagedUnread_ = false;
    trouble_ = Trouble::None;
    troubleDetail_.clear();
    identity_ = {};
    readable_ = true;

    auto cannotRead = [this](const std::string &why) {
        readable_ = false;
        trouble_ = Trouble::CannotRead;
        troubleDetail_ = why;
        loadError_ = "Cannot read the registry store " + inQuotes(file_.string()) + ": " + why +
                     ". It is left as it is and nothing is written to it.";
    };
    auto damagedUnread = [this](Trouble why, const std::string &detail, const std::string &text) {
        damagedUnread_ = true;
        trouble_ = why;
        troubleDetail_ = detail;
        loadError_ = "The registry store " + inQuotes(file_.string()) + " is damaged (" + text +
                     "). The program starts with an empty store; the damaged file is moved to " +
                     inQuotes(freeDamagedName(file_).string()) + " before the store is next written.";
    };

    // A link another user made may lead to a file of ours they cannot read: it is not followed, as a
    // writer would not follow it. The link itself can be set aside; a folder on the way cannot be passed.
    const PlantedLink planted = plantedLinkOnTheWay(file_);
    if (planted && planted.inFolderPath) {
        cannotRead(planted.why);
        return;
    }
    struct stat st {};
    if (planted) {
        // Known by what the name leads to, as refresh looks at it: the file is not read again at every call.
        if (::stat(file_.c_str(), &st) == 0)
            identity_ = identityOf(st);
        damagedUnread(Trouble::PlantedLink, planted.why, planted.why);
        return;
    }
    // Read as every settings file is: opened without waiting, so a pipe nobody writes does not hang the
    // start, and only a regular file of a bounded size is read, so a device or a huge file does not fill
    // the memory. A name that was no link a moment ago is not followed should it have become one.
    const bool isLink = ::lstat(file_.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (isLink ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        if (errno == ENOENT)
            return;
        cannotRead(std::strerror(errno));
        return;
    }
    std::string bytes;
    std::string refused; // why the file is no store, unread
    Trouble refusal = Trouble::None;
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (S_ISDIR(st.st_mode)) {
        err = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        refused = "it is not a regular file";
        refusal = Trouble::NotARegularFile;
    } else if (static_cast<std::uint64_t>(st.st_size) > kAnyFileLimit) {
        refused = "it holds " + std::to_string(st.st_size) + " bytes, more than the " +
                  std::to_string(kAnyFileLimit) + " a store may have";
        refusal = Trouble::TooLarge;
    } else {
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                err = errno;
                break;
            }
            if (n == 0)
                break;
            // A file still growing while it is read is bounded too.
            if (bytes.size() + static_cast<size_t>(n) > kAnyFileLimit) {
                refused =
                    "it holds more than the " + std::to_string(kAnyFileLimit) + " bytes a store may have";
                refusal = Trouble::TooLarge;
                bytes.clear();
                break;
            }
            bytes.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    if (err != 0) {
        cannotRead(std::strerror(err));
        return;
    }
    identity_ = identityOf(st);
    if (!refused.empty()) {
        damagedUnread(refusal, refused, refused);
        return;
    }

    // A byte-order mark from an editor is not part of the header.
    std::string_view content = bytes;
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);
    auto parsed = std::make_unique<Node>();
    std::string error;
    if (parse(content, *parsed, error)) {
        root_ = std::move(parsed);
        return;
    }
    damagedRead_ = true;
    trouble_ = Trouble::Damaged;
    troubleDetail_ = error;
    loadError_ = "The registry store " + inQuotes(file_.string()) + " is damaged (" + error +
                 "). The program starts with an empty store; the damaged file is moved to " +
                 inQuotes(freeDamagedName(file_).string()) + " before the store is next written.";
}

SetAside RegistryStore::setDamagedAside() {
    if (!damaged()) {
        SetAside nothing;
        nothing.ok = true;
        if (setAside_)
            nothing.to = *setAside_;
        return nothing;
    }
    // Moved, never copied: the bytes keep the owner and mode they had, and a link stays a link.
    SetAside moved = setDamagedFileAside(file_);
    if (moved) {
        damagedRead_ = false;
        damagedUnread_ = false;
        setAside_ = moved.to;
    }
    return moved;
}

void RegistryStore::refresh() const {
    // Reading the file again would lose the changes that wait for the end of a batch.
    if (pending_)
        return;
    if (!readable_) {
        load();
        return;
    }
    struct stat st {};
    FileIdentity now;
    if (::stat(file_.c_str(), &st) == 0) {
        now = identityOf(st);
    } else if (errno != ENOENT) {
        load(); // reports why
        return;
    }
    if (!(now == identity_))
        load();
}

WriteResult RegistryStore::save(const Node &next) {
    if (file_.has_parent_path()) {
        auto folder = folders::ensureFolder(file_.parent_path());
        if (!folder)
            return failed(folder.error);
    }
    if (damaged()) {
        const SetAside moved = setDamagedAside();
        if (!moved)
            return failed("Cannot move the damaged registry store " + inQuotes(file_.string()) + " to " +
                          inQuotes(moved.to.string()) + ", so it is not replaced: " + moved.error);
    }
    auto written = replaceFileAtomically(file_, serialize(next));
    if (!written)
        return written;
    ++fileWrites_;
    struct stat st {};
    if (::stat(file_.c_str(), &st) == 0)
        identity_ = identityOf(st);
    else
        identity_ = {}; // read again next time
    return written;
}

// Applies edit to a copy of the tree; the copy replaces the tree only when the file was written.
template <class Edit> WriteResult RegistryStore::change(Edit edit) {
    refresh();
    if (!readable_)
        return failed(loadError_);
    if (batchDepth_ > 0) {
        // Every edit checks before it changes anything, so a batch edits its image in place; the file
        // is compared with the image once, when the batch ends.
        if (!pending_)
            batchBase_ = copyTree(*root_);
        std::string error = edit(*root_);
        if (!error.empty())
            return failed(error);
        pending_ = true;
        WriteResult held;
        held.ok = true;
        return held;
    }
    std::unique_ptr<Node> next = copyTree(*root_);
    std::string error = edit(*next);
    if (!error.empty())
        return failed(error);
    // Writing what the file already holds would only cost a flush to disk; the program's start writes many
    // settings that have not changed.
    if ((identity_.exists || pending_) && !damaged() && sameTree(*next, *root_)) {
        WriteResult unchanged;
        unchanged.ok = true;
        return unchanged;
    }
    auto r = save(*next);
    if (r)
        root_ = std::move(next);
    return r;
}

std::optional<RegValue> RegistryStore::value(std::string_view key, std::string_view name) const {
    refresh();
    const Node *n = findNode(*root_, key);
    if (!n)
        return std::nullopt;
    const NamedValue *v = findValue(*n, name);
    if (!v)
        return std::nullopt;
    return v->value;
}

std::string RegistryStore::readString(std::string_view key, std::string_view name) const {
    auto v = value(key, name);
    if (!v || v->type != RegType::String)
        return {};
    return v->text.substr(0, v->text.find('\0'));
}

int32_t RegistryStore::readNumber(std::string_view key, std::string_view name) const {
    auto v = value(key, name);
    return v && v->type == RegType::Number ? v->number : 0;
}

WriteResult RegistryStore::writeValue(std::string_view key, std::string_view name, const RegValue &v) {
    // A value the store holds already as written changes nothing, and is told so without a copy of the
    // tree: the program's start writes many of them.
    refresh();
    if (readable_ && (identity_.exists || pending_) && !damaged()) {
        const Node *n = findNode(*root_, key);
        const NamedValue *held = n ? findValue(*n, name) : nullptr;
        if (held && held->value == v) {
            WriteResult unchanged;
            unchanged.ok = true;
            return unchanged;
        }
    }
    return change([&](Node &root) -> std::string {
        auto parts = splitKey(key);
        if (parts.empty())
            return "Cannot write the value " + inQuotes(name) + ": no key given";
        if (auto problem = keyProblem(parts); !problem.empty())
            return "Cannot write the value " + inQuotes(name) + ": " + problem;
        setValue(nodeOrNew(root, parts), name, v);
        return {};
    });
}

WriteResult RegistryStore::writeString(std::string_view key, std::string_view name, std::string_view text) {
    return writeValue(key, name, RegValue::fromString(std::string(text)));
}

WriteResult RegistryStore::writeNumber(std::string_view key, std::string_view name, int32_t number) {
    return writeValue(key, name, RegValue::fromNumber(number));
}

WriteResult RegistryStore::createKey(std::string_view key) {
    return change([&](Node &root) -> std::string {
        auto parts = splitKey(key);
        if (parts.empty())
            return "Cannot create a key without a name";
        if (auto problem = keyProblem(parts); !problem.empty())
            return "Cannot create the key: " + problem;
        nodeOrNew(root, parts);
        return {};
    });
}

bool RegistryStore::keyExists(std::string_view key) const {
    refresh();
    return findNode(*root_, key) != nullptr;
}

std::vector<std::string> RegistryStore::subkeyNames(std::string_view key) const {
    refresh();
    std::vector<std::string> names;
    if (const Node *n = findNode(*root_, key))
        for (const Node *child : listed(*n))
            names.push_back(child->name);
    return names;
}

std::vector<std::string> RegistryStore::valueNames(std::string_view key) const {
    refresh();
    std::vector<std::string> names;
    if (const Node *n = findNode(*root_, key))
        for (const auto &v : n->values)
            names.push_back(v.name);
    return names;
}

WriteResult RegistryStore::deleteValue(std::string_view key, std::string_view name) {
    return change([&](Node &root) -> std::string {
        Node *n = findNode(root, key);
        if (!n)
            return "The key " + inQuotes(key) + " does not exist";
        if (!removeValue(*n, name))
            return "The key " + inQuotes(key) + " has no value " + inQuotes(name);
        return {};
    });
}

namespace {

// Removes the key named by parts from its parent; checks what the two delete rules have in common.
std::string removeKey(Node &root, std::string_view key, bool withSubkeys) {
    auto parts = splitKey(key);
    if (parts.empty())
        return "Cannot delete a key without a name";
    if (parts.size() == 1)
        return "The root key " + inQuotes(parts.front()) + " cannot be deleted";
    Node *parent = &root;
    for (size_t i = 0; i + 1 < parts.size() && parent; ++i)
        parent = findChild(*parent, parts[i]);
    Node *target = parent ? findChild(*parent, parts.back()) : nullptr;
    if (!target)
        return "The key " + inQuotes(key) + " does not exist";
    if (!withSubkeys && !target->subkeys.empty())
        return "The key " + inQuotes(key) + " has subkeys and is not deleted";
    parent->subkeys.erase(foldName(parts.back()));
    return {};
}

} // namespace

WriteResult RegistryStore::deleteKey(std::string_view key) {
    return change([&](Node &root) { return removeKey(root, key, false); });
}

WriteResult RegistryStore::deleteKeyTree(std::string_view key) {
    return change([&](Node &root) { return removeKey(root, key, true); });
}

} // namespace plat
