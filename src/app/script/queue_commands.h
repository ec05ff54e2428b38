#pragma once

#include <string>

namespace app {

// The map's pop-up queue as the scripts see it, read from the save file in any scene.

// One line per row in table order: "queue TAG priority=P sub=S levels=L dates=D available=A".
std::string describeQueue();
// Marks the tag's row due or not, as a feature, a level end or a play button does; false
// when the queue has no row for the tag.
bool markQueueRow(const std::string& tag, bool available);

}  // namespace app
