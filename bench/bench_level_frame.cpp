// Frame cost of a running level, as the window and the autoplay bot run it: level 1 of
// the main map entered through the controller at 1280x720, then
// - an idle frame of the settled tower (no finger, nothing falling), and
// - the frames of one move, from the press on a visible group through the
//   pillows opening and falling to the settled grid (reported per frame, with the
//   frames a move takes as a counter).
// The press goes through the input layer, so the pick is the camera's ray cast.
//
// Release build, shared 15-core machine under load, per frame (a move is ~24 frames):
//                          idle frame   move frames
//   frame loop walked every object, physics refreshed every collider on any move:
//                            720 us        974 us
//   stepping objects only, colliders refreshed and the ray tree refitted as they move:
//                            0.7 us         22 us
// (`plumwick --headless --level 1 --seconds 60 --stats`: median 0.86 ms, 99th percentile
// 1.08 ms before; under 0.01 ms for both after.)
//   with the HUD (health bar, goal panels and moves counter refreshed every frame; the
//   canvas laid out only after a change that sizes a rectangle):
//                            4.5 to 8 us    37 to 65 us (a loaded machine, load 25 to 30)
// The idle frame also reports its heap allocations (allocs_per_frame, 0) and interface
// layout passes (layouts_per_frame, 0); the move its layout passes (layouts_per_move).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench_allocations.h"
#include "bench_engine.h"
#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/touch_input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/level_entry.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hint.h"
#include "hud/hints_manager.h"


namespace {

using Clock = std::chrono::steady_clock;

struct RunningLevel {
    BenchEngine bench{42};
    engine::Handle<board::TowerControll> tower;

    RunningLevel() {
        engine::Screen::setSize(1280, 720);
        game::registerGameScenes();
        game::registerLevelEntryScene(1, board::MapMode::Main);
        enter();
    }

    void enter() {
        bench.engine->scenes().loadScene(game::LevelEntrySceneName);
        tower = {};
        // Bounded: the controller loads the level scene, the tower fills and the intro turns.
        for (int i = 0; i < 60 * 30 && !tower; ++i) {
            bench.engine->stepFixed();
            if (engine::GameObject* o = engine::GameObject::find("TowerControll")) {
                tower = engine::Handle<board::TowerControll>(o->getComponent<board::TowerControll>());
            }
        }
        settle(60 * 30);
    }

    bool settled() const {
        const board::TowerControll* t = tower.get();
        if (t == nullptr || !t->built() || !t->introDone || !t->touchCoolDown) return false;
        for (int r = 0; r < t->getRen() - 1; ++r) {
            for (int c = 0; c < t->getCol(); ++c) {
                const board::Block* b = t->blockAt(r, c);
                if (b == nullptr || b->isBussyFalling || b->open) return false;
            }
        }
        return true;
    }

    // Steps until the tower is settled (at most `maxFrames`) or, with `untilEnd`, the
    // level has ended; the frames it took.
    int settle(int maxFrames, bool untilEnd = false) {
        int frames = 0;
        while (!settled() && frames < maxFrames && !(untilEnd && !playing())) {
            bench.engine->stepFixed();
            ++frames;
        }
        return frames;
    }

    bool playing() const {
        const game::GameControll* gc = game::runningController();
        return tower && gc != nullptr && gc->gameStarted && !gc->stop && !tower->endSecuence;
    }

    // Size of the group of one colour around (r, c) on the playable rows; columns wrap.
    int groupSize(int r0, int c0, std::vector<char>& seen) const {
        const board::TowerControll& t = *tower;
        const int rows = t.getRen() - 1;
        const int cols = t.getCol();
        const int colour = t.blockAt(r0, c0)->color;
        std::vector<std::pair<int, int>> open{{r0, c0}};
        seen[static_cast<std::size_t>(r0 * cols + c0)] = 1;
        int size = 0;
        while (!open.empty()) {
            const auto [r, c] = open.back();
            open.pop_back();
            ++size;
            const std::pair<int, int> next[] = {{r + 1, c}, {r - 1, c}, {r, (c + 1) % cols}, {r, (c + cols - 1) % cols}};
            for (const auto& [nr, nc] : next) {
                if (nr < 0 || nr >= rows) continue;
                const board::Block* b = t.blockAt(nr, nc);
                char& mark = seen[static_cast<std::size_t>(nr * cols + nc)];
                if (mark != 0 || b == nullptr || b->color != colour) continue;
                mark = 1;
                open.emplace_back(nr, nc);
            }
        }
        return size;
    }

    // The screen point of a pillow of the smallest group that makes a move and that the
    // camera's ray picks (a large group soon meets level 1's goal and ends the level).
    bool smallestVisibleGroup(engine::Vec2& r_point) const {
        const board::TowerControll& t = *tower;
        const engine::Camera* camera = engine::Camera::main();
        if (camera == nullptr) return false;
        const int rows = t.getRen() - 1;
        const int cols = t.getCol();
        std::vector<char> seen(static_cast<std::size_t>(std::max(0, rows * cols)), 0);
        int best = 0;  // none yet
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const board::Block* b = t.blockAt(r, c);
                if (b == nullptr || seen[static_cast<std::size_t>(r * cols + c)] != 0) continue;
                std::vector<char> group(seen.size(), 0);
                const int size = groupSize(r, c, group);
                for (std::size_t i = 0; i < seen.size(); ++i) seen[i] |= group[i];
                if (size < t.minimunNumBlockSelection || (best > 0 && size >= best)) continue;
                // Any pillow of the group the camera sees.
                for (int gr = 0; gr < rows; ++gr) {
                    for (int gc = 0; gc < cols; ++gc) {
                        if (group[static_cast<std::size_t>(gr * cols + gc)] == 0) continue;
                        const board::Block* g = t.blockAt(gr, gc);
                        const engine::GameObject* face = g->jumpPoint.get();
                        const engine::Vec3 p = camera->worldToScreenPoint(face != nullptr ? face->transform().position()
                                                                                          : g->transform().position());
                        if (!(p.z > 0.0f) || p.x < 0.0f || p.y < 0.0f || p.x > 1280.0f || p.y > 720.0f) continue;
                        engine::RaycastHit hit;
                        if (!engine::Physics::raycast(camera->screenPointToRay(engine::Vec2(p.x, p.y)), hit)) continue;
                        const engine::GameObject* picked = hit.gameObject();
                        if (picked == nullptr || picked->getComponentInParent<board::Block>() != g) continue;
                        best = size;
                        r_point = {p.x, p.y};
                        gr = rows;
                        break;
                    }
                }
            }
        }
        return best > 0;
    }
};

void BM_LevelIdleFrame(benchmark::State& state) {
    RunningLevel level;
    if (!level.settled()) state.SkipWithError("the level did not settle");
    // A few frames first, so what the first frames after settling set up is not counted.
    for (int i = 0; i < 60; ++i) level.bench.engine->stepFixed();
    const long long before = g_allocations.load();
    const auto passes = engine::UiSystem::current().layoutPasses();
    long long frames = 0;
    for (auto _ : state) {
        level.bench.engine->stepFixed();
        ++frames;
    }
    const long long allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    const auto laidOut = engine::UiSystem::current().layoutPasses() - passes;
    state.counters["layouts_per_frame"] = frames > 0 ? static_cast<double>(laidOut) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_LevelIdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_LevelMoveFrames(benchmark::State& state) {
    RunningLevel level;
    long long frames = 0;
    long long moves = 0;
    double movingSeconds = 0.0;
    const auto passes = engine::UiSystem::current().layoutPasses();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Vec2 point;
        if (!level.playing() || !level.smallestVisibleGroup(point)) {
            level.enter();
            if (!level.smallestVisibleGroup(point)) {
                state.SkipWithError("no group to tap on a fresh level");
                break;
            }
        }
        state.ResumeTiming();
        const auto t0 = Clock::now();
        engine::TouchInput::source().pointerDown(point);
        level.bench.engine->stepFixed();
        engine::TouchInput::source().pointerUp(point);
        level.bench.engine->stepFixed();
        const int taken = 2 + level.settle(60 * 20, true);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(seconds / taken);
        frames += taken;
        ++moves;
        movingSeconds += seconds;
    }
    // The timed figure is per frame; these say it per frame and per move in so many words.
    state.counters["frames_per_move"] = moves > 0 ? static_cast<double>(frames) / static_cast<double>(moves) : 0.0;
    state.counters["us_per_frame"] = frames > 0 ? 1e6 * movingSeconds / static_cast<double>(frames) : 0.0;
    state.counters["us_per_move"] = moves > 0 ? 1e6 * movingSeconds / static_cast<double>(moves) : 0.0;
    const auto laidOut = engine::UiSystem::current().layoutPasses() - passes;
    state.counters["layouts_per_move"] = moves > 0 ? static_cast<double>(laidOut) / static_cast<double>(moves) : 0.0;
}
BENCHMARK(BM_LevelMoveFrames)->Unit(benchmark::kMicrosecond)->Iterations(40)->UseManualTime();

// The goal panels' per-frame mapping alone, on a level with four goals (colours 1 to 4)
// where no count changed: 45 counter reads, eight slots each told their unchanged count.
void BM_GoalPanelsMapping(benchmark::State& state) {
    RunningLevel level;
    if (!level.settled()) state.SkipWithError("the level did not settle");
    game::DataBase* db = game::runningLevelData();
    game::CameraControll* rig = game::runningCameraRig();
    hud::GameHuds* huds = game::runningHuds();
    if (db == nullptr || rig == nullptr || huds == nullptr) {
        state.SkipWithError("no running level");
        return;
    }
    db->resetConditions();
    for (const char* key : {"color1", "color2", "color3", "color4"}) db->setWinCondition(key, 25);
    int shown = 0;
    for (hud::HintsManager* panel : {huds->mainContionManager.get(), huds->initialContionManager.get()}) {
        for (auto& slot : panel->m_hintsArray) {
            slot->m_path.clear();  // a first setting again, as the level window reuses slots
            slot->gameObject().setActive(true);
        }
    }
    rig->mapWinConditions();
    for (hud::HintsManager* panel : {huds->mainContionManager.get(), huds->initialContionManager.get()}) {
        for (auto& slot : panel->m_hintsArray) shown += slot->gameObject().activeSelf() && slot->m_id != 0 ? 1 : 0;
    }
    if (shown != 8) state.SkipWithError("the four goals are not on both panels");
    const long long before = g_allocations.load();
    long long calls = 0;
    for (auto _ : state) {
        rig->mapWinConditions();
        ++calls;
    }
    const long long allocations = g_allocations.load() - before;
    state.counters["allocs_per_call"] = calls > 0 ? static_cast<double>(allocations) / static_cast<double>(calls) : 0.0;
    state.counters["slots_shown"] = shown;
}
BENCHMARK(BM_GoalPanelsMapping)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
