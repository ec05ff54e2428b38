#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "rewards/reward_tables.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace shell { class WindowAnimation; }

namespace rewards {

class UnlimitedPowerUpAnimation;

// The reward-unlocked window: its title ("prizeUnlocked"), the prizes' icons on a circle
// with their texts under them, a booster's subtitle and the claim button ("recalamarReg").
// The prizes are already granted when it opens; the button and the back key both claim,
// which puts the icons away, closes the window and hands on to the next one.
class ShowGift : public engine::Component {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> claimLabel;
    engine::Handle<engine::Button> claimButton;
    engine::Handle<engine::GameObject> iconsHolder;   // where each opening lays out its icons
    engine::Handle<engine::GameObject> textsHolder;   // where each opening writes its prize texts
    engine::Handle<UnlimitedPowerUpAnimation> subtitle;

    void Open(const std::vector<RewardEntry>& prizes, bool timed, std::function<void()> onClaimed);
    // The claim (button or back key): nothing while the window still opens or once claimed.
    void Claim();
    bool isShowing() const { return showing_; }
    // The prize texts of the last opening, in order.
    std::vector<std::string> prizeTexts() const;

    bool wantsUpdate() const override { return false; }

private:
    void clearHolder(const engine::Handle<engine::GameObject>& holder);
    engine::Routine closeAfter(float seconds);
    void closeNow();
    shell::WindowAnimation* window();
    std::function<void()> onClaimed_;
    engine::Handle<engine::GameObject> icons_;
    engine::RoutineHandle closing_;
    std::vector<engine::Handle<engine::Text>> texts_;
    bool showing_ = false;
};

// Builds the window, inactive, on the map's windows canvas, and links it to the scene's
// gifts manager.
ShowGift& buildGiftsPresentation(engine::GameObject& canvas);

}  // namespace rewards
