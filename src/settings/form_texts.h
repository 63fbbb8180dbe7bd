#pragma once
// Window texts by number and window placement, the parts that need no window: windows are designed with
// text numbers where their texts belong (a Tag, a menu caption, a tool tip), and the language table turns
// them into the texts of the current language. The window side is in common/forms/form_translation.h.
#include "settings/language.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace qel {

// Whether a window text reads as a number: the whole text, blanks around it aside, is a number in the
// user's notation (the locale reading of common/number_locale.h with decimalSign and no thousands
// separator). Its value, or nothing.
std::optional<double> numericText(std::string_view text, std::string_view decimalSign = ".");

// A window text as a text number: numericText rounded to a whole number, halves to the even one. Nothing
// when the text is no number; vb::Overflow when the number lies outside -32768 to 32767 (it does not
// convert, and the caller's step fails as the original's did).
std::optional<std::int16_t> textNumber(std::string_view text, std::string_view decimalSign = ".");

// Sets text n to value while the table still holds the missing-text marker "<n>" for it, so a window's
// built-in text shows when the language file lacks that number.
void DefaultLanguageString(Language &language, std::int16_t n, const std::string &value);

// A part of JoinLanguageTexts: a text taken as it is, or a text number (rounded down to a whole number).
class LanguagePart {
public:
    LanguagePart(std::string text) : value_(std::move(text)) {}
    LanguagePart(const char *text) : value_(std::string(text)) {}
    template <class N>
    requires std::is_arithmetic_v<N> LanguagePart(N number) : value_(static_cast<double>(number)) {}
    const std::variant<std::string, double> &value() const { return value_; }

private:
    std::variant<std::string, double> value_;
};

// The parts joined in order, each number replaced by that language text. vb::Overflow for a number beyond
// the range of text numbers the table can be asked for.
std::string JoinLanguageTexts(const Language &language, std::initializer_list<LanguagePart> parts);

// ---- Placement arithmetic, in twips ---------------------------------------------------------------

struct TwipsPoint {
    double left = 0;
    double top = 0;
    bool operator==(const TwipsPoint &) const = default;
};

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Where CenterForm puts a form of the given size. Mode 1 centres on the main window: inside its client
// area for a child window (0 when the form is wider or taller), over the main window's position for a
// free one (negative allowed). Every other mode centres on the screen like a child window. Exact division.
TwipsPoint centerFormPosition(double mode, bool mdiChild, const TwipsRect &mainWindow, double formWidth,
                              double formHeight, double screenWidth, double screenHeight);

// Where CenterFormOnMain puts a form: (main - form) \ 2 in whole twips, towards zero, not limited.
TwipsPoint centerOnMainPosition(double mainWidth, double mainHeight, double formWidth, double formHeight);

} // namespace qel
