/*
 * Reads the ad settings from "ads.conf" in the data directory, one key=value per line, into a
 * config that starts with its defaults. A bad line costs only itself: it is logged with its file
 * and line number and the reading goes on, so the caller gets a usable config in every case.
 * Addresses must pass isWebAddress() before they are stored. When a key is repeated, the last
 * accepted line wins.
 */
#include "services/ad_settings.h"

#include <fstream>
#include <system_error>

#include "engine/core/engine_state.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace services {
namespace {

// Settings files are a few lines; anything far longer is not one.
constexpr int kMaxLines = 1000;
// Tested after the line has been read; a longer line is skipped and the next one is still used.
constexpr std::size_t kMaxLineLength = 4096;

// Kept in the engine state so that repeated reads report a missing file once per running engine.
struct AdSettingsLog {
    bool missingLogged = false;
};

// Text of blanks alone gives an empty string; without that early return, the npos position would
// reach substr().
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool AdSettings::isWebAddress(const std::string& value) {
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (value.size() > scheme.size() && value.compare(0, scheme.size(), scheme) == 0 &&
            value.find_first_of(" \t\"'<>") == std::string::npos) {
            return true;
        }
    }
    return false;
}

AdConfig AdSettings::read() {
    AdConfig config;
    const auto path = engine::Paths::dataDir() / "ads.conf";
    const std::string file = path.string();
    std::error_code ec;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
    if (!in) {
        AdSettingsLog& log = engine::engineState<AdSettingsLog>();
        if (!log.missingLogged) {
            log.missingLogged = true;
            engine::Log::info(file + ": no readable settings file; the ad settings keep their defaults");
        }
        return config;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = file + ":" + std::to_string(number) + ": ";
        if (number > kMaxLines) {
            engine::Log::warning(where + "the file is longer than " + std::to_string(kMaxLines) + " lines; the rest is ignored");
            break;
        }
        if (line.size() > kMaxLineLength) {
            engine::Log::warning(where + "line too long; ignored");
            continue;
        }
        // The file is opened in binary mode, so a Windows line ending leaves its '\r' here. It
        // must go before the trim, which removes only spaces and tabs.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string text = trimmed(line);
        if (text.empty() || text[0] == '#') continue;
        // The first '=' splits the line, so an address with a query such as "?id=5" keeps its own
        // '='.
        const auto equals = text.find('=');
        if (equals == std::string::npos) {
            engine::Log::warning(where + "not a setting (key=value); ignored");
            continue;
        }
        const std::string key = trimmed(text.substr(0, equals));
        const std::string value = trimmed(text.substr(equals + 1));
        if (key == "appKey") {
            config.appKey = value;
        } else if (key == "privacyUrl" || key == "termsUrl" || key == "storeUrl" || key == "probeUrl" ||
                   key == "otherGameUrl") {
            // An empty address is accepted and clears one set by an earlier line; a refused
            // address leaves the earlier one in place.
            if (!value.empty() && !isWebAddress(value)) {
                engine::Log::warning(where + key + " is not an http:// or https:// address; refused" +
                                     (key == "probeUrl"   ? ", the check stays simulated"
                                      : key == "storeUrl" ? ", the store page opens nothing"
                                                          : ", its button is hidden"));
                continue;
            }
            (key == "privacyUrl" ? config.privacyUrl
             : key == "termsUrl" ? config.termsUrl
             : key == "storeUrl" ? config.storeUrl
             : key == "otherGameUrl" ? config.otherGameUrl
                                 : config.probeUrl) = value;
        } else if (key == "network") {
            // Only the exact lower-case words count: "Online" is ignored and networkOnline keeps
            // its value.
            if (value != "online" && value != "offline") {
                engine::Log::warning(where + "network is \"" + value + "\", neither online nor offline; ignored");
                continue;
            }
            config.networkOnline = value == "online";
        } else {
            engine::Log::warning(where + "unknown setting \"" + key + "\"; ignored");
        }
    }
    return config;
}

}  // namespace services
