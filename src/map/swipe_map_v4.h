#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "map/map_rules.h"

namespace engine {
class Image;
class Scrollbar;
}  // namespace engine
namespace powerups {
class PowerUpActivation;
}
namespace rewards {
class GiftBoxController;
class ScreenShotButton;
}  // namespace rewards

namespace map {

class LoadSE;
class MapSignController;
class MoveOnPath;
class ShowEndless;

// The main map's controller. At start it chooses the level the map opens on, turns and
// dresses the wheel, writes the 25 slots' numbers, meshes and stars, places the portrait
// and the difficulty sign, shows the world's background and the gift marker, locks the
// screenshot button and decides whether a world present freezes the map. It turns the
// scroll area's taps into actions and follows the scroll bar (movingY).
class SwipeMap_v4 : public engine::Component {
public:
    // The wheel and its halves.
    engine::Handle<engine::GameObject> world;
    engine::Handle<engine::GameObject> pos1;
    engine::Handle<engine::GameObject> world1;
    engine::Handle<engine::GameObject> world2;
    engine::Vec3 WorldPos1{0.0f};
    engine::Quat WorldRot1{1, 0, 0, 0};
    engine::Vec3 WorldPos2{0.0f};
    engine::Quat WorldRot2{1, 0, 0, 0};
    int currentWorld = 1;
    engine::Handle<engine::Scrollbar> scrollVert;
    engine::Handle<engine::GameObject> botones;  // `levelsFromWorld`: the 25 slots

    // Where the map stands.
    int currentLevel = 0;
    int previousLevel = 0;
    int levelMaxPlayed = 0;
    int worldNumber = 0;
    int lastVisitedWorld = 0;
    std::vector<int> stars;  // index level - 1

    // The difficulty sign.
    std::vector<int> DificultLevels;
    int dicicultyColumnNumber = 4;
    int difSingIndex = 0;
    bool alreadySelectedAHardLevel = false;
    engine::Handle<engine::GameObject> dificultySign;

    engine::Handle<MoveOnPath> portrait;
    bool portraitBand = false;

    engine::Handle<rewards::GiftBoxController> GiftMarker;
    engine::Handle<engine::GameObject> FirstGiftInMap;
    engine::Handle<rewards::ScreenShotButton> SceenshotButton;
    int screenshotUnlockLevel = rules::kScreenshotUnlockLevel;
    engine::Handle<engine::GameObject> WorldBannerSignal;
    engine::Handle<MapSignController> BannerController;
    engine::Handle<engine::GameObject> bcSingLeft;
    engine::Handle<engine::GameObject> bcSingRigth;

    engine::Handle<engine::Image> backgroundRenderer;
    std::string backImage;  // the picture of the world shown
    std::vector<engine::Handle<engine::GameObject>> WorldParticules;  // one per look; may be empty

    bool isItPresentTime = false;
    bool clickLock = false;
    bool bandRotateScroll = false;
    float lastScrollPos = 0.0f;
    engine::Vec3 storePos{0.0f};
    float maxSizeMap = rules::kMaxSizeMap;
    float scrollFactor = 0.0085f;
    bool rotationWorld = false;
    int contEgg = 0;
    bool numbersChecked = false;
    float yPos = 0.0f;

    // The map's counts.
    int NumerOfWorldsParts = rules::kNumerOfWorldsParts;
    int NumerOfPlayableWorlds = 16;
    int maxLevel = rules::kMaxLevel;
    int numLevels = rules::kMaxLevel;
    int maxWorlds = rules::kNumerOfWorldsParts;
    std::string lastWorldPart = "28";
    int worldRepeatControl = 14;

    // The level window's parts, for the level-start window.
    engine::Handle<engine::GameObject> tittleLevelReq;
    engine::Handle<engine::GameObject> lvlReqWin;
    engine::Handle<engine::GameObject> btnLvlReq;
    engine::Handle<engine::GameObject> SoundManager;

    // What the last-world sign opens.
    engine::Handle<ShowEndless> endlessWindowController;
    engine::Handle<powerups::PowerUpActivation> endlessPowerUpController;
    engine::Handle<LoadSE> dlcWindowController;

    engine::Handle<engine::GameObject> BottomBarObject;
    engine::Handle<engine::GameObject> BottomBarImage;
    engine::Handle<engine::GameObject> BottomPanelIphone;

    // The levels a tap asked to open, in order, until the level window takes them.
    std::vector<int> levelsAsked;

    // Start-up, in its eleven steps.
    void start() override;
    bool wantsUpdate() const override { return false; }

    void centerLevel();
    void fillNumbers();
    void fixFirstWorldNumbers(int level);
    void changeIconStatus(int type);
    void SaveStars();
    void fillStars(engine::GameObject& slot);
    void cleanStars(engine::GameObject& slot);
    void testMoving();
    void GiftCheck(int level);
    void ScreenshootCheck(int level);
    void DificultySingCheck(int level);
    void readDificulty();
    int worldNumberReturn(int currentLvl) const;
    void BotombarCheck(int level);
    void unlockAll();

    // Backgrounds: changeBG starts the routine below.
    void changeBG(int worldIndex, bool ascending);
    engine::Routine changeBGRoutine(int worldIndex, bool ascending);
    void TurnParticules(int worldIndex);

    // Replaces `world1` (first) or `world2` by a copy of the half-model `name`.
    void WorldSpawn(bool isIFirtsWorld, const std::string& name);

    // Taps: OneClickDown and ClickDown2 on press, ClickDown on release.
    void OneClickDown();
    void ClickDown2();
    void ClickDown();
    void loadLevel(int childNumber);

    // The scroll handler, bound to the scroll bar's value change.
    void movingY();
    // Makes the two halves fit the world in view at wheel angle `grade`.
    void WorldCheck(float grade);
    // Background and effects of the world two levels ahead of `cur`, when it changed.
    void FixBackground(int cur);
    // The world banner for the level in view. For now it only records the level asked.
    void NextWorldBaner(int level);
    int bannerLevelChecked = -1;
    int bannerChecks = 0;
    // The automatic turn: the scroll value rises by scrollFactor a second, for good.
    void clickRot();

private:
    engine::GameObject* slot(int index) const;
    static std::string slotText(const engine::GameObject& slot);
    static void setSlotText(engine::GameObject& slot, int number);
    // The level a slot shows; nothing, with a log line, when its text is no number.
    static std::optional<int> slotLevel(const engine::GameObject& slot);
    void writeSlot(int index, int number);
    void applyScreenshotLock(rules::ScreenshotLock lock);
    void tapHiddenObject();
    void lastWorldSignTapped(bool isDlcActive);
    engine::Routine fadeOut();
    engine::Routine fadeIn();
    engine::Routine autoTurn();
    // The scroll handler's steps after the wheel's turn.
    void scrolledForward(float angle);
    void scrolledBack(int n, float angle);
    // `WorldSpawn`, unless that half already wears `name`.
    void wear(bool first, const std::string& name);
};

}  // namespace map
