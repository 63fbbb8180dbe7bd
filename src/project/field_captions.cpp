#include "project/field_captions.h"

#include <exception>
#include <vector>

namespace qel {

namespace {

std::string textOf(int number, const char *asDesigned, const Services &services) {
    if (number > 0) {
        try {
            std::string t = services.text(number);
            if (!t.empty())
                return t;
        } catch (const std::exception &) {
            // a number the text table lacks: the form's own text
        }
    }
    return asDesigned;
}

// A label's text as a line of a message: its lines run together, without access keys and the "=" or ":" that leads to
// its box.
std::string oneLine(const std::string &text) {
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&') { // a menu's or title's access key; "&&" is the sign itself
            if (i + 1 < text.size() && text[i + 1] == '&')
                s += text[++i];
            continue;
        }
        s += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '=' || s.back() == ':'))
        s.pop_back();
    return s;
}

} // namespace

std::string CaptionOfField(std::string_view field, const Services &services) {
    std::vector<std::string> pieces;
    for (const FieldCaption &c : FieldCaptions()) {
        if (field != c.field)
            continue;
        const std::string label = oneLine(textOf(c.labelText, c.label, services));
        if (c.part > 0 && !pieces.empty()) {
            pieces.back() += " / " + label;
            continue;
        }
        const std::string title = oneLine(textOf(c.titleText, c.title, services));
        pieces.push_back(title.empty() ? label : label.empty() ? title : title + " \u2013 " + label);
    }
    std::string caption;
    for (const std::string &one : pieces) {
        if (one.empty() || caption.find(one) != std::string::npos)
            continue;
        caption += (caption.empty() ? "" : "; ") + one;
    }
    return caption;
}

} // namespace qel
