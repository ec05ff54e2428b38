#include "app/level/tower_view.h"

#include <algorithm>
#include <cmath>

#include "app/script/script_host.h"
#include "board/block.h"
#include "board/busy_pillows.h"
#include "board/tower_controll.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/touch_input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"
#include "game/game_controll.h"
#include "game/running_level.h"

namespace app {
namespace {

std::string cellName(int row, int column) {
    return "cell (" + std::to_string(row) + ", " + std::to_string(column) + ")";
}

// Where a ray aims at a pillow: the middle of its collider, which sits on the tower's
// surface around the pillow's body.
bool aimPoint(const board::Block& pillow, engine::Vec3& r_world) {
    const auto* collider = pillow.gameObject().getComponent<engine::BoxCollider>();
    if (collider == nullptr || !collider->enabled()) return false;
    r_world = pillow.transform().transformPoint(collider->center());
    return std::isfinite(r_world.x) && std::isfinite(r_world.y) && std::isfinite(r_world.z);
}

// The pillow a picked object belongs to, as the tower's touch handler finds it.
const board::Block* pillowOf(engine::GameObject* picked) {
    if (picked == nullptr) return nullptr;
    if (const board::Block* b = picked->getComponent<board::Block>()) return b;
    return picked->getComponentInParent<board::Block>();
}

// The ray cast of the input layer's gesture pick, at one screen point.
const board::Block* pickedPillow(const engine::Camera& camera, const engine::Vec2& point) {
    engine::RaycastHit hit;
    const int mask = engine::TouchInput::current().pickLayerMask() & camera.cullingMask();
    if (!engine::Physics::raycast(camera.screenPointToRay(point), hit, engine::Infinity, mask)) return nullptr;
    return pillowOf(hit.gameObject());
}

bool onScreen(const engine::Vec3& p) {
    return p.z > 0.0f && std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0.0f && p.y >= 0.0f &&
           p.x < static_cast<float>(engine::Screen::width()) && p.y < static_cast<float>(engine::Screen::height());
}

// Rows of the grid that are cells of the level (the top row is the hidden spare row once
// the tower is built).
int playableRows(const board::TowerControll& tower) {
    const int rows = tower.blockGrid.rows();
    return tower.built() ? std::max(0, rows - 1) : rows;
}

bool isFreeCell(const board::TowerControll& tower, const board::Block* b) { return b == tower.placeholder(); }

// Whether a press at the point would go to the interface (a button over the tower), so a
// finger there never reaches the pillow.
bool underInterface(const engine::Vec2& point) { return engine::UiSystem::current().takesPress(point); }

}  // namespace

board::TowerControll* TowerView::tower() const {
    if (board::TowerControll* held = tower_.get(); held != nullptr && held->isPresent()) return held;
    tower_ = nullptr;
    if (board::TowerControll* t = game::runningTower(); t != nullptr && t->isPresent()) tower_ = t;
    if (!tower_) {
        if (engine::GameObject* object = engine::GameObject::find("TowerControll")) {
            if (auto* t = object->getComponent<board::TowerControll>(); t != nullptr && t->isPresent()) tower_ = t;
        }
    }
    return tower_.get();
}

bool TowerView::levelRunning() const {
    const board::TowerControll* t = tower();
    return t != nullptr && t->built();
}

board::Block* TowerView::pillowAt(int row, int column, std::string& r_error) const {
    const board::TowerControll* t = tower();
    if (t == nullptr || !t->built()) {
        r_error = "no level tower is built";
        return nullptr;
    }
    if (row < 0 || row >= playableRows(*t) || column < 0 || column >= t->blockGrid.cols()) {
        r_error = cellName(row, column) + " is outside the tower (" + std::to_string(playableRows(*t)) + " rows, " +
                  std::to_string(t->blockGrid.cols()) + " columns)";
        return nullptr;
    }
    board::Block* b = t->blockAt(row, column);
    if (b == nullptr || isFreeCell(*t, b)) {
        r_error = cellName(row, column) + " holds no pillow";
        return nullptr;
    }
    return b;
}

bool TowerView::cellScreenPoint(int row, int column, engine::Vec2& r_point, std::string& r_error) const {
    const board::Block* pillow = pillowAt(row, column, r_error);
    if (pillow == nullptr) return false;
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        r_error = "no main camera looks at the tower";
        return false;
    }
    engine::Vec3 aim;
    if (!aimPoint(*pillow, aim)) {
        r_error = "the pillow of " + cellName(row, column) + " cannot be touched (no collider)";
        return false;
    }
    const engine::Vec3 screen = camera->worldToScreenPoint(aim);
    if (!onScreen(screen)) {
        r_error = "the pillow of " + cellName(row, column) + " is out of the camera's view";
        return false;
    }
    const engine::Vec2 point{screen.x, screen.y};
    if (pickedPillow(*camera, point) != pillow) {
        r_error = "the pillow of " + cellName(row, column) + " is hidden from the camera (turn the tower)";
        return false;
    }
    if (underInterface(point)) {
        const engine::GameObject* widget = engine::UiSystem::current().pressTargetAt(point);
        r_error = "the pillow of " + cellName(row, column) + " is under the interface" +
                  (widget != nullptr ? " (\"" + widget->name() + "\")" : std::string());
        return false;
    }
    r_point = point;
    return true;
}

std::vector<TowerView::Cell> TowerView::pickableCells() const {
    std::vector<Cell> cells;
    const board::TowerControll* t = tower();
    const engine::Camera* camera = engine::Camera::main();
    if (t == nullptr || !t->built() || camera == nullptr) return cells;
    for (int r = 0; r < playableRows(*t); ++r) {
        for (int c = 0; c < t->blockGrid.cols(); ++c) {
            const board::Block* pillow = t->blockAt(r, c);
            engine::Vec3 aim;
            if (pillow == nullptr || isFreeCell(*t, pillow) || !aimPoint(*pillow, aim)) continue;
            const engine::Vec3 screen = camera->worldToScreenPoint(aim);
            if (!onScreen(screen)) continue;
            const engine::Vec2 point{screen.x, screen.y};
            if (pickedPillow(*camera, point) == pillow && !underInterface(point)) cells.push_back({r, c, point});
        }
    }
    return cells;
}

namespace {

// What keeps a pillow busy, for the reason a stuck run gives.
std::string busyState(const board::Block& b) {
    static constexpr const char* kMotions[] = {"no motion", "falling out", "falling", "rising", "destroying", "swapping"};
    const auto motion = static_cast<std::size_t>(b.motion());
    std::string state = motion < std::size(kMotions) ? kMotions[motion] : "an unknown motion";
    if (b.open && b.isDetachable) state += ", open";
    if (b.isDetached) state += ", detached";
    return state;
}

}  // namespace

bool TowerView::settled(std::string* r_why) const {
    const auto no = [r_why](const std::string& why) {
        if (r_why != nullptr) *r_why = why;
        return false;
    };
    const board::TowerControll* t = tower();
    if (t == nullptr || !t->built()) return no("no level tower is built");
    if (const game::GameControll* gc = game::runningController()) {
        if (!gc->levelOn()) return no("no level is on");
        if (!gc->gameStarted) return no("the level has not started yet");
        if (gc->stop || gc->winSecuenceFire) return no("the level has ended");
    }
    if (t->endSecuence) return no("the level is ending");
    if (t->startsLevel && !t->introDone) return no("the level's intro is still running");
    if (!t->getTouchCoolDown()) return no("the tower's touch gate is closed (a move is playing out)");
    const board::Block* placeholder = t->placeholder();
    // A pillow of the scene (as scenePillows() lists them) that is shown and busy holds the
    // tower up. Only the pillows that went busy are looked at: this runs on most frames the
    // bot plays, and the stock is thousands.
    const auto holdsUp = [t, placeholder](const board::Block& b) {
        const engine::GameObject& object = b.gameObject();
        return object.transform().parent() == &t->transform() && object.compareTag("Block") &&
               object.getComponent<board::Block>() == &b && &b != placeholder && object.activeInHierarchy();
    };
    if (board::BusyPillows::any(holdsUp)) {
        if (r_why == nullptr) return false;
        // The reason names the first such pillow in the tower's own order.
        for (const engine::Transform* child : t->transform().children()) {
            const board::Block* b = child->gameObject().getComponent<board::Block>();
            if (b != nullptr && board::BusyPillows::busy(*b) && holdsUp(*b)) {
                return no("a pillow is still moving (" + cellName(b->ren, b->col) + ", " + busyState(*b) + ")");
            }
        }
        return no("a pillow is still moving");
    }
    for (int r = 0; r < playableRows(*t); ++r) {
        for (int c = 0; c < t->blockGrid.cols(); ++c) {
            const board::Block* b = t->blockAt(r, c);
            if (b != nullptr && b != placeholder && b->isBussyFalling) return no(cellName(r, c) + " is still falling");
        }
    }
    if (r_why != nullptr) r_why->clear();
    return true;
}

bool TowerView::waitUntilSettled(ScriptHost& host, int maxFrames, std::string& r_error) const {
    std::string why;
    for (int i = 0; i <= maxFrames; ++i) {
        if (settled(&why)) return true;
        if (i == maxFrames) break;
        if (!host.runFrame()) {
            r_error = "the window was closed";
            return false;
        }
    }
    r_error = "the tower did not settle within " + std::to_string(maxFrames) + " frames: " + why;
    engine::Log::warning("TowerView: " + r_error);
    return false;
}

float TowerView::columnStep() const {
    const board::TowerControll* t = tower();
    const int cols = t != nullptr ? t->blockGrid.cols() : 0;
    return cols > 0 ? 360.0f / static_cast<float>(cols) : 0.0f;
}

bool TowerView::columnAngle(int column, float& r_degrees) const {
    const board::TowerControll* t = tower();
    const engine::Camera* camera = engine::Camera::main();
    if (t == nullptr || camera == nullptr || column < 0 || column >= t->blockGrid.cols()) return false;
    // Any pillow of the column tells its turn; the lowest one is the least likely to be in flight.
    engine::Vec3 face{0, 0, 0};
    bool found = false;
    for (int r = 0; r < playableRows(*t) && !found; ++r) {
        const board::Block* b = t->blockAt(r, column);
        if (b != nullptr && !isFreeCell(*t, b)) found = aimPoint(*b, face);
    }
    if (!found) return false;
    const engine::Vec3 axis = t->transform().position();
    const engine::Vec3 eye = camera->transform().position();
    engine::Vec3 out = face - axis;
    engine::Vec3 toEye = eye - axis;
    engine::Vec3 right = camera->transform().right();
    out.y = toEye.y = right.y = 0.0f;
    const float lenEye = glm::length(toEye);
    if (!(lenEye > 1e-6f) || !std::isfinite(lenEye)) return false;
    const float degrees = glm::degrees(std::atan2(glm::dot(out, right), glm::dot(out, toEye / lenEye)));
    if (!std::isfinite(degrees)) return false;
    r_degrees = degrees;
    return true;
}

int TowerView::frontColumn() const {
    const board::TowerControll* t = tower();
    if (t == nullptr) return -1;
    int best = -1;
    float bestAngle = 0.0f;
    for (int c = 0; c < t->blockGrid.cols(); ++c) {
        float a = 0.0f;
        if (columnAngle(c, a) && (best < 0 || std::fabs(a) < bestAngle)) {
            best = c;
            bestAngle = std::fabs(a);
        }
    }
    return best;
}

// Until the drag's inertia has died out: the view stands, or turns at the steady speed of
// a climbing level's automatic camera.
bool TowerView::waitUntilViewStill(ScriptHost& host, int column, int maxFrames) const {
    float last = 0.0f;
    if (!columnAngle(column, last)) return true;
    float lastTurn = 0.0f;
    int still = 0;
    for (int i = 0; i < maxFrames; ++i) {
        if (!host.runFrame()) return false;
        float now = 0.0f;
        if (!columnAngle(column, now)) return true;
        const float turn = now - last;
        still = i > 0 && std::fabs(turn - lastTurn) < 0.01f ? still + 1 : 0;
        last = now;
        lastTurn = turn;
        if (still >= 3) return true;
    }
    engine::Log::warning("TowerView: the view kept turning for " + std::to_string(maxFrames) + " frames");
    return true;
}

bool TowerView::freeStartPoint(float stroke, engine::Vec2& r_point) const {
    const engine::Camera* camera = engine::Camera::main();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The finger's pillow is picked again every frame it is held, and the tower selects it:
    // the whole stroke must pass beside the tower, or its release would play a move (on a
    // narrow portrait screen the tower spans the width at mid-height).
    const auto pathIsFree = [&](const engine::Vec2& from) {
        if (camera == nullptr) return true;
        const int samples = std::max(1, static_cast<int>(std::ceil(std::fabs(stroke) / 8.0f)));
        for (int i = 0; i <= samples; ++i) {
            const engine::Vec2 p{from.x + stroke * static_cast<float>(i) / static_cast<float>(samples), from.y};
            if (pickedPillow(*camera, p) != nullptr) return false;
        }
        return true;
    };
    // Start near the side the stroke leaves from, so the whole stroke stays on screen, and
    // on no button (the interface would take the press).
    const float xs[] = {0.05f, 0.1f, 0.2f};
    const float ys[] = {0.5f, 0.9f, 0.1f, 0.95f, 0.05f, 0.7f, 0.3f, 0.98f, 0.02f};
    for (float yShare : ys) {
        for (float xShare : xs) {
            const engine::Vec2 p{stroke >= 0.0f ? xShare * w : (1.0f - xShare) * w, yShare * h};
            if (pathIsFree(p) && !underInterface(p)) {
                r_point = p;
                return true;
            }
        }
    }
    r_point = {stroke >= 0.0f ? 0.05f * w : 0.95f * w, 0.5f * h};
    return false;
}

bool TowerView::turnTo(int column, ScriptHost& host, std::string& r_error, const TurnLimits& limits) {
    const board::TowerControll* t = tower();
    if (t == nullptr || !t->built()) {
        r_error = "no level tower is built";
        return false;
    }
    if (column < 0 || column >= t->blockGrid.cols()) {
        r_error = "column " + std::to_string(column) + " is outside the tower (" + std::to_string(t->blockGrid.cols()) +
                  " columns)";
        return false;
    }
    if (!waitUntilSettled(host, limits.settleFrames, r_error)) return false;
    const float tolerance = 0.5f * columnStep();
    const float width = static_cast<float>(engine::Screen::width());
    const float longest = std::max({16.0f, limits.maxStrokeShare * width,
                                    std::min(limits.narrowStrokeShare * width, limits.narrowStrokePixels)});
    float gain = 0.25f;  // degrees of turn per pixel of stroke, learnt from each stroke
    float angle = 0.0f;
    for (int drag = 0; drag <= limits.maxDrags; ++drag) {
        if (!columnAngle(column, angle)) {
            r_error = "column " + std::to_string(column) + " has no pillow to turn to";
            return false;
        }
        if (std::fabs(angle) <= tolerance) return waitUntilSettled(host, limits.settleFrames, r_error);
        if (drag == limits.maxDrags) break;
        // A drag to the right turns the front of the tower to the right: a column left of
        // the middle (negative angle) comes to the front with a stroke to the right.
        float stroke = std::clamp(-angle / gain, -longest, longest);
        if (std::fabs(stroke) < 12.0f) stroke = stroke < 0.0f ? -12.0f : 12.0f;  // past the drag threshold
        engine::Vec2 start;
        if (!freeStartPoint(stroke, start)) engine::Log::info("TowerView: no free spot to start a drag; dragging from a pillow");
        host.pointer(ScriptHost::Pointer::Down, start);
        if (!host.runFrame()) break;
        const int moves = std::max(1, static_cast<int>(std::ceil(std::fabs(stroke) / 20.0f)));
        for (int m = 1; m <= moves; ++m) {
            host.pointer(ScriptHost::Pointer::Move, {start.x + stroke * static_cast<float>(m) / moves, start.y});
            if (!host.runFrame()) break;
        }
        host.pointer(ScriptHost::Pointer::Up, {start.x + stroke, start.y});
        if (!host.runFrame() || !waitUntilViewStill(host, column, limits.coastFrames)) {
            r_error = "the window was closed";
            return false;
        }
        float after = angle;
        if (columnAngle(column, after)) {
            float turned = after - angle;
            // Across the back of the tower the angle wraps at 180 degrees.
            if (turned > 180.0f) turned -= 360.0f;
            if (turned < -180.0f) turned += 360.0f;
            const float learnt = turned / stroke;
            if (std::isfinite(learnt) && learnt > 0.01f) gain = learnt;
        }
    }
    r_error = "column " + std::to_string(column) + " did not come to the front after " +
              std::to_string(limits.maxDrags) + " drags (" + std::to_string(angle) + " degrees off)";
    engine::Log::warning("TowerView: " + r_error);
    return false;
}

}  // namespace app
