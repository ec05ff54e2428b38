// Every clip the level scene's sound player, the map's sound player and the start-up road
// name is a clip the build ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/level_fixture.h"
#include "shell/level_clip_set.h"
#include "shell/map_sound_manager.h"
#include "shell/sound_control.h"

namespace {

class ShippedClipsTest : public game_tests::LevelTest {
protected:
    // A clip name has no folder or extension: "studioSound" is looked for as
    // Sounds/studioSound.wav. A missing file gives false.
    bool ships(const std::string& clip) const {
        return std::filesystem::is_regular_file(shippedAssets_ / "Sounds" / (clip + ".wav"));
    }
};

TEST_F(ShippedClipsTest, EveryNamedClipIsShipped) {
    startLevel({});
    const shell::SoundControl* sound = controller().soundControll.get();
    ASSERT_NE(sound, nullptr);
    // Holds copies of the names, so the level's clips can still be checked after the map scene has
    // loaded. Names used by several slots are kept once.
    std::set<std::string> named;
    // The slot and list tables hold pointers to members, so a clip field is covered here only if
    // it has a row in one of them.
    for (const shell::ClipSlot& slot : shell::soundControlSlots()) {
        EXPECT_FALSE((sound->*slot.slot).empty()) << slot.name << " is left empty";
        named.insert(sound->*slot.slot);
    }
    for (const shell::ClipList& list : shell::soundControlLists()) {
        EXPECT_FALSE((sound->*list.list).empty()) << list.name << " is left empty";
        named.insert((sound->*list.list).begin(), (sound->*list.list).end());
    }
    // The sizes are checked apart from the names because the set merges duplicates and would not
    // show a list that is too short.
    EXPECT_EQ(sound->comboSounds.size(), 5u);
    EXPECT_EQ(sound->coinSounds.size(), 3u);
    EXPECT_EQ(sound->starSounds.size(), 3u);
    EXPECT_EQ(sound->scaleOnDestroy.size(), 4u);
    EXPECT_EQ(sound->selectionAudioScale.size(), 8u);
    EXPECT_EQ(sound->prisonersIdle.size(), 5u);
    for (const auto* voices : {&sound->tigerSounds, &sound->humanSoundsSPA, &sound->humanSoundsENG}) {
        EXPECT_EQ(voices->size(), 15u);
    }

    // The sound player of the level is read in full before this, as the pointer to it belongs to
    // the scene being left.
    load("Map");
    const shell::MapSoundManager* map = shell::MapSoundManager::instance();
    ASSERT_NE(map, nullptr);
    for (const std::string* slot : {&map->openWindowClip, &map->buttonSound, &map->buySound, &map->buyMoreSound,
                                    &map->movingSound, &map->closeSound, &map->boxOpenSound, &map->calimGiftSound}) {
        EXPECT_FALSE(slot->empty());
        named.insert(*slot);
    }
    // The start-up road's and the loading screens' own.
    named.insert({"studioSound", "plumwickSPA", "plumwickENG", "commentSPA", "commentENG"});

    // Checked without stopping at the first failure, so one run lists every missing clip.
    for (const std::string& clip : named) EXPECT_TRUE(ships(clip)) << clip;
}

}  // namespace
