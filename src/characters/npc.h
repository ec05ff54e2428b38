#pragma once

#include <string>
#include <vector>

#include "board/tower_controll.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace board {
class Block;
}
namespace engine {
class Animator;
class AudioSource;
class Collider;
class PathMover;
}  // namespace engine
namespace hud {
class Neddle;
}

namespace characters {

// The layer of the characters' hit colliders and of the crown box: a tap's ray cast
// leaves it out, so a character in front of a pillow never takes the touch.
inline constexpr int kUnpickedLayer = 2;

// The clips and effects a character's template names for its walk, climb, jumps, survived
// hits, death and win (empty: none played). The walking characters and the flying enemy
// share them.
struct CharacterEffects {
    std::string deathSound;
    std::string deathParticles;
    std::string winSound;
    std::string winParticles;
    std::string surviveSound;
    std::string surviveHitParticle;
    std::string walkSound;
    std::string scaleSound;
    std::string jumpSound;
};

// A character on the tower: a climber of Conquer levels or an invader of Defend and
// Match levels. It stands on one pillow, walks a path of waypoints on pillows with the
// path mover of its model, picks its animation from the tag of the node it is at, can
// be carried by a moving pillow, takes hits, dies, or reaches the top.
//
// Shape of a character object (the templates of character_templates.cpp): the root
// carries this component and the audio source of its loop sound; the model, a direct
// child tagged "NPC", carries the animator, the hit collider and the path mover; the
// child `wayPoint` carries the waypoint container; `actualPosition` is the root's own
// position marker; `spawnPoint` rides on the model.
class NPC : public engine::Component, public CharacterEffects {
public:
    enum npcType { soldier = 0, archer = 1, fauno = 2, goblin = 3, spider = 4 };

    int ren = 0;
    int col = 0;
    engine::Handle<board::Block> actualBlock;
    int npcID = 0;
    npcType typeNpc = soldier;
    std::vector<engine::Handle<engine::GameObject>> walkPath;
    int walkPathIndex = 0;
    int typeGameplay = board::TowerControll::Defend;  // the level's rules, taken at the start
    engine::Handle<engine::GameObject> wayPoint;
    engine::Handle<engine::GameObject> npcModel;
    bool winner = false;
    engine::Handle<engine::GameObject> spawnPoint;
    engine::Material portrait;
    engine::Handle<hud::Neddle> npcMarker;
    float speed = 3.0f;
    int hitPoints = 1;
    int tmpCollection = 0;
    int comboMin = 6;
    engine::Handle<engine::GameObject> actualPosition;
    engine::Material webMaterial;
    std::string webParticle;
    bool reachTopFlag = false;
    engine::Handle<engine::GameObject> ironCladPiece;
    std::vector<engine::Handle<engine::GameObject>> expelPoints;
    std::vector<engine::Vec3> expelPath;
    bool secondBlockPatch = false;
    engine::Handle<engine::Animator> tail;
    // Set by the first step of the death routine. With `winner` it takes the character
    // out of play for good: later hits, kills and arrivals do nothing.
    bool dying = false;

    bool leftPlay() const { return dying || winner; }
    // A pillow's trigger may hit it: in play and its hit collider on.
    bool takesColliderHits() const;

    // --- Path ------------------------------------------------------------------------
    void setSpeed(float movementSpeed, float animationSpeed);
    void newWalkPath(const std::vector<engine::Handle<engine::GameObject>>& newPath);
    void cleanOldPath();
    void setPathEvents();
    void moveOnPath();
    void pauseMovement();
    bool isCaptured() const;
    // The path mover's event of a waypoint (the index is not used).
    void reachPathPosition(int pathPos);
    void updateToNearestBlock();
    void resetNPCPosition();
    // The pillow under the last node of the path, or none.
    board::Block* getFinalPathElementPos() const;
    void disablePath();

    // --- Animation -------------------------------------------------------------------
    std::string selectAnimation() const;
    void setAnimation();
    void forceStand();

    // --- Hits, death and arrival -----------------------------------------------------
    void getHit(int hitPower);
    void expelHelmet();
    void deleteHelmet();
    void killNPC();
    void spawnUpdateConditionParticle();
    void reachTop();
    void winSecuenceByTime(float timeToWait);
    void winSecuence();
    void looseSecuence();

    // The height of the model in the world (the root's own without a model).
    float modelHeight() const;
    engine::Animator* animator() const;
    engine::PathMover* mover() const;
    engine::Collider* hitCollider() const;
    engine::AudioSource* loopSource() const;

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine addCollider();
    engine::Routine resetPositionCoroutine();
    engine::Routine waitToMoveTailCoroutine();
    engine::Routine triggerIdle2();
    engine::Routine triggerCombo();
    engine::Routine killNPCCorutine();
    engine::Routine winNPCCorutine();
    engine::Routine winSecuenceCoroutine(float timeToWait);

    board::TowerControll* tower() const;
    // The pillow a path node stands on: the node's parent carries it.
    static board::Block* pillowOf(const engine::GameObject* node);
    void lookAtPillow(const board::Block& pillow);
    bool onHiddenPillow() const;
    void playClip(const std::string& clip) const;
    void spawnEffect(const std::string& effect, const engine::Vec3& at, bool turned) const;
    void setColliderOn(bool on);
};

// A flying enemy: it hovers over the pillow (`ren`, `col`) and, after every move, hops to
// another pillow a few rows and columns away or, every few moves, drops an obstacle on its
// own pillow. A falling pillow that touches its collider hits it; it dies once.
//
// Shape of its object ("Conditions/FliyingNPCVoodie03"): the root stands on the tower's
// axis at a pillow's pose and carries this component and the hit collider (tagged "NPC",
// centred on the model); `flyPivot` swings sideways during a flight and holds the model
// `npcModel` (the animator, "Mosca_fly" and "None"), which carries the tower's radius;
// `actualPosition` rides on the root and gives the model its up direction in flight.
class FliyingNPC : public engine::Component, public CharacterEffects {
public:
    int ren = 0;
    int col = 0;
    engine::Handle<board::Block> actualBlock;
    int npcID = 0;
    std::vector<engine::Handle<engine::GameObject>> walkPath;
    int walkPathIndex = 0;
    engine::Handle<engine::GameObject> npcModel;
    float speed = 3.0f;
    int blockRadius = 4;
    int hitPoints = 1;
    int flyingVuvuzaDpawnCondition = 0;
    int flyingVuvuzaDpawnRate = -1;
    int spawnMoves = -1;
    engine::Handle<engine::GameObject> flyPivot;
    bool flying = false;
    engine::Handle<engine::GameObject> actualPosition;
    int tryBlocks = 0;
    bool checkPlayOnCol = true;
    // Set by the first fatal hit: later hits and kills do nothing, so two pillows in one
    // frame count the enemy once.
    bool dying = false;

    // The per-move step: a hop to a pillow near by, or a drop on its own pillow.
    void flyToRandBlock();
    void flyTo(board::Block& blockDest);
    void stopFly();
    void getHit(int hitPower);
    void killNPC();
    void spawnUpdateConditionParticle();

    engine::Animator* animator() const;
    engine::Collider* hitCollider() const;
    bool wantsUpdate() const override { return false; }

private:
    // The outcome of one pick of a destination.
    enum class Pick { Landed, Missed, GaveUp };
    Pick pickDestination(board::TowerControll& t);
    void drop(board::TowerControll& t);
    engine::Routine invinceble(float time);
    engine::Routine randMovementCoroutine();
    engine::Routine killNPCCorutine();
    void playAnimation(const char* state) const;
    void setColliderOn(bool on);
};

}  // namespace characters
