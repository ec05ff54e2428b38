#pragma once

namespace save {

// The three components that write the starting values while "FirstTime" reads 0; the
// first one that runs decides them, the others then see 1 and write nothing. None of them
// writes coins: the starting wallet is the coin counter's one-time 25, whatever the order.
enum class FirstRunWriter {
    LivesClock,    // TakeTime when its object is created: 5 lives
    LivesReadout,  // the lives read-out FirstTime at its start: 5 lives
    ResetTool,     // the developer reset tool at its start: 5 lives, zeroed clocks
};

class FirstRun final {
public:
    // Writes that writer's starting values when "FirstTime" reads 0; true when it did.
    static bool apply(FirstRunWriter writer);
};

}  // namespace save
