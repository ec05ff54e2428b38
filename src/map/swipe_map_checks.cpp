// The map controller's side objects: the present freeze, the gift marker, the first-world
// gift, the screenshot button, the difficulty sign and the bottom bar.
#include "board/csv_reader.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "game/game_controll.h"
#include "map/swipe_map_v4.h"
#include "rewards/gift_box_controller.h"
#include "rewards/screen_shot_button.h"
#include "save/developer_build.h"
#include "save/pref_keys.h"
#include "save/sql_query.h"

namespace map {
namespace {

namespace keys = save::keys;
// Read by readDificulty as a table with one row per level.
constexpr const char* kStarsFile = "TowerTemplates/stars";
constexpr int kSignReach = 10;  // levels either side of the hard level that show the sign

}  // namespace

int SwipeMap_v4::worldNumberReturn(int currentLvl) const { return rules::worldOfLevel(currentLvl, NumerOfWorldsParts); }

void SwipeMap_v4::testMoving() {
    const int highest = levelMaxPlayed;
    const game::GameControll* controller = game::GameControll::instance();
    // The controller's own world rule (46 candidates); without one, the same rule here.
    const int worldOfHighest = controller != nullptr ? controller->GetWorldNumber(highest)
                                                     : rules::worldOfLevel(highest, NumerOfWorldsParts - 1);
    // Due when progress stands exactly on a world's last level (25 for world 0, 50 for world 1)
    // and that level isn't yet recorded as completed.
    const bool worldPresentDue = highest == 25 * worldOfHighest + 25 && keys::LastCompletedLevel.get() < highest;
    const bool firstGiftDue = highest == 12 && keys::FirstWorldReward.get() == 0;
    isItPresentTime = worldPresentDue || firstGiftDue;
}

// The tests run in order and need not match: at a level equal to lastCompleted, in a world not
// before lastWorldGift, the marker keeps its state.
void SwipeMap_v4::GiftCheck(int level) {
    const int w = worldNumberReturn(level);
    const int lastWorldGift = keys::LastWorldGift.get();
    const int lastCompleted = keys::LastCompletedLevel.get();
    if (rewards::GiftBoxController* marker = GiftMarker.get()) {
        if (w < lastWorldGift) marker->hideGift();
        if (w >= lastWorldGift && lastCompleted < level) marker->showGift();
        // Progress is at the end of the viewed world but the level shown lies before the last
        // completed one, so there is no gift ahead.
        if (levelMaxPlayed == 25 * w + 25 && level < lastCompleted) marker->hideGift();
    }
    if (engine::GameObject* gift = FirstGiftInMap.get()) {
        // Shown only while the gift is unclaimed, the view is within the first 24 levels and
        // progress hasn't passed 12.
        gift->setActive(keys::FirstWorldReward.get() == 0 && level <= 24 && levelMaxPlayed <= 12);
    }
}

// The lock depends on progress, the world that progress is in and the world in view, so it can
// change by scrolling alone.
void SwipeMap_v4::ScreenshootCheck(int level) {
    applyScreenshotLock(rules::screenshotLock(levelMaxPlayed, worldNumberReturn(levelMaxPlayed), worldNumberReturn(level),
                                              screenshotUnlockLevel));
}

void SwipeMap_v4::applyScreenshotLock(rules::ScreenshotLock lock) {
    rewards::ScreenShotButton* button = SceenshotButton.get();
    if (button == nullptr) return;
    // Written before the lock call, so the button already holds the current unlock level when its
    // state changes.
    button->unlockLvl = screenshotUnlockLevel;
    switch (lock) {
        case rules::ScreenshotLock::StartLock: button->StartLockButton(); break;
        case rules::ScreenshotLock::Lock: button->LockButton(); break;
        case rules::ScreenshotLock::Unlock: button->UnlockButton(); break;
    }
}

void SwipeMap_v4::DificultySingCheck(int level) {
    engine::GameObject* sign = dificultySign.get();
    if (sign == nullptr) return;
    // Without a hard level above progress there is nothing to warn of.
    sign->setActive(alreadySelectedAHardLevel && difSingIndex - kSignReach <= level && level <= difSingIndex + kSignReach);
}

// Fills DificultLevels from one column of the star file. It appends without clearing, so a second
// call would list the levels twice.
void SwipeMap_v4::readDificulty() {
    const std::optional<std::string> text = engine::Resources::loadText(kStarsFile);
    if (!text) {
        engine::Log::warning(std::string("map: the star file \"") + kStarsFile + "\" is missing; no level is marked hard");
        return;
    }
    const board::StringGrid grid = board::CSVReader::readCSV(*text);
    // The column must exist before cells are read from it; a table that is too narrow marks
    // nothing.
    if (grid.fieldCount() <= dicicultyColumnNumber) {
        engine::Log::warning(std::string("map: the star file \"") + kStarsFile + "\" has no column " +
                             std::to_string(dicicultyColumnNumber) + "; no level is marked hard");
        return;
    }
    // Row r describes level r + 1, and the last line is not read: a grid of four lines covers
    // levels 1 to 3.
    for (int r = 0; r + 1 < grid.lineCount(); ++r) {
        const std::optional<std::string>& cell = grid.at(dicicultyColumnNumber, r);
        // Any text in the cell marks the level as hard; its value isn't looked at.
        if (cell && !cell->empty()) DificultLevels.push_back(r + 1);
    }
}

void SwipeMap_v4::BotombarCheck(int level) {
    const game::GameControll* controller = game::GameControll::instance();
    // Without a controller the screen's size decides, through the controller's static rule.
    const bool extraLarge = controller != nullptr
                                ? controller->extraLargeDevice
                                : game::GameControll::isExtraLargeScreen(engine::Screen::width(), engine::Screen::height());
    const auto show = [](const engine::Handle<engine::GameObject>& part, bool shown) {
        if (engine::GameObject* object = part.get()) object->setActive(shown);
    };
    // On extra-large screens the whole bar stays hidden up to level 1 and returns as soon as a
    // higher level is in view.
    if (level <= 1 && extraLarge) {
        show(BottomBarObject, false);
        show(BottomBarImage, false);
        show(BottomPanelIphone, false);
        return;
    }
    show(BottomBarObject, true);
    show(BottomBarImage, true);
    // On other screens the panel isn't touched, so it stays hidden as buildBottomBar left it.
    if (extraLarge) show(BottomPanelIphone, true);
}

void SwipeMap_v4::unlockAll() {
    // The guard comes before the write, so a release build never changes the saved levels here.
    if (!save::kDeveloperBuild) {
        engine::Log::warning("unlockAll is a developer tool; a release build unlocks nothing");
        return;
    }
    save::SqlQuery::insertLevel(100, 3, 1, 1, 100);
}

}  // namespace map
