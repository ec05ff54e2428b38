/*
 * Keeps the booster panel in step with the preferences and the timed items. A refresh rebuilds
 * buttons and counts from the stored stock and the clock; between refreshes a toggle arms, disarms
 * or, with nothing owned and no timed item running, opens the store. The stock is only read here,
 * so arming changes just the number shown. The selected field, the stored flag and lowered_
 * describe one state together, and toggle and disarm update all three.
 */
#include "powerups/power_up_activation.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/data_base.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "powerups/items_by_time.h"
#include "powerups/timer_power_up.h"
#include "store/buy_mini_store.h"

namespace powerups {
namespace {

constexpr int kCostOfOne = 30;
constexpr int kCostOfThree = 70;

void show(engine::GameObject* object, bool visible) {
    if (object != nullptr && object->activeSelf() != visible) object->setActive(visible);
}

void setText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}

bool tutorialBoost() { return engine::prefs().getInt("TutorialBoost", 0) == 1; }

bool itemRuns(PreLevelBooster booster) { return ItemsByTime::isItemAvailable(preLevelBooster(booster).stockKey); }

std::string textOf(const std::string* text) { return text != nullptr ? *text : std::string(); }

}  // namespace

// The handles are resolved anew on each call, so the raw pointers are for immediate use. The names
// mislead: btnBuyBomb and btnTimerBomb belong to the arrows, btnBuyMoves and btnTimerMoves to the
// moves.
PowerUpActivation::Members PowerUpActivation::members(PreLevelBooster booster) {
    switch (booster) {
        case PreLevelBooster::Arrows:
            return {&selectedArrow, textArrow.get(), palomitaFlechas.get(), btnBuyBomb.get(), btnTimerBomb.get()};
        case PreLevelBooster::Moves:
            return {&selectedBomb, textBomb.get(), palomitaBomba.get(), btnBuyMoves.get(), btnTimerMoves.get()};
        case PreLevelBooster::Shield:
            break;
    }
    return {&selectedBox, textBox.get(), palomitaCajas.get(), btnBuyShield.get(), btnTimerShield.get()};
}

int PowerUpActivation::storedCount(PreLevelBooster booster) {
    const int stock = readBoosterCount(preLevelBooster(booster).stockKey);
    // The booster tutorial arms the moves booster: its count shows the unit it will use.
    lowered_[index(booster)] = booster == PreLevelBooster::Moves && tutorialBoost();
    // lowered_ is rewritten along with the number so that a later disarm matches it: in the
    // tutorial a stock of 3 shows 2, and disarming brings back 3.
    return lowered_[index(booster)] ? stock - 1 : stock;
}

// The number is kept even when the panel has no label, so later additions and subtractions still
// start from the right value.
void PowerUpActivation::setShown(PreLevelBooster booster, int value) {
    shown_[index(booster)] = value;
    if (engine::Text* label = members(booster).label) label->setText(std::to_string(value));
}

void PowerUpActivation::start() {
    // Listeners are added once; a second set would make one press toggle twice, arming and
    // disarming at once.
    if (!bound_) {
        bound_ = true;
        if (engine::Button* b = btnFlechas.get()) b->onClick().add(this, &PowerUpActivation::ActivarPowerArrow);
        if (engine::Button* b = btnBombas.get()) b->onClick().add(this, &PowerUpActivation::ActivarPowerBomb);
        if (engine::Button* b = btnCajas.get()) b->onClick().add(this, &PowerUpActivation::ActivarPowerBox);
    }
    checkActivations();
}

void PowerUpActivation::onApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    for (const PreLevelBoosterInfo& info : preLevelBoosters()) {
        // One running item is enough, because checkActivations refreshes the whole panel and
        // restarts its count-downs from the clock.
        if (ItemsByTime::isItemAvailable(info.stockKey)) {
            checkActivations();
            return;
        }
    }
}

void PowerUpActivation::refreshBooster(PreLevelBooster booster) {
    const Members m = members(booster);
    const PreLevelBoosterInfo& info = preLevelBooster(booster);
    if (itemRuns(booster)) {
        show(m.buy, false);
        show(m.timer, true);
        if (m.timer != nullptr) {
            if (auto* timer = m.timer->getComponent<TimerPowerUp>()) {
                timer->setName(info.stockKey);
                timer->runTimer(ItemsByTime::getRamainingTimeForItem(info.stockKey));
            }
        }
    } else {
        show(m.buy, true);
        show(m.timer, false);
    }
    // Set in both cases, so a toggle after the timed item has ended starts from the stock.
    setShown(booster, storedCount(booster));
}

void PowerUpActivation::checkActivations() {
    refreshBooster(PreLevelBooster::Arrows);
    // A panel without the moves buy button skips that booster entirely, leaving its number as it
    // was.
    if (btnBuyMoves) refreshBooster(PreLevelBooster::Moves);
    refreshBooster(PreLevelBooster::Shield);
    std::string buy;
    // Without level data the word stays empty and the captions are just the amounts.
    if (const game::DataBase* db = game::runningLevelData()) buy = textOf(db->getGUI_Text("comprar"));
    setText(textBuy1, buy + " 1");
    setText(textBuy2, buy + " 3");
    if (tutorialBoost()) show(palomitaBomba.get(), true);
}

void PowerUpActivation::loadItems() {
    setShown(PreLevelBooster::Arrows, storedCount(PreLevelBooster::Arrows));
    setShown(PreLevelBooster::Shield, storedCount(PreLevelBooster::Shield));
    if (textBomb) setShown(PreLevelBooster::Moves, storedCount(PreLevelBooster::Moves));
}

void PowerUpActivation::toggle(PreLevelBooster booster) {
    const Members m = members(booster);
    const PreLevelBoosterInfo& info = preLevelBooster(booster);
    // Disarming comes before the stock check, so an armed booster can be released whatever the
    // stock says.
    if (*m.selected == 0) {
        disarm(booster);
        return;
    }
    const bool free = itemRuns(booster);
    // A running timed item lets the booster be armed even with a stock of 0.
    if (readBoosterCount(info.stockKey) < 1 && !free) {
        openStore(booster);
        return;
    }
    engine::prefs().setInt(info.flagKey, 1);
    // While the timed item runs the level takes no unit: the count stays.
    if (!free) setShown(booster, game::saturatingSub(shownNumber(booster), 1));
    // Remembers whether this arm took a unit: if the timed item ends before the disarm, nothing is
    // given back that was never taken.
    lowered_[index(booster)] = !free;
    show(m.tick, true);
    *m.selected = 0;
}

void PowerUpActivation::disarm(PreLevelBooster booster) {
    const Members m = members(booster);
    engine::prefs().setInt(preLevelBooster(booster).flagKey, 0);
    // With a stock of 2, arming showed 1 and this returns it to 2. Clearing lowered_ afterwards
    // keeps a repeated disarm from adding another.
    if (lowered_[index(booster)]) setShown(booster, game::saturatingAdd(shownNumber(booster), 1));
    lowered_[index(booster)] = false;
    show(m.tick, false);
    *m.selected = 1;
}

void PowerUpActivation::disablePower() {
    for (const PreLevelBoosterInfo& info : preLevelBoosters()) {
        // Goes by the stored flag, not by the selected field, so a booster flagged before this
        // window opened is disarmed too.
        if (readBoosterCount(info.flagKey) == 1) disarm(info.booster);
    }
}

void PowerUpActivation::boughtUnits(PreLevelBooster booster, int amount) {
    // Adds to the shown number instead of reloading the stock, which would lose the unit taken by
    // an armed booster: one owned and armed shows 0, and buying three shows 3.
    setShown(booster, game::saturatingAdd(shownNumber(booster), amount));
}

void PowerUpActivation::openStore(PreLevelBooster booster) {
    const PreLevelBoosterInfo& info = preLevelBooster(booster);
    if (engine::Image* picture = itemPower.get()) {
        picture->setSprite(booster == PreLevelBooster::Arrows  ? arrowSpritePowers
                           : booster == PreLevelBooster::Moves ? bombSpriteMoves
                                                               : boxSpriteShield);
    }
    setText(costPower, std::to_string(kCostOfOne));
    setText(costPower2, std::to_string(kCostOfThree));
    engine::GameObject* window = store.get();
    if (window == nullptr) {
        engine::Log::warning("Booster panel: no store window to sell " + std::string(info.stockKey));
        return;
    }
    // All three boosters share one window, so prices, item and panel are set at each opening,
    // before it becomes visible.
    if (auto* seller = window->getComponent<store::BuyMiniStore>()) {
        seller->cost1 = kCostOfOne;
        seller->cost2 = kCostOfThree;
        seller->power = info.storePower;
        seller->panel = this;
    }
    if (const game::DataBase* db = game::runningLevelData()) {
        setText(tittle, textOf(db->getInGameText(info.titleKey)));
        setText(descripcion, textOf(db->getInGameText(info.descriptionKey)));
    }
    show(window, true);
}

// Read once at start, so later changes to the stock do not reach these labels; an absent label is
// skipped by setText.
void GetInitialPower::start() {
    setText(Arrows, std::to_string(readBoosterCount("NumberArrowPowers")));
    setText(Bombs, std::to_string(readBoosterCount("NumberBombsPowers")));
    setText(Boxes, std::to_string(readBoosterCount("NumberBoxesPowers")));
}

}  // namespace powerups
