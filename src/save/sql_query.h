#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace save {

// Level progress of the three maps, one table `Level` (Number, Stars, Status, World,
// Score) per file: the plain operations use the main map's "drimsel.sqlite", those ending
// in SE the special-event map's "drimselse.sqlite", those ending in DLC the bonus map's
// "drimseldlc.sqlite". Every operation opens its own connection and runs one statement.
// A read that finds no row gives 0 (or an empty list or map); a failed statement throws
// SqlError. Status 1 = won (also back-end and unlock rows), 5 = developer cheat row.
//
// A scene may carry the component; it has no behaviour of its own.
class SqlQuery : public engine::Component {
public:
    // The connection text of the last operation (kept by the running engine).
    static std::string& conn_db();

    bool wantsUpdate() const override { return false; }

    // Copy the template when the saved file is missing.
    static void openConnection();
    static void openConnectionSE();
    static void openConnectionDLC();

    // Stores a level result. A level without a row gets one; an existing row takes the new
    // stars and score only when the new score is higher, and a real result (status 1)
    // turns a developer row into a kept one. Every writer of level rows comes here.
    static void insertLevel(int numLvl, int numStars, int lvlStatus, int World, int Score);
    static void insertLevelSE(int numLvl, int numStars, int lvlStatus, int World, int Score);
    static void insertLevelDLC(int numLvl, int numStars, int lvlStatus, int World, int Score);

    // Results of many levels of one map (0 main, 1 special event, 2 bonus) stored as
    // insertLevel stores each, leaving levels that already hold stars as they are, in one
    // transaction on one connection: a save seeded with a thousand wins takes a moment, not
    // a connection a level. Returns the rows written.
    struct LevelRow {
        int number = 0;
        int stars = 0;
        int status = 0;
        int world = 0;
        int score = 0;
    };
    static int insertLevelsWithoutStars(int map, const std::vector<LevelRow>& rows);

    // A better replay of a won level: the same rule as insertLevel with status 1 and world
    // 1, so a win on a level that has no row yet (a gap below the highest) is not lost.
    static void updateLevel(int stars, int score, int level);
    static void updateLevelSE(int stars, int score, int level);
    static void updateLevelDLC(int stars, int score, int level);

    // The largest stored level number; 0 on an empty file.
    static int getMaxLevel();
    static int getMaxLevelSE();
    static int getMaxLevelDLC();

    // The sum of every row's stars.
    static int getAllStars();
    static int getAllStarsSE();
    static int getAllStarsDLC();

    static int getStars(int level);
    // The stars of levels 1 to `last` in one statement, index level - 1: the list that
    // getStars gives level by level (0 for a level without a row). Empty for last < 1.
    static std::vector<int> getStarsUpTo(int last);
    static int getStarsSE(int level);
    static int getStarsDLC(int level);

    static int getScore(int level);
    static int getScoreSE(int level);
    static int getScoreDLC(int level);

    // Delete every row of the special-event or bonus-map file.
    static void clearDBSE();
    static void clearDBDLC();

    // The stars of the main-map levels from value1 to value2, both included.
    static int getStarsWorld(int value1, int value2);
    // The highest main-map level with status 1.
    static int getLastLevelPlayed();
    // Main-map level number to world.
    static std::map<int, int> getAvailableLevels();
    // Main-map level numbers in table order.
    static std::vector<int> getAllLevels();
    // Removes the cheat panel's rows (status 5) of the main map.
    static void clearCheats();
};

}  // namespace save
