/*
 * Works out the device language afresh on each call, from the override if one is set, otherwise
 * from the environment, and reduces it by prefix.
 */
#include "text/system_language.h"

#include <cstdlib>

#include "text/language.h"

namespace text {
namespace {
// A function-local static is built on first use, so no start-up order matters.
std::optional<std::string>& overrideSlot() {
    static std::optional<std::string> slot;
    return slot;
}
}  // namespace

std::string SystemLanguage::localeFrom(const EnvReader& getenv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset: LC_ALL empty and LANG "es_MX.UTF-8" gives Spanish.
        const char* value = getenv ? getenv(name) : nullptr;
        if (value != nullptr && value[0] != '\0') return value;
    }
    return {};
}

bool SystemLanguage::isSpanishLocale(const std::string& locale) { return locale.rfind("es", 0) == 0; }

std::string SystemLanguage::locale() {
    // An override wins even when it is empty.
    if (overrideSlot()) return *overrideSlot();
    return localeFrom([](const char* name) { return std::getenv(name); });
}

bool SystemLanguage::isSpanish() { return isSpanishLocale(locale()); }

bool SystemLanguage::isJapaneseOrKorean() {
    const std::string value = locale();
    return value.rfind("ja", 0) == 0 || value.rfind("ko", 0) == 0;
}

int SystemLanguage::code() { return isSpanish() ? lang::Spanish : lang::English; }

void SystemLanguage::setOverride(std::optional<std::string> locale) { overrideSlot() = std::move(locale); }

}  // namespace text
