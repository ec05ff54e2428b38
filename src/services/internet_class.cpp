/*
 * Answers connectivity checks from the offline switch and an optional probe, both set up from the
 * ad settings when the state is built.
 */
#include "services/internet_class.h"

#include "services/ad_settings.h"
#include "services/internet_probe.h"

namespace services {

InternetClass::CachedState::CachedState() {
    const AdConfig config = AdSettings::read();
    online = config.networkOnline;
    if (!config.probeUrl.empty()) probe = std::make_unique<InternetProbe>(config.probeUrl);
}

// Defined here because unique_ptr needs the complete InternetProbe to delete it.
InternetClass::CachedState::~CachedState() = default;

bool InternetClass::hasConnection() {
    CachedState& s = state();
    ++s.checks;
    // Leaving here also avoids starting a probe, which read() may do.
    if (!s.online.load()) return false;
    return s.probe == nullptr || s.probe->read();
}

}  // namespace services
