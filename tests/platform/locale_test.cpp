#include "env_override.h"
#include "platform/locale.h"

#include <gtest/gtest.h>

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
