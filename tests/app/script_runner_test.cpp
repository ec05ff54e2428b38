/*
 * Runs parsed scripts through app::ScriptRunner and checks the printed text, the errors, the exit
 * code and the calls made on the host. The fake host steps the fixture's real engine, so scenes,
 * components, prefs and the clock behave as usual while pointer, key, resize and capture calls are
 * merely recorded. Each recorded event ends in "@" and the count of frames finished so far, which
 * is how the tests check timing. A fake level side answers the commands that need a running level.
 * Runs end with 0 on success and 2 when a line stops them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/scenario_script.h"
#include "app/script/script_runner.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace {

// Records what the runner asks of it; frames step the fixture's engine.
class FakeHost final : public app::ScriptHost {
public:
    explicit FakeHost(engine::Engine& e) : engine_(e) {}
    // Loads the scene that the fixture registers, so the name here and the one in the
    // ScriptRunnerTest constructor must stay the same.
    void startGame() override {
        ++starts;
        engine_.scenes().loadScene("RunnerScene");
    }
    // Counts the frame before stepping, and the return value tells the runner whether the window
    // is still open. With closeAfter at 10 the first nine calls return true and the tenth returns
    // false, after its step has been made.
    bool runFrame() override {
        ++frames;
        engine_.stepFixed();
        return frames < closeAfter;
    }
    double fixedStep() const override { return engine_.fixedStep(); }
    // Writes an event such as "down 10 20 @0". The casts cut off fractions, so expected strings
    // hold whole numbers, and the number after "@" is 0 for an event sent before the first frame.
    void pointer(Pointer phase, const engine::Vec2& p) override {
        events.push_back(std::string(phase == Pointer::Down ? "down" : phase == Pointer::Move ? "move" : "up") + " " +
                         std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)) + " @" +
                         std::to_string(frames));
    }
    void setBackKey(bool held) override { events.push_back(std::string(held ? "back held" : "back up") + " @" + std::to_string(frames)); }
    // A simple projection that keeps the sums easy: world x and y times 100, and in view when z is
    // not negative. The point is written in both cases, so the return value is what tells a caller
    // whether to use it.
    bool worldToScreen(const engine::Vec3& world, engine::Vec2& r) const override {
        r = {world.x * 100.0f, world.y * 100.0f};
        return world.z >= 0.0f;
    }
    // Changes the real Screen size as well as recording the call, so that a test can read the new
    // width and height back from the engine.
    bool resize(int width, int height, std::string&) override {
        engine::Screen::setSize(width, height);
        events.push_back("size " + std::to_string(width) + "x" + std::to_string(height) + " @" + std::to_string(frames));
        return true;
    }
    bool canCapture() const override { return capturing; }
    // Keeps the path and writes no file, so tests can name any file without leaving it on disk.
    bool capture(const std::filesystem::path& file, std::string&) override {
        captured.push_back(file.string());
        return true;
    }

    engine::Engine& engine_;
    int starts = 0;
    // Not reset between runs: a second run() in the same test goes on counting from where the
    // first one stopped.
    int frames = 0;
    // About a thousand million frames, far beyond what the scripts here ask for, so the window
    // stays open unless a test lowers it.
    int closeAfter = 1 << 30;
    // False like a headless run; the screenshot test turns it on to see the command get through.
    bool capturing = false;
    std::vector<std::string> events;
    std::vector<std::string> captured;
};

// Turns engine callbacks into prefs, so that a script can read them with its own pref command, at
// the exact point between two commands where the test wants to look.
class FocusProbe final : public engine::Component {
public:
    void onApplicationFocus(bool hasFocus) override { engine::prefs().setInt("probeFocus", hasFocus ? 1 : 0); }
    void onApplicationQuit() override { engine::prefs().setInt("probeQuit", 1); }
};

// Holds the host and the two output streams that the tests share, and registers the scene the host
// loads when the game starts.
class ScriptRunnerTest : public testing_support::EngineTest {
protected:
    // The base class is built before the members, so the engine already exists when host_ takes
    // its reference.
    ScriptRunnerTest() : host_(engine()) {
        // The function runs when the scene is loaded, not here, so none of these objects exist
        // until a script starts the game.
        engine::SceneManager::registerScene("RunnerScene", [](engine::Scene&) {
            engine::GameObject::create("Probe").addComponent<FocusProbe>();
            // Present but inactive, which lets find tell "inactive" from "absent" and gives
            // tap-object something to refuse.
            engine::GameObject::create("Sleeper").setActive(false);
            engine::GameObject& far = engine::GameObject::create("Behind");
            // The negative z makes the fake host's worldToScreen return false, so this object is
            // active but out of view.
            far.transform().setPosition({1, 1, -5});
        });
    }

    // Makes a new runner for each call, but the host, the engine and the prefs carry over, so one
    // test can run several scripts in a row. The streams are emptied first and hold the text of
    // the latest run alone.
    int run(const std::string& script) {
        out_.str("");
        err_.str("");
        app::ScriptRunner runner(host_, out_, err_);
        return runner.run(app::parseScript(script));
    }

    FakeHost host_;
    std::ostringstream out_, err_;
};

// The set-pref, pref and first scene commands run with nothing loaded, hence "scenes: none"; the
// wait is what starts the game, once.
TEST_F(ScriptRunnerTest, SetupCommandsRunBeforeTheFirstSceneStarts) {
    EXPECT_EQ(run("set-pref Lifes int 3\npref Lifes\nscene\nwait 0.5\nscene\n"), 0) << err_.str();
    EXPECT_EQ(out_.str(), "pref Lifes = 3\nscenes: none\nscenes: RunnerScene (active)\n");
    EXPECT_EQ(host_.starts, 1);
    // Half a second takes 30 frames, which means a fixed step of 1/60 second; the other frame
    // counts in these tests follow from the same step.
    EXPECT_EQ(host_.frames, 30);
}

TEST_F(ScriptRunnerTest, PrefsOfEveryKindAndAbsentOnes) {
    EXPECT_EQ(run("set-pref i int -7\nset-pref f float 2.5\nset-pref t text two words\n"
                  "pref i\npref f\npref t\npref missing\n"),
              0);
    EXPECT_EQ(out_.str(), "pref i = -7\npref f = 2.5\npref t = two words\npref missing absent\n");
    EXPECT_EQ(engine::prefs().getString("t"), "two words");
    // Asking for a key that is missing must not create it, so reading prefs in a script leaves
    // them unchanged.
    EXPECT_FALSE(engine::prefs().hasKey("missing"));
}

// An object that is not there is an answer and not an error: the run goes on and still ends with
// 0.
TEST_F(ScriptRunnerTest, FindTellsActiveInactiveAndAbsent) {
    EXPECT_EQ(run("wait 0.1\nfind Probe\nfind Sleeper\nfind Nobody\n"), 0);
    EXPECT_EQ(out_.str(), "find Probe: active\nfind Sleeper: inactive\nfind Nobody: absent\n");
}

TEST_F(ScriptRunnerTest, TextAndRectReadLabelsAndWidgetsOnScreen) {
    // Fixes the screen size so that the rectangles expected below do not depend on what an earlier
    // test left behind.
    engine::Screen::setSize(1280, 720);
    // Starts the game first, so the scene is already loaded when the objects below are created.
    ASSERT_EQ(run("wait 0.1\n"), 0);
    engine::GameObject& canvas = engine::GameObject::create("Hud");
    canvas.addComponent<engine::Canvas>();
    // Makes a child of the canvas, anchored to the lower left corner, with its position at its
    // centre. The printed rectangle starts at the corner instead: a widget at 100, 50 with size 80
    // by 40 has its left edge at 100 - 40 = 60 and its bottom at 50 - 20 = 30.
    auto widget = [&canvas](const std::string& name, const engine::Vec2& at, const engine::Vec2& size) -> engine::GameObject& {
        engine::GameObject& o = engine::GameObject::create(name, &canvas);
        engine::RectTransform& rt = engine::rectTransformOf(o);
        rt.setAnchors({0, 0}, {0, 0});
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(at);
        return o;
    };
    widget("Counter", {100, 50}, {80, 40}).addComponent<engine::Text>().setText("12");
    engine::GameObject& caption = widget("Caption", {300, 600}, {200, 30});
    // The label sits on a child, and "text Caption" must find it through its parent. Its quotes
    // and line break come out escaped, which keeps each answer on one line.
    engine::GameObject::create("Line", &caption).addComponent<engine::Text>().setText("Say \"hi\"\nnow");
    widget("Hidden", {640, 360}, {20, 20}).setActive(false);
    engine::GameObject::create("Label3D").addComponent<engine::TextMesh>().setText("X 3");
    step(1);
    // Probe exists but has neither a label nor a rectangle, so both commands call it absent, just
    // as they do for Nobody. The inactive widget still gets its numbers, marked "hidden" instead
    // of "shown".
    ASSERT_EQ(run("text Counter\ntext Caption\ntext Label3D\ntext Probe\ntext Nobody\n"
                  "rect Counter\nrect Hidden\nrect Probe\nrect Nobody\n"),
              0)
        << err_.str();
    EXPECT_EQ(out_.str(),
              "text Counter = \"12\"\n"
              "text Caption = \"Say \\\"hi\\\"\\nnow\"\n"
              "text Label3D = \"X 3\"\n"
              "text Probe absent\n"
              "text Nobody absent\n"
              "rect Counter = 60.0 30.0 80.0 40.0 shown\n"
              "rect Hidden = 630.0 350.0 20.0 20.0 hidden\n"
              "rect Probe absent\n"
              "rect Nobody absent\n");
}

// An x-turn past 90 degrees reads back as another triple of angles, so the printed
// rotation is compared as a rotation; the object is found active or not, as find does.
TEST_F(ScriptRunnerTest, PoseReadsWorldPositionRotationAndLocalScale) {
    ASSERT_EQ(run("wait 0.1\n"), 0);
    const engine::Quat turn = engine::quatFromEuler({120.0f, 0.0f, 0.0f});
    engine::GameObject& parent = engine::GameObject::create("Rig");
    parent.transform().setPosition({1, 0, 0});
    engine::GameObject& wheel = engine::GameObject::create("Wheel", &parent);
    // Sets the world position while the parent stands at x = 1, so the local x is 0. Printing the
    // local position by mistake would give 0 and fail the check for 1.
    wheel.transform().setPosition({1, 2, 3});
    wheel.transform().setRotation(turn);
    wheel.transform().setLocalScale(engine::Vec3(2.0f));
    wheel.setActive(false);
    ASSERT_EQ(run("pose Wheel\npose Nobody\n"), 0) << err_.str();
    std::istringstream lines(out_.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(second, "pose Nobody absent");
    float p[3], r[3], k[3];
    // sscanf returns how many values it read, so 9 means the line had the expected wording up to
    // the last number.
    ASSERT_EQ(std::sscanf(first.c_str(), "pose Wheel = position %f %f %f, rotation %f %f %f, scale %f %f %f", &p[0], &p[1],
                          &p[2], &r[0], &r[1], &r[2], &k[0], &k[1], &k[2]),
              9)
        << first;
    EXPECT_NEAR(p[0], 1.0f, 1e-3f);
    EXPECT_NEAR(p[1], 2.0f, 1e-3f);
    EXPECT_NEAR(p[2], 3.0f, 1e-3f);
    for (float s : k) EXPECT_NEAR(s, 2.0f, 1e-3f);
    const engine::Quat read = engine::quatFromEuler({r[0], r[1], r[2]});
    // A quaternion and its negative describe the same rotation, so the dot product of two equal
    // rotations is 1 or -1, and its absolute value is what gets compared.
    EXPECT_NEAR(std::fabs(glm::dot(read, turn)), 1.0f, 1e-5f) << first;
}

// The first resize comes before any frame and is recorded at 0. The wait of 0.1 second then takes
// 6 frames, so the second one is recorded at 6.
TEST_F(ScriptRunnerTest, SizeResizesTheScreenBetweenFrames) {
    EXPECT_EQ(run("size 720x1280\nwait 0.1\nsize 1600x720\n"), 0) << err_.str();
    EXPECT_EQ(out_.str(), "size 720x1280\nsize 1600x720\n");
    EXPECT_EQ(host_.events, (std::vector<std::string>{"size 720x1280 @0", "size 1600x720 @6"}));
    EXPECT_EQ(engine::Screen::width(), 1600);
    EXPECT_EQ(engine::Screen::height(), 720);
}

// The host is told first and the frame runs after, so the first event carries 0. A tap is a down
// and an up with a frame after each, which makes 3 + 2 = 5 frames in all.
TEST_F(ScriptRunnerTest, PointerCommandsEachTakeAFrameAndTapTakesTwo) {
    EXPECT_EQ(run("down 10 20\nmove 30 20\nup 30 20\ntap 5 6\n"), 0);
    const std::vector<std::string> expected = {"down 10 20 @0", "move 30 20 @1", "up 30 20 @2", "down 5 6 @3",
                                               "up 5 6 @4"};
    EXPECT_EQ(host_.events, expected);
    EXPECT_EQ(host_.frames, 5);
}

// The key needs a frame between press and release, or the engine would never see it held during a
// step.
TEST_F(ScriptRunnerTest, BackIsHeldForOneFrameAndReleasedInTheNext) {
    EXPECT_EQ(run("back\n"), 0);
    const std::vector<std::string> expected = {"back held @0", "back up @1"};
    EXPECT_EQ(host_.events, expected);
    EXPECT_EQ(host_.frames, 2);
}

TEST_F(ScriptRunnerTest, TapObjectTapsTheObjectsScreenPoint) {
    EXPECT_EQ(run("wait 0.1\ntap-object Probe\n"), 0) << err_.str();
    ASSERT_EQ(host_.events.size(), 2u);
    // rfind with position 0 tests whether the text starts with "down 0 0"; the frame number after
    // it is left open. Probe stands at the world origin, which projects to 0, 0.
    EXPECT_EQ(host_.events[0].rfind("down 0 0", 0), 0u);
}

// Two separate reasons to refuse: the object is inactive, or it is active but the host says it is
// out of view. Either one ends the run with 2.
TEST_F(ScriptRunnerTest, TapObjectStopsWhenTheObjectCannotBeTapped) {
    EXPECT_EQ(run("wait 0.1\ntap-object Sleeper\n"), 2);
    EXPECT_NE(err_.str().find("line 2"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("no active object named \"Sleeper\""), std::string::npos);
    EXPECT_EQ(run("wait 0.1\ntap-object Behind\n"), 2);
    EXPECT_NE(err_.str().find("not in the camera's view"), std::string::npos) << err_.str();
}

// quit-app tells the components and marks the engine as asked to quit, but the script goes on,
// which is how the last pref line can still read the probe. The plain quit command ends the script
// instead.
TEST_F(ScriptRunnerTest, FocusAndQuitReachTheComponents) {
    EXPECT_EQ(run("wait 0.1\nfocus lost\npref probeFocus\nfocus gained\npref probeFocus\nquit-app\npref probeQuit\n"), 0);
    EXPECT_EQ(out_.str(), "pref probeFocus = 0\npref probeFocus = 1\npref probeQuit = 1\n");
    EXPECT_TRUE(engine().quitRequested());
}

// The time belongs to the engine and not to the runner, so the second run starts from the time the
// first one set: 08:30:00 plus 90 seconds is 08:31:30.
TEST_F(ScriptRunnerTest, ClockMovesAndSetsTheWallClock) {
    EXPECT_EQ(run("clock 2026-03-01T08:30:00\n"), 0);
    EXPECT_EQ(engine::WallClock::now().toIsoString(), "2026-03-01T08:30:00");
    EXPECT_EQ(run("clock +90\n"), 0);
    EXPECT_EQ(engine::WallClock::now().toIsoString(), "2026-03-01T08:31:30");
}

TEST_F(ScriptRunnerTest, ScreenshotIsRefusedWithoutAWindow) {
    EXPECT_EQ(run("wait 0.1\nscreenshot shot.png\nfind Probe\n"), 2);
    EXPECT_NE(err_.str().find("line 2"), std::string::npos);
    EXPECT_NE(err_.str().find("refused in a headless run"), std::string::npos);
    EXPECT_EQ(out_.str(), "");  // the run stopped there
    host_.capturing = true;
    EXPECT_EQ(run("screenshot shot.png\n"), 0);
    EXPECT_EQ(host_.captured, std::vector<std::string>{"shot.png"});
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunAndTheRestIsNotRun) {
    EXPECT_EQ(run("pref a\nquit\npref b\n"), 0);
    EXPECT_EQ(out_.str(), "pref a absent\n");
}

// The parser keeps the commands ahead of the bad line, and the runner carries them out before it
// reports the error. That is why "pref a" is printed and "pref b" is not.
TEST_F(ScriptRunnerTest, AMalformedLineStopsTheRunThereWithExitTwo) {
    EXPECT_EQ(run("pref a\nwait x\npref b\n"), 2);
    EXPECT_EQ(out_.str(), "pref a absent\n");
    EXPECT_NE(err_.str().find("line 2"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("wait x"), std::string::npos);
}

// run() gives the runner no level side, so each of these commands must stop with a message instead
// of calling through a null pointer.
TEST_F(ScriptRunnerTest, LevelCommandsStopWhileNoLevelRuns) {
    for (const char* line : {"turn-to 3", "tap-cell 1 2", "swipe-cells 1 2 1 3", "cell 1 2", "state"}) {
        EXPECT_EQ(run(std::string("wait 0.1\n") + line + "\n"), 2) << line;
        EXPECT_NE(err_.str().find("line 2"), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find("no level is running"), std::string::npos) << err_.str();
    }
}

// Five seconds would take 300 frames, but the host reports a closed window on the tenth. The
// runner must leave the wait at once and skip the rest, and this counts as a normal end with exit
// code 0.
TEST_F(ScriptRunnerTest, AClosedWindowEndsTheRun) {
    host_.closeAfter = 10;
    EXPECT_EQ(run("wait 5\npref a\n"), 0);
    EXPECT_EQ(host_.frames, 10);
    EXPECT_NE(out_.str().find("window closed"), std::string::npos);
    EXPECT_EQ(out_.str().find("pref a"), std::string::npos);
}

}  // namespace

namespace {

// A level side that answers from a small table.
class FakeLevel final : public app::LevelProbe {
public:
    bool levelRunning() const override { return running; }
    // Returns at once without running a frame, so waiting for input adds nothing to the frame
    // numbers the tests expect.
    bool waitForInput(app::ScriptHost&, std::string& r_error) override {
        if (!running) r_error = "no level is running";
        return running;
    }
    // Plays a small drag through the host, two events and two frames, as a turn made by pointer
    // would. A column from 30 up is refused before any event is sent, and facing changes only when
    // the turn succeeds.
    bool turnTo(int column, app::ScriptHost& host, std::string& r_error) override {
        if (column >= 30) {
            r_error = "column " + std::to_string(column) + " is not on the tower";
            return false;
        }
        host.pointer(app::ScriptHost::Pointer::Down, {100, 100});
        host.runFrame();
        host.pointer(app::ScriptHost::Pointer::Up, {100.0f + column, 100});
        host.runFrame();
        facing = column;
        return true;
    }
    // Only the column that faces the viewer can be reached. The point is ten times the column and
    // ten times the row, so row 3, column 7 lies at 70, 30.
    bool cellScreenPoint(int row, int column, const app::ScriptHost&, engine::Vec2& r_point,
                         std::string& r_error) const override {
        if (column != facing) {
            r_error = "the pillow in row " + std::to_string(row) + ", column " + std::to_string(column) + " is not visible";
            return false;
        }
        r_point = {10.0f * column, 10.0f * row};
        return true;
    }
    bool describeCell(int row, int column, std::string& r_line, std::string&) const override {
        r_line = "cell " + std::to_string(row) + " " + std::to_string(column) + ": color=2";
        return true;
    }
    std::string stateJson() const override { return "{\"level\":1,\"moves\":19}"; }

    bool running = true;
    int facing = 0;
};

// The turn sends its events at frames 0 and 1, which puts the tap at 2 and 3 and makes four events
// in total. The two describing commands send none.
TEST_F(ScriptRunnerTest, LevelCommandsGoToTheLevelSide) {
    FakeLevel level;
    std::ostringstream out, err;
    app::ScriptRunner runner(host_, out, err);
    runner.setLevelProbe(&level);
    EXPECT_EQ(runner.run(app::parseScript("turn-to 7\ntap-cell 3 7\ncell 3 7\nstate\n")), 0) << err.str();
    EXPECT_EQ(out.str(), "cell 3 7: color=2\n{\"level\":1,\"moves\":19}\n");
    ASSERT_EQ(host_.events.size(), 4u);
    EXPECT_EQ(host_.events[2], "down 70 30 @2");  // the tap at the cell's point
    // The level still faces column 7 from the first run, so column 8 is out of sight and the tap
    // is refused.
    EXPECT_EQ(runner.run(app::parseScript("tap-cell 3 8\n")), 2);
    EXPECT_NE(err.str().find("line 1"), std::string::npos);
    EXPECT_NE(err.str().find("is not visible"), std::string::npos) << err.str();
    // The runner holds a pointer to this level, so the change takes effect in the next run without
    // setting the probe again.
    level.running = false;
    EXPECT_EQ(runner.run(app::parseScript("state\n")), 2);
    EXPECT_NE(err.str().find("no level is running"), std::string::npos);
}

// A swipe: down on the first cell, a move onto each next one, up on the last, a frame each;
// a cell out of reach stops the run there, naming the line and the cell.
TEST_F(ScriptRunnerTest, SwipeCellsDrawsThePathThroughThePointer) {
    FakeLevel level;
    std::ostringstream out, err;
    app::ScriptRunner runner(host_, out, err);
    runner.setLevelProbe(&level);
    // Set directly instead of by a turn-to command, which would add its own events and frames to
    // the list checked below.
    level.facing = 7;
    EXPECT_EQ(runner.run(app::parseScript("swipe-cells 3 7 4 7 5 7\n")), 0) << err.str();
    // Three cells make four events, as the release repeats the point of the last cell.
    EXPECT_EQ(host_.events, (std::vector<std::string>{"down 70 30 @0", "move 70 40 @1", "move 70 50 @2", "up 70 50 @3"}));
    host_.events.clear();
    EXPECT_EQ(runner.run(app::parseScript("wait 0\nswipe-cells 3 7 3 8 3 9\n")), 2);
    EXPECT_NE(err.str().find("line 2"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("cell 3 8: "), std::string::npos) << err.str();
    EXPECT_EQ(host_.events.size(), 1u);  // down on the first cell, nothing after the cell out of reach
    level.running = false;
    EXPECT_EQ(runner.run(app::parseScript("swipe-cells 3 7\n")), 2);
    EXPECT_NE(err.str().find("no level is running"), std::string::npos);
}

}  // namespace

namespace {

// load-scene: a developer build loads the scene singly at once; a release build, or a scene
// that does not exist, stops the run with exit 2 naming the line.
TEST_F(ScriptRunnerTest, LoadSceneLoadsSinglyInADeveloperBuildOnly) {
    engine::SceneManager::registerScene("OtherScene", [](engine::Scene&) { engine::GameObject::create("Other"); });
    // A script with the build kind it runs under, the exit code, the whole printed text and a
    // piece of the error text.
    struct Case {
        bool developer;
        const char* script;
        int exit;
        const char* printed;
        const char* error;
    };
    const Case cases[] = {
        {true, "wait 0.1\nload-scene OtherScene\nwait 0.1\nscene\n", 0, "scenes: OtherScene (active)\n", ""},
        {false, "wait 0.1\nload-scene OtherScene\nscene\n", 2, "", "script line 2: \"load-scene OtherScene\": load-scene is for developer builds"},
        {true, "wait 0.1\nload-scene Nowhere\nscene\n", 2, "", "script line 2: \"load-scene Nowhere\": no scene named \"Nowhere\""},
    };
    // The cases share one host and engine, so what an earlier case loaded is still there for the
    // next. The runner is made by hand because run() has no way to set the developer flag before
    // it starts.
    for (const Case& c : cases) {
        out_.str("");
        err_.str("");
        app::ScriptRunner runner(host_, out_, err_);
        runner.setDeveloperBuild(c.developer);
        EXPECT_EQ(runner.run(app::parseScript(c.script)), c.exit) << c.script << err_.str();
        EXPECT_EQ(out_.str(), c.printed) << c.script;
        EXPECT_NE(err_.str().find(c.error), std::string::npos) << err_.str();
    }
    // The command takes exactly one scene name, and the parser refuses none or two before any
    // runner is involved.
    EXPECT_FALSE(app::parseScript("load-scene\n").ok());
    EXPECT_FALSE(app::parseScript("load-scene A B\n").ok());
}

}  // namespace
