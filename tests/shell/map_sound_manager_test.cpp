// The map's sound player on its pool of sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/object_pooler.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "shell/map_sound_manager.h"
#include "shell/window_animation.h"
#include "support/engine_fixture.h"

namespace {

using shell::MapSoundManager;

// Each test builds its own player with make(), and the pool size passed there caps how many clips
// can sound at once.
class MapSoundManagerTest : public testing_support::EngineTest {
protected:
    // make() names the source template by its key, so the template is registered here before a
    // pool can ask for it. "Elsewhere" is an empty scene for the test that leaves the current one.
    MapSoundManagerTest() {
        engine::SceneManager::registerScene("Elsewhere", [](engine::Scene&) {});
        shell::registerMapSfxSourceTemplate();
    }
    // The pool goes onto the object first and gets its size and template before the player joins
    // it. Callers run step() before they play anything.
    MapSoundManager& make(int sources, const char* name = "MapSoundManager") {
        engine::GameObject& object = engine::GameObject::create(name);
        auto& pool = object.addComponent<effects::ObjectPooler>();
        pool.amount = sources;
        pool.objectTemplate = shell::kMapSfxSourceTemplate;
        return object.addComponent<MapSoundManager>();
    }
    engine::NullAudioBackend& record() { return *engine::AudioSystem::current().recorder(); }
    // A voice can be active with no clip, so only those that carry a clip name are counted.
    int sounding() {
        int n = 0;
        for (const auto* v : record().activeVoices()) n += v->clip.empty() ? 0 : 1;
        return n;
    }
};

TEST_F(MapSoundManagerTest, APoolOfFourPlaysFourClipsAndFreesASourceAfterItsClip) {
    MapSoundManager& sounds = make(4);
    step();
    // "first" lasts 0.5 s and the others 2 s, so only one source can come free within the 0.55 s
    // run below.
    record().setClipLength("first", 0.5f);
    for (const char* clip : {"second", "third", "fourth"}) record().setClipLength(clip, 2.0f);
    sounds.PlaySFX("first", 0.6f, 1.5f);
    for (const char* clip : {"second", "third", "fourth"}) sounds.PlaySFX(clip, 1.0f, 1.0f);
    EXPECT_EQ(sounding(), 4);
    ASSERT_TRUE(record().played("first"));
    EXPECT_FLOAT_EQ(record().voices().front().volume, 0.6f);
    EXPECT_FLOAT_EQ(record().voices().front().pitch, 1.5f);

    // With no source free the clip is dropped, and the refusal logs two messages, once each.
    sounds.PlaySFX("fifth", 1.0f, 1.0f);
    EXPECT_FALSE(record().played("fifth")) << "every source is busy";
    EXPECT_EQ(log_.count("Not enough objects in pool"), 1);
    EXPECT_EQ(log_.count("This pooler does not contain objects of type"), 1);

    // The source goes back after the clip's length, not that length divided by the pitch.
    runFor(0.4);
    // At 0.4 s the source is still held. Had the pitch counted, 0.5 / 1.5 = 0.33 s would already
    // have freed it.
    sounds.PlaySFX("fifth", 1.0f, 1.0f);
    EXPECT_FALSE(record().played("fifth"));
    runFor(0.15);
    sounds.PlaySFX("fifth", 1.0f, 1.0f);
    // The time is now 0.55 s, past the clip's 0.5 s. A count of exactly 1 also shows that the two
    // refused calls were not queued.
    EXPECT_EQ(record().playCount("fifth"), 1);
}

// The pool holds a single source, so if either empty call took it, "click" would stay silent and
// the pool would log a shortage.
TEST_F(MapSoundManagerTest, NoClipTakesNoSource) {
    MapSoundManager& sounds = make(1);
    step();
    sounds.PlaySFX("", 1.0f, 1.0f);
    sounds.PlayOpenWindow();  // its slot is empty
    sounds.PlaySFX("click", 1.0f, 1.0f);
    EXPECT_EQ(record().playCount("click"), 1);
    EXPECT_EQ(log_.count("Not enough objects in pool"), 0);
}

TEST_F(MapSoundManagerTest, EachNamedOperationPlaysItsSlotAtFullVolume) {
    // Eight sources for eight cases: no time passes between the calls, so none of them comes back
    // during the loop.
    MapSoundManager& sounds = make(8);
    step();
    struct Case {
        std::string MapSoundManager::*slot;
        void (MapSoundManager::*operation)();
    };
    const std::vector<Case> cases = {
        {&MapSoundManager::buttonSound, &MapSoundManager::playSoundClick},
        {&MapSoundManager::buySound, &MapSoundManager::playSoundBuy},
        {&MapSoundManager::buyMoreSound, &MapSoundManager::playSoundBuyMoreCoins},
        {&MapSoundManager::calimGiftSound, &MapSoundManager::claim},
        {&MapSoundManager::boxOpenSound, &MapSoundManager::boxOpen},
        {&MapSoundManager::movingSound, &MapSoundManager::movingWindow},
        {&MapSoundManager::openWindowClip, &MapSoundManager::PlayOpenWindow},
        {&MapSoundManager::closeSound, &MapSoundManager::PlayCloseWindow},
    };
    // Every slot gets its own clip name, so an operation that reads the wrong slot is caught by
    // name: claim() has to play "clip3".
    for (std::size_t k = 0; k < cases.size(); ++k) sounds.*cases[k].slot = "clip" + std::to_string(k);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        (sounds.*cases[k].operation)();
        // Exactly one new voice per operation, checked before back() is read.
        ASSERT_EQ(record().voices().size(), k + 1);
        EXPECT_EQ(record().voices().back().clip, "clip" + std::to_string(k));
        EXPECT_FLOAT_EQ(record().voices().back().volume, 1.0f);
        EXPECT_FLOAT_EQ(record().voices().back().pitch, 1.0f);
    }
}

TEST_F(MapSoundManagerTest, WindowsSoundAsTheyOpenAndCloseOnTheMapOnly) {
    // The same window is used before and after the player exists, so it cannot settle once, at its
    // first opening, that there is no player.
    engine::GameObject& window = engine::GameObject::create("LevelWindow");
    auto& animation = window.addComponent<shell::WindowAnimation>();
    animation.ShowWindow();  // no map sound player yet: silent
    runFor(1.0);
    animation.HideWindow();
    runFor(1.0);
    EXPECT_TRUE(record().voices().empty());

    MapSoundManager& sounds = make(2);
    sounds.openWindowClip = "openWindowClip";
    sounds.closeSound = "closeSound";
    step();
    animation.ShowWindow();
    runFor(1.0);
    animation.HideWindow();
    runFor(1.0);
    EXPECT_EQ(record().playCount("openWindowClip"), 1);
    EXPECT_EQ(record().playCount("closeSound"), 1);
}

TEST_F(MapSoundManagerTest, OneInstanceAScene) {
    // The player is already the instance before any step, so whichever is added first wins.
    MapSoundManager& first = make(2);
    EXPECT_EQ(MapSoundManager::instance(), &first);
    // The returned reference is dropped on purpose, because this object is gone after the next
    // step.
    make(2, "SecondPlayer");
    step();
    EXPECT_EQ(log_.count("Warning: There is already an instance of"), 1);
    EXPECT_EQ(engine::GameObject::find("SecondPlayer"), nullptr) << "the second removes its own object";
    EXPECT_EQ(MapSoundManager::instance(), &first);

    engine().scenes().loadScene("Elsewhere");
    step();
    EXPECT_EQ(MapSoundManager::instance(), nullptr) << "gone with its scene";
}

}  // namespace
