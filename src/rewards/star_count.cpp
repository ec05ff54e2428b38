/*
 * Works out how full the star jar is from saved progress and turns each full jar into one prize.
 * The jar's count is derived each time from the stars won and LastStarsSaved, so opening a jar
 * raises that key instead of lowering a counter. refresh marks a full jar with flagprize,
 * openPrize needs that mark and clears it, and WinStars arms the press that releases the first
 * prize.
 */
#include "rewards/star_count.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/touch_input.h"
#include "engine/ui/text.h"
#include "rewards/gifts_manager.h"
#include "rewards/prize_texts.h"
#include "save/pref_keys.h"
#include "save/sql_query.h"
#include "save/stack_sql.h"
#include "shell/manager_window_v2.h"

namespace rewards {
namespace {

namespace keys = save::keys;

// With no level won, the range from 1 to highest would be empty, so the query is skipped and the
// count is 0.
int mainMapStars() {
    const int highest = save::SqlQuery::getMaxLevel();
    return highest > 0 ? std::max(0, save::SqlQuery::getStarsWorld(1, highest)) : 0;
}

void setText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.get()) shown->setText(text);
}

}  // namespace

// With 75 stars won and 60 already used, the jar holds 15.
int StarCount::starsInJar() { return std::max(0, mainMapStars() - std::max(0, keys::LastStarsSaved.get())); }

bool StarCount::prizeWaiting() { return keys::flagprize.get() == 1 && starsInJar() >= kJarSize; }

void StarCount::awake() { instance_ = engine::Handle<StarCount>(this); }

void StarCount::start() { refresh(); }

void StarCount::refresh() {
    const int stars = starsInJar();
    const int shown = std::min(stars, kJarSize);
    // Saves the full count, while the labels stop at 30: a jar of 47 stores 47 and reads 30/30.
    keys::uistarsaved.set(stars);
    setText(playMoreLabel, inGameText("playMore") + " ( " + std::to_string(shown) + "/30 )");
    setText(starsLabel, std::to_string(shown) + "/30");
    setText(nameLabel, inGameText("starsJar"));
    const bool full = stars >= kJarSize;
    if (engine::Text* reward = rewardLabel.get()) {
        reward->gameObject().setActive(full);
        if (full) reward->setText(inGameText("rewardStar"));
    }
    // flagprize stays 1 until openPrize clears it, so repeated refreshes mark a full jar once.
    if (!full || keys::flagprize.get() == 1) return;
    keys::flagprize.set(1);
    if (keys::StarCountController.get() != 0) return;
    // The first full jar ever: the press that follows its tutorial releases the prize.
    keys::StarCountController.set(1);
    keys::WinStars.set(1);
    ++starJarTutorialCalls;
    engine::Log::info("star jar: the first jar is full; its tutorial is asked for");
    if (showStarJarTutorial) showStarJarTutorial();
}

std::vector<RewardEntry> StarCount::openPrize(GiftsManager& gifts) {
    if (!prizeWaiting()) return {};
    // The number of jars opened so far doubles as the index of the next prize, so the first jar
    // asks for prize 0.
    const int jar = std::max(0, keys::xbottlepref.get());
    const std::vector<RewardEntry> prizes = reward_tables::starJarPrize(jar);
    // The goods and the stars they used, in one frame.
    gifts.GiveAll(prizes);
    // Adds one jar's worth rather than jumping to the total, so spare stars carry over: 47 in the
    // jar leaves 17.
    keys::LastStarsSaved.set(std::max(0, keys::LastStarsSaved.get()) + kJarSize);
    keys::LastBottleStar.set(mainMapStars());
    keys::xbottlepref.set(jar + 1);
    keys::flagprize.set(0);
    keys::JarIsOpening.set(1);
    keys::IsThePrizeFromTheJar.set(1);
    engine::Log::info("star jar: prize " + std::to_string(jar + 1) + " given");
    // Runs after flagprize is cleared, so if 30 or more stars remain the next jar is marked right
    // away.
    refresh();
    return prizes;
}

// Ends the state openPrize began by clearing the two flags it set.
void StarCount::prizeClaimed() {
    keys::JarIsOpening.set(0);
    keys::IsThePrizeFromTheJar.set(0);
}

void StarCount::update() {
    if (!engine::TouchInput::pointerPressedThisFrame() || keys::WinStars.get() != 1) return;
    releasePrize();
}

void StarCount::releasePrize() {
    // Cleared before anything else, so the next press does not release the prize again.
    keys::WinStars.set(0);
    // The row is made available before the queue is asked for a window, so the queue can pick it.
    save::StackSQL::YesAvailable("Get_giftlvl");
    engine::GameObject* queue = engine::GameObject::find("ManagerWindow_v2");
    auto* manager = queue != nullptr ? queue->getComponent<shell::ManagerWindow_v2>() : nullptr;
    if (manager == nullptr) {
        engine::Log::warning("star jar: no window queue to release the prize through");
        return;
    }
    manager->getWindowToShow();
}

}  // namespace rewards
