#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace services {

// The map's friends manager: the latest one created is the current instance, absent once
// its object is gone or the component removed. Until the friends list is built it holds
// nothing but its place, so the screens that take it down before a map reload can.
class FriendsManager : public engine::Component {
public:
    static FriendsManager* instance() { return instance_.get(); }
    void awake() override { instance_ = this; }
    bool wantsUpdate() const override { return false; }

private:
    static inline engine::Handle<FriendsManager> instance_;
};

}  // namespace services
