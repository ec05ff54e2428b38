#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/controller_fixture.h"
#include "powerups/power_up_activation.h"
#include "powerups/timer_power_up.h"
#include "store/buy_mini_store.h"

namespace booster_tests {

using engine::GameObject;
using powerups::PowerUpActivation;
using powerups::PreLevelBooster;

// A level window's pre-level booster panel as its template lays it out: per booster a
// toggle, a count, a tick, a buy button and a count-down in its place, the captions of
// the small store's two buy buttons, and the small store window (hidden) with its picture,
// prices and texts. Without the moves booster the moves toggle, count and pair are absent.
struct BoosterPanel {
    PowerUpActivation* panel = nullptr;
    GameObject* store = nullptr;
    store::BuyMiniStore* seller = nullptr;

    engine::Text& count(PreLevelBooster b) const {
        return *(b == PreLevelBooster::Arrows ? panel->textArrow : b == PreLevelBooster::Moves ? panel->textBomb
                                                                                                : panel->textBox);
    }
    GameObject& tick(PreLevelBooster b) const {
        return *(b == PreLevelBooster::Arrows  ? panel->palomitaFlechas
                 : b == PreLevelBooster::Moves ? panel->palomitaBomba
                                               : panel->palomitaCajas);
    }
    GameObject& buy(PreLevelBooster b) const {
        return *(b == PreLevelBooster::Arrows ? panel->btnBuyBomb : b == PreLevelBooster::Moves ? panel->btnBuyMoves
                                                                                                 : panel->btnBuyShield);
    }
    GameObject& timer(PreLevelBooster b) const {
        return *(b == PreLevelBooster::Arrows  ? panel->btnTimerBomb
                 : b == PreLevelBooster::Moves ? panel->btnTimerMoves
                                               : panel->btnTimerShield);
    }
    engine::Button& toggle(PreLevelBooster b) const {
        return *(b == PreLevelBooster::Arrows ? panel->btnFlechas : b == PreLevelBooster::Moves ? panel->btnBombas
                                                                                                 : panel->btnCajas);
    }
};

// Pins the wall clock `seconds` later, to the tick (a shift through decimal seconds can fall
// a few ticks short of a whole second).
inline void clockForward(int seconds) {
    const engine::DateTime now = engine::WallClock::now();
    engine::WallClock::setFixed(engine::DateTime::fromTicks(now.ticks() + seconds * engine::DateTime::TicksPerSecond));
}

inline engine::Text& label(const std::string& name, GameObject& parent) {
    return GameObject::create(name, &parent).addComponent<engine::Text>();
}

inline BoosterPanel buildBoosterPanel(bool withMoves = true) {
    BoosterPanel w;
    GameObject& window = GameObject::create("LevelWindow");
    window.addComponent<engine::Canvas>();
    GameObject& boosters = GameObject::create("Boosters", &window);
    auto& p = boosters.addComponent<PowerUpActivation>();
    w.panel = &p;
    struct Members {
        const char* name;
        engine::Handle<engine::Button>* toggle;
        engine::Handle<engine::Text>* count;
        engine::Handle<GameObject>* tick;
        engine::Handle<GameObject>* buy;
        engine::Handle<GameObject>* timer;
    };
    const Members members[] = {
        {"Arrows", &p.btnFlechas, &p.textArrow, &p.palomitaFlechas, &p.btnBuyBomb, &p.btnTimerBomb},
        {"Moves", &p.btnBombas, &p.textBomb, &p.palomitaBomba, &p.btnBuyMoves, &p.btnTimerMoves},
        {"Shield", &p.btnCajas, &p.textBox, &p.palomitaCajas, &p.btnBuyShield, &p.btnTimerShield},
    };
    for (const Members& m : members) {
        if (!withMoves && std::string(m.name) == "Moves") continue;
        const std::string n = m.name;
        GameObject& toggle = GameObject::create("btn" + n, &boosters);
        toggle.addComponent<engine::Image>();
        *m.toggle = &toggle.addComponent<engine::Button>();
        *m.count = &label("text" + n, toggle);
        GameObject& tick = GameObject::create("palomita" + n, &toggle);
        tick.addComponent<engine::Image>();
        tick.setActive(false);
        *m.tick = &tick;
        GameObject& buy = GameObject::create("btnBuy" + n, &toggle);
        *m.buy = &buy;
        GameObject& timer = GameObject::create("btnTimer" + n, &toggle);
        auto& clock = timer.addComponent<powerups::TimerPowerUp>();
        clock.BtnBuy = &buy;
        label("clock" + n, timer);
        timer.setActive(false);
        *m.timer = &timer;
    }
    p.textBuy1 = &label("textBuy1", boosters);
    p.textBuy2 = &label("textBuy2", boosters);

    GameObject& store = GameObject::create("MiniStore", &window);
    w.seller = &store.addComponent<store::BuyMiniStore>();
    p.itemPower = &GameObject::create("itemPower", &store).addComponent<engine::Image>();
    p.costPower = &label("costPower", store);
    p.costPower2 = &label("costPower2", store);
    p.tittle = &label("tittle", store);
    p.descripcion = &label("descripcion", store);
    store.setActive(false);
    p.store = &store;
    w.store = &store;
    return w;
}

// The controller of a run (for the texts and the reports) and a booster panel beside it.
class BoosterPanelTest : public game_tests::ControllerTest {
protected:
    BoosterPanel openPanel(bool withMoves = true) {
        if (game::runningController() == nullptr) boot();
        BoosterPanel w = buildBoosterPanel(withMoves);
        step(1);  // the panel's start fills it
        return w;
    }
    static int pref(const std::string& key) { return engine::prefs().getInt(key, -1); }
    static void setPref(const std::string& key, int value) { engine::prefs().setInt(key, value); }
};

}  // namespace booster_tests
