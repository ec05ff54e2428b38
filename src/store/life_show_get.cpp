/*
 * Opens its window under a label that names the call.
 */
#include "store/life_show_get.h"

namespace store {

void LifeShowGet::ShowWindow() { open("LifeShowGet.ShowWindow"); }

}  // namespace store
