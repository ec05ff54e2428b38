#include "services/ad_settings.h"

#include <fstream>

#include "engine/core/paths.h"

namespace services {

std::string AdSettings::appKey() {
    std::ifstream in(engine::Paths::dataDir() / "ads.conf");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        constexpr std::string_view prefix = "appKey=";
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    return {};
}

}  // namespace services
