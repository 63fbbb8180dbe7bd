#pragma once
// A test that is about one machine's locale (the language and signs a first start takes from it) runs in
// that locale whatever the run's is, and puts the run's back afterwards.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace qeltest {

class ScopedLocale {
public:
    // LANG = name, and nothing that would come before it (LC_ALL, LC_NUMERIC, LC_MONETARY, LANGUAGE).
    explicit ScopedLocale(const char *name) {
        for (const char *v : {"LANG", "LC_ALL", "LC_NUMERIC", "LC_MONETARY", "LC_MESSAGES", "LANGUAGE"}) {
            const char *was = std::getenv(v);
            saved_.push_back({v, was ? std::optional<std::string>(was) : std::nullopt});
            ::unsetenv(v);
        }
        ::setenv("LANG", name, 1);
    }
    ~ScopedLocale() {
        for (const auto &[name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace qeltest
