#pragma once

#include <array>
#include <string>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/camera_controll.h"
#include "game/mascot_watch.h"
#include "hud_fixture.h"
#include "save/sql_query.h"

namespace hud_tests {

// A level played to its end by finger: the newest level 10 of the main map unless a test
// says otherwise, star lines 1000, 2000 and 3000, a goal of three pillows of one colour that
// one tap meets, and data collection allowed.
class ResultTest : public HudTest {
protected:
    using Rules = game::GameControll::gamplayType;

    struct Play {
        int level = 10;
        int maxLevel = 10;
        int moves = 20;  // a win with 19 left turns them into points for three stars
        Rules rules = Rules::Defend;
        bool dataCollection = true;
        int storedStars = 0;  // a stored result of the level itself, before the play
    };

    game::GameControll& play(const Play& p) {
        LevelSetUp s;
        s.level = p.level;
        s.maxLevel = p.maxLevel;
        s.moves = p.moves;
        s.goal = 3;
        s.rules = p.rules;
        const int stored = p.storedStars;
        const int level = p.level;
        s.beforeLoad = [stored, level](game::GameControll& gc) {
            if (stored > 0) save::SqlQuery::insertLevel(level, stored, 1, 1, 1000 * stored);
            gc.setAllowDataCollection(true);
        };
        game::GameControll& gc = start(s);
        gc.setAllowDataCollection(p.dataCollection);
        gc.coinsCount = 40;
        return gc;
    }
    // The tap that meets the goal: three pillows of the goal's colour in the front column.
    void winningTap() {
        paintCells({{2, 5}, {3, 5}, {4, 5}}, kA);
        tapPillow(3, 5);
    }

    engine::GameObject& resultStar(int k) {
        const engine::Handle<engine::GameObject>* stars[] = {&huds().star1Anim, &huds().star2Anim, &huds().star3Anim};
        return **stars[k];
    }
    bool scaledIn(int k) {
        engine::Transform& t = resultStar(k).transform();
        return engine::Tween::isTweening(t) || t.localScale().x != 0.0f;
    }

    // When each step of the ending first showed, in game seconds (-1: not seen).
    struct Moments {
        double end = -1;     // onWin or onLoose
        double saved = -1;   // the result written
        double window = -1;  // the result window open
        std::array<double, 3> stars{-1, -1, -1};
        double voice = -1;   // the mascot's star voice (line 2, for none or three stars)
        double mainCharacter = -1;
        double since(double t) const { return t < 0 || end < 0 ? -1 : t - end; }
    };
    // Frame by frame until `after` seconds past the end of the level (at most 90 s in all).
    Moments watchEnding(double after, int voiceLine = 2) {
        Moments m;
        const int voices = game_tests::mascot::linesPlayed(voiceLine);
        for (int frame = 0; frame < 90 * 60; ++frame) {
            step(1);
            const double t = engine::Time::time();
            auto note = [t](double& at, bool now) {
                if (at < 0 && now) at = t;
            };
            note(m.end, huds().winResults + huds().lossResults > 0);
            note(m.saved, rig().execReferencesOnce);
            note(m.window, huds().paused);
            for (int k = 0; k < 3; ++k) note(m.stars[static_cast<std::size_t>(k)], scaledIn(k));
            note(m.voice, m.end >= 0 && game_tests::mascot::linesPlayed(voiceLine) > voices);
            if (engine::GameObject* hero = huds().mainCharacterCelebration.get()) {
                note(m.mainCharacter, m.end >= 0 && hero->transform().localScale().x > 0.0f);
            }
            if (m.end >= 0 && t >= m.end + after) break;
        }
        return m;
    }
};

}  // namespace hud_tests
