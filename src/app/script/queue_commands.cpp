/*
 * Turns the saved queue rows into text and switches one row's availability, both through
 * save::StackSQL, keeping no state here.
 */
#include "app/script/queue_commands.h"

#include <vector>

#include "save/stack_sql.h"

namespace app {

std::string describeQueue() {
    std::string out;
    for (const std::vector<std::string>& row : save::StackSQL::allRows()) {
        // Column 7 is the last one read below, so a shorter row is passed over.
        if (row.size() < 8) continue;
        if (!out.empty()) out += "\n";
        out += "queue " + row[0] + " priority=" + row[1] + " sub=" + row[2] + " levels=" + row[5] + " dates=" + row[6] +
               " available=" + row[7];
    }
    return out.empty() ? "queue empty" : out;
}

bool markQueueRow(const std::string& tag, bool available) {
    // Looked up first, so that an unknown tag gives false with neither mark made.
    if (save::StackSQL::getValues(tag).empty()) return false;
    if (available) {
        save::StackSQL::YesAvailable(tag);
    } else {
        save::StackSQL::NoAvailable(tag);
    }
    return true;
}

}  // namespace app
