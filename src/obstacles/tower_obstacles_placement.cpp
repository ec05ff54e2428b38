// One object on one pillow: the template, the kind's counter, the pillow's preparation,
// the copy at the pillow's body and its set-up, then the parent and the kind's list.
#include <functional>
#include <string>

#include "board/block.h"
#include "board/block_feedback.h"
#include "board/tower_controll.h"
#include "characters/npc.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

namespace obstacles {

using board::Block;

// The fixed part of a kind, which place() reads to run the shared steps. Whatever depends on the
// call's arguments goes into the set-up function instead, so each spec can be one static constant
// per add method.
struct TowerObstacles::KindSpec {
    // How the pillow is readied before the kind's own preparation runs.
    enum class Pillow {
        AsIs,            // the preparation alone
        Renewed,         // a falling pillow is replaced by a fresh one; its power-up goes
        PowerUpRemoved,  // its power-up goes
    };
    // Without its folder: place() puts "Conditions/" in front to get the template's full name.
    const char* templateName;
    const char* counter;  // nullptr: the kind counts nothing
    // A Block method that place() calls on the pillow before the obstacle's copy exists, so it
    // cannot count on finding the new object there.
    void (Block::*prepare)();
    Pillow pillow;
    // The list takes the pillow and not the obstacle, which is why destroyIce and destroyJelly
    // search by Block.
    PillowList TowerObstacles::*list;  // nullptr: not listed
};

namespace {


// A level value of 0 means unspecified and becomes one hit; other values pass through unchanged,
// so 3 stays 3.
int hitsOrOne(int hits) { return hits == 0 ? 1 : hits; }

// A forced colour (1-based); 0 or below stands for the pillow's own.
int forcedColour(int color, const Block& b) { return color < 1 ? b.originalColor + 1 : color; }

// The set-ups several kinds share.
using SetUpFn = std::function<void(WinCondition&, Block&)>;
// For kinds that take one hit and need no setPins call.
SetUpFn oneHit() {
    return [](WinCondition& w, Block&) { w.hits = 1; };
}
SetUpFn hitsWithPins(int hits) {
    // The count is captured by value, so the returned function does not depend on the caller's
    // variables. Hits are set before setPins, so the pins are made with the final count in place.
    return [hits](WinCondition& w, Block&) {
        w.hits = hitsOrOne(hits);
        w.setPins();
    };
}
SetUpFn colourWithPins(int color) {
    return [color](WinCondition& w, Block& b) {
        w.hits = 1;
        // The pillow's colour is 0-based and the forced one 1-based: with colour 0 on a pillow
        // whose originalColor is 3 this stores 4, while a given colour of 2 stays 2.
        w.forceColorHit = forcedColour(color, b);
        w.setPins();
    };
}

}  // namespace

// Shared path of the obstacles that belong to a pillow. It returns null when nothing was placed,
// which the add methods turn into false. The set-up runs last but for parenting, hiding and
// listing, and gets both the component and the pillow that really carries it.
WinCondition* TowerObstacles::place(int ro, int co, const KindSpec& kind, const SetUp& setUp) {
    board::TowerControll* t = tower();
    Block* b = pillowFor(ro, co, kind.templateName);
    if (t == nullptr || b == nullptr) return nullptr;
    const std::string name = std::string("Conditions/") + kind.templateName;
    // Checked before anything is changed, so a missing template leaves the counter, the pillow and
    // its power-up as they were.
    if (!templateReady(name)) return nullptr;
    // The counter holds what is still to be placed. The random pass at level start watches it fall
    // to know that a placement was made, and ends the kind when it does not.
    if (kind.counter != nullptr) --counterOf(*t, kind.counter);

    // From here on b may be another Block than the one looked up, so later steps must use b and
    // not fetch a pillow pointer from before. If no fresh pillow comes back, the old one is used.
    if (kind.pillow == KindSpec::Pillow::Renewed && b->isBussyFalling) {
        if (Block* fresh = t->spawnBlock(ro, co)) b = fresh;
    }
    // Runs after the renewal, so it is the pillow that will carry the obstacle that loses its
    // power-up.
    if (kind.pillow != KindSpec::Pillow::AsIs) b->resetPowerUp();
    (b->*kind.prepare)();

    engine::GameObject* mesh = b->blockMesh.get();
    // The body's pose is preferred to the pillow's own, as the two can differ; the pillow's serves
    // when it has no body.
    const engine::Transform& pose = mesh != nullptr ? mesh->transform() : b->transform();
    engine::GameObject* copy = engine::Prefabs::instantiate(name, pose.position(), pose.rotation());
    if (copy == nullptr) return nullptr;
    WinCondition* w = copy->getComponent<WinCondition>();
    if (w == nullptr) {
        engine::Log::error("TowerObstacles: object template \"" + name + "\" carries no obstacle, not placed");
        engine::GameObject::destroy(copy);
        return nullptr;
    }
    // The pillow link and the cell are filled in before the set-up runs, so a set-up and the
    // methods it calls can already use them.
    b->winConditionInstance = copy;
    w->ren = ro;
    w->col = co;
    // An empty set-up is allowed and leaves the template's own values standing, as addReward and
    // the generators do.
    if (setUp) setUp(*w, *b);
    copy->transform().setParent(&b->transform(), true);
    // A pillow on the far side shows its new object only when the view turns to it.
    if (b->isOcluded()) w->hide();
    // Reached only once the obstacle is complete, so a failed placement never leaves its pillow in
    // a list.
    if (kind.list != nullptr) (this->*kind.list).emplace_back(b);
    return w;
}

// Unlike place(), this leaves the pillow alone: no preparation, no link in winConditionInstance
// and no parenting. That is what lets a bubble or curtain share a cell with an obstacle. The
// pillow only has to exist and lend its pose.
WinCondition* TowerObstacles::placeOverlay(int ro, int co, const char* templateName, const char* counter,
                                           ObjectList& list) {
    board::TowerControll* t = tower();
    Block* b = pillowFor(ro, co, templateName);
    if (t == nullptr || b == nullptr) return nullptr;
    const std::string name = std::string("Conditions/") + templateName;
    if (!templateReady(name)) return nullptr;
    --counterOf(*t, counter);
    engine::GameObject* mesh = b->blockMesh.get();
    const engine::Transform& pose = mesh != nullptr ? mesh->transform() : b->transform();
    engine::GameObject* copy = engine::Prefabs::instantiate(name, pose.position(), pose.rotation());
    if (copy == nullptr) return nullptr;
    WinCondition* w = copy->getComponent<WinCondition>();
    if (w != nullptr) {
        // This stored cell is the overlay's only tie to its place; firstAt and lastAt find it by
        // these two values.
        w->ren = ro;
        w->col = co;
    }
    // Adding at the back keeps the list in placement order, on which the choice between older and
    // newer overlay rests.
    list.emplace_back(copy);
    return w;
}

// --- Kinds that hide their pillow -------------------------------------------------------------

bool TowerObstacles::addBall(int ro, int co, int hits) {
    static const KindSpec k{"Ball", "ballCounter", &Block::setWinConditionBall, KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, hitsWithPins(hits)) != nullptr;
}

bool TowerObstacles::addPrisoner(int ro, int co) {
    static const KindSpec k{"Prisoner_v2", "prisonerCounter", &Block::setWinConditionPrisoner, KindSpec::Pillow::AsIs,
                            nullptr};
    // Only the pins are made here; the number of hits stays as the template has it.
    return place(ro, co, k, [](WinCondition& w, Block&) { w.setPins(); }) != nullptr;
}

bool TowerObstacles::addMoneyBox(int ro, int co, int hits) {
    static const KindSpec k{"MoneyBoxes", "moneyBoxCounter", &Block::setWinConditionMoneyBox, KindSpec::Pillow::AsIs,
                            nullptr};
    return place(ro, co, k, hitsWithPins(hits)) != nullptr;
}

// The colour is accepted for the sake of the call's form and has no effect.
bool TowerObstacles::addRandBlock(int ro, int co, int /*color*/) {
    static const KindSpec k{"RandBlock", "randBlockCounter", &Block::setWinConditionRandBlock, KindSpec::Pillow::AsIs,
                            nullptr};
    return place(ro, co, k, oneHit()) != nullptr;
}

bool TowerObstacles::addRandObject(int ro, int co, int color) {
    static const KindSpec k{"RandObject", "randObjectCounter", &Block::setWinConditionRandObject,
                            KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, [color](WinCondition& w, Block& b) {
               w.hits = 1;
               // The argument chooses what is spawned, not the colour that hits it: that one comes
               // from the pillow, made 1-based.
               w.spawnObject = color;
               w.forceColorHit = b.originalColor + 1;
               w.setPins();
           }) != nullptr;
}

bool TowerObstacles::addRandBObject(int ro, int co, int color) {
    static const KindSpec k{"RandBObject", "randBObjectCounter", &Block::setWinConditionRandBObject,
                            KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, [color](WinCondition& w, Block& b) {
               w.hits = 1;
               // Shifted by 10, so 0 is stored as 10 and 3 as 13. This keeps the values apart from
               // those of addRandObject as long as its own stay below 10.
               w.spawnObject = color + 10;
               w.forceColorHit = b.originalColor + 1;
               w.setPins();
           }) != nullptr;
}

bool TowerObstacles::addVoodieJail(int ro, int co, int /*color*/) {
    static const KindSpec k{"VoodieJail", "voodieJailCounter", &Block::setWinConditionVoodieJail,
                            KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, oneHit()) != nullptr;
}

bool TowerObstacles::addSewingMachine(int ro, int co) {
    static const KindSpec k{"SewingMachine", "sewingMachineCounter", &Block::setWinConditionSewingMachine,
                            KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, oneHit()) != nullptr;
}

bool TowerObstacles::addSandClock(int ro, int co) {
    static const KindSpec k{"SandClock", "sandClockCounter", &Block::setWinConditionSandClock, KindSpec::Pillow::AsIs,
                            nullptr};
    return place(ro, co, k, oneHit()) != nullptr;
}

bool TowerObstacles::addSecuencer(int ro, int co, int color) {
    static const KindSpec k{"Secuencer", "secuencerCounter", &Block::setWinConditionSecuencer, KindSpec::Pillow::AsIs,
                            &TowerObstacles::secuencerList};
    return place(ro, co, k, [color](WinCondition& w, Block&) {
               w.hits = 1;
               // Order 0 means none was given and becomes 8, the value electGreen treats as
               // unordered. Among orders 8, 3 and 5 the pillow with 3 is lit first; if all are 8,
               // a random one below the spare row is chosen.
               w.order = color == 0 ? 8 : color;
           }) != nullptr;
}

bool TowerObstacles::addRandomSecuencer(int ro, int co, int color) {
    static const KindSpec k{"RandomSecuencer", "randomSecuencerCounter", &Block::setWinConditionRandomSecuencer,
                            KindSpec::Pillow::AsIs, &TowerObstacles::randomSecuencerList};
    return place(ro, co, k, [color](WinCondition& w, Block&) {
               w.hits = 1;
               // Same rule as in addSecuencer, but the pillow goes into the list that
               // checkGreenRandomSecuencer elects from, so each kind has its own green one.
               w.order = color == 0 ? 8 : color;
           }) != nullptr;
}

bool TowerObstacles::addMagnet(int ro, int co) {
    static const KindSpec k{"Magnet", "magnetCounter", &Block::setWinConditionMagnet, KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, oneHit()) != nullptr;
}

bool TowerObstacles::addMatcher(int ro, int co, int color) {
    // A matcher in the spare row is listed when its pillow lands (Block::finishRowMove).
    static const KindSpec k{"Matcher", "matcherCounter", &Block::setWinConditionMatcher, KindSpec::Pillow::AsIs,
                            nullptr};
    // Colour 0 asks for a random match and any other value is used as given; the random placement
    // at level start passes 0.
    WinCondition* w = place(ro, co, k, [color](WinCondition& m, Block&) {
        m.hits = 1;
        if (color == 0) {
            m.setRandMatch();
        } else {
            m.setMatch(color);
        }
    });
    if (w == nullptr) return false;
    board::TowerControll* t = tower();
    // The spare row is getRen() - 1: with 12 rows, a matcher on rows 0 to 10 is listed here and
    // one on row 11 is not. Listing both here and on landing would enter the same pillow twice.
    if (t != nullptr && ro < t->getRen() - 1) {
        if (Block* b = t->blockAt(ro, co)) addMatchElement(*b);
    }
    return true;
}

bool TowerObstacles::addPoolColor(int ro, int co, int color) {
    static const KindSpec k{"PoolColor", "poolColorCounter", &Block::setWinConditionPoolColor, KindSpec::Pillow::AsIs,
                            nullptr};
    // A colour of 0 or below takes the pillow's own, so the ball then matches the pillow it was
    // put on.
    return place(ro, co, k, colourWithPins(color)) != nullptr;
}

bool TowerObstacles::addPool8(int ro, int co) {
    static const KindSpec k{"Pool8", "pool8Counter", &Block::setWinConditionPool8, KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, oneHit()) != nullptr;
}

bool TowerObstacles::addReward(int ro, int co, int /*rewardType*/) {
    static const KindSpec k{"Reward", "rewardCounter", &Block::setWinConditionReward, KindSpec::Pillow::AsIs, nullptr};
    // No set-up is passed and the reward type is not used, so the object stays as its template
    // defines it.
    return place(ro, co, k, {}) != nullptr;
}

bool TowerObstacles::addUfo(int ro, int co) {
    static const KindSpec k{"Ufo", "ufoCounter", &Block::setWinConditionUfo, KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, [](WinCondition& w, Block&) { w.setPins(); }) != nullptr;
}

bool TowerObstacles::addClam(int ro, int co, int /*hits*/) {
    static const KindSpec k{"Clam", "clamCounter", &Block::setWinConditionClam, KindSpec::Pillow::AsIs,
                            &TowerObstacles::clamList};
    return place(ro, co, k, [](WinCondition& w, Block&) {
               // Fixed at two hits whatever the caller passes.
               w.hits = 2;
               w.setPins();
           }) != nullptr;
}

bool TowerObstacles::addTarget(int ro, int co, int /*hits*/) {
    // The clam's object, counter and list; removing it counts the goal the level names it by.
    static const KindSpec k{"Clam", "clamCounter", &Block::setWinConditionClam, KindSpec::Pillow::AsIs,
                            &TowerObstacles::clamList};
    return place(ro, co, k, [](WinCondition& w, Block&) {
               w.hits = 2;
               // The only difference from addClam. Because object, counter and list are shared,
               // code that walks clamList meets targets as well and has to look at this key to
               // tell them apart.
               w.goalKeyOverride = "targets";
               w.setPins();
           }) != nullptr;
}

bool TowerObstacles::addLego(int ro, int co, int hits) {
    static const KindSpec k{"Lego", "legoCounter", &Block::setWinConditionLego, KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, hitsWithPins(hits)) != nullptr;
}

bool TowerObstacles::addMole(int ro, int co, int /*hits*/) {
    static const KindSpec k{"Mole", "moleCounter", &Block::setWinConditionMole, KindSpec::Pillow::AsIs,
                            &TowerObstacles::moleList};
    // The hits argument is ignored here too; a mole starts with two.
    return place(ro, co, k, [](WinCondition& w, Block&) {
               w.hits = 2;
               w.setPins();
           }) != nullptr;
}

bool TowerObstacles::addColorLego(int ro, int co, int color) {
    static const KindSpec k{"ColorLego", "colorLegoCounter", &Block::setWinConditionColorLego, KindSpec::Pillow::AsIs,
                            nullptr};
    // The colour is expected 1-based; 0 gives the pillow's own colour through forcedColour.
    return place(ro, co, k, colourWithPins(color)) != nullptr;
}

bool TowerObstacles::addToaster(int ro, int co) {
    static const KindSpec k{"Toaster", "toasterCounter", &Block::setWinConditionToaster, KindSpec::Pillow::AsIs,
                            nullptr};
    return place(ro, co, k, oneHit()) != nullptr;
}

bool TowerObstacles::addHoneyComb(int ro, int co, int hits) {
    static const KindSpec k{"HoneyComb", "honeyCombCounter", &Block::setWinConditionHoneyComb, KindSpec::Pillow::AsIs,
                            nullptr};
    return place(ro, co, k, hitsWithPins(hits)) != nullptr;
}

bool TowerObstacles::addLightSerie(int ro, int co, int hits) {
    static const KindSpec k{"LightSerie", "lightSerieCounter", &Block::setWinConditionLightSerie,
                            KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, hitsWithPins(hits)) != nullptr;
}

bool TowerObstacles::addBlockGenerator(int ro, int co, int idBlock) {
    // With no counter named, place() skips the countdown, so adding a generator does not change
    // what the level still has to place.
    static const KindSpec k{"BlockGenerator", nullptr, &Block::setWinConditionBlockGenerator, KindSpec::Pillow::AsIs,
                            nullptr};
    return place(ro, co, k, [idBlock](WinCondition& w, Block&) {
               w.hits = 1;
               w.colorGenerator = idBlock;
           }) != nullptr;
}

// --- Kinds that keep their pillow in play -----------------------------------------------------

bool TowerObstacles::addBbomb(int ro, int co, int color) {
    static const KindSpec k{"BBomb", "bbombCounter", &Block::setWinConditionBbomb, KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, [color](WinCondition& w, Block&) {
               w.hits = 1;
               // A given colour serves as the base of the timer; without one the base is drawn,
               // and a draw of 4.7 is floored to 4.
               const int base = color != 0 ? color : engine::safeFloorToInt(engine::Random::range(1.0f, 6.0f), 1);
               // Each step of the base adds two: base 1 gives 14, base 3 gives 18 and base 5 gives
               // 22. The count is stored before updateTimer(0) so that the call works from it.
               w.timerCounter = base * 2 + 12;
               w.updateTimer(0);
           }) != nullptr;
}

bool TowerObstacles::addBchameleon(int ro, int co, int /*color*/) {
    static const KindSpec k{"ChameleonBlock", "bchameleonCounter", &Block::setWinConditionBchameleon,
                            KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, oneHit()) != nullptr;
}

bool TowerObstacles::addJail(int ro, int co, int color) {
    static const KindSpec k{"Jail", "jailCounter", &Block::setWinConditionJail, KindSpec::Pillow::AsIs, nullptr};
    return place(ro, co, k, colourWithPins(color)) != nullptr;
}

// --- Kinds that renew their pillow --------------------------------------------------------------

namespace {

// Feedback for ice and jelly that appear during play; the level start passes fx as false and stays
// silent.
void placementEffects(board::TowerControll& t, Block& b, const char* clip, const char* particle) {
    t.playSound({board::SoundRoute::Direct, clip});
    b.punchBlockScale();
    t.spawnEffect({particle}, b);
}

}  // namespace

bool TowerObstacles::addIce(int ro, int co, bool fx) {
    static const KindSpec k{"Ice", "iceCounter", &Block::setWinConditionIce, KindSpec::Pillow::Renewed,
                            &TowerObstacles::iceList};
    board::TowerControll* t = tower();
    return place(ro, co, k, [fx, t](WinCondition& w, Block& b) {
               // The colour is read from the pillow handed in, which may be the fresh one that
               // replaced a falling pillow, not the one that stood there when addIce was called.
               w.setIce(b.originalColor);
               if (fx && t != nullptr) placementEffects(*t, b, "blockUnestiched", "particleOnIceMake");
           }) != nullptr;
}

// Follows addIce, with the same sound and particle, but with its own counter and list.
bool TowerObstacles::addJelly(int ro, int co, bool fx) {
    static const KindSpec k{"Jelly", "jellyCounter", &Block::setWinConditionJelly, KindSpec::Pillow::Renewed,
                            &TowerObstacles::jellyList};
    board::TowerControll* t = tower();
    return place(ro, co, k, [fx, t](WinCondition& w, Block& b) {
               w.setJelly(b.originalColor);
               if (fx && t != nullptr) placementEffects(*t, b, "blockUnestiched", "particleOnIceMake");
           }) != nullptr;
}

bool TowerObstacles::addIceGenerator(int ro, int co) {
    // Prepared and listed as ice, so code that walks iceList meets generators too, and destroyIce
    // takes a generator's pillow out like any other.
    static const KindSpec k{"IceGenerator", nullptr, &Block::setWinConditionIce, KindSpec::Pillow::Renewed,
                            &TowerObstacles::iceList};
    return place(ro, co, k, {}) != nullptr;
}

bool TowerObstacles::addBallonGenerator(int ro, int co) {
    // Renewed like ice, so a falling pillow is replaced and a power-up is lost before the
    // generator goes on.
    static const KindSpec k{"BallonGenerator", nullptr, &Block::setWinConditionBallonGenerator,
                            KindSpec::Pillow::Renewed, &TowerObstacles::ballonGeneratorList};
    return place(ro, co, k, {}) != nullptr;
}

bool TowerObstacles::addVoodieBallonGenerator(int ro, int co) {
    static const KindSpec k{"VoodieBallonGenerator", nullptr, &Block::setWinConditionVoodieBallonGenerator,
                            KindSpec::Pillow::Renewed, &TowerObstacles::voodieBallonGeneratorList};
    return place(ro, co, k, {}) != nullptr;
}

bool TowerObstacles::addLaserManual(int ro, int co, bool dirH) {
    // Each direction has its own template, while both share the preparation and the list. Code
    // reading laserManualList tells them apart by directionIsH.
    static const KindSpec h{"LaserManual", nullptr, &Block::setWinConditionLaserManual, KindSpec::Pillow::Renewed,
                            &TowerObstacles::laserManualList};
    static const KindSpec v{"LaserManualV", nullptr, &Block::setWinConditionLaserManual, KindSpec::Pillow::Renewed,
                            &TowerObstacles::laserManualList};
    return place(ro, co, dirH ? h : v, [dirH](WinCondition& w, Block&) { w.directionIsH = dirH; }) != nullptr;
}

bool TowerObstacles::addLaserAuto(int ro, int co, int chargeAmount, bool dirH) {
    static const KindSpec h{"LaserAuto", nullptr, &Block::setWinConditionLaserAuto, KindSpec::Pillow::Renewed,
                            &TowerObstacles::laserAutoList};
    static const KindSpec v{"LaserAutoV", nullptr, &Block::setWinConditionLaserAuto, KindSpec::Pillow::Renewed,
                            &TowerObstacles::laserAutoList};
    return place(ro, co, dirH ? h : v, [dirH, chargeAmount](WinCondition& w, Block&) {
               w.directionIsH = dirH;
               // Called after the direction is stored, so the charge is applied to a laser that
               // already knows which way it points.
               w.laserCharge(chargeAmount);
           }) != nullptr;
}

// --- Balloons -----------------------------------------------------------------------------------

namespace {

// A balloon's set-up: inflated at once, or with its sound, particle and inflation.
void setUpBalloon(WinCondition& w, Block& b, board::TowerControll* t, bool fx, bool spawnCoolDown) {
    w.hits = 1;
    w.spawnCoolDown = spawnCoolDown;
    // The component tells which balloon it is, so both add methods can share this set-up and
    // differ only in their spec.
    const bool voodoo = w.isVoodieBallon();
    // The quiet path, used at level start: the balloon is full at once, with no sound or particle.
    if (!fx) {
        if (voodoo) {
            w.inflateVoodieBallonInmediate();
        } else {
            w.inflateBallonInmediate();
        }
        return;
    }
    if (t != nullptr) {
        t->playSound({board::SoundRoute::Direct, "ballonInflate"});
        t->spawnEffect({"particleOnBallonInflate"}, b);
    }
    if (voodoo) {
        w.inflateVoodieBallon();
    } else {
        w.inflateBallon();
    }
}

}  // namespace

bool TowerObstacles::addBallon(int ro, int co, bool fx, bool spawnCoolDown) {
    // PowerUpRemoved rather than Renewed: a balloon goes onto a falling pillow as it is, and only
    // the power-up is taken away. No list is kept; ballonInThisColumn searches the pillows
    // instead.
    static const KindSpec k{"Ballon", "ballonCounter", &Block::setWinConditionBallon, KindSpec::Pillow::PowerUpRemoved,
                            nullptr};
    board::TowerControll* t = tower();
    // Everything is captured by value, the tower pointer included, so the set-up holds no
    // reference to this call's locals.
    return place(ro, co, k, [=](WinCondition& w, Block& b) { setUpBalloon(w, b, t, fx, spawnCoolDown); }) != nullptr;
}

bool TowerObstacles::addVoodieBallon(int ro, int co, bool fx, bool spawnCoolDown) {
    static const KindSpec k{"VoodieBallon", "voodieBallonCounter", &Block::setWinConditionVoodieBallon,
                            KindSpec::Pillow::PowerUpRemoved, nullptr};
    board::TowerControll* t = tower();
    return place(ro, co, k, [=](WinCondition& w, Block& b) { setUpBalloon(w, b, t, fx, spawnCoolDown); }) != nullptr;
}

// --- Overlays, flying enemies and empty cells -------------------------------------------------------

bool TowerObstacles::addBubble(int ro, int co) {
    // The pillow may already carry an obstacle or a power-up, since placeOverlay tests for
    // neither.
    return placeOverlay(ro, co, "Bubble", "bubbleCounter", bubbleList) != nullptr;
}

bool TowerObstacles::addCurtain(int ro, int co) {
    return placeOverlay(ro, co, "Curtain", "curtainCounter", curtainList) != nullptr;
}

// Placed apart from place() and placeOverlay, because the enemy keeps its cell in a FliyingNPC
// component instead of a WinCondition. The pillow is neither prepared nor linked and only gives
// the starting pose.
bool TowerObstacles::addFlyingVoodie(int ro, int co) {
    board::TowerControll* t = tower();
    Block* b = pillowFor(ro, co, "FliyingNPCVoodie03");
    const std::string name = "Conditions/FliyingNPCVoodie03";
    if (t == nullptr || b == nullptr || !templateReady(name)) return false;
    --t->flyingVoodieCounter;
    engine::GameObject* copy =
        engine::Prefabs::instantiate(name, b->transform().position(), b->transform().rotation());
    if (copy == nullptr) return false;
    if (auto* flying = copy->getComponent<characters::FliyingNPC>()) {
        // flyingVoodieIn compares against this cell, so without it the enemy would not be found
        // where it starts.
        flying->ren = ro;
        flying->col = co;
        // Each enemy gets the tower's spawn rate as it stands at placement; the assignment is made
        // once and not repeated here.
        flying->flyingVuvuzaDpawnRate = t->flyingVuvuzaDpawnRate;
    }
    flyingVoodieList.emplace_back(copy);
    return true;
}

// Places nothing and touches no counter: it removes the pillow of the cell. A cell that is empty
// or holds the placeholder is left as it is.
void TowerObstacles::addFallingBlock(int ro, int co) {
    board::TowerControll* t = tower();
    if (t == nullptr) return;
    Block* b = t->blockAt(ro, co);
    if (b == nullptr || b == t->placeholder()) return;
    b->destroyBlock();
    // The pillow is passed along with its cell, so the tower is told which block is leaving that
    // position.
    t->clearBlockPosition(ro, co, b);
}

}  // namespace obstacles
