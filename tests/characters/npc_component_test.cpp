// The character component on the level scene: animation names and poses, hits and the
// helmet, the side step's turn, the spider's web and the gem celebration.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "invader_fixture.h"

namespace invader_tests {
namespace {

using engine::GameObject;

class NpcComponent : public InvaderTest {
protected:
    // A Defend level without waves of its own; the test places its characters.
    NPC& character(int r, int c, int kind = 1, int hits = 1, Rules rules = Rules::Defend) {
        LevelSetUp s;
        s.goal = 500;
        s.rules = rules;
        start(s);
        NPC* n = placeCharacter(0, r, c, kind, hits);
        EXPECT_NE(n, nullptr);
        step(1);  // its start
        return *n;
    }
    GameObject& node(const char* tag) {
        GameObject& o = GameObject::create("node");
        o.setTag(tag);
        return o;
    }
    std::vector<bool> poseOf(NPC& n) {
        std::vector<bool> v;
        for (const char* b : {"climb", "walk", "jump", "fall", "scale", "scaleLR", "scaleIdle", "idle2", "exitIdle2",
                              "combo", "exitCombo"}) {
            v.push_back(n.animator()->getBool(b));
        }
        return v;
    }
    // Sends the characters on their way one pillow on and lets them get there.
    void climbOne() {
        runFor(0.6);  // its collider comes on 0.5 s after it appeared
        tower().stepInvaders();
        settleInvaders();
    }
};

TEST_F(NpcComponent, AnimationFollowsTheTagOfTheNodeItIsAt) {
    NPC& n = character(2, 23);
    GameObject& other = node("Untagged");
    struct Case {
        const char* tag;  // of the current node; nullptr: no path
        int nodes;        // 1: the current node alone; 2: a next node follows
        bool nextIsItself;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, 0, false, "idle"},  {"Walk", 1, false, "idle"},     {"Scale", 1, false, "idle"},
        {"Walk", 2, false, "walk"},   {"Walk", 2, true, "idle"},      {"Climb", 2, false, "climb"},
        {"Jump", 2, false, "jump"},   {"Fall", 2, false, "fall"},     {"Stand", 2, false, "walk"},
        {"Stand", 2, true, "idle"},   {"Grab", 2, false, "climb"},    {"Grab", 2, true, "walk"},
        {"Scale", 2, false, "scale"}, {"ScaleLR", 2, false, "scaleLR"}, {"Untagged", 2, false, "idle"},
    };
    for (const Case& c : cases) {
        n.walkPath.clear();
        n.walkPathIndex = 0;
        if (c.tag != nullptr) {
            GameObject& cur = node(c.tag);
            n.walkPath.emplace_back(&cur);
            if (c.nodes == 2) n.walkPath.emplace_back(c.nextIsItself ? &cur : &other);
        }
        EXPECT_EQ(n.selectAnimation(), c.expected) << (c.tag ? c.tag : "no path") << " " << c.nodes;
    }
    // At the last node of a longer path there is no next one.
    n.walkPath = {&node("Walk"), &node("Walk")};
    n.walkPathIndex = 1;
    EXPECT_EQ(n.selectAnimation(), "idle");
}

TEST_F(NpcComponent, EachAnimationSetsItsBoolsAndLoopSound) {
    NPC& n = character(2, 23);
    GameObject& other = node("Untagged");
    struct Case {
        const char* tag;
        std::vector<bool> bools;
        bool loopPlays;
        bool jumpSound;
    };
    const Case cases[] = {
        {"Untagged", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, false},  // "idle"
        {"Walk", {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1}, true, false},
        {"Climb", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, false, false},
        {"Jump", {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1}, false, true},
        {"Fall", {0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1}, false, true},
        {"Scale", {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}, true, false},
        {"ScaleLR", {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1}, true, false},
    };
    engine::AudioSource* loop = n.loopSource();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->clip().name(), "npcScale");  // the climbing loop of the defend rules
    for (const Case& c : cases) {
        n.actualBlock->ocluded = false;
        loop->stop();
        const auto jumpsBefore = clipsNamed("npcJump");
        n.walkPath = {&node(c.tag), &other};
        n.walkPathIndex = 0;
        n.setAnimation();
        EXPECT_EQ(poseOf(n), c.bools) << c.tag;
        EXPECT_EQ(loop->isPlaying(), c.loopPlays) << c.tag;
        EXPECT_EQ(clipsNamed("npcJump") - jumpsBefore, c.jumpSound ? 1 : 0) << c.tag;
    }
    // Behind the tower the loop stays silent and the jump makes no sound.
    for (const char* tag : {"Walk", "Jump"}) {
        n.actualBlock->ocluded = true;
        loop->stop();
        const auto jumpsBefore = clipsNamed("npcJump");
        n.walkPath = {&node(tag), &other};
        n.setAnimation();
        EXPECT_FALSE(loop->isPlaying()) << tag;
        EXPECT_EQ(clipsNamed("npcJump"), jumpsBefore) << tag;
    }
    n.forceStand();
    EXPECT_EQ(poseOf(n), (std::vector<bool>{0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}));
}

TEST_F(NpcComponent, ASurvivedHitTakesTheHelmetOrTheSizeAndTheNextHalfSecond) {
    struct Case {
        int kind;  // template index: 0 wears a helmet, 2 has none
        int power;
        bool dies;
    };
    for (const Case& c : {Case{0, 1, false}, Case{2, 1, false}, Case{0, 2, true}, Case{2, 2, true}}) {
        NPC& n = character(2, 23, c.kind, 2);
        GameObject* helmet = n.ironCladPiece.get();
        GameObject& model = *n.npcModel;
        if (c.kind == 0) {
            ASSERT_NE(helmet, nullptr);
            EXPECT_TRUE(helmet->activeSelf());
            EXPECT_NEAR(model.transform().localScale().x, 1.0f, 1e-6f);
        } else {
            EXPECT_EQ(helmet, nullptr);
            EXPECT_NEAR(model.transform().localScale().x, 1.3f, 1e-6f);
        }
        runFor(0.6);
        n.getHit(c.power);
        if (c.dies) {
            EXPECT_TRUE(n.dying);
            EXPECT_EQ(tower().NpcChars[0].get(), nullptr);
            EXPECT_EQ(effectsNamed("npcSurviveHitParticle"), 0);  // no survivor's reactions
            if (helmet != nullptr) {
                EXPECT_TRUE(helmet->activeSelf());
            }
            const engine::Handle<GameObject> gone(&n.gameObject());
            runFor(0.15);
            EXPECT_FALSE(gone.alive());
        } else {
            EXPECT_EQ(n.hitPoints, 1);
            EXPECT_FALSE(n.hitCollider()->enabled());
            EXPECT_EQ(poseOf(n), (std::vector<bool>{0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}));
            EXPECT_EQ(effectsNamed("npcSurviveHitParticle"), 1);
            EXPECT_EQ(clipsNamed("npcSurvive"), 1);
            EXPECT_NEAR(model.transform().localScale().x, 1.0f, 1e-6f);
            // A falling pillow meeting it now does nothing.
            tower().blockAt(5, 23)->onTriggerEnter(*n.hitCollider());
            EXPECT_EQ(n.hitPoints, 1);
            if (helmet != nullptr) {
                const engine::Vec3 landing = n.expelPoints.back()->transform().position();
                runFor(1.0);
                EXPECT_TRUE(helmet->activeSelf());  // still in the air
                runFor(1.1);
                EXPECT_FALSE(helmet->activeSelf());
                EXPECT_NEAR(glm::length(helmet->transform().position() - landing), 0.0f, 1e-3f);
            } else {
                runFor(0.5);
            }
            EXPECT_TRUE(n.hitCollider()->enabled());
            tower().blockAt(5, 22)->onTriggerEnter(*n.hitCollider());
            EXPECT_TRUE(n.dying);
        }
        freshRun();
    }
}

TEST_F(NpcComponent, AHelmetWithoutFlightPointsIsGoneAtOnce) {
    NPC& n = character(2, 23, 0, 2);
    n.expelPoints.clear();
    runFor(0.6);
    n.getHit(1);
    EXPECT_FALSE(n.ironCladPiece->activeSelf());
}

TEST_F(NpcComponent, ASideStepTurnsTheFigureUnderTheDefendRulesOnly) {
    for (Rules rules : {Rules::Defend, Rules::Match}) {
        NPC& n = character(0, 23, 1, 1, rules);
        // A pillow above it comes loose: the invader steps aside, to the right on a tie.
        at(3, 23)->open = true;
        const engine::Vec3 facing = n.npcModel->transform().forward();
        climbOne();
        EXPECT_EQ(n.ren, 0);
        EXPECT_EQ(n.col, 24);
        const float turned = glm::degrees(std::acos(std::clamp(glm::dot(facing, n.npcModel->transform().forward()), -1.0f, 1.0f)));
        if (rules == Rules::Defend) {
            EXPECT_NEAR(turned, 12.0f, 0.5f);  // it faces the tower from its new column
        } else {
            EXPECT_NEAR(turned, 0.0f, 1e-3f);
        }
        freshRun();
    }
}

TEST_F(NpcComponent, ASpiderWebsTheReadyPillowItClimbsFrom) {
    LevelSetUp s;
    s.goal = 500;
    start(s);
    letTitlePass();  // the title panel plays a whoosh of its own
    const int whooshes = clipsNamed("swapSound");
    at(0, 23)->prepareWeb();
    ASSERT_TRUE(at(0, 23)->webReady);
    NPC* spider = placeCharacter(0, 0, 23, 4);
    ASSERT_NE(spider, nullptr);
    climbOne();
    EXPECT_EQ(spider->ren, 1);
    EXPECT_FALSE(at(0, 23)->webReady);
    EXPECT_EQ(at(0, 23)->blockMesh->getComponent<engine::Renderer>()->material().name, "web");
    EXPECT_EQ(clipsNamed("swapSound") - whooshes, 1);
    EXPECT_EQ(effectsNamed("webParticle"), 1);

    // On the bottom row there is nothing below to web.
    NPC* low = placeCharacter(1, 0, 10, 4);
    ASSERT_NE(low, nullptr);
    tower().NpcChars[0].reset();
    at(3, 10)->open = true;  // it steps aside along row 0
    climbOne();
    EXPECT_EQ(low->ren, 0);
    EXPECT_EQ(low->col, 11);
    EXPECT_EQ(clipsNamed("swapSound") - whooshes, 1);
    EXPECT_EQ(effectsNamed("webParticle"), 1);
}

TEST_F(NpcComponent, SixGemsOnTheWayMakeACelebration) {
    for (int gems : {5, 6}) {
        NPC& n = character(2, 23);
        n.tmpCollection = gems;
        runFor(0.6);
        // A path of one pillow: its end is the last node.
        n.actualPosition->transform().setPosition(n.npcModel->transform().position());
        n.newWalkPath({n.actualPosition, at(3, 23)->walkPoint});
        n.moveOnPath();
        ASSERT_TRUE(runUntil([&] { return n.ren == 3; }, 3.0));
        runFor(0.45);
        EXPECT_FALSE(n.animator()->getBool("combo"));
        EXPECT_EQ(n.tmpCollection, gems == 5 ? 0 : 6);
        runFor(0.1);
        EXPECT_EQ(n.animator()->getBool("combo"), gems == 6);
        EXPECT_EQ(effectsNamed("npcWinParticle"), gems == 6 ? 1 : 0);
        runFor(0.5);
        EXPECT_EQ(clipsNamed("npcWin"), gems == 6 ? 1 : 0);
        runFor(0.1);
        EXPECT_FALSE(n.animator()->getBool("combo"));
        EXPECT_EQ(n.tmpCollection, 0);
        freshRun();
    }
}

}  // namespace
}  // namespace invader_tests
