#pragma once

#include <map>
#include <string>
#include <vector>

#include "save/char_class.h"

namespace save {

// The older save "quobble_db.sqlite": Conquer level rows (table `level`, whose column
// "end" is always quoted), characters owned and required, the six older power-up
// counters and the version row. Reads step through every row (no first-value test); a
// missing row or a NULL value reads 0 or "". Statements bind every value as a parameter.
class SQLiteQueriesClass final {
public:
    // The connection text of the last operation (kept by the running engine).
    static std::string& conn_db();

    // Copy the template when the saved file is missing (cleanDB is the same).
    static void openConnection();
    static void cleanDB();
    // Replace (or create) the saved file from "quobble_db.sqlite" / the prepared
    // "quobble_db_hack.sqlite". False, logged, when the template could not be copied.
    static bool DeleteBD();
    static bool DeleteBD2();

    // The version row: highest `version` in text order; "" when there is none.
    static std::string getVersion();
    static void insertaVersion(const std::string& version);
    static void mapPosition(int mapPos);
    static int GetmapPosition();

    // Conquer level rows. insertConquerLevel adds the next level opened after a win.
    static void insertConquerLevel(int level, int stars, const std::string& user, int end, int estado);
    static void updateLevel(int stars, int estado, int ended, int level);
    static void setStatusLevel(int estado, int level);
    static int getStatusLevel(int level);
    static void insertStatusLevel(int estado, int level);
    static int getFinishedLevel(int level);
    static int getStars(int level);
    static std::vector<int> getAllLevels();

    // Characters and requirements; a repeated key in a map read throws SqlError.
    static std::map<std::string, int> getRequeriments(int level);
    static std::map<std::string, CharClass> getChars();
    static void setChar(const std::string& charName, int cant);
    static void unlockCharacter(const std::string& nameChar);
    static int getCantChars(const std::string& charName);
    static int getMaxStorage(const std::string& charName);
    static int getCostoChar(const std::string& charname);
    static int isUnlocked(const std::string& character);
    static int getRequerimentLevelChar(int level, const std::string& charName);

    // Older power-up counters: insertPower updates an existing row (a name without a row
    // changes nothing), resetPower adds one.
    static int getPower(const std::string& power);
    static void insertPower(int cant, const std::string& power);
    static void resetPower(int cant, const std::string& power);

    static void insertCoins(int coins);
    static int getCoins();
    // Empties `level`, `PowerUps` and `Wallet` on one connection.
    static void deleteData();
};

}  // namespace save
