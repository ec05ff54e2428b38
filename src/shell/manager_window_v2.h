#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace shell {

class WindowAnimation;

// The main map's pop-up queue: shows the queued windows of the save file "stackwin.sqlite"
// one at a time. When the map starts it re-checks the rows' level and date gates and shows
// the first due window by priority; every later getWindowToShow (a queued window's close
// button, the daily reward, the gifts, the star jar) takes the next one. A row it cannot
// read, or a window missing from the scene, is logged, made unavailable and passed over:
// it never stops the queue.
class ManagerWindow_v2 final : public engine::Component {
public:
    // The tags the queue knows, in the template's order; each has its object on the map.
    static const std::vector<std::string>& queueTags();
    // The save file's version this build writes.
    static constexpr int kQueueVersion = 10;

    engine::Handle<engine::GameObject> newStore;     // SetPromos and SellItemIAP_Promo; active only while granting
    engine::Handle<engine::GameObject> windowOffer;  // ShowWinOffer
    engine::Handle<engine::GameObject> portrait;     // MoveOnPath
    engine::Handle<engine::GameObject> swiper;
    engine::Handle<engine::GameObject> roulletteWindow;
    engine::Handle<WindowAnimation> rateusWindow;
    float startTimer = 0.0f;  // extra wait before the first window (s)
    engine::Handle<engine::GameObject> window;  // the object of the tag being handled
    std::string tagName;
    std::vector<std::string> tagInfo;  // the head row last read: its eight columns as texts

    // Shows the first due window, if any.
    void getWindowToShow();
    // The same, for the close buttons of the queued windows.
    void closeStack() { getWindowToShow(); }
    // Handles one tag; its row is made unavailable whatever its action did.
    void showWindow(const std::string& nameWindow);
    // The activation pass over the rows' level and date gates.
    void checkTagActivation();
    // Earlier single-gate passes: they only make rows available.
    void checkLvls();
    void checkDates();

    // The object kept for a tag at the manager's creation (absent when the scene has none).
    engine::GameObject* windowForTag(const std::string& tag) const;

    // The version check, then the tagged objects of the scene, active or not.
    void awake() override;
    // The map-start routine.
    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine mapStart();
    engine::Routine portraitWait();
    void findTaggedWindows();
    // Acts by tag (a missing object is passed over).
    void act(const std::string& tag, int highestLevel);
    void actWindowOffer(int highestLevel);
    void actStore(int highestLevel);
    // The promotion of pack p, in its order; the offer also fills its prices.
    void grantPromotion(int pack, bool offer);
    // A tag whose object is missing: logged, its row made unavailable, the next one shown.
    void passOver(const std::string& tag, const std::string& what);

    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> taggedWindows_;
    int handOns_ = 0;  // windows taken within one outside request
};

}  // namespace shell
