// Makes the table of the fields the windows show (project/field_captions.h) when the program is built:
// each window's source declares its number boxes as a field of the range table beside the label that
// names the box, and its Designer form gives that label's text, its text number and the window's title.
//
//     qel-field-captions SOURCE_DIR OUTPUT.cpp
//
// SOURCE_DIR is the program's src folder; every <area>/forms/*.cpp is read with the forms it builds
// (#include "ui_<name>.h"). The output is written only when it changes.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string literal(const std::string &text) {
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string unescapeXml(std::string s) {
    const std::pair<const char *, const char *> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#10;", "\n"}, {"&amp;", "&"}};
    for (const auto &[from, to] : entities)
        for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += std::string(to).size())
            s.replace(at, std::string(from).size(), to);
    return s;
}

// As a label shows it in one line: white space run together, accelerator marks gone.
std::string shown(std::string s) {
    std::string out;
    bool space = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&')
                out += s[++i];
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// The string value of a property within [from, to) of a form: "" when it has none.
std::string property(const std::string &ui, std::size_t from, std::size_t to, const std::string &name) {
    const std::size_t at = ui.find("name=\"" + name + "\"", from);
    if (at == std::string::npos || at >= to)
        return {};
    const std::size_t open = ui.find("<string", at);
    if (open == std::string::npos || open >= to)
        return {};
    const std::size_t start = ui.find('>', open);
    const std::size_t end = ui.find("</string>", start);
    if (start == std::string::npos || end == std::string::npos || ui[start - 1] == '/')
        return {};
    return unescapeXml(ui.substr(start + 1, end - start - 1));
}

// The end of a widget's own properties: its first child widget or its end.
std::size_t ownPropertiesEnd(const std::string &ui, std::size_t widget) {
    const std::size_t child = ui.find("<widget", widget + 1);
    const std::size_t end = ui.find("</widget>", widget + 1);
    return std::min(child, end);
}

int textNumber(const std::string &tag) {
    int n = -1;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), n);
    return error == std::errc() && end == tag.data() + tag.size() && n > 0 ? n : -1;
}

struct Caption {
    std::string field;
    std::string form;
    int titleText = -1;
    std::string title;
    int labelText = -1;
    std::string label;
    auto key() const { return std::tie(field, form, label, labelText); }
    bool operator<(const Caption &o) const { return key() < o.key(); }
};

// The label's texts in the form, and the window's title; nothing when the form has no such widget.
std::optional<Caption> captionIn(const std::string &ui, const std::string &labelName) {
    const std::size_t at = ui.find("name=\"" + labelName + "\"");
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t widget = ui.rfind("<widget", at);
    if (widget == std::string::npos || ui.find('>', widget) < at)
        return std::nullopt;
    const std::size_t end = ownPropertiesEnd(ui, widget);
    Caption c;
    c.label = property(ui, widget, end, "text");
    if (c.label.empty())
        c.label = property(ui, widget, end, "title");
    c.label = shown(c.label);
    c.labelText = textNumber(property(ui, widget, end, "Tag"));
    const std::size_t top = ui.find("<widget");
    const std::size_t topEnd = ownPropertiesEnd(ui, top);
    c.title = shown(property(ui, top, topEnd, "windowTitle"));
    c.titleText = textNumber(property(ui, top, topEnd, "Tag"));
    if (c.label.empty() && c.labelText < 0)
        return std::nullopt;
    return c;
}

std::vector<Caption> captionsOf(const fs::path &src) {
    // boxes.number(ui_->leaking, "Qe_Leaking", ui_->leakingtext) and the clock boxes alike.
    const std::regex declared(R"re(\.(?:number|clock)\(\s*(?:ui_->|ui\.|u\.)\w+\s*,\s*"([^"]+)"\s*,\s*(?:ui_->|ui\.|u\.)(\w+)\s*\))re");
    const std::regex builds(R"re(#include\s+"ui_(\w+)\.h")re");
    std::set<Caption> found;
    std::vector<fs::path> sources;
    for (const auto &area : fs::directory_iterator(src)) {
        const fs::path forms = area.path() / "forms";
        if (!fs::is_directory(forms))
            continue;
        for (const auto &entry : fs::directory_iterator(forms))
            if (entry.path().extension() == ".cpp")
                sources.push_back(entry.path());
    }
    std::sort(sources.begin(), sources.end());
    for (const fs::path &file : sources) {
        const std::string code = readAll(file);
        std::vector<std::pair<std::string, std::string>> forms; // name, form text
        for (auto m = std::sregex_iterator(code.begin(), code.end(), builds); m != std::sregex_iterator(); ++m) {
            const fs::path ui = file.parent_path() / ((*m)[1].str() + ".ui");
            if (fs::exists(ui))
                forms.emplace_back((*m)[1].str(), readAll(ui));
        }
        for (auto m = std::sregex_iterator(code.begin(), code.end(), declared); m != std::sregex_iterator();
             ++m)
            for (const auto &[name, ui] : forms)
                if (std::optional<Caption> c = captionIn(ui, (*m)[2].str())) {
                    c->field = (*m)[1].str();
                    c->form = name;
                    found.insert(*c);
                    break;
                }
    }
    return {found.begin(), found.end()};
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: qel-field-captions SOURCE_DIR OUTPUT.cpp\n";
        return 2;
    }
    const std::vector<Caption> captions = captionsOf(argv[1]);
    if (captions.empty()) {
        std::cerr << "qel-field-captions: no window of " << argv[1] << " shows a field\n";
        return 1;
    }
    std::ostringstream out;
    out << "// Made by qel-field-captions from the windows' sources and forms: do not edit.\n"
        << "#include \"project/field_captions.h\"\n\nnamespace qel {\n\nnamespace {\n\n"
        << "constexpr FieldCaption kCaptions[] = {\n";
    for (const Caption &c : captions)
        out << "    {" << literal(c.field) << ", " << literal(c.form) << ", " << c.titleText << ", "
            << literal(c.title) << ", " << c.labelText << ", " << literal(c.label) << "},\n";
    out << "};\n\n} // namespace\n\nstd::span<const FieldCaption> FieldCaptions() {\n"
        << "    return kCaptions;\n}\n\n} // namespace qel\n";
    const std::string text = out.str();
    const fs::path target = argv[2];
    if (fs::exists(target) && readAll(target) == text)
        return 0;
    fs::create_directories(target.parent_path());
    const fs::path temporary = target.string() + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file) {
            std::cerr << "qel-field-captions: cannot write " << temporary << "\n";
            return 1;
        }
    }
    fs::rename(temporary, target);
    return 0;
}
