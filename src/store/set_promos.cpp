/*
 * Records each promotion call by name, with the promotion's number where given.
 */
#include "store/set_promos.h"

#include <string>

namespace store {

void SetPromos::setPromos() { record("SetPromos.setPromos"); }
void SetPromos::saveTimePromo(int prom) { record("SetPromos.saveTimePromo(" + std::to_string(prom) + ")"); }

}  // namespace store
