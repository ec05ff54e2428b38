/*
 * Appends each request to `asked`, repeats included, and logs it; nothing else happens.
 */
#include "shell/menus/settings_entries.h"

#include "engine/core/log.h"

namespace shell::menus {

void SettingsEntries::record(const char* entry) {
    asked.emplace_back(entry);
    engine::Log::info(std::string("settings: ") + entry + " is not available in this build yet");
}

}  // namespace shell::menus
