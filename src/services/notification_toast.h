#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine { class Text; }

namespace services {

// Shows the local notifications that fall due while the game runs as a small toast at the
// top of the window, and marks those that fell due while it was closed as missed. One for
// the run, on the persistent object "NotificationToast".
class NotificationToast : public engine::Component {
public:
    static constexpr const char* ObjectName = "NotificationToast";
    static constexpr double ShownSeconds = 4.0;

    engine::Handle<engine::Text> label;

    void awake() override;
    bool wantsUpdate() const override { return false; }

    // The toast's text now; empty while none shows.
    std::string shownText() const;

private:
    engine::Routine watch();
    engine::Routine hideLater(std::uint64_t shown);
    std::uint64_t shownCount_ = 0;
};

// Makes the toast's object once; later calls find it.
void ensureNotificationToast();

}  // namespace services
