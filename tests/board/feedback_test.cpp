/*
 * Checks which sounds and effects a pillow gives off when it opens, is destroyed or is selected.
 * The first two tests query the lookup functions by obstacle kind, where -1 stands for a pillow
 * without an obstacle. The fixture tests build a tower with a sound control and an effects
 * control, act on pillows, and read the names these two recorded in playedClips and
 * spawnedEffects. Those records grow through a test, so a later part clears them or looks at the
 * last entry.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/block.h"
#include "board/block_feedback.h"
#include "board_fixture.h"
#include "effects/vfx_controll.h"
#include "obstacles/win_condition.h"
#include "shell/level_clip_set.h"
#include "shell/sound_control.h"

namespace {

using board::EffectAnchor;
using board::SoundRoute;
using WC = obstacles::WinCondition;

// A row holds the route and clip for opening, then for destruction. The clip is empty for the None
// and Pop routes and named for the others, so a new kind must set both halves consistently.
TEST(BlockFeedback, OpeningAndDestructionSoundsByKind) {
    const struct {
        int kind;
        SoundRoute open;
        std::string openClip;
        SoundRoute destroy;
        std::string destroyClip;
    } cases[] = {
        {-1, SoundRoute::None, "", SoundRoute::Pop, ""},
        {WC::lego, SoundRoute::None, "", SoundRoute::Channel, "pinCushionPop"},
        {WC::moneyBox, SoundRoute::OpenCondition2, "glassOpen", SoundRoute::Channel, "glassBoxPop"},
        {WC::poolColor, SoundRoute::OpenCondition3, "poolBall", SoundRoute::Channel, "yarnPop"},
        {WC::ballon, SoundRoute::Channel, "ballonBurst", SoundRoute::None, ""},
        {WC::reward, SoundRoute::Channel, "rewardOpen", SoundRoute::Direct, "rewardDestroy"},
        {WC::mole, SoundRoute::Channel, "turtle", SoundRoute::Pop, ""},
        {WC::clam, SoundRoute::Channel, "chicken", SoundRoute::Pop, ""},
        {WC::secuencer, SoundRoute::OpenCondition1, "yarnOpen", SoundRoute::Channel, "spotLightBreak"},
        {WC::ice, SoundRoute::OpenCondition1, "yarnOpen", SoundRoute::Channel, "yarnPop"},
        {WC::jail, SoundRoute::OpenCondition1, "yarnOpen", SoundRoute::Pop, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(board::openingSoundFor(c.kind).route, c.open);
        EXPECT_EQ(board::openingSoundFor(c.kind).clip, c.openClip);
        EXPECT_EQ(board::destroySoundFor(c.kind).route, c.destroy);
        EXPECT_EQ(board::destroySoundFor(c.kind).clip, c.destroyClip);
    }
}

// The coloured effect needs a colour inside the list and no power-up: colour 2 gets
// particleOnDestroyBlockByColor, while 98, -1 or a power-up get the plain particleOnDestroyBlock
// in its place. Obstacle effects such as the glass box come before the smoke, and the vectors are
// compared whole, so order and repeats count.
TEST(BlockFeedback, DestructionEffectsFallBackOutsideTheColourList) {
    const struct {
        int kind;
        bool powerUp;
        int color;
        std::vector<std::string> effects;
    } cases[] = {
        {-1, false, 2, {"particleOnDestroyBlockSmoke", "particleOnDestroyBlockByColor"}},
        {-1, true, 2, {"particleOnDestroyBlockSmoke", "particleOnDestroyBlock"}},
        {WC::ice, false, 98, {"particleOnDestroyBlock", "particleOnDestroyBlockSmoke", "particleOnDestroyBlock"}},
        {WC::moneyBox, false, 98, {"particleOnDestroyGlassBox", "particleOnDestroyBlockSmoke", "particleOnDestroyBlock"}},
        {WC::ballon, false, 98, {"particleOnDestroyBlockSmoke", "particleOnDestroyBlock"}},
        {-1, false, -1, {"particleOnDestroyBlockSmoke", "particleOnDestroyBlock"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (const auto& cue : board::destroyEffectsFor(c.kind, c.powerUp, c.color, 7)) got.push_back(cue.effect);
        EXPECT_EQ(got, c.effects) << c.kind << "/" << c.color;
    }
    const auto far = board::openingEffectsFor(-1, true, false, false);
    EXPECT_TRUE(far.empty());
    const auto fire = board::openingEffectsFor(-1, false, true, true);
    ASSERT_EQ(fire.size(), 1u);
    EXPECT_EQ(fire[0].effect, "particleFireWorkEnd");
    // With the same flags as the empty case above, the matcher kind still gives one effect, placed
    // at the obstacle.
    const auto matcher = board::openingEffectsFor(WC::matcher, true, false, false);
    ASSERT_EQ(matcher.size(), 1u);
    EXPECT_EQ(matcher[0].anchor, EffectAnchor::Obstacle);
}

class FeedbackTest : public board_tests::BoardTest {
protected:
    shell::SoundControl* sound = nullptr;
    effects::VFXControll* vfx = nullptr;
    void SetUp() override {
        sound = &engine::GameObject::create("SoundControll").addComponent<shell::SoundControl>();
        shell::setLevelClips(*sound);
        vfx = &engine::GameObject::create("VFXControll").addComponent<effects::VFXControll>();
        makeTower(9);
    }
    int played(const std::string& clip) const {
        return static_cast<int>(std::count(sound->playedClips.begin(), sound->playedClips.end(), clip));
    }
};

// Five pillows open as one group, with indexes 0 to 4 of 5. Clips are counted by the prefix "pop",
// so it does not matter which pop clip was played.
TEST_F(FeedbackTest, AGroupMakesOnePopAndFarSidePillowsAreSilent) {
    for (int c = 20; c < 25; ++c) tower->blockAt(0, c)->OpenCloseDelayed(c - 20, 5);
    ASSERT_TRUE(settle());
    int pops = 0;
    for (const auto& clip : sound->playedClips) pops += clip.rfind("pop", 0) == 0 ? 1 : 0;
    EXPECT_EQ(pops, 1);  // the pop gate lets one through per 0.1 s

    sound->playedClips.clear();
    vfx->spawnedEffects.clear();
    board::Block* far = tower->blockAt(0, 8);
    // The flag is set by hand, so the silence comes from ocluded alone and not from where the
    // camera is.
    far->ocluded = true;
    far->OpenClose();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(sound->playedClips.empty());
    EXPECT_TRUE(vfx->spawnedEffects.empty());
}

TEST_F(FeedbackTest, SelectionNotesGoThroughTheGoalObjectChannel) {
    tower->blockAt(3, 3)->selectBlock();
    tower->blockAt(3, 4)->selectBlock();  // the same frame: the gate is closed
    // The second selection makes no sound but still moves the count on: after the gate has
    // reopened, the third pillow plays selectNote3 and not selectNote2.
    EXPECT_EQ(sound->playedClips, std::vector<std::string>{"selectNote1"});
    runFor(0.12);
    tower->blockAt(3, 5)->selectBlock();
    EXPECT_EQ(sound->playedClips.back(), "selectNote3");
    EXPECT_TRUE(tower->blockAt(3, 3)->alreadySelected);
}

}  // namespace
