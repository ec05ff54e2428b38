#pragma once

#include <functional>
#include <optional>
#include <string>

namespace text {

// The device's language on Linux: the first non-empty of LC_ALL, LC_MESSAGES and LANG.
// A value starting "es" is Spanish; anything else (an unset environment, "C") English.
class SystemLanguage final {
public:
    using EnvReader = std::function<const char*(const char*)>;

    // The locale value as the environment (or the test override) gives it.
    static std::string locale();
    static bool isSpanish();
    // 34 for Spanish, 10 for every other language.
    static int code();
    // Japanese or Korean devices ("ja…", "ko…") put a number before its word in a few
    // labels; no other language is told apart.
    static bool isJapaneseOrKorean();

    // The rule on any environment, for tests and tools.
    static std::string localeFrom(const EnvReader& getenv);
    static bool isSpanishLocale(const std::string& locale);

    // Tests replace the device's language; nullopt restores the environment.
    static void setOverride(std::optional<std::string> locale);

    class ScopedOverride {
    public:
        explicit ScopedOverride(std::string locale) { setOverride(std::move(locale)); }
        ~ScopedOverride() { setOverride(std::nullopt); }
        ScopedOverride(const ScopedOverride&) = delete;
        ScopedOverride& operator=(const ScopedOverride&) = delete;
    };
};

}  // namespace text
