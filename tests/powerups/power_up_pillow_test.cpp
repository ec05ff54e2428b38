/*
 * Checks a power-up while it sits on a pillow: how it is made, how it is removed, how it moves
 * when idle and which mesh it shows. SetUp starts a level before each test, because powerUpAt
 * paints and changes pillows of the running board. The idle test advances game time in small
 * amounts and compares scale and yaw with the resting pose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "power_up_fixture.h"
#include "powerups/power_up_codes.h"

namespace power_up_tests {
namespace {

class PowerUpPillowTest : public PowerUpTest {
protected:
    void SetUp() override { play(); }
};

// A group's power-up comes from the tower's template of its kind, at the pose of the
// pillow's body, carrying the template's code and showing the mesh of its colour only.
TEST_F(PowerUpPillowTest, ThePowerUpIsMadeFromTheTemplateOfItsKind) {
    for (int kind = Kind::HorizontalArrow; kind <= Kind::ColourPowerUp; ++kind) {
        SCOPED_TRACE(kind);
        // The columns lie three apart, so each kind gets a pillow of its own and earlier ones stay
        // untouched.
        Block* b = powerUpAt(2, 3 * kind, kind, kB);
        const powerups::blockPowerUp* p = b->powerUp();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->powerUpType, powerups::codeOfTemplate(kind));
        // The pillow's number is one above the template index, so the two must not be mixed when
        // indexing blockPowerUps.
        EXPECT_EQ(b->powerUpType(), kind + 1);
        EXPECT_EQ(p->gameObject().name(), tower().blockPowerUps[static_cast<std::size_t>(kind)]);
        EXPECT_EQ(p->transform().parent(), &b->transform());
        EXPECT_LT(glm::length(p->transform().position() - b->blockMesh.get()->transform().position()), 1e-4f);
        EXPECT_EQ(b->color, 99);
        EXPECT_EQ(b->gameObject().name(), "I WAS A POWER UP");
        EXPECT_FALSE(b->blockMesh.get()->activeSelf()) << "the power-up takes the pillow's place";
        // Without this check a list too short to hold kB could pass the loop below with no mesh
        // shown at all.
        ASSERT_GT(p->meshByTarget.size(), static_cast<std::size_t>(kB));
        for (std::size_t i = 0; i < p->meshByTarget.size(); ++i) {
            EXPECT_EQ(p->meshByTarget[i].get()->activeSelf(), static_cast<int>(i) == kB) << "mesh " << i;
        }
    }
}

TEST_F(PowerUpPillowTest, ResetGivesThePillowItsColourBackAndShowsIt) {
    Block* b = powerUpAt(2, 3, Kind::Bomb, kB);
    b->resetPowerUp();
    EXPECT_EQ(b->powerUp(), nullptr);
    // While the power-up is there the pillow's colour reads 99, so the reset has to restore kB.
    EXPECT_EQ(b->color, kB);
    EXPECT_TRUE(b->blockMesh.get()->activeSelf());
}

// Idle: arrows and bombs beat by scale, the colour power-up shakes; every 2 s.
TEST_F(PowerUpPillowTest, ArrowsAndBombsBeatTheColourPowerUpShakes) {
    for (int kind = Kind::HorizontalArrow; kind <= Kind::ColourPowerUp; ++kind) {
        powerUpAt(2, 4 * kind, kind, kB);
    }
    // The yaw is taken before the first step, since the shake would already have altered it later.
    std::vector<float> restingYaw;
    for (int kind = Kind::HorizontalArrow; kind <= Kind::ColourPowerUp; ++kind) {
        restingYaw.push_back(at(2, 4 * kind)->powerUp()->transform().localEulerAngles().y);
    }
    step(2);  // the power-ups start
    auto scaleOff = [&](int kind) {
        const engine::Vec3 s = at(2, 4 * kind)->powerUp()->transform().localScale();
        return glm::length(s - engine::Vec3(1.0f));
    };
    auto turned = [&](int kind) {
        const engine::Vec3 e = at(2, 4 * kind)->powerUp()->transform().localEulerAngles();
        // The remainder folds the difference into -180 to 180 degrees, so yaws of 359 and 1 count
        // as 2 degrees apart, not 358.
        return std::abs(std::remainder(e.y - restingYaw[static_cast<std::size_t>(kind)], 360.0f));
    };
    runFor(0.05);
    for (int kind : {Kind::HorizontalArrow, Kind::VerticalArrow, Kind::Bomb}) {
        EXPECT_GT(scaleOff(kind), 0.01f) << kind;
        EXPECT_LT(turned(kind), 0.01f) << kind;
    }
    EXPECT_LT(scaleOff(Kind::ColourPowerUp), 1e-4f);
    EXPECT_GT(turned(Kind::ColourPowerUp), 1.0f);
    runFor(1.0);  // the beat is over
    EXPECT_LT(scaleOff(Kind::Bomb), 1e-3f);
    // About 2.05 s have now passed since the start, which lands just inside the second beat, as
    // the first 0.05 s did in the first.
    runFor(1.0);  // and starts again at 2 s
    EXPECT_GT(scaleOff(Kind::Bomb), 0.01f);
}

TEST_F(PowerUpPillowTest, AColourOutsideTheMeshesShowsNone) {
    Block* b = powerUpAt(2, 3, Kind::ColourPowerUp, kB);
    powerups::blockPowerUp* p = b->powerUp();
    p->colorTarget = 99;
    // Writing colorTarget is followed by this call because it is what applies the colour to the
    // meshes.
    p->setMeshByTarget();
    for (auto& mesh : p->meshByTarget) EXPECT_FALSE(mesh.get()->activeSelf());
}

}  // namespace
}  // namespace power_up_tests
