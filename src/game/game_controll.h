#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/level_file_names.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "engine/routine/routine.h"
#include "rewards/gift_kind.h"

namespace board { class TowerControll; }
namespace shell { class SoundControl; class ExitScript; class LoadingGameControll; enum class SceneLoader; }
namespace effects { class VFXControll; }
namespace tutorial { class GameTutorial; }
namespace store { class TakeTime; }
namespace engine { class AudioSource; }

namespace game {

class CameraControll;
class DataBase;

// The one controller that lives for the whole run: the running level's state, mode and
// counters, the player's consent, the references to the managers of the loaded scene,
// and the scene loads into and out of levels. Every scene that needs it carries its own
// copy; the first copy of the run is kept, later copies hand over their music player,
// make the kept one bind their scene, and remove themselves.
class GameControll : public engine::Component {
public:
    enum class gamplayType { Conquer = 0, Defend = 1, Match = 2 };

    // The kept controller of the run; absent before the first one is created.
    static GameControll* instance() { return instance_.get(); }

    // --- Scene references (not owned; absent once their scene is gone) ----------------
    engine::Handle<CameraControll> cameraControll;
    engine::Handle<board::TowerControll> towerControll;
    engine::Handle<shell::SoundControl> soundControll;
    engine::Handle<effects::VFXControll> vfxControll;
    bool afInit = false;
    std::string adEventsTemplate;  // prefab name of the ad network's event receiver
    engine::Handle<DataBase> dataBase;
    engine::Handle<tutorial::GameTutorial> gameTutorial;
    engine::Handle<store::TakeTime> lifesDirector;

    // --- The running level ---------------------------------------------------------------
    gamplayType typeGameplay = gamplayType::Conquer;
    int overrideLevel = 0;
    int level = 1;
    int maxLevel = 0;
    // The endless variant a bot run of one variant plays (0 to 6); -1: the level file's draw.
    int endlessVariantChoice = -1;
    int actualScene = 1;
    bool stop = false;
    bool firstPlay = false;
    float maxStamina = 50.0f;
    float staminaConsumByDeciSecond = 1.0f;
    float staminaRegenByDeciSecond = 0.1f;
    int freezeCount = 9;
    int freezeCoolDown = 5;
    int inverseCount = 9;
    int oneTileCount = 6;
    bool executeOneTile = false;
    bool allowOnePush = false;
    int slowmoCounter = 6;
    int slowmoCoolDown = 5;
    int allTilesCount = 3;
    bool executeAllTiles = false;
    int chainSelectionCounter = 3;
    int actualChainCounter = 0;
    int maxChainCounter = 4;
    int blockPUCounter = 0;
    bool executeBlockPU = false;
    int rowPUCounter = 0;
    bool executeRowPU = false;
    int colPUCounter = 0;
    bool executeColPU = false;
    int areaPUCounter = 0;
    bool executeAreaPU = false;
    int colorPUCounter = 0;
    bool executeColorPU = false;
    int initialPU1 = 0, initialPU2 = 0, initialPU3 = 0;
    bool initialBooster1 = false, initialBooster2 = false, initialBooster3 = false;
    int numChars = 0;
    int waves = 0;
    int ironclad = 0;
    int leftChars = 1;
    int leftWaves = 1;
    int winChars = 0;
    int towerHealt = 0;
    int stars = 0;
    int lastPlayStars = 0;
    int actualPoints = 0;
    int lastActualPoints = 0;
    int facebookActualPoints = 0;
    float starBonus = 0.25f;
    int actualCoins = 0;
    int coinsCount = 0;
    float initTime = 0.0f;
    float runTime = 0.0f;
    float timeLimit = 180.0f;
    bool timerOn = true;
    int changeEnvironmentEach = 25;
    int recicleEnvironmentEach = 401;
    int numCombo = 0, totalCombo = 0, maxCombo = 0, midCombo = 0;
    std::shared_ptr<engine::AsyncOperation> operation;
    bool sceneReady = false;
    int coinMultiplier = 10;
    float delayStartGame = 2.0f;
    float delayIntroGame = 3.0f;
    bool gameStarted = false;
    bool gameSound = true;
    engine::Handle<engine::AudioSource> musicAudioSource;
    float _timeForBlockFall = 0.05f;
    bool winSecuenceFire = false;
    std::string osLang;
    bool loadSQLDataBase = false;
    int totalStars = 0;
    std::vector<float> packCosts = std::vector<float>(19, 0.0f);  // pack1cost ... pack19cost
    std::string coin;
    bool shareFlag = false;
    bool specialEvent = false;
    bool dlcMap = false;
    bool extraLargeDevice = false;
    float extraLargeDeviceSafeMargin = 0.0f;
    bool fbLogIn = false;
    bool firstIntroLoad = true;
    bool autoFireLogin = false;
    int friendCount = 0;
    int arcadeMode = 0;
    int availableLeaderboards = 493;
    int numberPlayableLevelsInGame = 1050;
    bool allowStackManager = false;
    int TutorialWandOnLevel = 9;
    int TutorialPlaneOnLevel = 13;
    int TutorialHammerOnLevel = 16;
    int TutorialTNTOnLevel = 18;
    int TutorialUnicornOnLevel = 21;
    bool InfiniteWandOnLevel = false;
    bool InfinitePlaneOnLevel = false;
    bool InfiniteHammerOnLevel = false;
    bool InfiniteTNTOnLevel = false;
    bool InfiniteUnicornOnLevel = false;
    int NumerOfWorldsParts = 46;
    int videoCatCount = 1;
    engine::Handle<shell::ExitScript> exitScript;
    bool _allowAnyVideo = true;
    engine::Handle<shell::LoadingGameControll> currentLoaderSummoner;
    bool purchaseCoolDown = true;
    int actualRunChallengeCounter = 0;
    int typeOfChallenge = 0;  // a WinCondition kind; 0 is bubble

    // --- Level file state of the binding ---------------------------------------------------
    // False when the level scene just bound found no level file: its tower must not build.
    bool levelFileReady = false;
    std::string missingLevelFile;

    board::MapMode mapMode() const { return board::mapModeOf(specialEvent, dlcMap); }
    bool levelOn() const;  // a level scene is loaded: the camera rig is present

    // --- Creation, binding, audio, device ----------------------------------------------
    void updateActualReferences();
    void checkMusic();
    void disableMusic();
    void enableMusic();
    void disableSound();
    void enableSound();
    void pauseAudioOnVideo();
    void restoreAudioAfterVideo();
    bool isExtraLargeDevice();
    // Every change of the screen's size (a window resized) classes the screen again, before
    // the orientation handlers run; a screen that changed its class without turning lays
    // the running level out again, as a turn would.
    void followScreenSize(const engine::ScreenResize& change);
    // The object the ad network sends its callbacks to.
    static constexpr const char* AdEventsReceiverName = "AdEventsReceiver";
    // The tall-screen rule for a screen of width x height pixels.
    static bool isExtraLargeScreen(int width, int height, float* r_safeMargin = nullptr);
    void ProcessNotification(const std::string& text);

    // Consent, read from the preferences at each use.
    bool allowAnyVideo() const { return _allowAnyVideo; }
    void setAllowAnyVideo(bool value) { _allowAnyVideo = value; }
    bool allowDataCollection() const;
    bool allowAnalyticsCollection() const;
    bool allowTargetVideos() const;
    void setAllowDataCollection(bool value);
    void setAllowAnalyticsCollection(bool value);
    void setAllowTargetVideos(bool value);

    int tutorialWandOnLevel() const { return TutorialWandOnLevel; }
    int tutorialPlaneOnLevel() const { return TutorialPlaneOnLevel; }
    int tutorialHammerOnLevel() const { return TutorialHammerOnLevel; }
    int tutorialTNTOnLevel() const { return TutorialTNTOnLevel; }
    int tutorialUnicornOnLevel() const { return TutorialUnicornOnLevel; }
    shell::ExitScript* ExitScript() const;

    // --- Level and scene loading -------------------------------------------------------
    void loadLevelAsync(int levelNum, const std::string& type);
    void loadLevelAsync(int levelNum, int type);
    void loadLevel(int levelNum, const std::string& type);
    void loadEndlessMode();
    void loadMap();
    void setLoaderSummoner(shell::LoadingGameControll* loader);
    void activeAsyncLoadedScene(shell::LoadingGameControll* loader);
    void disableAsyncLoadedScene();
    void loadDataBase();
    void updateWaves(int spawnPoints);
    void recoverNotSpendedPowerUps();
    gamplayType rulesFor(const std::string& type) const;
    // The back-end score of a level is kept with the level and map it was fetched for
    // and counts only for those.
    void setFacebookActualPoints(int points, int forLevel, board::MapMode forMap);
    int facebookPointsFor(int forLevel, board::MapMode forMap) const;

    // --- Goal polling, stars and level timer --------------------------------------------
    void checkConditionsDelayed();
    void checkConditions();
    void calcStars();
    void simpleCalcStars();
    void calcStarsBonus();
    void startTimer();
    void stopTimer();
    // Counts one event of a WinCondition kind toward the weekly contest.
    void challengeCounter(int conditionMark);
    static bool isTutorial(int lvl) { return lvl < 16; }
    // Seconds played, to the nearest tenth with halves to even.
    static float roundToTenth(double seconds);
    bool statusRoutineRunning() const { return statusRoutine_.isRunning(); }

    // --- Services ------------------------------------------------------------------------
    bool isValidShareReward() const;
    void saveShareReward();
    void saveExtraMove();
    bool isValidExtraMove() const;
    bool isValidFlashSale() const;
    void saveFlashSale();
    bool isValidSecondVideoRoulette() const;
    void saveSecondVideoDay();
    int getLevelsPlayedToday() const;
    int getVideosPlayedToday() const;
    int getPurchasesCount() const;
    void ScreenShootShareProcess(float delay);
    void TakeScreenshot();
    void ShareScreenshot();
    void startPurchaseCoolDown();
    bool infinitePUAvailable() const;
    bool tutorialPUAvailable() const;
    bool boosterAvailable() const;
    bool powerUps() const;
    void resetPowerUps();
    void registerInfinitePowerUps();
    void registerInfiniteBoosters();
    rewards::TypeOfPresent returnRandNonAvailableInfinitePOW(const std::vector<rewards::TypeOfPresent>& actualgifts) const;
    rewards::TypeOfPresent returnNextNonAvailableInfinitePOW() const;
    int GetWorldNumber(int currentLvl) const;
    void ClearCache();

    // --- Analytics (offline: counted) ------------------------------------------------------
    void afShare(const std::string& sceneInvocation);
    int analyticsShares = 0;
    std::string lastShareScene;
    void GA_levelFinished();
    void GA_reportStats(const std::string& status);
    int levelsFinishedReported = 0;
    std::vector<int> endlessRewardsReported;  // "EndlessMode" reports: the run's silver coins
    std::vector<std::string> reportedStats;  // the statuses sent, "_SE" / "_DLC" appended
    // A booster or power-up used, a pre-level booster used, a pre-level booster bought.
    struct UseReport {
        std::string name;
        int level = 0;
        int maxLevel = 0;
        int cost = 0;   // purchases only
        int count = 0;  // in-level booster purchases: the number bought
    };
    void GA_powerUpUsed(const std::string& name);
    void GA_boosterUsed(const std::string& name);
    void GA_extraBooster(int cost, const std::string& name);
    // A continue paid in coins ("ExtraMoves": level, highest level, cost).
    void GA_extraMoves(int cost);
    std::vector<UseReport> extraMovesReported;
    // In-level boosters bought in the level ("BuyPowerUp": level, highest level, cost, the
    // booster's report name with the number bought; collected: that number).
    void GA_extraPowerUp(int cost, const std::string& puName, int count);
    std::vector<UseReport> extraPowerUpsReported;
    // A video watched at `adLocation`: counted for the day when `increaseCounter`, and
    // reported ("ViewAd") with analytics consent.
    void afView(const std::string& adLocation, bool increaseCounter);
    std::vector<std::string> viewsReported;  // the locations reported
    // The comment invitation opened from `sceneFrom` ("Comment": level, highest level and
    // the scene, kept as the report's name), with analytics consent.
    void GA_Comment(const std::string& sceneFrom);
    std::vector<UseReport> commentsReported;
    std::vector<UseReport> powerUpsUsedReported;
    std::vector<UseReport> boostersUsedReported;
    std::vector<UseReport> extraBoostersReported;
    // A gift granted ("GiftGranted": "Kind" and "Amount"), with analytics consent.
    struct GiftReport {
        std::string kind;
        int amount = 0;
    };
    void GA_giftGranted(const std::string& kind, int amount);
    std::vector<GiftReport> giftsGrantedReported;

    float timeForBlockFall() const { return _timeForBlockFall; }
    void setTimeForBlockFall(float value) { _timeForBlockFall = value; }

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

private:
    engine::Routine startUpRoutine();
    engine::Routine statusRoutine();
    engine::Routine delayedCheckRoutine();
    engine::Routine timerRoutine();
    engine::Routine backgroundLoad(std::string sceneName, shell::SceneLoader loader);
    engine::Routine shareRoutine(float delay);
    engine::Routine purchaseCoolDownRoutine();
    engine::Routine leaveLevelRoutine();
    // Waits while the tower's input gate is closed, one second at a time; ends early when
    // the tower is gone.
    engine::Routine waitForTouchGate();
    int movesLeft() const;
    void resetForLevel();
    void bindLevelFile();
    void tellAdsConsent();
    void sendAdMetaData() const;
    void startAds();
    void bindAdReceiver();
    void hideAdBanner();

    static inline engine::Handle<GameControll> instance_;
    engine::RoutineHandle timerRoutine_;
    engine::RoutineHandle statusRoutine_;
    int facebookPointsLevel_ = 0;
    board::MapMode facebookPointsMap_ = board::MapMode::Main;
    bool leaveForMissingLevelFile_ = false;
    bool backKeyWasHeld_ = false;
    std::optional<bool> toldTargetConsent_;
};

}  // namespace game
