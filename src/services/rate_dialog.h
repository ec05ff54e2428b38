#pragma once

namespace services {

// The rate-the-app dialog of the device's store. This build has none: it answers "not
// rated" unless a test says otherwise, and counts the questions asked.
class RateDialog final {
public:
    static bool hasRated();
    static void setRated(bool rated);
    static int asks();
};

}  // namespace services
