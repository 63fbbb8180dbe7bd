/*
 * Turns window texts into numbers and text numbers into language texts, and works out where a form
 * is placed. The functions keep no state of their own; DefaultLanguageString is the one that
 * changes something, the language table passed to it.
 */
#include "settings/form_texts.h"

#include "common/number_locale.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

std::optional<double> numericText(std::string_view text, std::string_view decimalSign) {
    // Text numbers are written without thousands separators, so none is accepted.
    return readLocaleNumber(text, NumberFormat{std::string(decimalSign), std::string()});
}

// Two outcomes must be kept apart: text that is no number gives nothing, while a number out of
// range throws from CInt.
std::optional<std::int16_t> textNumber(std::string_view text, std::string_view decimalSign) {
    std::optional<double> value = numericText(text, decimalSign);
    if (!value)
        return std::nullopt;
    return vb::CInt(*value);
}

void DefaultLanguageString(Language &language, std::int16_t n, const std::string &value) {
    if (language.Strings(n) == "<" + std::to_string(n) + ">")
        language.setStrings(n, value);
}

std::string JoinLanguageTexts(const Language &language, std::initializer_list<LanguagePart> parts) {
    std::string result;
    for (const LanguagePart &part : parts) {
        if (const auto *text = std::get_if<std::string>(&part.value())) {
            result += *text;
            continue;
        }
        double k = std::floor(std::get<double>(part.value()));
        // The test is written as a negation so that NaN, which fails both comparisons, also ends
        // in Overflow instead of reaching the cast.
        if (!(k >= -32768 && k <= 32767))
            throw vb::Overflow();
        result += language.Strings(static_cast<int>(k));
    }
    return result;
}

TwipsPoint centerFormPosition(double mode, bool mdiChild, const TwipsRect &mainWindow, double formWidth,
                              double formHeight, double screenWidth, double screenHeight) {
    // A main window at left 1000 and 8000 wide puts a 10000 wide free form at 1000 + (8000 -
    // 10000) / 2 = 0.
    if (mode == 1 && !mdiChild)
        return {mainWindow.left + (mainWindow.width - formWidth) / 2,
                mainWindow.top + (mainWindow.height - formHeight) / 2};
    const double w = mode == 1 ? mainWindow.width : screenWidth;
    const double h = mode == 1 ? mainWindow.height : screenHeight;
    return {w < formWidth ? 0 : (w - formWidth) / 2, h < formHeight ? 0 : (h - formHeight) / 2};
}

TwipsPoint centerOnMainPosition(double mainWidth, double mainHeight, double formWidth, double formHeight) {
    // A difference of -5 gives -2, not -2.5 or -3.
    return {static_cast<double>(vb::IntDiv(mainWidth - formWidth, 2)),
            static_cast<double>(vb::IntDiv(mainHeight - formHeight, 2))};
}

} // namespace qel
