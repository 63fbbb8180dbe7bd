#include "env_override.h"
#include "platform/locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

TEST(Locale, LanguageNameOfLocaleName) {
    struct Case {
        const char *locale;
        const char *name;
    };
    const Case cases[] = {
        {"sv_SE.UTF-8", "Svenska"}, {"sv_FI", "Svenska"},   {"sv", "Svenska"},    {"sv_FI@euro", "Svenska"},
        {"SV_se.utf8", "Svenska"},  {"swedish", "Svenska"}, {"sv-SE", "Svenska"}, {"en_US.UTF-8", "English"},
        {"fi_FI.UTF-8", "English"}, {"et_EE", "English"},   {"de_DE", "English"}, {"C", "English"},
        {"C.UTF-8", "English"},     {"POSIX", "English"},   {"", "English"},      {"svx_SE", "English"},
        {"s", "English"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plat::languageNameOfLocale(c.locale), c.name) << c.locale;
}

TEST(Locale, FirstSetOfLcAllLcMessagesAndLangDecides) {
    struct Case {
        const char *lcAll;
        const char *lcMessages;
        const char *lang;
        const char *name;
    };
    const Case cases[] = {
        {"sv_SE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "Svenska"},
        {"en_US.UTF-8", "sv_SE.UTF-8", "sv_SE.UTF-8", "English"},
        {nullptr, "sv_FI", "en_GB", "Svenska"},
        {"", "", "sv_SE.UTF-8", "Svenska"},
        {nullptr, "en_GB", "sv_SE.UTF-8", "English"},
        {nullptr, nullptr, nullptr, "English"},
    };
    for (const auto &c : cases) {
        qeltest::EnvOverride env;
        env.set("LC_ALL", c.lcAll);
        env.set("LC_MESSAGES", c.lcMessages);
        env.set("LANG", c.lang);
        EXPECT_EQ(plat::windowsLanguageName(), c.name)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

} // namespace

namespace {

// The second pass of the suite runs in the caller's Swedish locale: the test main keeps it, and the
// machine has it, so the C library writes a decimal comma and a Swedish summer time there as a Swedish
// user's machine does. The flag alone marks the pass: a pass that sets it without Swedish settings fails.
TEST(Locale, ASwedishPassIsSwedish) {
    const char *own = std::getenv("QEL_TEST_CALLERS_LOCALE");
    if (!own || std::string_view(own) != "1")
        GTEST_SKIP() << "not the Swedish pass";
    const char *lang = std::getenv("LANG");
    ASSERT_TRUE(lang && std::string_view(lang).rfind("sv_SE", 0) == 0) << "LANG " << (lang ? lang : "unset");
    EXPECT_EQ(plat::windowsLanguageName(), "Svenska");
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << lang << " is not installed on this machine";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    std::setlocale(LC_ALL, before.c_str());
    // 1 July 2026 12:00 UTC is 14:00 in Swedish summer time.
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 6;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    const std::time_t at = ::timegm(&noon);
    ::tzset();
    std::tm local{};
    ASSERT_NE(::localtime_r(&at, &local), nullptr);
    EXPECT_EQ(local.tm_hour, 14) << "TZ " << (std::getenv("TZ") ? std::getenv("TZ") : "unset");
}

} // namespace
