// The level's sound player, heard through the recording audio back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "shell/level_clip_set.h"
#include "shell/sound_control.h"
#include "support/engine_fixture.h"

namespace {

using shell::SoundControl;

class SoundControlTest : public testing_support::EngineTest {
protected:
    // The clips are filled in before the first step, and that step starts the routine that reopens
    // the gates.
    SoundControlTest() {
        engine::SceneManager::registerScene("Elsewhere", [](engine::Scene&) {});
        sound_ = &engine::GameObject::create("SoundControll").addComponent<SoundControl>();
        shell::setLevelClips(*sound_);
        step();  // starts the gates' routine
    }
    SoundControl& sound() { return *sound_; }
    engine::NullAudioBackend& record() { return *engine::AudioSystem::current().recorder(); }
    // The clips started from now on, in order.
    std::vector<std::string> playedSince(std::size_t from) const {
        // Relies on the recorder keeping its voices in starting order, finished ones included, so
        // an index taken earlier still points at the same place.
        std::vector<std::string> clips;
        const auto& voices = engine::AudioSystem::current().recorder()->voices();
        for (std::size_t i = from; i < voices.size(); ++i) clips.push_back(voices[i].clip);
        return clips;
    }
    // Taken just before an action and handed to playedSince(), so that clips from earlier cases
    // are left out.
    std::size_t mark() { return record().voices().size(); }
    // Steps until the gates have reopened (the next 0.1 s window has begun).
    void untilGatesReopen() {
        // An open gate does not tell how much of its window is left. Closing it by hand and
        // waiting for the routine to open it lands right after a boundary, with a whole window
        // ahead. Twenty steps cover more than three windows of six frames, so a routine that has
        // stopped fails the check instead of looping forever.
        sound().allowSound = false;
        for (int i = 0; i < 20 && !sound().allowSound; ++i) step();
        ASSERT_TRUE(sound().allowSound);
    }

    // The scene owns the object, so this pointer must not be used once another scene has been
    // loaded.
    SoundControl* sound_ = nullptr;
};

TEST_F(SoundControlTest, CountedListsPlayTheEntryOfTheValueAndNothingBelowOne) {
    using Op = std::function<void(SoundControl&, int)>;
    const Op combo = [](SoundControl& s, int v) { s.playComboSound(v); };
    const Op coin = [](SoundControl& s, int v) { s.playCoinSound(v); };
    const Op star = [](SoundControl& s, int v) { s.playStarSound(v); };
    struct Case {
        const char* what;
        Op op;
        // The second loop uses this pointer to empty the list behind the operation.
        std::vector<std::string> SoundControl::*list;
        int value;
        std::string expected;  // empty: nothing plays
        float volume;
    };
    // Values count from 1: coin 2 plays the second entry, and combo 7 on a list of 5 stays at the
    // last one. Combos play at 0.66 of the volume, coins and stars at full.
    const std::vector<Case> cases = {
        {"combo 0", combo, &SoundControl::comboSounds, 0, "", 0.0f},
        {"combo -3", combo, &SoundControl::comboSounds, -3, "", 0.0f},
        {"combo 1", combo, &SoundControl::comboSounds, 1, "combo1", 0.66f},
        {"combo 7 of 5", combo, &SoundControl::comboSounds, 7, "combo5", 0.66f},
        {"coin 0", coin, &SoundControl::coinSounds, 0, "", 0.0f},
        {"coin 2", coin, &SoundControl::coinSounds, 2, "coin2", 1.0f},
        {"coin 9 of 3", coin, &SoundControl::coinSounds, 9, "coin3", 1.0f},
        {"star 0", star, &SoundControl::starSounds, 0, "", 0.0f},
        {"star 3", star, &SoundControl::starSounds, 3, "star3", 1.0f},
        {"star 4 of 3", star, &SoundControl::starSounds, 4, "star3", 1.0f},
    };
    for (const Case& c : cases) {
        const std::size_t from = mark();
        c.op(sound(), c.value);
        const auto played = playedSince(from);
        // Silent cases stop here, because the last recorded voice would belong to an earlier case.
        if (c.expected.empty()) {
            EXPECT_TRUE(played.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(played.size(), 1u) << c.what;
        EXPECT_EQ(played[0], c.expected) << c.what;
        EXPECT_FLOAT_EQ(record().voices().back().volume, c.volume) << c.what;
    }
    std::size_t from = mark();
    sound().playCoinSoundSimple();
    // The simple coin sound takes no value and plays the first entry.
    EXPECT_EQ(playedSince(from), std::vector<std::string>{"coin1"});
    // With empty lists nothing plays, whatever the value.
    for (const Case& c : cases) {
        // The lists are not refilled, so this loop has to come after the one that expects sounds.
        sound().*c.list = {};
        from = mark();
        c.op(sound(), c.value);
        EXPECT_TRUE(playedSince(from).empty()) << c.what << " on an empty list";
    }
    from = mark();
    sound().playCoinSoundSimple();
    sound().scaleOnDestroy.clear();
    // A pop with nothing to play must not use up the window or move the turn counter, or the next
    // real pop would be lost or out of turn.
    sound().destroyBlockSound();
    EXPECT_TRUE(playedSince(from).empty()) << "an empty pop list plays nothing";
    EXPECT_TRUE(sound().allowSound) << "and leaves the gate open";
    EXPECT_EQ(sound().destroyIndex, 0);
}

TEST_F(SoundControlTest, TheGatesLetOneSoundEachThroughPerWindow) {
    struct Case {
        const char* what;
        std::function<void(SoundControl&)> calls;
        std::vector<std::string> heard;
        // Tells whether a pop was counted: a pop refused by the gate must leave its turn to the
        // next one.
        int destroyIndex;
    };
    // Pops and openings share one gate, so whichever comes first silences the other. Goal objects
    // and obstacle actions each have their own, which is why the fourth case hears three clips
    // while the second goal object, "eggHatch", and the second action, "fan", are dropped.
    const std::vector<Case> cases = {
        {"two pops", [](SoundControl& s) { s.destroyBlockSound(); s.destroyBlockSound(); }, {"pop1"}, 1},
        {"a pop, then an opening", [](SoundControl& s) { s.destroyBlockSound(); s.openCondition2Sound(); }, {"pop1"}, 1},
        {"an opening, then a pop", [](SoundControl& s) { s.openCondition4Sound(); s.destroyBlockSound(); }, {"pool8"}, 0},
        {"a pop, a goal object and an obstacle action",
         [](SoundControl& s) {
             s.destroyBlockSound();
             s.destroyConditionSound("jailBreak");
             s.execSound("laserOpen");
             s.destroyConditionSound("eggHatch");
             s.execSound("fan");
         },
         {"pop1", "jailBreak", "laserOpen"}, 1},
        {"two openings", [](SoundControl& s) { s.openCondition1Sound(); s.openCondition3Sound(); }, {"yarnOpen"}, 0},
    };
    for (const Case& c : cases) {
        untilGatesReopen();
        // The counter runs on from case to case, so it is set back to make every first pop "pop1".
        sound().destroyIndex = 0;
        const std::size_t from = mark();
        c.calls(sound());
        EXPECT_EQ(playedSince(from), c.heard) << c.what;
        EXPECT_EQ(sound().destroyIndex, c.destroyIndex) << c.what;
    }
}

TEST_F(SoundControlTest, PopsTakeTheirTurnsAcrossWindowsAtHalfVolume) {
    const std::size_t from = mark();
    std::vector<std::string> expected;
    for (int k = 0; k < 6; ++k) {
        untilGatesReopen();
        sound().destroyBlockSound();  // just after a window boundary: plays
        EXPECT_FLOAT_EQ(record().voices().back().volume, 0.5f);
        // Four pop clips take turns: k = 3 gives pop4, and k = 4 gives 4 % 4 + 1 = 1, so pop1
        // again. The counter itself is not wrapped and ends at 6.
        expected.push_back("pop" + std::to_string(k % 4 + 1));
    }
    EXPECT_EQ(playedSince(from), expected);
    EXPECT_EQ(sound().destroyIndex, 6) << "never reset";
}

TEST_F(SoundControlTest, TheGateWindowsAreFixedInTime) {
    // A pop late in one window and one early in the next both play, closer than 0.1 s.
    untilGatesReopen();
    // The first pop falls in the last part of its window, so the next boundary comes well within
    // 0.1 s. A gate that counted 0.1 s from the last pop would refuse the second one.
    for (int i = 0; i < 5; ++i) step();  // 5 of the window's 6 frames
    const double first = engine::Time::time();
    sound().destroyBlockSound();
    untilGatesReopen();
    sound().destroyBlockSound();
    EXPECT_LT(engine::Time::time() - first, 0.1);
    // The two pops use different clips because the turn moves on, so their counts are added; a
    // refused second pop would leave 1.
    EXPECT_EQ(record().playCount("pop1") + record().playCount("pop2"), 2);
}

TEST_F(SoundControlTest, TheGearClicksOnEachNewStepAtATenthOfTheVolume) {
    const std::size_t from = mark();
    // The stored step starts at 0, so this call brings no change and no click.
    sound().playGear(0);  // the step it starts on
    EXPECT_TRUE(playedSince(from).empty());
    // 3 differs from 0 and clicks, the repeated 3 does not, and 4 clicks again: two clicks, with 4
    // left as the stored step.
    for (int step : {3, 3, 4}) sound().playGear(step);
    EXPECT_EQ(playedSince(from), (std::vector<std::string>{"gearSound", "gearSound"}));
    // Checks every recorded voice, which works because this test plays nothing but gear clicks.
    for (const auto& v : record().voices()) EXPECT_FLOAT_EQ(v.volume, 0.1f);
    EXPECT_EQ(sound().gearDegree, 4);
}

TEST_F(SoundControlTest, EachAlarmBlocksItselfForItsTimeAndNotTheOthers) {
    struct Case {
        const char* what;
        void (SoundControl::*alarm)();
        bool SoundControl::*busy;
        std::string clip;
        // Seconds during which the alarm refuses to sound again.
        double blockedFor;
    };
    const std::vector<Case> cases = {
        {"stamina used up", &SoundControl::playStaminaDepleated, &SoundControl::depleated, "energyDepleated", 2.0},
        {"stamina draining", &SoundControl::playStaminaDrain, &SoundControl::drain, "energyDrain", 1.0},
        {"health draining", &SoundControl::playHealtDrain, &SoundControl::hdrain, "healtDrain", 1.0},
    };
    for (const Case& c : cases) {
        const int before = record().playCount(c.clip);
        (sound().*c.alarm)();
        EXPECT_TRUE(sound().*c.busy) << c.what;
        // The other two still sound while this one is busy.
        for (const Case& other : cases) {
            // The member pointer to the busy flag identifies the alarm, so the case skips itself.
            if (other.busy == c.busy) continue;
            EXPECT_FALSE(sound().*other.busy) << c.what << " blocks " << other.what;
        }
        // Stops 0.1 s short of the end, at 1.9 s for the first case, where a repeat must still be
        // refused.
        runFor(c.blockedFor - 0.1);
        (sound().*c.alarm)();
        EXPECT_EQ(record().playCount(c.clip), before + 1) << c.what << " within its time";
        // Now 0.05 s past the end. The refused repeat must not have started the time again, or the
        // flag would still be set.
        runFor(0.15);
        EXPECT_FALSE(sound().*c.busy) << c.what;
        (sound().*c.alarm)();
        EXPECT_EQ(record().playCount(c.clip), before + 2) << c.what << " once its time has passed";
        // Lets the block from the last call run out, so the next case starts with no alarm busy.
        runFor(c.blockedFor + 0.1);
    }
    // A stamina drain during a health drain plays.
    sound().playHealtDrain();
    sound().playStaminaDrain();
    // Two of the three plays come from the table's pass above, the third from the call just made.
    EXPECT_EQ(record().playCount("energyDrain"), 3);
}

TEST_F(SoundControlTest, AnAlarmWithAnEmptySlotStillBlocks) {
    // The flag is set even though there is nothing to hear, and filling the slot afterwards does
    // not lift the block.
    sound().energyDrain.clear();
    sound().playStaminaDrain();
    EXPECT_TRUE(sound().drain);
    sound().energyDrain = "energyDrain";
    runFor(0.5);
    sound().playStaminaDrain();
    EXPECT_FALSE(record().played("energyDrain"));
    // 0.5 + 0.6 = 1.1 s, just past the one second for which this alarm blocks.
    runFor(0.6);
    EXPECT_FALSE(sound().drain);
    sound().playStaminaDrain();
    EXPECT_EQ(record().playCount("energyDrain"), 1);
}

TEST_F(SoundControlTest, RandomPitchStaysInItsRangeAndDropsCallsWhileTheVoicePlays) {
    // The line must be shorter than the 0.1 s stepped at the end of each round, or the next
    // round's call would be dropped.
    record().setClipLength("tigerVoice03", 0.05f);
    engine::Random::seed(7);
    // Both start outside the pitch range on the far side, so the first draw replaces them.
    float lowest = 2.0f, highest = 0.0f;
    for (int k = 0; k < 200; ++k) {
        ASSERT_TRUE(sound().playClipWithRandomPitch("tigerVoice03", sound().tigerVolumen)) << k;
        const auto& v = record().voices().back();
        lowest = std::min(lowest, v.pitch);
        highest = std::max(highest, v.pitch);
        EXPECT_FLOAT_EQ(v.volume, 0.8f);
        // A second line while this one plays is dropped, not queued.
        EXPECT_FALSE(sound().playClipWithRandomPitch("tigerVoice04", 1.0f)) << k;
        step(6);  // 0.1 s: the line has ended
    }
    EXPECT_GE(lowest, 0.99f);
    EXPECT_LE(highest, 1.08f);
    // The range is 1.08 - 0.99 = 0.09 wide, and the small addition allows for float rounding. The
    // lower limit below rules out a pitch that hardly changes.
    EXPECT_LT(highest - lowest, 0.09f + 1e-6f);
    EXPECT_GT(highest - lowest, 0.05f) << "the draws spread over the range";
    EXPECT_FALSE(record().played("tigerVoice04"));
}

TEST_F(SoundControlTest, IncrementalPitchKeepsTheVoiceSourcesPitch) {
    record().setClipLength("heroVoiceEng02", 0.05f);
    // The field is 0, so a call that used it as the pitch itself would not match the random pitch
    // compared below.
    EXPECT_FLOAT_EQ(sound().incrementalPitch, 0.0f);
    ASSERT_TRUE(sound().playClipWithRandomPitch("heroVoiceEng02", 1.0f));
    // The pitch belongs to the source that both functions share, so the random value set here is
    // still in force when the incremental call plays.
    const float pitch = record().voices().back().pitch;
    EXPECT_FALSE(sound().playClipWithIncrementalPitch("heroVoiceEng02", 1.0f)) << "the source still plays";
    // The 0.05 s line ends within these six steps and frees the shared source.
    step(6);
    ASSERT_TRUE(sound().playClipWithIncrementalPitch("heroVoiceEng02", 0.5f));
    EXPECT_FLOAT_EQ(record().voices().back().pitch, pitch);
    EXPECT_FLOAT_EQ(record().voices().back().volume, 0.5f);
}

TEST_F(SoundControlTest, ADelayedClipPlaysAfterItsTimeAndGoesWithItsScene) {
    sound().playClipDelayed("bombPU", 0.5f, 0.7f);
    runFor(0.4);
    EXPECT_FALSE(record().played("bombPU"));
    // 0.4 + 0.15 = 0.55 s, just past the delay of 0.5 s.
    runFor(0.15);
    ASSERT_EQ(record().playCount("bombPU"), 1);
    EXPECT_FLOAT_EQ(record().voices().back().volume, 0.7f);

    sound().playClipDelayed("tntPU", 0.5f, 1.0f);
    // The wait belongs to the player's scene and ends with it. From here on only the recorder is
    // asked, because sound_ no longer points at a live player.
    engine().scenes().loadScene("Elsewhere");
    runFor(1.0);
    EXPECT_FALSE(record().played("tntPU"));
}

TEST_F(SoundControlTest, BuyingAPowerUpSoundsLikeBuyingAnItem) {
    sound().playBuyItem();
    sound().playBuyPowerUp();
    // Counting from 0 takes in the whole test, so this also shows that the set-up plays nothing.
    EXPECT_EQ(playedSince(0), (std::vector<std::string>{"buyItem", "buyItem"}));
}

TEST_F(SoundControlTest, TheFacadeRecordsEveryStartWithItsGameTime) {
    runFor(0.5);
    // No step comes between this reading and the two sounds, so the starts must carry exactly this
    // time.
    const double at = engine::Time::time();
    sound().destroyBlockSound();
    sound().playClipWithRandomPitch("tigerVoice01", 1.0f);
    // A reference to the live record, so the later checks see the starts added further down.
    const auto& starts = engine::AudioSystem::current().recordedStarts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].clip, "pop1");
    EXPECT_EQ(starts[1].clip, "tigerVoice01");
    EXPECT_DOUBLE_EQ(starts[1].time, at);
    // The record keeps the latest starts only.
    for (std::size_t k = 0; k < engine::AudioSystem::MaxRecordedStarts + 5; ++k) sound().playClip("coin1");
    EXPECT_EQ(starts.size(), engine::AudioSystem::MaxRecordedStarts);
    EXPECT_EQ(starts.back().clip, "coin1");
    EXPECT_EQ(engine::AudioSystem::current().startsNoted(), engine::AudioSystem::MaxRecordedStarts + 7);
}

TEST_F(SoundControlTest, ThePlayersOwnListKeepsTheRecentClipsOnly) {
    // Numbered names show which clips were kept, and three times KeptClips is enough to force the
    // list to be cut.
    for (std::size_t k = 0; k < 3 * SoundControl::KeptClips; ++k) sound().playClip("coin" + std::to_string(k));
    const auto& clips = sound().playedClips;
    // The list may grow to twice KeptClips before it is cut, so its size is checked as a range.
    EXPECT_GE(clips.size(), SoundControl::KeptClips);
    EXPECT_LE(clips.size(), 2 * SoundControl::KeptClips);
    EXPECT_EQ(clips.back(), "coin" + std::to_string(3 * SoundControl::KeptClips - 1));
    // The kept part must be the unbroken tail. If KeptClips were 10 and 15 names remained, they
    // would run from coin15 to coin29.
    EXPECT_EQ(clips.front(), "coin" + std::to_string(3 * SoundControl::KeptClips - clips.size()));
}

}  // namespace
