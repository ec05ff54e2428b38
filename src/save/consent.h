#pragma once

namespace save {

// The player's consent flags. Until the consent screen has been passed ("PolicyShown"
// is 1), a flag that was never written reads as not consented; "allowAnyVideo" keeps its
// default of 1. Read them at each use: the consent screen can change them at any time.
class Consent final {
public:
    static bool allowDataCollection();
    static bool allowAnalyticsCollection();
    static bool allowTargetVideos();
    static bool allowAnyVideo();
};

}  // namespace save
