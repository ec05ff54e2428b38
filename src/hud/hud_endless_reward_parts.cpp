/*
 * Adds the endless mode's reward parts to windows that already exist: a coin read-out and two
 * alternative button rows go into the pause window, a coin count into the goals intro's reward
 * hint. Both windows are reached through handles in GameHuds, so the blocks that set them have to
 * be built first; when a handle is empty, the parts for that window are left out. Links to the new
 * captions, counts and groups go back into GameHuds, and the read-out and both rows start
 * inactive.
 */
#include "engine/core/transform.h"
#include "hud/game_huds.h"
#include "hud/hud_button_wiring.h"
#include "hud/hud_presentation_blocks.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

using engine::TextAnchor;

const engine::Color kSilver{0.78f, 0.8f, 0.86f, 1.0f};  // the coin picture, tinted

engine::Button& choiceButton(const std::string& name, engine::GameObject& parent, const Place& place,
                             const engine::Color& colour, engine::Handle<engine::Text>& caption,
                             const std::string& captionName) {
    // The button's own text stays empty: the visible caption is a separate label, handed out
    // through `caption` and given no words here.
    engine::Button& b = button(name, parent, place, "");
    if (auto* picture = b.gameObject().getComponent<engine::Image>()) picture->setColor(colour);
    caption = &label(captionName, b.gameObject(), fill(4), 24, TextAnchor::MiddleCenter, true);
    return b;
}

// Silver coins on the left, gold on the right; the count's end brings the gold coin to the
// middle.
void buildResultHint(GameHuds& huds, engine::GameObject& window) {
    engine::GameObject& hint = element("rewardResultHint", window, {{0.5f, 1}, {0.5f, 0.5f}, {0, -340}, {360, 70}});
    // Offsets run from the hint's middle: the silver coin spans -168 to -112 and its count starts
    // at -106; the gold coin spans 18 to 82 and its count runs from 90 to 180, the right edge of
    // the 360 wide hint.
    huds.rewardResultSilverHintImage =
        &image("rewardResultSilverHintImage", hint, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-140, 0}, {56, 56}}, sprite("coin"), kSilver);
    huds.rewardResultSilverHintLabel = &label("rewardResultSilverHintLabel", hint,
                                              {{0.5f, 0.5f}, {0, 0.5f}, {-106, 0}, {80, 50}}, 34, TextAnchor::MiddleLeft, true);
    huds.rewardResultGoldHintImage =
        &image("rewardResultGoldHintImage", hint, {{0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {64, 64}}, sprite("coin"));
    engine::Text& gold = label("rewardResultGoldHintLabel", hint, {{0.5f, 0.5f}, {0, 0.5f}, {90, 0}, {90, 50}}, 38,
                               TextAnchor::MiddleLeft, true);
    gold.setText("0");
    huds.rewardResultGoldHintLabel = &gold;
    hint.setActive(false);
    huds.rewardResultHint = &hint;
}

// Along the bottom of the window, where its result buttons were.
void buildChoices(GameHuds& huds, engine::GameObject& window) {
    // Both groups take this same place, so they are meant to be shown one at a time. Two 230 wide
    // buttons set in by 20 leave a gap of 40 in the 540.
    const Place row{{0.5f, 0}, {0.5f, 0}, {0, 24}, {540, 64}};
    const engine::Color green{0.2f, 0.65f, 0.3f, 1.0f};
    engine::GameObject& both = element("claimDoubleOptions", window, row);
    engine::Button& claim =
        choiceButton("ClaimButton", both, {{0, 0.5f}, {0, 0.5f}, {20, 0}, {230, 64}}, green, huds.claim, "claim");
    callOnClick(claim, huds, &GameHuds::onHome);
    engine::Button& twice = choiceButton("DoubleButton", both, {{1, 0.5f}, {1, 0.5f}, {-20, 0}, {230, 64}},
                                         engine::Color{0.85f, 0.45f, 0.15f, 1.0f}, huds.doubleReward, "doubleReward");
    callOnClick(twice, huds, &GameHuds::getDoubleReward);
    both.setActive(false);
    huds.claimDoubleOptions = &both;

    engine::GameObject& one = element("claimOptions", window, row);
    engine::Button& claim2 =
        choiceButton("ClaimButton2", one, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {230, 64}}, green, huds.claim2, "claim2");
    // The lone claim button runs the same operation as the one in the pair.
    callOnClick(claim2, huds, &GameHuds::onHome);
    one.setActive(false);
    huds.claimOptions = &one;
}

}  // namespace

void buildEndlessReward(GameHuds& huds) {
    if (engine::GameObject* window = huds.pauseWindow.get()) {
        buildResultHint(huds, *window);
        buildChoices(huds, *window);
    }
    if (engine::GameObject* hint = huds.rewardHintWindow.get()) {
        // Starts at 44, which leaves 8 units after the 36 wide coin at the window's left edge.
        engine::Text& count =
            label("rewardHintWindowLabel", *hint, {{0, 0.5f}, {0, 0.5f}, {44, 0}, {200, 36}}, 26, TextAnchor::MiddleLeft, true);
        count.setText("0");
        huds.rewardHintWindowLabel = &count;
    }
}

}  // namespace hud
