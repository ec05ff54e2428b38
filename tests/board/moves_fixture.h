#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/block.h"
#include "board/tower_controll.h"
#include "board_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/input/gesture.h"
#include "engine/input/touch_input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/level_fixture.h"
#include "hud/vanishing_label.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"
#include "shell/sound_control.h"

namespace moves_tests {

using board::Block;

// A level scene with its tower, painted so that no two touching pillows share a colour
// except the groups a test paints. A finger touches the tower through the input layer:
// pointer events at a pillow's place on screen, picked by the engine's ray cast from the
// level camera, one engine frame per event. The direct calls (touchDown, touchUp) remain
// for the few cases no finger can make.
class MovesTest : public game_tests::LevelTest {
protected:
    static constexpr int kA = 0;  // the colours groups are painted in
    static constexpr int kB = 1;

    game::GameControll& start(LevelSetUp s = {}) {
        game::GameControll& gc = startLevel(s);
        label = tower().comboLabel.get();  // the level scene's floating combo label
        EXPECT_NE(label, nullptr);
        shell::SoundControl* sound = gc.soundControll.get();
        EXPECT_NE(sound, nullptr);
        if (sound != nullptr) sound->selectionAudioScale = {"n0", "n1", "n2", "n3", "n4"};
        paintBackground();
        return gc;
    }
    // Colours 2 and 3 alternate over the tower (30 columns: the seam alternates too).
    void paintBackground() {
        for (int r = 0; r < tower().ren; ++r) {
            for (int c = 0; c < tower().col; ++c) paint(r, c, 2 + (r + c) % 2);
        }
    }
    void paint(int r, int c, int colour) {
        Block* b = tower().blockAt(r, c);
        ASSERT_NE(b, nullptr);
        b->color = colour;
        b->originalColor = colour;
    }
    void paintCells(const std::vector<std::pair<int, int>>& cells, int colour) {
        for (auto [r, c] : cells) paint(r, c, colour);
    }
    Block* at(int r, int c) { return tower().blockAt(r, c); }
    obstacles::TowerObstacles& obstaclesOf() { return *tower().obstacles(); }
    // An obstacle of `kind` with `hits` hits left on the pillow at (r, c).
    obstacles::WinCondition& putObstacle(int r, int c, obstacles::WinCondition::conditionType kind, int hits = 1) {
        return board_tests::attachObstacle(*at(r, c), kind, hits);
    }

    // --- A finger through the input layer ---------------------------------------------------

    // Where a finger touches the pillow: the middle of its face on screen. When the level
    // camera does not see that face, the view turns (as a drag of the tower would) to the
    // turn that shows it best; a pillow no turn shows fails the test.
    engine::Vec2 screenPointOf(Block* b) {
        engine::Vec2 p{0, 0};
        if (b == nullptr) {
            ADD_FAILURE() << "no pillow to touch";
            return p;
        }
        if (pickableAt(b, p)) return p;
        engine::Transform& view = rig().transform();
        const engine::Quat before = view.rotation();
        float bestOff = -1.0f;
        engine::Quat best = before;
        constexpr int kTurns = 30;  // one turn per column
        for (int i = 1; i < kTurns; ++i) {
            view.setRotation(before * engine::quatFromEuler(engine::Vec3(0.0f, 360.0f * i / kTurns, 0.0f)));
            engine::Vec2 q{0, 0};
            if (!pickableAt(b, q)) continue;
            const float off = std::abs(q.x - 0.5f * static_cast<float>(engine::Screen::width()));
            if (bestOff < 0.0f || off < bestOff) {
                bestOff = off;
                best = view.rotation();
            }
        }
        view.setRotation(best);
        if (bestOff < 0.0f || !pickableAt(b, p)) {
            ADD_FAILURE() << "the level camera shows no face of the pillow in row " << b->ren << ", column " << b->col;
        }
        return p;
    }
    // A point of the screen where the finger is on no pillow.
    engine::Vec2 offTheTower() {
        const engine::Vec2 corners[] = {{2.0f, 2.0f}, {2.0f, engine::Screen::height() - 2.0f},
                                        {engine::Screen::width() - 2.0f, 2.0f},
                                        {engine::Screen::width() - 2.0f, engine::Screen::height() - 2.0f}};
        for (const engine::Vec2& c : corners) {
            if (pillowUnder(c) == nullptr) return c;
        }
        ADD_FAILURE() << "pillows cover every corner of the screen";
        return corners[0];
    }
    // The pillow the engine's ray cast finds under a screen point, if any.
    Block* pillowUnder(const engine::Vec2& screen) {
        engine::Camera* cam = engine::Camera::main();
        if (cam == nullptr) return nullptr;
        engine::RaycastHit hit;
        const int mask = engine::TouchInput::current().pickLayerMask() & cam->cullingMask();
        if (!engine::Physics::raycast(cam->screenPointToRay(screen), hit, engine::Infinity, mask)) return nullptr;
        engine::GameObject* o = hit.gameObject();
        return o != nullptr ? o->getComponentInParent<Block>() : nullptr;
    }
    bool pickableAt(Block* b, engine::Vec2& r_screen) {
        engine::Camera* cam = engine::Camera::main();
        const engine::GameObject* face = b->jumpPoint.get();
        if (cam == nullptr || face == nullptr) return false;
        const engine::Vec3 s = cam->worldToScreenPoint(face->transform().position());
        if (!(s.z > 0.0f) || s.x < 0.0f || s.y < 0.0f || s.x >= static_cast<float>(engine::Screen::width()) ||
            s.y >= static_cast<float>(engine::Screen::height())) {
            return false;
        }
        r_screen = engine::Vec2(s.x, s.y);
        return pillowUnder(r_screen) == b;
    }

    // Finger down on the pillow (one frame: the press and its touch-down event).
    void fingerDown(Block* b) {
        finger_ = screenPointOf(b);
        engine::TouchInput::source().pointerDown(finger_);
        step(1);
    }
    // The held finger slides onto the pillow (one frame: the move and the touch-down event
    // of the held finger, with the pillow picked afresh).
    void fingerMoveTo(Block* b) {
        finger_ = screenPointOf(b);
        engine::TouchInput::source().pointerMove(finger_);
        step(1);
    }
    void fingerMoveOff() {
        finger_ = offTheTower();
        engine::TouchInput::source().pointerMove(finger_);
        step(1);
    }
    void fingerUp() {
        engine::TouchInput::source().pointerUp(finger_);
        step(1);
    }
    // A tap: down in one frame, up in the next.
    void tapPillow(int r, int c) {
        fingerDown(at(r, c));
        fingerUp();
    }
    // The finger stays on the pillow for more frames, following it when the view turns.
    void holdOn(Block* b, int frames) {
        for (int i = 0; i < frames; ++i) fingerMoveTo(b);
    }
    // Down on the first cell, through the others (each held `framesPerCell` frames), up on
    // the last.
    void swipeCells(const std::vector<std::pair<int, int>>& cells, int framesPerCell = 1) {
        if (cells.empty()) return;
        slideThrough(cells, framesPerCell);
        fingerUp();
    }
    // The same without lifting the finger.
    void slideThrough(const std::vector<std::pair<int, int>>& cells, int framesPerCell = 1) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Block* b = at(cells[i].first, cells[i].second);
            if (i == 0) fingerDown(b);
            else fingerMoveTo(b);
            holdOn(b, framesPerCell - 1);
        }
    }

    // --- Direct calls, for touches no finger can make -----------------------------------------

    engine::Gesture fingerOn(Block* b) {
        engine::Gesture g;
        if (b != nullptr) g.setPickedObject(&b->gameObject());
        return g;
    }
    // A touch-down event on a pillow (or off the tower with none) handed to the tower
    // straight away.
    void touchDown(Block* b) {
        engine::Gesture g = fingerOn(b);
        tower().On_TouchDown(g);
    }
    int points() { return controller().actualPoints; }
    std::vector<Block*> selection() {
        std::vector<Block*> v;
        for (auto& h : tower().selectedBlocks) v.push_back(h.get());
        return v;
    }

    hud::VanishingLabel* label = nullptr;
    engine::Vec2 finger_{0, 0};
};

}  // namespace moves_tests
