/*
 * Both calls open the same window, each passing its own name.
 */
#include "map/show_event.h"

namespace map {

void ShowEvent::ShowSpecialEventWindow() { open("ShowEvent.ShowSpecialEventWindow"); }
void ShowEvent::ShowSpecialEventWindow2() { open("ShowEvent.ShowSpecialEventWindow2"); }

}  // namespace map
