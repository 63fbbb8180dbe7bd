// Makes the table of the fields the windows show (project/field_captions.h) when the program is built:
// each window's source declares its number boxes as a field of the range table beside the label that
// names the box, and its Designer form gives that label's text, its text number and the window's title.
// The whole numbers a window sets through option buttons, check boxes and lists have no such box: CHOICES
// names each by the form and the widget that captions it (the frame of the options, the check box itself,
// the label of the list), one a line: "Qe_Systemval(1) v_val SystemFrame"; "#" starts a remark. Options
// or check boxes that together set one number are named together, in the order of their values or bits:
// "DimDUTChoice dim_effekt DUT_0+DUT_1+DUT_2"; an index given as a range names the field at each of its
// indices: "LI_Different_in_Year(1..2, 1, 1..100) user vbel_0". A widget whose caption the window's code sets
// from the language file gives that text number: "EqYta@1855" (the window's source must use it). A window
// whose form gives its title no text number but whose code sets it from the language file (setWindowTitle(...
// text(585))) is titled by that number.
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
#include <map>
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
    int line = 0; // the line of CHOICES; 0 for a number box
    int part = 0; // 1, 2 … for the second, third … widget that captions the same choice
    auto key() const { return std::tie(field, form, line, part, label, labelText); }
    bool operator<(const Caption &o) const { return key() < o.key(); }
};

// The window's title and its text number as the form gives them.
void titleIn(const std::string &ui, Caption &c) {
    const std::size_t top = ui.find("<widget");
    const std::size_t topEnd = ownPropertiesEnd(ui, top);
    c.title = shown(property(ui, top, topEnd, "windowTitle"));
    c.titleText = textNumber(property(ui, top, topEnd, "Tag"));
}

// The label's texts in the form, and the window's title; nothing when the form has no such widget, or the
// widget no text and the code sets it from no text number (setText -1).
std::optional<Caption> captionIn(const std::string &ui, const std::string &labelName, int setText = -1) {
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
    c.labelText = setText > 0 ? setText : textNumber(property(ui, widget, end, "Tag"));
    titleIn(ui, c);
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

// The window sources of every form: the <area>/forms/*.cpp that build it (#include "ui_<name>.h"), and the
// text number each window's code gives its title (setWindowTitle(... text(585))) where it gives one only.
struct FormSources {
    std::vector<std::pair<std::string, std::string>> files; // form, source text
    std::map<std::string, int> titles;                      // form, text number
};

FormSources formSources(const fs::path &src) {
    const std::regex titled(R"re(\btext\(\s*(\d+)\s*\))re");
    std::vector<fs::path> files;
    for (const fs::path &forms : formsFolders(src))
        for (const auto &entry : fs::directory_iterator(forms))
            if (entry.path().extension() == ".cpp")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    FormSources sources;
    std::map<std::string, std::set<int>> titles;
    for (const fs::path &file : files) {
        const std::string code = readAll(file);
        std::set<int> numbers;
        for (std::size_t at = code.find("setWindowTitle("); at != std::string::npos;
             at = code.find("setWindowTitle(", at + 1)) {
            const std::string statement = code.substr(at, code.find(';', at) - at);
            std::smatch m;
            if (std::regex_search(statement, m, titled))
                numbers.insert(textNumber(m[1].str()));
        }
        for (std::size_t at = code.find("#include \"ui_"); at != std::string::npos;
             at = code.find("#include \"ui_", at + 1)) {
            const std::size_t name = at + std::string("#include \"ui_").size();
            const std::size_t end = code.find(".h\"", name);
            if (end == std::string::npos)
                break;
            const std::string form = code.substr(name, end - name);
            sources.files.emplace_back(form, code);
            titles[form].insert(numbers.begin(), numbers.end());
        }
    }
    for (const auto &[form, numbers] : titles)
        if (numbers.size() == 1)
            sources.titles[form] = *numbers.begin();
    return sources;
}

// The title's text number from the window's code, where its form gives none.
void titleFromCode(const FormSources &sources, Caption &c) {
    if (const auto title = sources.titles.find(c.form); c.titleText < 0 && title != sources.titles.end())
        c.titleText = title->second;
}

// Whether a source of the form names the widget and takes the text number: "EqYta", "text(1855)".
bool codeSetsText(const FormSources &sources, const std::string &form, const std::string &widget,
                  int number) {
    const std::regex takes("\\btext\\(\\s*" + std::to_string(number) + "\\s*\\)");
    return std::any_of(sources.files.begin(), sources.files.end(), [&](const auto &s) {
        return s.first == form && s.second.find(widget) != std::string::npos &&
               std::regex_search(s.second, takes);
    });
}

// The fields a line of CHOICES names: an index given as a range ("1..100") names the field at each index
// of it, every combination with the other indices. Nothing when a range is empty or not two numbers.
std::optional<std::vector<std::string>> fieldsNamed(const std::string &field) {
    const std::size_t open = field.find('(');
    if (open == std::string::npos || field.find("..") == std::string::npos)
        return std::vector<std::string>{field};
    // A member may follow the indices: "HeatSupply.Unit(1..25).Efficiency".
    const std::size_t close = field.find(')', open);
    if (close == std::string::npos)
        return std::nullopt;
    std::vector<std::string> fields{field.substr(0, open + 1)};
    std::istringstream indices(field.substr(open + 1, close - open - 1));
    std::string index;
    for (bool first = true; std::getline(indices, index, ','); first = false) {
        index.erase(0, index.find_first_not_of(' '));
        index.erase(index.find_last_not_of(' ') + 1);
        std::vector<std::string> values{index};
        if (const std::size_t dots = index.find(".."); dots != std::string::npos) {
            int low = 0, high = 0;
            const char *b = index.data(), *e = b + index.size();
            const auto lowEnd = std::from_chars(b, b + dots, low);
            const auto highEnd = std::from_chars(b + dots + 2, e, high);
            if (lowEnd.ec != std::errc() || lowEnd.ptr != b + dots || highEnd.ec != std::errc() ||
                highEnd.ptr != e || low > high)
                return std::nullopt;
            values.clear();
            for (int i = low; i <= high; ++i)
                values.push_back(std::to_string(i));
        }
        std::vector<std::string> longer;
        for (const std::string &before : fields)
            for (const std::string &value : values)
                longer.push_back(before + (first ? "" : ", ") + value);
        fields = std::move(longer);
    }
    for (std::string &f : fields)
        f += field.substr(close);
    return fields;
}

// The choices CHOICES names, each captioned by its widgets; a line that names no widget of a form is an
// error.
bool choicesOf(const fs::path &src, const fs::path &list, const FormSources &sources,
               std::set<Caption> &found) {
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
        std::string field, form, widgets, more;
        if (!(words >> field))
            continue;
        // "SpecialFlag(1, 1)": the indices of a field may be apart.
        for (std::string index;
             std::count(field.begin(), field.end(), '(') > std::count(field.begin(), field.end(), ')') &&
             words >> index;)
            field += " " + index;
        const std::string where = list.string() + ":" + std::to_string(number) + ": ";
        if (!(words >> form >> widgets) || (words >> more)) {
            std::cerr << where << "expected FIELD FORM WIDGET\n";
            return false;
        }
        const auto folder = std::find_if(folders.begin(), folders.end(),
                                         [&](const fs::path &f) { return fs::exists(f / (form + ".ui")); });
        if (folder == folders.end()) {
            std::cerr << where << "no form " << form << "\n";
            return false;
        }
        const std::optional<std::vector<std::string>> fields = fieldsNamed(field);
        if (!fields) {
            std::cerr << where << "an index range of " << field << " is not LOW..HIGH\n";
            return false;
        }
        const std::string ui = readAll(*folder / (form + ".ui"));
        std::istringstream parts(widgets);
        std::string widget;
        for (int part = 0; std::getline(parts, widget, '+'); ++part) {
            int setText = -1;
            if (const std::size_t at = widget.find('@'); at != std::string::npos) {
                setText = textNumber(widget.substr(at + 1));
                widget.erase(at);
                if (setText < 0 || !codeSetsText(sources, form, widget, setText)) {
                    std::cerr << where << "no source of " << form << " sets " << widget << " from text "
                              << setText << "\n";
                    return false;
                }
            }
            std::optional<Caption> c = captionIn(ui, widget, setText);
            if (!c) {
                std::cerr << where << form << " has no captioned widget " << widget << "\n";
                return false;
            }
            if (setText > 0)
                c->labelText = setText;
            c->form = form;
            c->line = number;
            c->part = part;
            titleFromCode(sources, *c);
            for (const std::string &one : *fields) {
                c->field = one;
                found.insert(*c);
            }
        }
    }
    return true;
}

void captionsOf(const fs::path &src, const FormSources &windows, std::set<Caption> &found) {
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
                    titleFromCode(windows, *c);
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
    const FormSources sources = formSources(argv[1]);
    std::set<Caption> found;
    captionsOf(argv[1], sources, found);
    if (!choicesOf(argv[1], argv[2], sources, found))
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
            << literal(c.title) << ", " << c.labelText << ", " << literal(c.label) << ", " << c.part
            << "},\n";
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
