// Spawning and the tower's bookkeeping of its characters, with the guards bad data and
// stale slots meet: slots of replaced lists, one new wave at a time, empty waves,
// template indices, the random drop after a continue, the climbers' order, the waypoint
// component and the invaders' achievements.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "characters/character_templates.h"
#include "characters/dynamic_way_point_system.h"
#include "effects/crown_controll.h"
#include "engine/physics/collider.h"
#include "engine/anim/waypoint_path.h"
#include "engine/prefs/prefs.h"
#include "invader_fixture.h"
#include "obstacles/win_condition.h"
#include "save/prefs_x.h"
#include "text/achievement_table.h"

namespace invader_tests {
namespace {

class Spawning : public InvaderTest {
protected:
    void plainLevel(Rules rules = Rules::Defend) {
        LevelSetUp s;
        s.goal = 500;
        s.rules = rules;
        start(s);
    }
};

TEST_F(Spawning, ACharacterOfAnOlderListEmptiesNoSlotOfTheNewOne) {
    startDefend();
    NPC* old = slot(1);
    ASSERT_NE(old, nullptr);
    // The list is replaced (as a new wave replaces it) while the old character lives on.
    tower().NpcChars.assign(3, {});
    NPC* fresh = placeCharacter(1, 2, 12);
    ASSERT_NE(fresh, nullptr);
    old->killNPC();
    EXPECT_EQ(tower().NpcChars[1].get(), &fresh->gameObject());
    NPC* gone = slot(2) == nullptr ? slot(0) : slot(2);  // any old character, none listed
    EXPECT_EQ(gone, nullptr);
    // The same for an arrival of an older list.
    NPC* arrived = placeCharacter(3, 8, 20);
    ASSERT_NE(arrived, nullptr);
    tower().NpcChars.resize(3);
    arrived->reachTop();
    runFor(0.2);
    EXPECT_EQ(tower().NpcChars[1].get(), &fresh->gameObject());
    EXPECT_EQ(tower().actualWinner, 1);
}

TEST_F(Spawning, ASpawnWhoseSlotWentWithItsListIsAddedAtTheEnd) {
    plainLevel();
    tower().NpcChars.resize(5);
    tower().spawnNewCharCoroutine(4, 0, 6, 1, false);
    tower().NpcChars.assign(1, {});  // replaced meanwhile
    runFor(0.35);
    ASSERT_EQ(tower().NpcChars.size(), 2u);
    ASSERT_NE(slot(1), nullptr);
    EXPECT_EQ(slot(1)->npcID, 1);
    EXPECT_EQ(slot(1)->col, 6);
    EXPECT_TRUE(log_.contains("went with a replaced character list"));
}

TEST_F(Spawning, OneNewWaveAtATime) {
    game::GameControll& gc = startDefend();
    const int counted = tower().charCounter;
    tower().NpcChars.clear();
    tower().newWave();
    tower().newWave();
    runFor(1.4);
    EXPECT_EQ(tower().charCounter, counted + 3);
    EXPECT_EQ(gc.leftWaves, 0);
    EXPECT_EQ(invaders().size(), 3u);
}

TEST_F(Spawning, WavesThatHoldNobodyStartNothing) {
    struct Case {
        int numChars, waves;
        bool logged;
    };
    for (const Case& c : {Case{1, 2, true}, Case{6, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.numChars) + " in " + std::to_string(c.waves));
        LevelSetUp s = defendLevel();
        s.numChars = c.numChars;
        s.waves = c.waves;
        const int lines = log_.count("spawnCharsFloor: level 7 has");
        startDefend(s);
        EXPECT_TRUE(invaders().empty());
        EXPECT_TRUE(tower().NpcChars.empty());
        EXPECT_EQ(log_.count("spawnCharsFloor: level 7 has") - lines, c.logged ? 1 : 0);
        freshRun();
    }
    // Counts no level file may hold (the level start refuses them) reach the spawner only
    // from code: they start nothing either.
    struct Set {
        int numChars, waves;
    };
    for (const Set& c : {Set{-3, 1}, Set{6, -1}}) {
        startDefend(LevelSetUp{});
        controller().numChars = c.numChars;
        controller().waves = c.waves;
        const int leftWaves = controller().leftWaves;
        tower().spawnCharsFloor();
        runFor(0.4);
        EXPECT_TRUE(invaders().empty());
        EXPECT_EQ(controller().leftWaves, leftWaves) << c.numChars << " in " << c.waves;  // no wave started
        freshRun();
    }
}

TEST_F(Spawning, TemplateIndicesWrapAndNoTemplateSpawnsNobody) {
    plainLevel();
    tower().NpcCharsPrefabs = {"Characters/Fauno", "Characters/Spider"};
    NPC* n = placeCharacter(0, 1, 3, 7);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->typeNpc, NPC::spider);  // template 7 of 2 is template 1
    tower().NpcCharsPrefabs.clear();
    EXPECT_EQ(tower().spawnNewChar(0, 1, 5, 0, 1), nullptr);
    EXPECT_TRUE(log_.contains("no character templates, no character spawned"));
    controller().numChars = 6;
    controller().waves = 2;
    tower().spawnCharsFloor();
    EXPECT_TRUE(log_.contains("the level scene has no character templates"));
    EXPECT_EQ(tower().NpcChars.size(), 1u);
}

TEST_F(Spawning, RandomDropsTakeFreePillowsBelowTheHeightLimitOnceEach) {
    plainLevel();
    // Pillows that take nobody: fixed, carrying an obstacle, carrying a power-up.
    at(0, 0)->staticBlock = true;
    auto& box = engine::GameObject::create("box", &at(1, 1)->gameObject());
    box.addComponent<obstacles::WinCondition>();
    at(1, 1)->winConditionInstance = &box;
    at(2, 2)->setPowerUp(0, 2);
    tower().spawnRandNPCs(40, 5);
    runFor(0.35);
    ASSERT_EQ(invaders().size(), 40u);
    std::set<std::pair<int, int>> cells;
    for (NPC* n : invaders()) {
        EXPECT_LE(n->ren, tower().ren - 7);  // never on the top six rows (spare row included)
        cells.insert({n->ren, n->col});
    }
    EXPECT_EQ(cells.size(), 40u);
    EXPECT_EQ(cells.count({0, 0}) + cells.count({1, 1}) + cells.count({2, 2}), 0u);
    EXPECT_FALSE(log_.contains("free pillows for"));
}

TEST_F(Spawning, RandomDropsWithTooFewFreePillowsPlaceWhatFits) {
    plainLevel();
    // Rows 0 to 3 are all the drop may use; all but five of their pillows are fixed.
    for (int r = 0; r <= tower().ren - 7; ++r) {
        for (int c = 0; c < tower().col; ++c) at(r, c)->staticBlock = !(r == 1 && c < 5);
    }
    tower().spawnRandNPCs(8, 5);
    runFor(0.35);
    ASSERT_EQ(invaders().size(), 5u);
    for (NPC* n : invaders()) EXPECT_EQ(n->ren, 1);
    EXPECT_TRUE(log_.contains("only 5 free pillows for 8 characters"));
}

TEST_F(Spawning, AVoodooJailOpenedOnAnEmptyOneSlotListStartsAFreshList) {
    plainLevel();
    tower().NpcChars.assign(1, {});
    Block* jail = at(3, 9);
    auto& cage = engine::GameObject::create("VoodooJail", &jail->gameObject());
    cage.addComponent<obstacles::WinCondition>().typeCondition = obstacles::WinCondition::voodieJail;
    jail->winConditionInstance = &cage;
    jail->OpenClose();
    EXPECT_EQ(jail->winConditionInstance.get(), nullptr);  // released at once
    runFor(0.35);
    EXPECT_EQ(effectsNamed("vuvuzaDpawn"), 1);
    EXPECT_TRUE(invaders().empty());
    runFor(0.3);
    ASSERT_EQ(tower().NpcChars.size(), 1u);
    ASSERT_NE(slot(0), nullptr);
    EXPECT_EQ(slot(0)->ren, 3);
    EXPECT_EQ(slot(0)->col, 9);
}

TEST_F(Spawning, ClimbersStandInReverseTemplateOrder) {
    plainLevel(Rules::Conquer);
    tower().NpcCharsPrefabs = {"Characters/Soldier", "Characters/Fauno", "Characters/Spider"};
    // Kinds in slot order: soldier, spider, fauno, spider, soldier.
    const int templates[] = {0, 2, 1, 2, 0};
    std::vector<NPC*> made;
    for (int k = 0; k < 5; ++k) made.push_back(placeCharacter(k, 1, 3 * k, templates[k]));
    tower().sortCharsByReachHabilitys();
    const std::vector<NPC*> expected = {made[1], made[3], made[2], made[0], made[4]};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(slot(static_cast<std::size_t>(k)), expected[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(expected[static_cast<std::size_t>(k)]->npcID, k);
    }
}

TEST_F(Spawning, TheWaypointComponentFeedsItsContainerAndTakesOverTheThirdEvent) {
    plainLevel();
    const int spare = tower().ren - 1;
    NPC* n = placeCharacter(0, spare - 1, 23);
    ASSERT_NE(n, nullptr);
    runFor(0.6);
    // The crown box is left out: the walk ends on the spare row's pillow.
    tower().crownInstance->getComponent<effects::CrownControll>()->winBox->getComponent<engine::Collider>()->setEnabled(false);
    // A path onto the spare row's pillow and on to its win point, its third event with an
    // extra listener.
    n->actualPosition->transform().setPosition(n->npcModel->transform().position());
    n->newWalkPath({n->actualPosition, at(spare, 23)->walkPoint, at(spare, 23)->winPoint});
    int extra = 0;
    n->mover()->events(2).addListener([&extra] { ++extra; });
    ASSERT_EQ(n->mover()->events(2).listenerCount(), 2);

    // Set up as a scene object is: its fields in place before it wakes.
    engine::GameObject& holder = engine::GameObject::create("DynamicPath");
    holder.setActive(false);
    holder.addComponent<engine::WaypointPath>();
    auto& dws = holder.addComponent<characters::DynamicWayPointSystem>();
    engine::GameObject& a = engine::GameObject::create("wp1");
    engine::GameObject& b = engine::GameObject::create("wp2");
    dws.wayPoints = {&a, &b};
    dws.npc = &n->gameObject();
    holder.setActive(true);
    step(1);
    EXPECT_EQ(holder.getComponent<engine::WaypointPath>()->count(), 2);
    runFor(0.9);
    EXPECT_EQ(n->mover()->events(2).listenerCount(), 2);
    runFor(0.2);
    EXPECT_EQ(n->mover()->events(2).listenerCount(), 1);
    // Its listener is the character's own waypoint step.
    n->moveOnPath();
    ASSERT_TRUE(runUntil([&] { return n->walkPathIndex == 2; }, 3.0));
    EXPECT_EQ(n->ren, spare);
    EXPECT_EQ(extra, 0);
}

TEST_F(Spawning, DefeatedInvadersCountInSixAchievements) {
    plainLevel();
    game::DataBase& data = db();
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, int>> before;
        std::vector<std::pair<std::size_t, int>> after;
        std::vector<int> announced;
    };
    const Case cases[] = {
        {"from nothing", {}, {{4, 1}, {3, 1}, {41, 1}, {38, 1}, {37, 1}, {26, 1}, {5, 0}}, {}},
        {"the tenth", {{26, 9}, {37, 49}}, {{26, 10}, {37, 50}, {4, 1}}, {37, 26}},
        {"already won", {{26, 10}, {4, 450}}, {{26, 10}, {4, 450}, {3, 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> stored(text::achivementAvailable, 0);
        for (auto [k, v] : c.before) stored[k] = v;
        save::PrefsX::setIntArray(text::kAchievementProgressKey, stored);
        data.announcedAchievements.clear();
        data.achivementAddVoodie();
        const std::vector<int> now = save::PrefsX::getIntArray(text::kAchievementProgressKey);
        for (auto [k, v] : c.after) EXPECT_EQ(now.at(k), v) << k;
        EXPECT_EQ(data.announcedAchievements, c.announced);
    }
    // A damaged stored array is logged and counting starts from zeros.
    engine::prefs().setString(text::kAchievementProgressKey, "not an array");
    data.achivementAddVoodie();
    EXPECT_TRUE(log_.contains("is malformed"));
    EXPECT_EQ(save::PrefsX::getIntArray(text::kAchievementProgressKey).at(26), 1);
    EXPECT_EQ(save::PrefsX::getIntArray(text::kAchievementProgressKey).at(4), 1);
}

TEST_F(Spawning, TheHighestCharacterSetsTheViewsLimit) {
    plainLevel();
    EXPECT_EQ(tower().maxCharHeight(), 0.0f);
    NPC* low = placeCharacter(0, 2, 4);
    NPC* high = placeCharacter(1, 6, 9);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    EXPECT_NEAR(tower().maxCharHeight(), walkPointOf(6, 9).y, 1e-4f);
    tower().NpcChars[1].reset();
    EXPECT_NEAR(tower().maxCharHeight(), walkPointOf(2, 4).y, 1e-4f);
    low->npcModel->transform().setPosition(engine::Vec3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(tower().maxCharHeight(), 0.0f);
}

}  // namespace
}  // namespace invader_tests
