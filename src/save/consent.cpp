#include "save/consent.h"

#include "save/pref_keys.h"

namespace save {
namespace {
// A flag never written counts as refused until the consent screen has been passed.
bool consented(const IntKey& key) {
    if (key.exists()) return key.get() == 1;
    if (keys::PolicyShown.get() != 1) return false;
    return key.get() == 1;
}
}  // namespace

bool Consent::allowDataCollection() { return consented(keys::allowDataCollection); }
bool Consent::allowAnalyticsCollection() { return consented(keys::allowAnalyticsCollection); }
bool Consent::allowTargetVideos() { return consented(keys::allowTargetVideos); }
bool Consent::allowAnyVideo() { return keys::allowAnyVideo.get() == 1; }

}  // namespace save
