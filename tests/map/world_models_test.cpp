// The wheel's half-model templates and the world backgrounds: every name the map's rules
// can ask for exists, and a copy is placed the way the map expects to find it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "map/wheel_geometry.h"
#include "map/world_models.h"
#include "map/world_names.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Prefabs;

constexpr int kWorlds = 46;       // the main map's worlds
constexpr int kLooks = 16;        // the looks they repeat
constexpr int kLastWorldPart = 28;  // the second half shown with "WorldEnd"

// Every half the exchanges ask for: the start-up pair, each look's pair, the forward
// windows j = 0 to 46 (halves 2 (j mod 16) + 3 and + 4), the backward ones (+ 1 and + 2),
// the seam's half 32 and the last world's second half.
std::set<std::string> namesTheRulesAskFor() {
    std::set<std::string> names = {map::halfModelName(1), map::halfModelName(2), map::halfModelName(2 * kLooks),
                                   "World" + std::to_string(kLastWorldPart), "WorldEnd"};
    for (int k = 0; k < kLooks; ++k) {
        names.insert(map::halfModelName(2 * k + 1));
        names.insert(map::halfModelName(2 * k + 2));
    }
    for (int j = 0; j <= kWorlds; ++j) {
        for (int extra : {1, 2, 3, 4}) names.insert(map::halfModelName(2 * (j % kLooks) + extra));
    }
    return names;
}

class WorldModels : public testing_support::EngineTest {
protected:
    void SetUp() override { map::registerWorldModels(); }
};

TEST_F(WorldModels, EveryHalfTheRulesAskForIsATemplate) {
    const std::set<std::string> asked = namesTheRulesAskFor();
    for (const std::string& name : asked) EXPECT_TRUE(Prefabs::isRegistered(name)) << name;
    // The rules reach exactly halves 01 to 34 and the end.
    const auto shipped = map::halfModelNames();
    EXPECT_EQ(asked, std::set<std::string>(shipped.begin(), shipped.end()));
    EXPECT_TRUE(asked.count("World33") && asked.count("World34"));
}

TEST_F(WorldModels, EveryBackgroundALookAsksForIsAPicture) {
    std::set<std::string> asked;
    for (int look = 0; look < kLooks; ++look) asked.insert(map::backgroundName(look));
    const auto all = map::backgroundNames();
    EXPECT_EQ(asked, std::set<std::string>(all.begin(), all.end()));  // RX_0 to RX_11, each used
    for (const std::string& name : asked) {
        EXPECT_TRUE(engine::Resources::hasPicture(name)) << name;
        EXPECT_EQ(engine::Resources::picture(name).value_or(""), name) << name;
    }
}

TEST(WorldNames, HalfNumbersLooksAndBackgroundsFollowTheNamingRule) {
    struct Case {
        int half;
        const char* name;
        int look;
    } cases[] = {{1, "World01", 0}, {2, "World02", 0}, {7, "World07", 3}, {9, "World09", 4}, {10, "World10", 4},
                 {28, "World28", 13}, {32, "World32", 15}, {33, "World33", 0}, {34, "World34", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(map::halfModelName(c.half), c.name);
        EXPECT_EQ(map::lookOfHalf(c.half), c.look) << c.half;
        EXPECT_EQ(map::halfNumberOfCopy(std::string(c.name) + "(Clone)"), c.half) << c.name;
    }
    EXPECT_FALSE(map::lookOfHalf(0));
    EXPECT_FALSE(map::lookOfHalf(35));
    EXPECT_FALSE(map::halfNumberOfCopy("WorldEnd(Clone)"));
    EXPECT_FALSE(map::halfNumberOfCopy("World"));
    EXPECT_EQ(map::backgroundName(5), "Backgrounds/RX_2");
    EXPECT_EQ(map::backgroundName(15), "Backgrounds/RX_11");
    EXPECT_EQ(map::backgroundName(16 + 13), "Backgrounds/RX_0");
}

TEST_F(WorldModels, ACopyIsNamedAfterItsTemplateWithCloneUnturnedAtUnitScale) {
    GameObject& wheel = GameObject::create("MapWheel");
    wheel.transform().setLocalEulerAngles({100.8f, 0, 0});
    GameObject* copy = Prefabs::instantiate("World07", &wheel.transform(), Prefabs::CopyName::Clone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "World07(Clone)");
    EXPECT_EQ(map::halfNumberOfCopy(copy->name()), 7);
    EXPECT_EQ(copy->transform().localRotation(), engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(copy->transform().localScale(), engine::Vec3(1));
    EXPECT_FALSE(copy->transform().children().empty());
    // Templates used elsewhere keep their bare name.
    GameObject* bare = Prefabs::instantiate("World07");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->name(), "World07");
}

TEST_F(WorldModels, AnUnknownTemplateGivesNoCopyAndALogLine) {
    GameObject& wheel = GameObject::create("MapWheel");
    EXPECT_EQ(Prefabs::instantiate("World35", &wheel.transform(), Prefabs::CopyName::Clone), nullptr);
    EXPECT_TRUE(wheel.transform().children().empty());
    EXPECT_EQ(log_.count("\"World35\" does not exist"), 1);
}

// The map exchanges a half while it is out of view, so each keeps to its side of the rim:
// a first half between rim angles -80 and 80, a second half on the rest.
TEST_F(WorldModels, EachHalfKeepsToItsSideOfTheRim) {
    for (int half : {1, 2, 11, 12, 27, 28, 33, 34, 0}) {
        const std::string name = half == 0 ? std::string("WorldEnd") : map::halfModelName(half);
        GameObject* copy = Prefabs::instantiate(name, nullptr, Prefabs::CopyName::Clone);
        ASSERT_NE(copy, nullptr) << name;
        const bool first = half == 0 || half % 2 == 1;
        int pieces = 0;
        for (const engine::Transform* child : copy->transform().children()) {
            if (child->gameObject().getComponent<engine::Renderer>() == nullptr) continue;
            const engine::Vec3 p = child->localPosition();
            // The rim angle: 0 at +z, growing toward -y (the way the wheel's x turn runs).
            const float angle = std::atan2(-p.y, p.z) * engine::RadToDeg;
            EXPECT_EQ(std::fabs(angle) < map::wheel::kFirstHalfTo + 0.01f, first) << name << " " << child->gameObject().name()
                                                                                   << " at " << angle;
            ++pieces;
        }
        EXPECT_GE(pieces, 8) << name;
    }
}

// The end is hung at the last world while the top of its half can be in view, so from the
// last level's slot up to the rim's end it looks as the last world's own first half does;
// behind its gate the rim is the end's own.
TEST_F(WorldModels, TheEndWearsTheLastWorldsRimUpToItsGate) {
    GameObject* end = Prefabs::instantiate("WorldEnd", nullptr, Prefabs::CopyName::Clone);
    GameObject* last = Prefabs::instantiate(map::halfModelName(27), nullptr, Prefabs::CopyName::Clone);  // look 13's
    ASSERT_NE(end, nullptr);
    ASSERT_NE(last, nullptr);
    const auto colourOf = [](const GameObject& root, const std::string& piece) {
        for (const engine::Transform* child : root.transform().children()) {
            if (child->gameObject().name() == piece) return child->gameObject().getComponent<engine::Renderer>()->color();
        }
        ADD_FAILURE() << "no " << piece;
        return engine::Color{};
    };
    // Pieces 5 to 7 span rim angles 20 to 80, the last levels' slots (1147 to 1150) among them.
    for (const char* piece : {"Rim5", "Rim6", "Rim7", "Ornament2L", "Ornament3R"}) {
        EXPECT_EQ(colourOf(*end, piece), colourOf(*last, piece)) << piece;
    }
    for (const char* piece : {"Rim0", "Rim3", "Ornament0L"}) {
        EXPECT_NE(colourOf(*end, piece), colourOf(*last, piece)) << piece;
    }
}

}  // namespace
