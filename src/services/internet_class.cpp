#include "services/internet_class.h"

#include "services/ad_settings.h"

namespace services {

InternetClass::CachedState::CachedState() : online(AdSettings::read().networkOnline) {}

}  // namespace services
