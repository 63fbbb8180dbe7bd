#include "heatsupply/heat_services.h"

#include "common/program_state.h"

#include <cctype>
#include <string>

namespace qel::heat {

namespace {

class PlainTexts : public HeatTextSource {
public:
    std::string userText(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
    std::string currencyName() const override { return {}; }
};

const PlainTexts plainTexts;

} // namespace

const HeatTextSource &heatTexts() {
    if (hasState()) {
        const auto &services = state().get<HeatServices>();
        if (services.texts)
            return *services.texts;
    }
    return plainTexts;
}

std::string heatDecimalSign() {
    if (hasState())
        return state().get<HeatServices>().decimalSign;
    return ".";
}

void heatNotice(const std::string &text, const std::string &title) {
    if (hasState() && state().prompt)
        state().prompt->messageBox(text, MsgButtons::OK, MsgIcon::None, title);
}

double NumValue(std::string_view text) {
    std::string s(text);
    for (char &c : s)
        if (c == ',')
            c = '.';
    return vb::Val(s);
}

std::optional<double> wholeNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty())
        return std::nullopt;
    size_t i = 0;
    if (t[i] == '+' || t[i] == '-')
        ++i;
    size_t digits = 0;
    bool point = false;
    std::string normal(t.substr(0, i));
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
            normal += c;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            normal += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        normal += 'E';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            normal += t[i++];
        size_t expDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            normal += t[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    return vb::Val(normal);
}

std::int16_t textToInt16(std::string_view text) {
    auto value = wholeNumber(text);
    if (!value)
        throw TypeMismatch();
    return vb::CInt(*value);
}

} // namespace qel::heat
