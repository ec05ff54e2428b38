#pragma once

#include <string>

namespace services {

// Settings of the ad network and its partner pages, from "ads.conf" in the data folder:
// one "key=value" a line, '#' starts a comment. No key is built in: without the file
// every setting is empty (the offline network accepts an empty key; an empty address
// hides its button or opens nothing) and the simulated connection is online. An unknown key, a line that is no setting and a refused value are
// logged with the file and line and ignored; a missing or unreadable file is logged once
// per run.
struct AdConfig {
    std::string appKey;
    std::string privacyUrl;  // the partner's privacy policy page, http:// or https://
    std::string termsUrl;    // the partner's terms of service page, http:// or https://
    std::string storeUrl;    // the game's store page, http:// or https://; empty opens nothing
    std::string otherGameUrl;  // the store page of the studio's other game; empty hides its button
    std::string probeUrl;    // a page the connectivity check asks for; empty keeps it simulated
    bool networkOnline = true;  // "network=offline" starts the simulated connection offline
};

class AdSettings final {
public:
    static AdConfig read();
    static std::string appKey() { return read().appKey; }
    static std::string privacyUrl() { return read().privacyUrl; }
    static std::string termsUrl() { return read().termsUrl; }
    static std::string storeUrl() { return read().storeUrl; }
    static std::string otherGameUrl() { return read().otherGameUrl; }
    // An address a browser may be handed: http:// or https:// and something after it.
    static bool isWebAddress(const std::string& value);
};

}  // namespace services
