#pragma once

#include <string>

#include "engine/core/component.h"

namespace save {

// The reduced twin of StackSQL on the same window queue, with the same statements; the
// invite-link handler makes "Deeplink" due through it.
class StackSQLAPPS1 : public engine::Component {
public:
    // The connection text of the last operation (kept by the running engine).
    static std::string& conn_db();

    bool wantsUpdate() const override { return false; }

    static void openConnection();
    static void YesAvailable(const std::string& windowTag);
    static void NoAvailable(const std::string& windowTag);
    static int getOnce(const std::string& nameTag);
    static int getPrioridad(const std::string& nameTag);
    static bool confirmNext(int prio, int subprio);
};

}  // namespace save
