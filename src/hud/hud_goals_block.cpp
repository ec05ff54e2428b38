#include <string>

#include "effects/korva_d_tween.h"
#include "hud/game_huds.h"
#include "hud/hint.h"
#include "hud/hints_manager.h"
#include "hud/hud_blocks.h"
#include "hud/hud_widgets.h"

namespace hud {

using namespace widgets;

namespace {

constexpr int kSlots = 4;

// One goal slot: its picture, its count and the tick, with the punch it plays on a change.
// The placeholder id and amount (the slot's number, 1) keep it shown until the level's
// first setting; ids differ within a panel, as the panel's start-up checks.
Hint& goalSlot(const std::string& name, engine::GameObject& panel, int index) {
    engine::GameObject& slot =
        element(name, panel, {{0, 0.5f}, {0, 0.5f}, {4.0f + 74.0f * index, 0}, {70, 70}});
    image(name + "Back", slot, fill(), sprite("slot"), engine::Color{1, 1, 1, 0.35f});
    auto& hint = slot.addComponent<Hint>();
    hint.m_icon = &image(name + "Icon", slot, fill(8), "");
    hint.m_icon->setPreserveAspect(true);
    engine::Text& amount = label(name + "Amount", slot, {{1, 0}, {1, 0}, {2, -4}, {44, 28}}, 22,
                                 engine::TextAnchor::MiddleRight, true);
    hint.m_amountText = &amount;
    hint.m_achievedIcon = &image(name + "Tick", slot, {{1, 0}, {1, 0}, {4, -4}, {32, 32}}, sprite("tick"));
    slot.addComponent<effects::KorvaDTween>();
    hint.m_id = index + 1;
    hint.m_amount = 1;
    hint._punch = engine::Vec3(0.2f);
    hint._vibrato = 10;
    hint._elasticity = 1.0f;
    return hint;
}

}  // namespace

HintsManager& goalPanel(const std::string& name, engine::GameObject& parent, const widgets::Place& place) {
    engine::GameObject& panel = element(name, parent, place);
    auto& manager = panel.addComponent<HintsManager>();
    for (int i = 0; i < kSlots; ++i) manager.m_hintsArray.emplace_back(&goalSlot(name + "Slot" + std::to_string(i), panel, i));
    return manager;
}

void buildGoalsBlock(GameHuds& huds, engine::GameObject& canvas) {
    engine::GameObject& block = element("GoalsBlock", canvas, {{1, 1}, {1, 1}, {-16, -106}, {320, 124}});
    image("GoalsPanel", block, fill(), "", kPanel);
    huds.objectivesLabel = &label("objectivesLabel", block, {{0.5f, 1}, {0.5f, 1}, {0, -4}, {300, 26}}, 20,
                                  engine::TextAnchor::MiddleCenter, false, kCaption);
    HintsManager& main = goalPanel("MainConditions", block, {{0.5f, 0}, {0.5f, 0}, {0, 8}, {300, 76}});
    huds.mainContionManager = &main;
    huds.winConditionsZone = &element("winConditionsZone", main.gameObject(), fill());

    // Endless mode's reward hint, in place of the goals (an endless level has none).
    engine::GameObject& hint = element("rewardHintHud", block, {{0.5f, 0}, {0.5f, 0}, {0, 8}, {300, 76}});
    huds.rewardHintHudImage = &image("rewardHintHudImage", hint, {{0, 0.5f}, {0, 0.5f}, {8, 0}, {60, 60}}, sprite("coin"));
    huds.rewardHintHudTitle = &label("rewardHintHudTitle", hint, {{0, 1}, {0, 1}, {80, 0}, {210, 30}}, 20,
                                     engine::TextAnchor::MiddleLeft, false, kCaption);
    engine::Text& count = label("rewardHintHudLabel", hint, {{0, 0}, {0, 0}, {80, 4}, {210, 42}}, 32,
                                engine::TextAnchor::MiddleLeft, true);
    count.setText("0");
    huds.rewardHintHudLabel = &count;
    hint.setActive(false);
    huds.rewardHintHud = &hint;

    // The goals intro window, parked off screen until the level's intro brings it in.
    engine::GameObject& window =
        element("initialWindowConditions", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-1901, 0}, {420, 220}});
    image("IntroPanel", window, fill(), "", kPanel);
    huds.objectivesTempLabel = &label("objectivesTempLabel", window, {{0.5f, 1}, {0.5f, 1}, {0, -12}, {400, 36}}, 28,
                                      engine::TextAnchor::MiddleCenter, true);
    huds.initialContionManager = &goalPanel("PauseConditions", window, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {300, 76}});
    engine::GameObject& windowHint = element("rewardHintWindow", window, {{0.5f, 0}, {0.5f, 0}, {0, 12}, {300, 40}});
    image("rewardHintWindowImage", windowHint, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {36, 36}}, sprite("coin"));
    windowHint.setActive(false);
    huds.rewardHintWindow = &windowHint;
    huds.initialWindowConditions = &window;

    // The win's main character, grown in by the win routine.
    engine::GameObject& hero = element("mainCharacterCelebration", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {260, 260}});
    image("mainCharacterCelebrationImage", hero, fill(), sprite("hero_celebration"));
    hero.transform().setLocalScale(engine::Vec3(0.0f));
    huds.mainCharacterCelebration = &hero;
}

}  // namespace hud
