#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace tutorial {

// The level's tutorial (object "GameTutorial"). Its step counter is 0 until it has
// started; it carries the main tutorial's dialog table of each language, by the
// language's system code.
class GameTutorial : public engine::Component {
public:
    using DialogTable = std::map<std::string, std::string, std::less<>>;

    int tutorialIndex = 0;
    bool disableTutorial = false;
    std::map<int, DialogTable> dialogTables;

    // The dialog table of a language code; English (code 10) for a code without one,
    // nullptr when neither exists.
    const DialogTable* dialogTableFor(int code) const {
        auto it = dialogTables.find(code);
        if (it == dialogTables.end()) it = dialogTables.find(10);
        return it != dialogTables.end() ? &it->second : nullptr;
    }

    // The drag and power-up hints of the tutorial, counted until it shows them.
    void tutorialCleanDragTower() { ++cleanDragRequests; }
    void disableTutorialDragDefend() { ++dragDefendDisables; }
    void tutorialMarkPowerUp() { ++powerUpMarks; }
    // The drag hint is showing; its pointing hand is counted until the tutorial shows it.
    bool helpDrag = false;
    void stopHand() { ++handStops; }
    int handStops = 0;
    // The health bar dropped: the first level's tutorial marks it at its step 4.
    void tutorialMarkHealth() { ++healthMarks; }
    int healthMarks = 0;
    // A gem was picked up: the tutorial may point at the coin counter.
    void tutorialMarkCoinCounter() { ++coinCounterMarks; }
    int coinCounterMarks = 0;
    // An edge marker came on: the tutorial may point at its portrait, on its side. Kept
    // until the tutorial's steps decide.
    struct PortraitMark {
        engine::Handle<engine::GameObject> portrait;
        bool left = false;
    };
    void tutorialMarkPortrait(engine::GameObject* portrait, bool left) { portraitMarks.push_back({portrait, left}); }
    std::vector<PortraitMark> portraitMarks;
    int cleanDragRequests = 0;
    int dragDefendDisables = 0;
    int powerUpMarks = 0;

    // Whether the level's tutorial lets achievements count (no tutorial step forbids it yet).
    bool allowAchievements() const { return true; }

    // Runs the level's tutorial step (the end of the intro, a booster armed on its
    // introduction level). No level carries a tutorial script yet: on the newest level of
    // the main map the first step of a booster's introduction level grants that booster,
    // then the tutorial switches itself off, as for a level without a script.
    void showTutorialDefend();
    int defendSteps = 0;  // calls so far, until the scripts come
    // Ends the explanation of an older power-up; counted until the tutorial shows it.
    void tutorialCleanPowerUp(const std::string& key) { cleanedPowerUps.push_back(key); }
    std::vector<std::string> cleanedPowerUps;
    // Locks the booster buttons whose introduction level lies above the highest unlocked
    // level (not on the special-event and bonus maps); 0.1 s after the start.
    void disablePowerUps();

    // The tower mask over the level at its end, with the camera frozen while it shows; a
    // level scene without a mask object is left alone (the camera is not frozen either).
    engine::Handle<engine::GameObject> towerMask;
    void masckTower();
    void unMasckTower();
    int towerMaskRequests = 0;
    int towerUnmaskRequests = 0;
    // The guide's hint that troops are missing for the next level: busy, the hand stopped,
    // dialog "nochar1", 7 s later "nochar2", 7 s later the guide leaves. The guide's
    // figure comes with the tutorial's steps; until then the dialog key shown is kept.
    void tutorialExplainNoNPC();
    bool tutorialBusy = false;
    std::string guideDialog;  // the dialog key on show, empty while the guide is away
    int noNPCExplains = 0;

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    void showTowerMask(bool shown);
    engine::Routine explainNoNPCRoutine();
    engine::Routine lockRoutine();
};

}  // namespace tutorial
