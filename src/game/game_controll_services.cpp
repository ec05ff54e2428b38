// Small services of the controller: once-a-day limits, the screenshot share, the
// purchase cool-down, power-up tests, timed unlimited power-ups, worlds and the cache.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/saturating.h"
#include "powerups/items_by_time.h"
#include "save/day_stamp.h"

namespace game {
namespace {

// A daily limit is a stored day stamp compared with today's, so it expires by itself when the day
// changes and needs no reset.
bool isToday(const char* key) { return engine::prefs().getInt(key, 0) == save::DayStamp::today(); }
void storeToday(const char* key) { engine::prefs().setInt(key, save::DayStamp::today()); }

}  // namespace

bool GameControll::isValidShareReward() const {
    // On a new day the old count is ignored. On the same day a stored 4 still passes and 5 does
    // not.
    return !isToday("ShareDay") || engine::prefs().getInt("ShareNumber", 0) < 5;
}

// The first share of a day stamps it and stores 0, so ShareNumber counts the shares after the
// first.
void GameControll::saveShareReward() {
    if (isToday("ShareDay")) {
        engine::prefs().setInt("ShareNumber", saturatingAdd(engine::prefs().getInt("ShareNumber", 0), 1));
    } else {
        storeToday("ShareDay");
        engine::prefs().setInt("ShareNumber", 0);
    }
}

void GameControll::saveExtraMove() { storeToday("ExtraMoveDay"); }
bool GameControll::isValidExtraMove() const { return !isToday("ExtraMoveDay"); }

bool GameControll::isValidFlashSale() const {
    const int n = engine::prefs().getInt("flashSaleBuyTimes", 0);
    // Three independent bars: more than 3 stored purchases, a sale already stamped today, or too
    // many coins. A balance of 24 passes and 25 does not.
    if (n > 3 || isToday("FlashSaleDay") || engine::prefs().getInt("coins", 0) > 24) return false;
    engine::prefs().setInt("flashSaleBuyTimes", n);
    return true;
}

void GameControll::saveFlashSale() { storeToday("FlashSaleDay"); }
bool GameControll::isValidSecondVideoRoulette() const { return !isToday("RouletteSecondVideoDay"); }
void GameControll::saveSecondVideoDay() { storeToday("RouletteSecondVideoDay"); }

// A count left from an earlier day reads as 0 here, though the stored number itself is not
// changed.
int GameControll::getLevelsPlayedToday() const {
    return isToday("LevelDay") ? engine::prefs().getInt("LevelsPlayedToday", 0) : 0;
}

int GameControll::getVideosPlayedToday() const {
    return isToday("VideosDay") ? engine::prefs().getInt("VideosPlayedToday", 0) : 0;
}

int GameControll::getPurchasesCount() const { return engine::prefs().getInt("KPI_purchases", 0); }

// The share event and the achievement are recorded in this call, without waiting for the picture
// or its outcome. With no active scene the event carries an empty name.
void GameControll::ScreenShootShareProcess(float delay) {
    startRoutine(shareRoutine(delay));
    std::string sceneName;
    if (engine::Engine* engine = engine::Engine::instance()) {
        if (engine::Scene* active = engine->scenes().activeScene()) sceneName = active->name();
    }
    afShare(sceneName);
    if (DataBase* db = dataBase.get()) db->achivementShareScore();
}

engine::Routine GameControll::shareRoutine(float delay) {
    co_await engine::waitSeconds(delay);
    TakeScreenshot();
    // Leaves a second between the capture and the share that uses it. The camera rig is looked up
    // afresh in both steps, so leaving the level meanwhile makes the second one do nothing.
    co_await engine::waitSeconds(1.0);
    ShareScreenshot();
}

void GameControll::TakeScreenshot() {
    CameraControll* rig = cameraControll.get();
    if (rig == nullptr || !rig->mainScreenShoot) return;
    rig->mainScreenShoot->TakeScreenshot();
}

void GameControll::ShareScreenshot() {
    CameraControll* rig = cameraControll.get();
    if (rig == nullptr || !rig->mainScreenShoot) return;
    rig->mainScreenShoot->ShareScreenshot();
}

void GameControll::startPurchaseCoolDown() { startRoutine(purchaseCoolDownRoutine()); }

// The flag reads inverted: false while the cool-down runs, true once a purchase may start again.
engine::Routine GameControll::purchaseCoolDownRoutine() {
    purchaseCoolDown = false;
    co_await engine::waitSeconds(1.0);
    purchaseCoolDown = true;
}

bool GameControll::infinitePUAvailable() const {
    return InfiniteWandOnLevel || InfinitePlaneOnLevel || InfiniteHammerOnLevel || InfiniteTNTOnLevel ||
           InfiniteUnicornOnLevel;
}

bool GameControll::tutorialPUAvailable() const {
    // Replaying an older level offers no tutorial power-up, even if that level once introduced
    // one.
    if (level != maxLevel) return false;
    return maxLevel == TutorialWandOnLevel || maxLevel == TutorialPlaneOnLevel || maxLevel == TutorialHammerOnLevel ||
           maxLevel == TutorialTNTOnLevel || maxLevel == TutorialUnicornOnLevel;
}

bool GameControll::boosterAvailable() const { return initialBooster1 || initialBooster2 || initialBooster3; }

bool GameControll::powerUps() const {
    return executeAllTiles || executeOneTile || executeBlockPU || executeRowPU || executeColPU || executeAreaPU ||
           executeColorPU;
}

// Disarms the two tile power-ups without returning them to stock, unlike
// recoverNotSpendedPowerUps.
void GameControll::resetPowerUps() {
    executeOneTile = false;
    executeAllTiles = false;
}

// These item names and those of registerInfiniteBoosters are the keys
// returnNextNonAvailableInfinitePOW looks up. A name changed in one place must change in the
// other.
void GameControll::registerInfinitePowerUps() {
    for (const char* item : {"BlockPowerUp", "RowPowerUp", "ColPowerUp", "AreaPowerUp", "ColorPowerUp"}) {
        powerups::ItemsByTime::registerTimeForItem(item, 120);
    }
}

void GameControll::registerInfiniteBoosters() {
    for (const char* item : {"NumberBombsPowers", "NumberBoxesPowers", "NumberArrowPowers"}) {
        powerups::ItemsByTime::registerTimeForItem(item, 120);
    }
}

rewards::TypeOfPresent GameControll::returnRandNonAvailableInfinitePOW(
    const std::vector<rewards::TypeOfPresent>& actualgifts) const {
    using rewards::TypeOfPresent;
    // Slot 1 names no gift.
    static constexpr std::optional<TypeOfPresent> slots[8] = {
        TypeOfPresent::Varita, std::nullopt, TypeOfPresent::FlechasBombas, TypeOfPresent::Taladro,
        TypeOfPresent::Avion, TypeOfPresent::TNT, TypeOfPresent::Escudo, TypeOfPresent::Unicornio};
    const int r = engine::Random::range(0, 8);
    // Walks all eight slots once from the random start and wraps round: r 6 visits 6, 7, 0, 1 and
    // on. Since slot 1 is empty, a draw of 1 with no gifts yet gives slot 2, just as a draw of 2
    // does.
    for (int i = 0; i < 8; ++i) {
        const auto& kind = slots[(r + i) % 8];
        if (!kind) continue;
        if (std::find(actualgifts.begin(), actualgifts.end(), *kind) == actualgifts.end()) return *kind;
    }
    // Reached when the list already holds all seven gifts.
    return TypeOfPresent::VidasInfinitas;
}

rewards::TypeOfPresent GameControll::returnNextNonAvailableInfinitePOW() const {
    using rewards::TypeOfPresent;
    // The order is the priority: the first item whose timed use is not active decides the gift,
    // with no randomness. If all eight are active, the fallback below is returned.
    static const std::pair<const char*, TypeOfPresent> order[] = {
        {"BlockPowerUp", TypeOfPresent::Varita},          {"NumberBombsPowers", TypeOfPresent::FlechasBombas},
        {"ColPowerUp", TypeOfPresent::Taladro},           {"RowPowerUp", TypeOfPresent::Avion},
        {"NumberBoxesPowers", TypeOfPresent::CincoMovimientos}, {"AreaPowerUp", TypeOfPresent::TNT},
        {"NumberArrowPowers", TypeOfPresent::Escudo},     {"ColorPowerUp", TypeOfPresent::Unicornio}};
    for (const auto& [item, kind] : order) {
        if (!powerups::ItemsByTime::isItemAvailable(item)) return kind;
    }
    return TypeOfPresent::VidasInfinitas;
}

int GameControll::GetWorldNumber(int currentLvl) const {
    for (int i = 0; i < NumerOfWorldsParts; ++i) {
        // World i spans levels 25i + 1 to 25i + 25, so 25 gives 0 and 26 gives 1. Level 0,
        // negative levels and those past the last world fall through to 0.
        if (25 * i < currentLvl && currentLvl < 25 * i + 26) return i;
    }
    return 0;
}

// Empties the cache folder but keeps the folder itself. File errors go into ec and do not throw,
// so an entry that cannot be deleted is passed over.
void GameControll::ClearCache() {
    namespace fs = std::filesystem;
    const fs::path cache = engine::Paths::cacheDir();
    const fs::path data = engine::Paths::dataDir();
    // Only ever inside the game's own scratch folder under its data folder.
    std::error_code ec;
    // Links and ".." steps are resolved before comparing, and a path that does not exist yet is
    // accepted too.
    const fs::path canonicalCache = fs::weakly_canonical(cache, ec);
    const fs::path canonicalData = fs::weakly_canonical(data, ec);
    const auto rel = canonicalCache.lexically_relative(canonicalData);
    // A cache directly under the data folder gives a plain name such as "cache". The data folder
    // itself gives "." and a place outside starts with "..", so both are refused. rel.empty() must
    // be tested before rel.begin() is read.
    if (cache.empty() || canonicalCache == canonicalCache.root_path() || rel.empty() || rel == "." ||
        *rel.begin() == "..") {
        engine::Log::warning("ClearCache: refused to empty \"" + cache.string() + "\"");
        return;
    }
    if (!fs::is_directory(cache, ec)) return;
    // Loose files go in this pass and whole subfolders in the next.
    for (const auto& entry : fs::directory_iterator(cache, ec)) {
        if (!entry.is_directory(ec)) fs::remove(entry.path(), ec);
    }
    for (const auto& entry : fs::directory_iterator(cache, ec)) {
        if (entry.is_directory(ec)) fs::remove_all(entry.path(), ec);
    }
}

}  // namespace game
