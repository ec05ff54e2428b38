// The mascot's half of the orientation layouts: its frame and the four HUD blocks it carries.
#include <array>

#include "characters/tiger_control.h"

#include "engine/core/transform.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_layout.h"
#include "save/developer_build.h"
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
    hideUI = save::developerSwitch(save::keys::hideUI);
    MoveTigerVertical();
}

void TigerControl::MoveTigerVertical() {
    ++verticalLayouts;
    layout::layOutScreen();
    const bool tall = tallScreen();
    if (hideUI != 0) {
        parkOutOfSight(false);
    } else {
        carryBlocks(tall ? tigerPositionVEX : tigerPositionV, kFrameScalePortrait,
                    {&movesPositionV, &conditionsPositionV, &menuPositionV, &starSliderPositionV}, kGoalsScalePortrait);
        // After the blocks are attached, so they shrink with the frame.
        if (tall) layout::setScale(tigerMask, kFrameScaleTallPortrait);
    }
    if (hud::GameHuds* huds = hudOf(*this)) huds->goVertical();
    horizontal = false;
    if (hideUI != 0) {
        if (inverseHints) parkOutOfSight(true);
    } else if (!inverseHints) {
        layout::swapPlaces(hint3, hint4);
        inverseHints = true;
    }
    playIdle();
}

void TigerControl::MoveTigerHorizontal() {
    ++horizontalLayouts;
    layout::layOutScreen();
    if (hideUI != 0) {
        parkOutOfSight(false);
    } else {
        carryBlocks(tallScreen() ? tigerPositionHEX : tigerPositionH, kFrameScaleLandscape,
                    {&movesPositionH, &conditionsPositionH, &menuPositionH, &starSliderPositionH}, kGoalsScaleLandscape);
    }
    if (hud::GameHuds* huds = hudOf(*this)) huds->goHorizontal();
    horizontal = true;
    if (hideUI != 0) {
        if (inverseHints) parkOutOfSight(true);
        inverseHints = false;
    } else if (inverseHints) {
        layout::swapPlaces(hint3, hint4);
        inverseHints = false;
    }
    playIdle();
}

// The frame onto its anchor at its scale; then each block (moves, goals, menu, star bar) onto
// its anchor and into the frame where it stands, the goals block taking its own scale.
void TigerControl::carryBlocks(const Anchor& frameAnchor, float frameScale, const std::array<const Anchor*, 4>& anchors,
                               float goalsScale) {
    layout::moveTo(tigerMask, frameAnchor);
    layout::setScale(tigerMask, frameScale);
    const std::array<const Anchor*, 4> blocks = {&movesGO, &conditionsGO, &menuGO, &starSliderGO};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        layout::moveTo(*blocks[i], *anchors[i]);
        layout::attach(*blocks[i], tigerMask);
        if (blocks[i] == &conditionsGO) layout::setScale(conditionsGO, goalsScale);
    }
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

}  // namespace characters
