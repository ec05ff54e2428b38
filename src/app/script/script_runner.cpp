/*
 * Plays a parsed list of script commands in order against a ScriptHost and prints the answers to
 * the ones that ask for something. run() hands each command to execute(), which starts the game
 * when the command needs it, looks objects up by name and turns taps, swipes and waits into
 * pointer events and frames of the host. The runner's own frames go through frame(), which
 * remembers a closed window, so later steps stop without asking the host again. When execute()
 * returns false the run ends with the exit code it left: 0 for a quit or a closed window, 2 for a
 * command that failed. The describe functions work without a runner.
 */
#include "app/script/script_runner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/autoplay/won_levels_seed.h"
#include "app/script/audio_report.h"
#include "app/script/queue_commands.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "save/developer_build.h"
#include "services/ad_mediation.h"
#include "services/internet_class.h"
#include "services/local_notifications.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

// With no format given, std::to_chars writes the shortest text that reads back as the same float,
// so 0.1f prints as "0.1" and not as the "0.100000" of std::to_string, which is only the fallback.
std::string floatText(float v) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc{} ? std::string(buffer, end) : std::to_string(v);
}

// Every object with this name in the loaded scenes, active or not; the first active one wins.
engine::GameObject* findAny(const std::string& name, bool& r_active) {
    // Holds the first inactive match while the search goes on, since an active object in a later
    // scene still beats it.
    engine::GameObject* inactive = nullptr;
    auto* eng = engine::Engine::instance();
    // This exit leaves r_active as it was, so callers set it to false before the call.
    if (eng == nullptr) return nullptr;
    for (engine::Scene* scene : eng->scenes().loadedScenes()) {
        for (const auto& object : scene->objects()) {
            // An object being destroyed can still be in the scene's list; passing over it lets a
            // living one of the same name be found.
            if (object->isDestroying() || object->name() != name) continue;
            if (object->activeInHierarchy()) {
                r_active = true;
                return object.get();
            }
            if (inactive == nullptr) inactive = object.get();
        }
    }
    r_active = false;
    return inactive;
}

// A UI widget on a screen canvas is tapped at the middle of its rectangle; anything else
// at its position seen through the camera.
bool screenPointOf(engine::GameObject& object, const ScriptHost& host, engine::Vec2& r_point) {
    if (object.getComponent<engine::RectTransform>() != nullptr) {
        const engine::Canvas* canvas = object.getComponentInParent<engine::Canvas>();
        if (canvas != nullptr && canvas->renderMode() != engine::CanvasRenderMode::WorldSpace) {
            r_point = engine::rectTransformOf(object).screenRect().center();
            return true;
        }
    }
    // World-space canvases end up here as well: their widgets are placed by the camera like any 3D
    // object. Only this path can fail.
    return host.worldToScreen(object.transform().position(), r_point);
}

// The text an object shows: its label's or its 3D text's, else that of its first child
// with one; nullptr when there is none.
const std::string* shownTextOf(const engine::GameObject& object) {
    // Looks at this object alone. An empty label still returns a pointer, so it is reported as an
    // empty text and not as absent.
    if (const auto* label = object.getComponent<engine::Text>()) return &label->text();
    if (const auto* mesh = object.getComponent<engine::TextMesh>()) return &mesh->text();
    return nullptr;
}

// Goes one level down: grandchildren are not searched. The pointer leads into the component
// itself, so use it before the object or its text can change.
const std::string* textOfObjectOrChild(const engine::GameObject& object) {
    if (const std::string* own = shownTextOf(object)) return own;
    for (const engine::Transform* child : object.transform().children()) {
        if (const std::string* text = shownTextOf(child->gameObject())) return text;
    }
    return nullptr;
}

// A text on one line between quotes: quotes, backslashes and line breaks escaped.
std::string quoted(const std::string& text) {
    // For example, say "hi" comes out as "say \"hi\"", and a text of two lines stays on one output
    // line with \n between them.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// One decimal place, so 12.34 prints as 12.3. A number longer than 31 characters is cut by
// snprintf and does not overrun the buffer.
std::string pixels(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

}  // namespace

// An inactive object's text is reported too, with nothing to mark it. "absent" stands both for a
// missing object and for one that shows no text.
std::string describeText(const std::string& name) {
    bool active = false;
    const engine::GameObject* object = findAny(name, active);
    const std::string* text = object != nullptr ? textOfObjectOrChild(*object) : nullptr;
    if (text == nullptr) return "text " + name + " absent";
    return "text " + name + " = " + quoted(*text);
}

std::string describeRect(const std::string& name) {
    bool active = false;
    engine::GameObject* object = findAny(name, active);
    const engine::Canvas* canvas = object != nullptr ? object->getComponentInParent<engine::Canvas>() : nullptr;
    // The null test on the object has to come first, as the component lookup after it uses the
    // pointer. A world-space canvas counts as absent because its rectangle is not measured on the
    // screen.
    if (object == nullptr || object->getComponent<engine::RectTransform>() == nullptr || canvas == nullptr ||
        canvas->renderMode() == engine::CanvasRenderMode::WorldSpace) {
        return "rect " + name + " absent";
    }
    const engine::Rect r = engine::rectTransformOf(*object).screenRect();
    // "shown" means only that the object is active in its hierarchy; a widget outside the screen's
    // edges is still "shown".
    return "rect " + name + " = " + pixels(r.x) + " " + pixels(r.y) + " " + pixels(r.width) + " " + pixels(r.height) +
           (active ? " shown" : " hidden");
}

namespace {

// Three numbers to a thousandth, a rounding's "-0" written as 0.
std::string triple(const engine::Vec3& v) {
    std::string out;
    for (int i = 0; i < 3; ++i) {
        // Half a thousandth is the limit below which "%.3f" rounds to zero: -0.0004 would print as
        // "-0.000" and is replaced by 0, while -0.0006 goes through and prints as "-0.001".
        const double x = std::fabs(v[i]) < 5e-4f ? 0.0 : static_cast<double>(v[i]);
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.3f", x);
        out += (i == 0 ? "" : " ") + std::string(buffer);
    }
    return out;
}

}  // namespace

// Position and rotation are the world's, but the scale is local, so a scaled parent does not show
// in the last three numbers.
std::string describePose(const std::string& name) {
    bool active = false;
    const engine::GameObject* object = findAny(name, active);
    if (object == nullptr) return "pose " + name + " absent";
    const engine::Transform& t = object->transform();
    return "pose " + name + " = position " + triple(t.position()) + ", rotation " +
           triple(engine::eulerFromQuat(t.rotation())) + ", scale " + triple(t.localScale());
}

std::string describePref(const std::string& key) {
    engine::Prefs& store = engine::prefs();
    // A missing key has to be sorted out first: it would answer both tests below with the defaults
    // and be taken for a text.
    if (!store.hasKey(key)) return "pref " + key + " absent";
    // The store answers a read of another kind with the caller's default: two different
    // defaults tell the stored kind apart.
    if (store.getInt(key, 0) == store.getInt(key, 1)) return "pref " + key + " = " + std::to_string(store.getInt(key));
    // A stored 1.5f reads as 0 and 1 in the int test and so gets past it, then reads as 1.5 twice
    // here. A text gives back the differing defaults in both tests, which leaves it for the last
    // line.
    if (store.getFloat(key, 0.0f) == store.getFloat(key, 1.0f)) return "pref " + key + " = " + floatText(store.getFloat(key));
    return "pref " + key + " = " + store.getString(key);
}

// The host and both streams are kept by reference and must outlive the runner. The build's own
// constant decides about developer commands until setDeveloperBuild() overrides it.
ScriptRunner::ScriptRunner(ScriptHost& host, std::ostream& out, std::ostream& err)
    : host_(host), out_(out), err_(err), developerBuild_(save::kDeveloperBuild) {}

// The commands that were parsed run before a parse error is reported, so their output and effects
// come first. A run that ends early returns its own code and does not get as far as the parse
// error.
int ScriptRunner::run(const ScriptParseResult& script) {
    for (const ScriptCommand& cmd : script.commands) {
        int exitCode = 0;
        if (!execute(cmd, exitCode)) {
            out_.flush();
            return exitCode;
        }
    }
    out_.flush();
    if (!script.ok()) {
        err_ << "plumwick: script " << script.error << "\n";
        return 2;
    }
    return 0;
}

void ScriptRunner::ensureStarted() {
    if (started_) return;
    started_ = true;
    host_.startGame();
}

// Once the host has refused a frame, the flag answers for it. execute() also reads the flag to
// tell a closed window from a failed command.
bool ScriptRunner::frame() {
    if (windowClosed_) return false;
    if (!host_.runFrame()) {
        windowClosed_ = true;
        return false;
    }
    return true;
}

bool ScriptRunner::runSeconds(double seconds) {
    const double step = host_.fixedStep();
    // Nothing to wait for counts as done, so the script goes on. Writing the test as !(step > 0.0)
    // also catches a NaN step, which step <= 0.0 would let through.
    if (!(step > 0.0) || !std::isfinite(seconds) || seconds <= 0.0) return true;
    // A part of a step costs a whole frame: at a step of 0.02 s, a wait of 0.05 s is 2.5 steps and
    // runs 3 frames. The 1e-9 takes off division noise, so 1 s runs 50 frames even if the quotient
    // comes out a hair above 50.
    const int frames = engine::safeRoundToInt(std::ceil(seconds / step - 1e-9), 0);
    for (int i = 0; i < frames; ++i) {
        if (!frame()) return false;
    }
    return true;
}

// Press and release each get a frame of their own, so the game steps once with the pointer down
// before it sees it lifted.
bool ScriptRunner::tapAt(const engine::Vec2& point) {
    host_.pointer(ScriptHost::Pointer::Down, point);
    if (!frame()) return false;
    host_.pointer(ScriptHost::Pointer::Up, point);
    return frame();
}

// Down on the first cell's pillow, a move onto each next one (a frame each, each cell's
// point taken as the view stands then), up on the last.
bool ScriptRunner::swipeThrough(const ScriptCommand& cmd, int& r_exit) {
    engine::Vec2 point;
    for (std::size_t i = 0; i < cmd.cells.size(); ++i) {
        const auto [row, column] = cmd.cells[i];
        std::string error;
        if (!level_->cellScreenPoint(row, column, host_, point, error)) {
            return fail(cmd, "cell " + std::to_string(row) + " " + std::to_string(column) + ": " + error, r_exit);
        }
        host_.pointer(i == 0 ? ScriptHost::Pointer::Down : ScriptHost::Pointer::Move, point);
        // The exit code stays 0 here, unlike after the fail() above; the caller tells the two
        // apart by windowClosed_.
        if (!frame()) return false;
    }
    // The point still holds the last cell's position, so the release happens where the last move
    // ended.
    host_.pointer(ScriptHost::Pointer::Up, point);
    return frame();
}

// Returns false in every case, so a command can report its error and end the run in one return
// statement.
bool ScriptRunner::fail(const ScriptCommand& cmd, const std::string& why, int& r_exit) {
    err_ << "plumwick: script line " << cmd.line << ": \"" << cmd.source << "\": " << why << "\n";
    r_exit = 2;
    return false;
}

bool ScriptRunner::execute(const ScriptCommand& cmd, int& r_exit) {
    r_exit = 0;
    // Commands that do not start the game can run before it, for example to set preferences, but
    // they too need the engine instance checked below.
    if (cmd.startsGame()) ensureStarted();
    auto* eng = engine::Engine::instance();
    if (eng == nullptr) return fail(cmd, "no engine is running", r_exit);
    // Used as "worked || closed()": when the frames ran, the script goes on; otherwise this prints
    // why and where it stopped. r_exit is left at 0, since a closed window is not a failure.
    const auto closed = [&] {
        // The game quitting ends the run as closing the window does (exit 0).
        out_ << (eng->quitRequested() ? "the game quit" : "window closed") << "; script ended at line " << cmd.line << "\n";
        return false;
    };
    switch (cmd.kind) {
        case Kind::Wait:
            return runSeconds(cmd.seconds) || closed();
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: {
            const auto phase = cmd.kind == Kind::Down ? ScriptHost::Pointer::Down
                               : cmd.kind == Kind::Move ? ScriptHost::Pointer::Move
                                                        : ScriptHost::Pointer::Up;
            // Each pointer command runs one frame, so a down and an up on neighbouring lines do
            // not fall into the same step.
            host_.pointer(phase, {cmd.x, cmd.y});
            return frame() || closed();
        }
        case Kind::Tap:
            return tapAt({cmd.x, cmd.y}) || closed();
        case Kind::TapObject: {
            bool active = false;
            engine::GameObject* object = findAny(cmd.name, active);
            // findAny() falls back on an inactive object, which cannot be tapped, so finding one
            // is not enough here.
            if (object == nullptr || !active) return fail(cmd, "no active object named \"" + cmd.name + "\"", r_exit);
            engine::Vec2 point;
            if (!screenPointOf(*object, host_, point)) {
                return fail(cmd, "\"" + cmd.name + "\" is not in the camera's view", r_exit);
            }
            return tapAt(point) || closed();
        }
        case Kind::TurnTo:
        case Kind::TapCell:
        case Kind::SwipeCells:
        case Kind::Cell:
        case Kind::State: {
            // Taps, swipes and turns wait until the level takes input: a command in its start
            // delay would otherwise be dropped by the game.
            std::string waitError;
            // cell and state only read the level, so they answer at once, even while it takes no
            // input.
            const bool acts = cmd.kind == Kind::TurnTo || cmd.kind == Kind::TapCell || cmd.kind == Kind::SwipeCells;
            if (acts && level_ != nullptr && !level_->waitForInput(host_, waitError)) {
                return fail(cmd, std::string(commandName(cmd.kind)) + " needs a level that takes input: " + waitError,
                            r_exit);
            }
            // Checked after the wait, so it holds for the moment the command acts. A runner with
            // no probe set gets here too, since the wait is skipped for it.
            if (level_ == nullptr || !level_->levelRunning()) {
                return fail(cmd, std::string(commandName(cmd.kind)) + " needs a running level, and no level is running",
                            r_exit);
            }
            std::string error;
            if (cmd.kind == Kind::TurnTo) {
                if (!level_->turnTo(cmd.column, host_, error)) return fail(cmd, error, r_exit);
                return !windowClosed_ || closed();
            }
            if (cmd.kind == Kind::TapCell) {
                engine::Vec2 point;
                if (!level_->cellScreenPoint(cmd.row, cmd.column, host_, point, error)) return fail(cmd, error, r_exit);
                return tapAt(point) || closed();
            }
            if (cmd.kind == Kind::SwipeCells) {
                if (swipeThrough(cmd, r_exit)) return true;
                return windowClosed_ ? closed() : false;  // a cell out of reach has set the exit code
            }
            if (cmd.kind == Kind::Cell) {
                std::string line;
                if (!level_->describeCell(cmd.row, cmd.column, line, error)) return fail(cmd, error, r_exit);
                out_ << line << "\n";
                return true;
            }
            out_ << level_->stateJson() << "\n";
            return true;
        }
        case Kind::Back:
            // The key is down for one frame and up for the next, so the game sees the press and
            // the release in separate steps.
            host_.setBackKey(true);
            if (!frame()) return closed();
            host_.setBackKey(false);
            return frame() || closed();
        case Kind::FocusLost:
        case Kind::FocusGained:
            // Neither this nor the commands after it down to set-pref run a frame, so a script
            // that wants the game to step on after them has to wait.
            eng->setApplicationFocus(cmd.kind == Kind::FocusGained);
            return true;
        case Kind::QuitApp:
            // Unlike the script's own quit, this lets the script go on. It ends at the first later
            // command whose frame the host refuses, and closed() then prints "the game quit".
            eng->quit();
            return true;
        case Kind::ClockAdvance:
            engine::WallClock::advance(cmd.seconds);
            return true;
        case Kind::Network:
            // Any word but "online" sets the offline state.
            services::InternetClass::setCachedState(cmd.name == "online");
            return true;
        case Kind::AdNext: {
            using Next = services::AdMediation::NextVideo;
            services::AdMediation::setNextVideo(cmd.name == "closed"   ? Next::Closed
                                                : cmd.name == "failed"  ? Next::Failed
                                                : cmd.name == "unready" ? Next::Unready
                                                                        : Next::Rewarded);
            return true;
        }
        case Kind::ClockSet:
            engine::WallClock::setFixed(cmd.when);
            return true;
        case Kind::Pref:
            out_ << describePref(cmd.name) << "\n";
            return true;
        case Kind::SetPref: {
            engine::Prefs& store = engine::prefs();
            // The setter fixes the stored kind, which describePref() later works out again from
            // its paired reads.
            switch (cmd.prefType) {
                case ScriptCommand::PrefType::Int: store.setInt(cmd.name, cmd.intValue); break;
                case ScriptCommand::PrefType::Float: store.setFloat(cmd.name, cmd.floatValue); break;
                case ScriptCommand::PrefType::Text: store.setString(cmd.name, cmd.value); break;
            }
            return true;
        }
        case Kind::Scene: {
            std::string line = "scenes:";
            const engine::Scene* active = eng->scenes().activeScene();
            bool any = false;
            for (engine::Scene* scene : eng->scenes().loadedScenes()) {
                // The persistent scene is left out of the list, so when it is the only one loaded
                // the answer is "scenes: none".
                if (scene == &eng->scenes().persistentScene()) continue;
                line += (any ? ", " : " ") + scene->name() + (scene == active ? " (active)" : "");
                any = true;
            }
            out_ << (any ? line : std::string("scenes: none")) << "\n";
            return true;
        }
        case Kind::Find: {
            bool active = false;
            const engine::GameObject* object = findAny(cmd.name, active);
            // Absent and inactive are answers here, not errors, so a script can check that
            // something is gone and carry on.
            out_ << "find " << cmd.name << ": " << (object == nullptr ? "absent" : active ? "active" : "inactive")
                 << "\n";
            return true;
        }
        case Kind::Queue:
        case Kind::QueueDue: {
            // A bare queue command lists the rows; with a name it changes that row instead and
            // prints nothing.
            if (cmd.kind == Kind::Queue && cmd.name.empty()) {
                out_ << describeQueue() << "\n";
                return true;
            }
            // queue-due makes the row due whatever its value; for the plain command any value but
            // "on" makes it not due.
            const bool due = cmd.kind == Kind::QueueDue || cmd.value == "on";
            if (!markQueueRow(cmd.name, due)) return fail(cmd, "the pop-up queue has no row \"" + cmd.name + "\"", r_exit);
            return true;
        }
        case Kind::Audio:
            // The count lives in the runner, so it carries over from one audio command to the
            // next.
            out_ << describeAudio(audioStartsSeen_) << "\n";
            return true;
        case Kind::Notifications:
            out_ << services::LocalNotifications::describe() << "\n";
            return true;
        case Kind::Text:
            out_ << describeText(cmd.name) << "\n";
            return true;
        case Kind::Rect:
            out_ << describeRect(cmd.name) << "\n";
            return true;
        case Kind::Pose:
            out_ << describePose(cmd.name) << "\n";
            return true;
        case Kind::Screenshot: {
            if (!host_.canCapture()) return fail(cmd, "screenshot needs a window; refused in a headless run", r_exit);
            std::string error;
            if (!host_.capture(cmd.name, error)) return fail(cmd, "screenshot failed: " + error, r_exit);
            out_ << "screenshot " << cmd.name << "\n";
            return true;
        }
        // r_exit is still 0 from the top of the function, so this ends the run as a success.
        case Kind::Quit:
            return false;
        case Kind::Size: {
            std::string error;
            if (!host_.resize(cmd.width, cmd.height, error)) return fail(cmd, "the screen was not resized: " + error, r_exit);
            // Prints the size that was asked for, once the host has accepted it.
            out_ << "size " << cmd.width << "x" << cmd.height << "\n";
            return true;
        }
        case Kind::LoadScene:
            if (!developerBuild_) return fail(cmd, "load-scene is for developer builds; refused in a release build", r_exit);
            // Checking the name first turns a misspelt scene into an error that names the script
            // line.
            if (!engine::SceneManager::isRegistered(cmd.name)) return fail(cmd, "no scene named \"" + cmd.name + "\"", r_exit);
            eng->scenes().loadScene(cmd.name);
            return true;
        case Kind::Wins: {
            const board::MapMode map = cmd.name == "se"    ? board::MapMode::SpecialEvent
                                       : cmd.name == "dlc" ? board::MapMode::Bonus
                                                           : board::MapMode::Main;
            // Only a negative result counts as a refusal; storing zero wins passes.
            if (WonLevelsSeed::storeWins(map, cmd.count, cmd.stars) < 0) {
                return fail(cmd, "the save refused the won levels", r_exit);
            }
            return true;
        }
    }
    // Each case above returns, so only a kind without a case gets here.
    return fail(cmd, "is not understood", r_exit);
}

}  // namespace app
