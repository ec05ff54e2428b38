#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace shell {

// Base of the stand-ins for windows whose own features are not built yet: each call is
// logged and kept, and a call that opens the window shows the object it sits on through
// its WindowAnimation. The features replace them one by one.
class LeastFormWindow : public engine::Component {
public:
    // Every call so far, as "Class.Method" (with its argument where it takes one).
    const std::vector<std::string>& calls() const { return calls_; }
    bool wantsUpdate() const override { return false; }

protected:
    void record(std::string call);
    // Records the call, then shows this object's window (logged when it has none).
    void open(std::string call);

private:
    std::vector<std::string> calls_;
};

}  // namespace shell
