/*
 * Holds one fixed table of scenes and answers from it which loader may load which scene, and how.
 * loadScene and loadBuildPosition look up the rule for a scene and loader pair and pass it to the
 * scene manager. They differ when no rule is found: the first logs an error and loads nothing, the
 * second hands the position on without a mode. registerSceneTable gives the scene manager the
 * builders and the order of positions from the same table.
 */
#include "shell/scene_table.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "shell/start_up_scenes.h"

namespace shell {
namespace {

using engine::LoadSceneMode;
using engine::LoadTiming;
using L = SceneLoader;

constexpr LoadSceneMode Single = LoadSceneMode::Single;
constexpr LoadSceneMode OnTop = LoadSceneMode::Additive;
constexpr LoadTiming AtOnce = LoadTiming::AtOnce;
constexpr LoadTiming Held = LoadTiming::BackgroundHeld;
constexpr LoadTiming NotHeld = LoadTiming::BackgroundNotHeld;

// The splash lets its next scene in this long after asking for it.
constexpr float kSplashLetIn = 2.0f;

std::vector<SceneRow> buildTable() {
    // A rule without a fourth value gets a letInAfter of 0. The same scene can load differently by
    // loader: "IntroGame" comes on top for the splash and the consent screen, but replaces what is
    // loaded for the other three.
    return {
        {"Launch", 0, &buildLaunchScene, {{L::ProgramStart, Single, AtOnce}}},
        {"Splash", 1, &buildSplashScene, {{L::StartTimer, Single, AtOnce}}},
        {"Policy", -1, &buildPolicyScene,
         {{L::StudioSplash, OnTop, Held, kSplashLetIn}, {L::PrivacySettings, Single, AtOnce}}},
        {"IntroGame", -1, nullptr,
         {{L::StudioSplash, OnTop, Held, kSplashLetIn},
          {L::ConsentScreen, OnTop, NotHeld},
          {L::LevelHome, Single, AtOnce},
          {L::BackKeyOnLoading, Single, AtOnce},
          {L::Cinematic, Single, AtOnce}}},
        {"LoadingGame", -1, nullptr, {{L::LevelFromMap, Single, AtOnce}}},
        {"Conquer1", -1, nullptr, {{L::LevelScreen, Single, Held}, {L::Replay, Single, AtOnce}}},
        {"ConquerSpecialEvent", -1, nullptr, {{L::LevelScreen, Single, Held}, {L::Replay, Single, AtOnce}}},
        {"Map", -1, nullptr,
         {{L::LoadMap, Single, Held},
          {L::LoadingClick, Single, NotHeld},
          {L::MapSwitch, Single, NotHeld},
          {L::TapToContinue, Single, NotHeld},
          {L::LeaveHiddenScene, Single, AtOnce}}},
        {"MapSpecialEvent", -1, nullptr,
         {{L::LoadMap, Single, Held}, {L::EventButtons, Single, NotHeld}, {L::EventClock, Single, AtOnce}}},
        {"Map_SpecialLevels", -1, nullptr, {{L::LoadMap, Single, Held}, {L::MapSwitch, Single, NotHeld}}},
        {"s", -1, nullptr, {{L::HiddenTaps, Single, AtOnce}, {L::DeveloperScreens, Single, AtOnce}}},
    };
}

engine::SceneManager* sceneManager() {
    engine::Engine* engine = engine::Engine::instance();
    return engine != nullptr ? &engine->scenes() : nullptr;
}

}  // namespace

const std::vector<SceneRow>& sceneTable() {
    // Built at the first call and unchanged afterwards, so the row and rule pointers the lookups
    // give out stay valid.
    static const std::vector<SceneRow> table = buildTable();
    return table;
}

const SceneRow* sceneRow(std::string_view name) {
    for (const SceneRow& row : sceneTable()) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// The pair decides, not the scene alone: "Policy" has rules for StudioSplash and PrivacySettings,
// so asking for it as Replay gives nullptr.
const SceneLoadRule* loadRule(std::string_view scene, SceneLoader loader) {
    const SceneRow* row = sceneRow(scene);
    if (row == nullptr) return nullptr;
    for (const SceneLoadRule& rule : row->loads) {
        if (rule.loader == loader) return &rule;
    }
    return nullptr;
}

std::shared_ptr<engine::AsyncOperation> loadScene(std::string_view scene, SceneLoader loader) {
    const SceneLoadRule* rule = loadRule(scene, loader);
    if (rule == nullptr) {
        engine::Log::error("scene \"" + std::string(scene) + "\" is not loaded by this loader (" +
                           std::to_string(static_cast<int>(loader)) + "); nothing loaded");
        return nullptr;
    }
    engine::SceneManager* scenes = sceneManager();
    if (scenes == nullptr) return nullptr;
    return scenes->load(std::string(scene), rule->mode, rule->timing);
}

void loadBuildPosition(int position, SceneLoader loader) {
    engine::SceneManager* scenes = sceneManager();
    if (scenes == nullptr) return;
    const std::string name = scenes->sceneNameAt(position);
    const SceneLoadRule* rule = name.empty() ? nullptr : loadRule(name, loader);
    if (rule == nullptr) {
        // The scene manager names the unknown position.
        scenes->loadScene(position);
        return;
    }
    // The rule's timing is not passed on; the two rows with a build position, "Launch" and
    // "Splash", both have AtOnce.
    scenes->loadScene(position, rule->mode);
}

void registerSceneTable() {
    std::vector<std::string> order;
    for (const SceneRow& row : sceneTable()) {
        if (row.build != nullptr) {
            const auto build = row.build;
            engine::SceneManager::registerScene(std::string(row.name), [build](engine::Scene&) { build(); });
        }
        // Must come before the cast: -1 as a size_t would be a huge index.
        if (row.buildPosition < 0) continue;
        const auto at = static_cast<std::size_t>(row.buildPosition);
        // Grows the list to fit, so rows may stand in any order: position 1 makes it two long, and
        // a position no row claims would stay an empty name.
        if (order.size() <= at) order.resize(at + 1);
        order[at] = std::string(row.name);
    }
    // Builders are registered even with no engine, but the order is then dropped, so the engine
    // has to exist before this call.
    if (engine::SceneManager* scenes = sceneManager()) scenes->setBuildOrder(std::move(order));
}

std::string_view firstSceneName() {
    for (const SceneRow& row : sceneTable()) {
        if (row.buildPosition == 0) return row.name;
    }
    return {};
}

}  // namespace shell
