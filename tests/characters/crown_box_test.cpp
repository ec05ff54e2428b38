// The crown box on top of the tower: its music, the character that climbs in, the win
// show's fireworks and the loss, each once.
#include <gtest/gtest.h>

#include <string>

#include "effects/crown_controll.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/prefs.h"
#include "invader_fixture.h"
#include "obstacles/win_box.h"

namespace invader_tests {
namespace {

// Fixture for the crown box. The helpers look the box and its audio source up again on every call,
// so a test can loop over several levels with freshRun() between them and not hold a reference
// into an earlier tower.
class CrownBox : public InvaderTest {
protected:
    obstacles::WinBox& box() {
        return *tower().crownInstance->getComponent<effects::CrownControll>()->winBox->getComponent<obstacles::WinBox>();
    }
    engine::AudioSource& music() { return *box().gameObject().getComponent<engine::AudioSource>(); }
    // Counts plays in the current audio system's recorder. The tests compare exact totals, and
    // loops rely on freshRun() to bring the counts back to 0.
    int played(const std::string& clip) { return engine::AudioSystem::current().recorder()->playCount(clip); }
    // The number is both the level and the highest level, so the music choice can be tested for
    // any level; the goal stays at 500.
    game::GameControll& level(int number, int rows = 9) {
        LevelSetUp s;
        s.level = number;
        s.maxLevel = number;
        s.goal = 500;
        s.rows = rows;
        return start(s);
    }
};

TEST_F(CrownBox, TheMusicTakesTurnsEveryFiveLevels) {
    struct Case {
        int level;
        const char* clip;
    };
    // The choice follows the parity of level / 5: 4 gives 0 and 10 gives 2, both even, so base
    // music; 5 gives 1 and 15 gives 3, both odd, so alternative.
    for (const Case& c : {Case{4, "baseMusic"}, Case{5, "alternativeMusic"}, Case{10, "baseMusic"},
                          Case{15, "alternativeMusic"}}) {
        level(c.level);
        EXPECT_EQ(music().clip().name(), c.clip) << c.level;
        EXPECT_TRUE(music().isPlaying()) << c.level;
        freshRun();
    }
    EXPECT_FALSE(obstacles::WinBox::alternativeMusicFor(0));
    EXPECT_TRUE(obstacles::WinBox::alternativeMusicFor(9));
    // -1 / 5 rounded down is -1, which is odd. Plain integer division would give 0 and so the base
    // music.
    EXPECT_TRUE(obstacles::WinBox::alternativeMusicFor(-1));  // rounding down below 0
}

TEST_F(CrownBox, MusicSwitchedOffStaysSilentUntilItIsSwitchedOn) {
    // Set before the level starts, because the silence is expected right from the start.
    engine::prefs().setInt("MusicOff", 1);
    game::GameControll& gc = level(5);
    // The clip is chosen even while music is off, so enableMusic() has the right one to play.
    EXPECT_EQ(music().clip().name(), "alternativeMusic");
    EXPECT_FALSE(music().isPlaying());
    gc.enableMusic();
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().clip().name(), "alternativeMusic");
}

TEST_F(CrownBox, AWinSetsOffAFireworkAtEachSpawnPointInTurn) {
    level(7);
    ASSERT_EQ(box().winSpawnPoints.size(), 3u);
    // The waits below add up from this call. The checks bracket the second firework between 1.45 s
    // and 1.55 s and have the third played by 2.3 s.
    box().winSecuence();
    EXPECT_EQ(played("winBoxWin"), 1);
    EXPECT_EQ(played("winFirework"), 0);
    runFor(0.7);
    EXPECT_EQ(played("winFirework"), 0);
    EXPECT_TRUE(music().isPlaying());
    runFor(0.1);  // 0.8 s: the first firework, and the music ends
    EXPECT_EQ(played("winFirework"), 1);
    EXPECT_FALSE(music().isPlaying());
    runFor(0.65);  // 1.45 s
    EXPECT_EQ(played("winFirework"), 1);
    runFor(0.1);  // 1.55 s
    EXPECT_EQ(played("winFirework"), 2);
    runFor(0.75);  // 2.3 s
    EXPECT_EQ(played("winFirework"), 3);
    // Runs on to 4.3 s, to show that no fourth firework follows the three spawn points.
    runFor(2.0);
    EXPECT_EQ(played("winFirework"), 3);
    // Each firework removes itself when done.
    EXPECT_EQ(engine::GameObject::find("winFireWork"), nullptr);
    EXPECT_EQ(played("winBoxLose"), 0);
}

TEST_F(CrownBox, TheFirstOfWinAndLossIsTheOnlyOne) {
    for (bool winFirst : {true, false}) {
        level(7);
        if (winFirst) {
            box().winSecuence();
            box().looseSecuence();
            // A win ends the music only at 0.8 s, so at this moment only a loss could have
            // silenced it.
            EXPECT_TRUE(music().isPlaying());  // the loss did not stop it
            // Long enough for all three fireworks, the last of which is due by 2.3 s; in the other
            // order the same wait proves that none comes.
            runFor(2.5);
            EXPECT_EQ(played("winFirework"), 3);
            EXPECT_EQ(played("winBoxLose"), 0);
        } else {
            box().looseSecuence();
            EXPECT_FALSE(music().isPlaying());
            EXPECT_EQ(played("winBoxLose"), 1);
            box().winSecuence();
            runFor(2.5);
            EXPECT_EQ(played("winBoxWin"), 0);
            EXPECT_EQ(played("winFirework"), 0);
        }
        freshRun();
    }
}

TEST_F(CrownBox, OnlyACharactersColliderTellsItItIsAtTheTop) {
    level(7);
    NPC* n = placeCharacter(0, 1, 23);
    ASSERT_NE(n, nullptr);
    engine::Collider& trigger = *box().gameObject().getComponent<engine::Collider>();
    // A pillow falling in through the box, and a collider tagged "NPC" that is no
    // character's, change nothing.
    engine::GameObject& stray = engine::GameObject::create("stray");
    stray.setTag("NPC");
    auto& strayCollider = stray.addComponent<engine::BoxCollider>(engine::Vec3(0.1f));
    // The handler is called directly, so the result depends only on which collider is passed and
    // not on where anything stands.
    box().onTriggerEnter(*at(3, 3)->gameObject().getComponent<engine::Collider>());
    box().onTriggerEnter(strayCollider);
    EXPECT_EQ(controller().winChars, 0);
    EXPECT_FALSE(n->winner);
    box().onTriggerEnter(*n->hitCollider());
    EXPECT_TRUE(n->winner);
    EXPECT_EQ(controller().winChars, 1);
    EXPECT_TRUE(trigger.isTrigger());
}

TEST_F(CrownBox, ItsTriggerHoldsTheSpareRowAndNotTheRowBelow) {
    for (int rows : {5, 10}) {
        level(7, rows);
        // Rows count from 0, so this is the tower's last row; the one below it must stay outside
        // the trigger.
        const int spare = tower().ren - 1;
        runFor(0.6);
        int slotIndex = 0;
        for (int c : {0, 8, 15, 23}) {
            struct Place {
                const char* name;
                int row;
                bool winPoint;
                float scale;
                bool inside;
            };
            for (const Place& p : {Place{"spare walk point", spare, false, 1.0f, true},
                                   Place{"spare win point", spare, true, 1.0f, true},
                                   Place{"row below the top", spare - 1, false, 1.0f, false},
                                   Place{"row below the top, drawn larger", spare - 1, false, 1.3f, false}}) {
                // Names the place, column and row count in any failure, as the same checks run 32
                // times.
                SCOPED_TRACE(std::string(p.name) + " of column " + std::to_string(c) + ", rows " + std::to_string(rows));
                // Each place takes a new slot and a new character, since winner must start out
                // false for the check to mean anything.
                NPC* n = placeCharacter(slotIndex++, 1, 4);
                ASSERT_NE(n, nullptr);
                runFor(0.6);  // its collider on
                Block* b = at(p.row, c);
                const engine::GameObject* point = p.winPoint ? b->winPoint.get() : b->walkPoint.get();
                n->npcModel->transform().setPosition(point->transform().position());
                // At 1.3 the character is larger on the row below, and even so it must not touch
                // the trigger.
                n->npcModel->transform().setLocalScale(engine::Vec3(p.scale));
                // Lets the physics notice the overlap at the new position before winner is read.
                step(2);
                EXPECT_EQ(n->winner, p.inside);
                // Removed before the next place is tried, so that no earlier character is left
                // standing in or near the box.
                n->killNPC();
                step(1);
            }
        }
        freshRun();
    }
}

}  // namespace
}  // namespace invader_tests
