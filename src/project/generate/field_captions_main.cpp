// Makes the table of the fields the windows show (project/field_captions.h) when the program is built:
// each window's source declares its number boxes as a field of the range table beside the label that
// names the box, and its Designer form gives that label's text, its text number and the window's title.
// The whole numbers a window sets through option buttons, check boxes and lists have no such box: CHOICES
// names each by the form and the widget that captions it (the frame of the options, the check box itself,
// the label of the list), one a line: "Qe_Systemval(1) v_val SystemFrame"; "#" starts a remark.
//
//     qel-field-captions SOURCE_DIR CHOICES OUTPUT.cpp
//
// SOURCE_DIR is the program's src folder; every <area>/forms/*.cpp is read with the forms it builds
// (#include "ui_<name>.h"). A choice whose form or widget is not there stops the build. The output is
// written only when it changes.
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

// The forms of every area by name: src/<area>/forms/<name>.ui.
std::vector<fs::path> formsFolders(const fs::path &src) {
    std::vector<fs::path> folders;
    for (const auto &area : fs::directory_iterator(src))
        if (fs::is_directory(area.path() / "forms"))
            folders.push_back(area.path() / "forms");
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The choices CHOICES names, each captioned by its widget; a line that names no widget of a form is an error.
bool choicesOf(const fs::path &src, const fs::path &list, std::set<Caption> &found) {
    std::ifstream in(list);
    if (!in) {
        std::cerr << "qel-field-captions: cannot read " << list << "\n";
        return false;
    }
    const std::vector<fs::path> folders = formsFolders(src);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (const std::size_t remark = line.find('#'); remark != std::string::npos)
            line.erase(remark);
        std::istringstream words(line);
        std::string field, form, widget, more;
        if (!(words >> field))
            continue;
        if (!(words >> form >> widget) || (words >> more)) {
            std::cerr << list.string() << ":" << number << ": expected FIELD FORM WIDGET\n";
            return false;
        }
        const auto folder = std::find_if(folders.begin(), folders.end(),
                                         [&](const fs::path &f) { return fs::exists(f / (form + ".ui")); });
        if (folder == folders.end()) {
            std::cerr << list.string() << ":" << number << ": no form " << form << "\n";
            return false;
        }
        std::optional<Caption> c = captionIn(readAll(*folder / (form + ".ui")), widget);
        if (!c) {
            std::cerr << list.string() << ":" << number << ": " << form << " has no captioned widget " << widget
                      << "\n";
            return false;
        }
        c->field = field;
        c->form = form;
        found.insert(*c);
    }
    return true;
}

void captionsOf(const fs::path &src, std::set<Caption> &found) {
    // boxes.number(ui_->leaking, "Qe_Leaking", ui_->leakingtext) and the clock boxes alike.
    const std::regex declared(R"re(\.(?:number|clock)\(\s*(?:ui_->|ui\.|u\.)\w+\s*,\s*"([^"]+)"\s*,\s*(?:ui_->|ui\.|u\.)(\w+)\s*\))re");
    const std::regex builds(R"re(#include\s+"ui_(\w+)\.h")re");
    std::vector<fs::path> sources;
    for (const fs::path &forms : formsFolders(src))
        for (const auto &entry : fs::directory_iterator(forms))
            if (entry.path().extension() == ".cpp")
                sources.push_back(entry.path());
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
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::cerr << "usage: qel-field-captions SOURCE_DIR CHOICES OUTPUT.cpp\n";
        return 2;
    }
    std::set<Caption> found;
    captionsOf(argv[1], found);
    if (!choicesOf(argv[1], argv[2], found))
        return 1;
    const std::vector<Caption> captions(found.begin(), found.end());
    if (captions.empty()) {
        std::cerr << "qel-field-captions: no window of " << argv[1] << " shows a field\n";
        return 1;
    }
    std::ostringstream out;
    out << "// Made by qel-field-captions from the windows' sources, forms and choices: do not edit.\n"
        << "#include \"project/field_captions.h\"\n\nnamespace qel {\n\nnamespace {\n\n"
        << "constexpr FieldCaption kCaptions[] = {\n";
    for (const Caption &c : captions)
        out << "    {" << literal(c.field) << ", " << literal(c.form) << ", " << c.titleText << ", "
            << literal(c.title) << ", " << c.labelText << ", " << literal(c.label) << "},\n";
    out << "};\n\n} // namespace\n\nstd::span<const FieldCaption> FieldCaptions() {\n"
        << "    return kCaptions;\n}\n\n} // namespace qel\n";
    const std::string text = out.str();
    const fs::path target = argv[3];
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
