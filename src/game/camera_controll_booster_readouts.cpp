// The camera rig's per-frame read-outs of the five booster buttons. Every frame writes
// them, so a frame that changes no text builds none and writes none.
#include <charconv>
#include <string_view>

#include "engine/core/wall_clock.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "hud/booster_table.h"
#include "hud/hud_texts.h"

namespace game {
namespace {

constexpr std::string_view kInfinity = "\xE2\x88\x9E";  // "∞"
constexpr std::string_view kPlus = "+";

// Writes a label only when its text differs.
void write(const engine::Handle<engine::Text>& label, std::string_view text) {
    engine::Text* t = label.get();
    if (t != nullptr && std::string_view(t->text()) != text) t->setText(std::string(text));
}

}  // namespace

void CameraControll::boosterReadouts() {
    GameControll* gc = runningController();
    hud::GameHuds* huds = gameHuds.get();
    if (gc == nullptr || huds == nullptr) return;
    const std::int64_t now = engine::WallClock::now().ticks();
    for (const hud::BoosterButtonRow& row : hud::boosterButtons()) {
        const std::size_t i = row.index();
        const powerups::InLevelBoosterInfo& booster = row.booster();
        if (hud::isShown(huds->locks[i])) continue;  // the lock emptied it
        const int stock = gc->*booster.counter;
        int shown = stock;  // while free: the free use, once counted, with the stock
        FreeReadout& free = freeReadouts_[i];
        bool freeNow = false;
        if (gc->*booster.unlimited) {
            if (!free.read) {
                free.period = powerups::ItemsByTime::periodOf(booster.stockKey);
                free.read = true;
                free.seconds = powerups::ItemsByTime::remainingSeconds(free.period, now);
            }
            int left = powerups::ItemsByTime::remainingSeconds(free.period, now);
            if (left != free.seconds) {
                // A new second: the store is read again, in case the item was started anew.
                free.period = powerups::ItemsByTime::periodOf(booster.stockKey);
                left = powerups::ItemsByTime::remainingSeconds(free.period, now);
                free.seconds = left;
            }
            freeNow = left >= 1;
        } else {
            free.read = false;
        }
        if (freeNow) {
            if (!freePowTextRead_) {
                freePowText_ = hud::inGameText("freePow");
                freePowTextRead_ = true;
            }
            write(huds->freeText[i], freePowText_);
            write(huds->freeTimer[i], castToClock(free.seconds));  // short enough to need no heap
            shown = saturatingAdd(stock, extraInfinitePowCounter[i]);
        } else {
            // Off, or run out during the level (the booster stays free for its next use):
            // no free text, no clock, no free use counted in.
            write(huds->freeText[i], {});
            write(huds->freeTimer[i], {});
            extraInfinitePowCounter[i] = 0;
        }
        if (gc->maxLevel == gc->*booster.freeLevel) {
            write(huds->*row.label, kInfinity);
        } else if (!freeNow && stock == 0) {
            write(huds->*row.label, kPlus);
        } else {
            char digits[16];
            const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, shown);
            if (ec == std::errc{}) write(huds->*row.label, std::string_view(digits, static_cast<std::size_t>(end - digits)));
        }
    }
}

}  // namespace game
