#pragma once

#include <string>

namespace services {

// Settings of the ad network, from "ads.conf" in the data folder ("appKey=..." lines).
// No key is built in: without the file the key is empty, which the offline network
// accepts.
class AdSettings final {
public:
    static std::string appKey();
};

}  // namespace services
