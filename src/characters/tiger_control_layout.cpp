// The mascot's half of the orientation layouts: its frame and the four HUD blocks it carries.
#include "characters/tiger_control.h"

#include "engine/core/transform.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_layout.h"
#include "save/pref_keys.h"

namespace characters {
namespace {

namespace layout = hud::layout;

constexpr float kFrameScalePortrait = 0.48f;
constexpr float kFrameScaleTallPortrait = 0.42f;
constexpr float kFrameScaleLandscape = 0.55f;
constexpr float kGoalsScalePortrait = 0.68f;
constexpr float kGoalsScaleLandscape = 0.99f;
constexpr float kGoalsScaleHidden = 0.6f;

bool tallScreen() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr && gc->extraLargeDevice;
}

// The HUD on this mascot's parent object (the mascot is built under it), else the level's.
hud::GameHuds* hudOf(const TigerControl& tiger) {
    if (const engine::Transform* parent = tiger.transform().parent()) {
        if (hud::GameHuds* h = parent->gameObject().getComponent<hud::GameHuds>()) return h;
    }
    return game::runningHuds();
}

}  // namespace

void TigerControl::start() {
    hideUI = save::keys::hideUI.get();
    MoveTigerVertical();
}

// The hidden-interface mode: the frame and the blocks (or the swapped goal slots) far above
// the screen, where they stay children of whatever held them.
void TigerControl::parkOutOfSight(bool swappedSlots) {
    if (swappedSlots) {
        layout::moveTo(hint3, layout::kOutOfSight);
        layout::moveTo(hint4, layout::kOutOfSight);
        return;
    }
    for (const Anchor* block : {&tigerMask, &movesGO, &conditionsGO, &menuGO, &starSliderGO}) {
        layout::moveTo(*block, layout::kOutOfSight);
    }
    layout::setScale(tigerMask, kFrameScaleLandscape);
    layout::setScale(conditionsGO, kGoalsScaleHidden);
}

void TigerControl::MoveTigerVertical() {
    ++verticalLayouts;
    layout::layOutScreen();
    hud::GameHuds* huds = hudOf(*this);
    if (hideUI != 0) {
        parkOutOfSight(false);
        if (huds != nullptr) huds->goVertical();
        horizontal = false;
        if (inverseHints) parkOutOfSight(true);
        playIdle();
        return;
    }
    const bool tall = tallScreen();
    layout::moveTo(tigerMask, tall ? tigerPositionVEX : tigerPositionV);
    layout::setScale(tigerMask, kFrameScalePortrait);
    layout::moveTo(movesGO, movesPositionV);
    layout::attach(movesGO, tigerMask);
    layout::moveTo(conditionsGO, conditionsPositionV);
    layout::attach(conditionsGO, tigerMask);
    layout::setScale(conditionsGO, kGoalsScalePortrait);
    layout::moveTo(menuGO, menuPositionV);
    layout::attach(menuGO, tigerMask);
    layout::moveTo(starSliderGO, starSliderPositionV);
    layout::attach(starSliderGO, tigerMask);
    // After the blocks are attached, so they shrink with the frame.
    if (tall) layout::setScale(tigerMask, kFrameScaleTallPortrait);
    if (huds != nullptr) huds->goVertical();
    horizontal = false;
    if (!inverseHints) {
        layout::swapPlaces(hint3, hint4);
        inverseHints = true;
    }
    playIdle();
}

void TigerControl::MoveTigerHorizontal() {
    ++horizontalLayouts;
    layout::layOutScreen();
    hud::GameHuds* huds = hudOf(*this);
    if (hideUI != 0) {
        parkOutOfSight(false);
        if (huds != nullptr) huds->goHorizontal();
        horizontal = true;
        if (inverseHints) parkOutOfSight(true);
        inverseHints = false;
        playIdle();
        return;
    }
    layout::moveTo(tigerMask, tallScreen() ? tigerPositionHEX : tigerPositionH);
    layout::setScale(tigerMask, kFrameScaleLandscape);
    layout::moveTo(movesGO, movesPositionH);
    layout::attach(movesGO, tigerMask);
    layout::moveTo(conditionsGO, conditionsPositionH);
    layout::attach(conditionsGO, tigerMask);
    layout::setScale(conditionsGO, kGoalsScaleLandscape);
    layout::moveTo(menuGO, menuPositionH);
    layout::attach(menuGO, tigerMask);
    layout::moveTo(starSliderGO, starSliderPositionH);
    layout::attach(starSliderGO, tigerMask);
    if (huds != nullptr) huds->goHorizontal();
    horizontal = true;
    if (inverseHints) {
        layout::swapPlaces(hint3, hint4);
        inverseHints = false;
    }
    playIdle();
}

}  // namespace characters
