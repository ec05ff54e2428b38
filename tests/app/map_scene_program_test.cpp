// The main map scene through the game program: headless over the start-up road, and in a
// window with the half-models of a few looks placed under the wheel as the map's controller
// places them, each before its world's background.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "app/game_program_fixture.h"
#include "app/pose_output.h"
#include "app/platform/sdl_window.h"
#include "app/render/png_file.h"
#include "app/window_front_end.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "map/map_scene.h"
#include "map/map_rules.h"
#include "map/map_screen.h"
#include "map/swipe_map_v4.h"
#include "map/wheel_geometry.h"
#include "map/world_names.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using app_tests::GameProgram;
using app_tests::ProgramRun;
using engine::GameObject;

TEST_F(GameProgram, TheStartUpRoadComesHomeToTheMapsWheel) {
    const ProgramRun r = run("--headless --seed 3 --script '" +
                                 script("set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\nwins main 1\nwait 12\n"
                                        "scene\nfind MapWheel\nfind Drimsel_Button24\ntext Drimsel_Button0\npose MapWheel\n") +
                                 "'",
                             false);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("scenes: Map (active)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("find MapWheel: active\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("find Drimsel_Button24: active\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("text Drimsel_Button0 = \"1\"\n"), std::string::npos) << r.out;
    // Centred on level 1: turned by 14.4 - 50.4 degrees about x.
    EXPECT_TRUE(app_tests::turnedAboutX(app_tests::poseRotation(r.out, "MapWheel"), map::rules::centredAngle(1))) << r.out;
}

// Which halves stand under the wheel, the level in front and the background's look.
struct Dressing {
    const char* name;
    const char* first;
    const char* second;
    int level;
    int look;
};
constexpr Dressing kDressings[] = {{"look-0", "World01", "World02", 8, 0},
                                   {"look-5", "World11", "World12", 5 * 25 + 8, 5},
                                   {"look-13", "World27", "World28", 13 * 25 + 8, 13},
                                   {"end", "WorldEnd", "World28", 1148, 13}};
constexpr const char* kInWindow = "PLUMWICK_MAP_LOOKS_OUT";

// Through the map's controller: its halves replaced by the dressing's, the numbers of the
// slots around the level in front, the wheel turned to it, the world's background.
void dress(const Dressing& d) {
    GameObject* wheel = GameObject::find("MapWheel");
    GameObject* controller = GameObject::find("SwipeMap");
    ASSERT_TRUE(wheel != nullptr && controller != nullptr);
    auto* swipe = controller->getComponent<map::SwipeMap_v4>();
    ASSERT_NE(swipe, nullptr);
    swipe->WorldSpawn(true, d.first);
    swipe->WorldSpawn(false, d.second);
    ASSERT_EQ(swipe->world1->name(), std::string(d.first) + "(Clone)");
    ASSERT_EQ(swipe->world2->name(), std::string(d.second) + "(Clone)");
    const engine::Transform& botones = GameObject::find("botones")->transform();
    for (int offset = -12; offset <= 12; ++offset) {
        const int level = d.level + offset;
        botones.child(static_cast<std::size_t>(((level - 1) % 25 + 25) % 25))
            ->child(0)
            ->gameObject()
            .getComponent<engine::TextMesh>()
            ->setText(std::to_string(level));
    }
    wheel->transform().setLocalEulerAngles({map::wheel::angleForLevel(d.level), 0, 0});
    map::showWorldBackground(*GameObject::find("MapBackground")->getComponent<engine::Image>(), d.look);
}

bool insideScreen(const engine::Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(engine::Screen::width()) + 0.5f &&
           r.y + r.height <= static_cast<float>(engine::Screen::height()) + 0.5f;
}

// Runs under the virtual display (started by the test below): each dressing in both window
// shapes, a screenshot each.
class MapLooksInWindow : public testing_support::EngineTest {};

TEST_F(MapLooksInWindow, HalvesOfTheLooksStandOnTheWheelBeforeTheirBackgrounds) {
    const char* out = std::getenv(kInWindow);
    if (out == nullptr) GTEST_SKIP() << "runs under the virtual display, from the test that starts it";
    for (const auto& [width, height, shape] : {std::tuple{1280, 720, "landscape"}, std::tuple{720, 1280, "portrait"}}) {
        for (const Dressing& d : kDressings) {
            SCOPED_TRACE(std::string(d.name) + " " + shape);
            const std::string sceneName = std::string("MapLooks-") + d.name;
            engine::SceneManager::registerScene(sceneName, [](engine::Scene&) { map::buildMapScene(); });
            app::WindowFrontEnd::Options options;
            options.width = width;
            options.height = height;
            options.followWindowSize = false;
            std::string error;
            auto window = app::WindowFrontEnd::openWindow(options, error);
            ASSERT_NE(window, nullptr) << error;
            auto front = app::WindowFrontEnd::open(engine(), sceneName, options, std::move(window), error);
            ASSERT_NE(front, nullptr) << error;
            front->startGame();
            front->runFrame();
            dress(d);
            for (int i = 0; i < 5; ++i) front->runFrame();
            // The slots in view and both bars are inside the window.
            const engine::Camera& camera = *GameObject::findWithTag(engine::Camera::MainCameraTag)->getComponent<engine::Camera>();
            const engine::Transform& botones = GameObject::find("botones")->transform();
            for (int ahead = 0; ahead <= 2; ++ahead) {
                const engine::Vec3 p = camera.worldToScreenPoint(botones.child(static_cast<std::size_t>((d.level - 1 + ahead) % 25))->position());
                EXPECT_TRUE(p.z > 0 && p.x > 0 && p.x < width && p.y > 0 && p.y < height) << ahead << ": " << p.x << " " << p.y;
            }
            for (const char* bar : {"TopBar", "BottomBarObject", "scrollVert"}) {
                EXPECT_TRUE(insideScreen(engine::rectTransformOf(*GameObject::find(bar)).screenRect())) << bar;
            }
            const fs::path file = fs::path(out) / (std::string("map-") + d.name + "-" + shape + ".png");
            ASSERT_TRUE(front->capture(file, error)) << error;
            front->runFrame();
            ASSERT_TRUE(fs::exists(file)) << file;
        }
    }
}

// A renderer naming a mesh nobody defined is drawn as its own shape, with one log line
// however many frames draw it.
TEST_F(MapLooksInWindow, AnUnknownMeshIsDrawnAsTheRenderersOwnShapeWithOneLogLine) {
    if (std::getenv(kInWindow) == nullptr) GTEST_SKIP() << "runs under the virtual display, from the test that starts it";
    engine::SceneManager::registerScene("UnknownMesh", [](engine::Scene&) {
        GameObject& eye = GameObject::create("Main Camera");
        eye.setTag(engine::Camera::MainCameraTag);
        eye.transform().setPosition({0, 0, -5});
        eye.addComponent<engine::Camera>();
        auto& look = GameObject::create("Box").addComponent<engine::Renderer>(engine::RenderShape::Box);
        look.setColor({1, 0, 0, 1});
        look.setMesh("nonesuch");
    });
    app::WindowFrontEnd::Options options;
    options.followWindowSize = false;
    std::string error;
    auto front = app::WindowFrontEnd::open(engine(), "UnknownMesh", options, app::WindowFrontEnd::openWindow(options, error), error);
    ASSERT_NE(front, nullptr) << error;
    front->startGame();
    for (int i = 0; i < 4; ++i) front->runFrame();
    const fs::path file = fs::path(std::getenv(kInWindow)) / "unknown-mesh.png";
    ASSERT_TRUE(front->capture(file, error)) << error;
    front->runFrame();
    EXPECT_EQ(log_.count("mesh \"nonesuch\" is not known"), 1);
    app::RgbaImage image;
    ASSERT_TRUE(app::readPng(file, image, error)) << error;
    const std::size_t middle = (static_cast<std::size_t>(image.height / 2) * static_cast<std::size_t>(image.width) +
                                static_cast<std::size_t>(image.width / 2)) * 4;
    EXPECT_GT(image.pixels[middle], image.pixels[middle + 1] + 60);  // the red box
    EXPECT_GT(image.pixels[middle], image.pixels[middle + 2] + 60);
}

// Starts the test above under the virtual display and reads its pictures back: every look
// drawn, each with its own background. PLUMWICK_MAP_LOOKS_SHOTS names a folder to keep
// them in (docs/, say).
TEST_F(GameProgram, TheWheelWearsEachLooksHalvesInAWindow) {
    const char* keep = std::getenv("PLUMWICK_MAP_LOOKS_SHOTS");
    const fs::path out = keep != nullptr ? fs::path(keep) : dir_.path() / "shots";
    fs::create_directories(out);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string command = std::string(kInWindow) + "='" + out.string() +
                                "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + std::to_string(4300 + ::getpid() % 4000) +
                                " -s \"-screen 0 1920x1920x24\" '" + self +
                                "' --gtest_filter=MapLooksInWindow.* >'" + (dir_.path() / "window.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << app_tests::readAll(dir_.path() / "window.txt");
    for (const char* shape : {"landscape", "portrait"}) {
        std::uint32_t previous = 0;
        for (const Dressing& d : kDressings) {
            app::RgbaImage image;
            std::string error;
            const fs::path file = out / (std::string("map-") + d.name + "-" + shape + ".png");
            ASSERT_TRUE(app::readPng(file, image, error)) << file << ": " << error;
            // The background at the left edge, half-way down: each look's own.
            const std::size_t at = (static_cast<std::size_t>(image.height / 2) * static_cast<std::size_t>(image.width) + 4) * 4;
            const std::uint32_t left = (std::uint32_t{image.pixels[at]} << 16) | (std::uint32_t{image.pixels[at + 1]} << 8) |
                                       image.pixels[at + 2];
            if (std::string(d.name) != "end") {  // the last world shares look 13's picture
                EXPECT_NE(left, previous) << file;
            }
            previous = left;
        }
    }
}

}  // namespace
