#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "game/camera_controll.h"
#include "hud/booster_table.h"
#include "hud_fixture.h"
#include "powerups/items_by_time.h"
#include "tutorial/game_tutorial.h"

namespace hud_tests {

// A level for the booster buttons: the stocks and timed free items set up as the store and
// the rewards leave them between levels, read by the level's start.
class BoosterHudTest : public HudTest {
protected:
    struct Boosters {
        int level = 22;
        int maxLevel = 22;  // every booster introduced
        std::vector<std::pair<int, int>> stock;  // booster id, stock
        std::vector<int> timed;                  // booster ids free for ten minutes
        std::function<void(game::GameControll&)> more;  // other set-up before the level loads
        bool intro = false;  // the level's intro (and so the presentation) plays

        Boosters& at(int l, int max) {
            level = l;
            maxLevel = max;
            return *this;
        }
        Boosters& withStock(std::vector<std::pair<int, int>> s) {
            stock = std::move(s);
            return *this;
        }
        Boosters& freeFor(std::vector<int> ids) {
            timed = std::move(ids);
            return *this;
        }
        Boosters& also(std::function<void(game::GameControll&)> f) {
            more = std::move(f);
            return *this;
        }
    };
    static Boosters boosters() { return {}; }

    game::GameControll& play(const Boosters& b) {
        LevelSetUp s;
        s.level = b.level;
        s.maxLevel = b.maxLevel;
        s.intro = b.intro;
        s.beforeLoad = [b](game::GameControll& gc) {
            for (const auto& [id, count] : b.stock) engine::prefs().setInt(key(id), count);
            for (int id : b.timed) powerups::ItemsByTime::registerTimeForItem(key(id), 600);
            if (!b.timed.empty()) clockForward(1);  // a timed item runs from its first whole second
            gc.setAllowAnalyticsCollection(true);
            if (b.more) b.more(gc);
        };
        game::GameControll& gc = start(s);
        return gc;
    }
    static std::string key(int id) { return hud::boosterButtons()[static_cast<std::size_t>(id - 1)].booster().stockKey; }
    static void clockForward(int seconds) {
        const engine::DateTime now = engine::WallClock::now();
        engine::WallClock::setFixed(
            engine::DateTime::fromTicks(now.ticks() + seconds * engine::DateTime::TicksPerSecond));
    }
    const hud::BoosterButtonRow& row(int id) { return hud::boosterButtons()[static_cast<std::size_t>(id - 1)]; }
    void tapBooster(int id) { tapWidget(huds().*row(id).button); }
    bool armed(int id) { return controller().*row(id).booster().armed; }
    int counter(int id) { return controller().*row(id).booster().counter; }
    std::string readOut(int id) { return text(huds().*row(id).label); }
    bool offerOpen() { return shown(huds().morePUPWindow); }
    int pref(const std::string& k) { return engine::prefs().getInt(k, -1); }
    tutorial::GameTutorial& tutorial() { return *huds().gameTutorial; }
    // Where the description window stands, and the two places it goes to.
    engine::Vec3 descriptionAt() { return huds().powerUpDescriptionWindow->transform().position(); }
    engine::Vec3 besideMascot() { return huds().tigerControl->tigerMask->transform().position(); }
    engine::Vec3 outOfView() { return huds().powerUpDescriptionWindowEscapePosition->transform().position(); }
    static bool near(const engine::Vec3& a, const engine::Vec3& b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }
    // The clips played since the mark.
    std::vector<std::string> clipsSince(std::size_t mark) {
        const auto& all = sounds().playedClips;
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end()};
    }
};

}  // namespace hud_tests
