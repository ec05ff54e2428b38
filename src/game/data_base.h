#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/int_grid.h"
#include "board/level_file_names.h"
#include "engine/core/component.h"
#include "services/local_score.h"
#include "text/language_state.h"
#include "tutorial/game_tutorial.h"

namespace hud { class HintsManager; }

namespace game {

// String-keyed integer table of the goal and limit counters (reads by string view).
using CounterTable = std::map<std::string, int, std::less<>>;

// What chooses the level file to read: the controller's rules, map and level.
struct LevelRequest {
    bool conquer = false;
    board::MapMode map = board::MapMode::Main;
    int level = 1;
    int maxLevel = 0;
    int endlessVariant = -1;  // 0 to 6: that endless variant instead of the draw
};

// The data component on the game controller's object: the built-in tables, the level
// file of the running level with its accessors, the star thresholds, and the goal and
// limit counters every subsystem counts progress through.
class DataBase : public engine::Component {
public:
    DataBase();
    bool wantsUpdate() const override { return false; }

    // --- Scalars ----------------------------------------------------------------------
    int star1 = 5000;
    int star2 = 15000;
    int star3 = 30000;
    int reservedRows = 5;
    int maxGridHeight = 11;
    int booleanIsCondition = 100;
    int blockValue = 24;
    static constexpr int DefaultStar1 = 5000;
    static constexpr int DefaultStar2 = 15000;
    static constexpr int DefaultStar3 = 30000;

    // --- Goal and limit counters ------------------------------------------------------
    CounterTable winConditions;
    CounterTable looseConditions;
    CounterTable frecuencyConditions;
    CounterTable frecuencyInterval;
    bool nextLevelAvalible = false;

    // Puts the four tables back to their built-in templates. Run when a level scene has
    // been bound and its file read, before the level writes its own values.
    void restoreTemplates();

    void setWinCondition(const std::string& key, int value);
    void setLooseCondition(const std::string& key, int value);
    void setFrecuencyCondition(const std::string& key, int value);
    void setArcadeFrecuencyInterval(const std::string& key, int value);
    void resetConditions();
    void loadWinConditions();
    void loadArcadeFrecuency();
    void increaseDecreaseFrecuency(std::string_view key, int totalBlocksDestroyed);
    // Counts a goal down (floor 0). False, and nothing changes, for a key the table
    // lacks or a goal not in play (-1) or already met (0).
    bool updateWinCondition(std::string_view key, int amount);
    // Counts a limit down (floor 0; a negative amount raises it). A limit at 0 or -1, or
    // a key the table lacks, stays as it is.
    void updateLooseCondition(std::string_view key, int amount);
    bool winConditionsAchived() const;
    bool looseConditionsAchived() const;
    // A lost level may be continued, except under the Conquer rules: it is lost only once
    // every climber died, and a continue brings none back.
    bool canGetExtraMoves() const;
    // The points of a move that opens `blocks` pillows (the move adds the whole part).
    float calcComboValue(int blocks) const;
    // Lays the goal table out on a goal panel: the goals in display order packed from the
    // first slot, the rest of the first four hidden. Goals beyond the panel's slots are logged
    // unless the caller logs them itself.
    void mapWinConditions(hud::HintsManager& panel, bool logLeftOut = true) const;
    // The goal preview of the map's level window: reads the level's plain file and, with
    // a panel, fills it. A missing file shows no goals.
    void readConditionsForLevel(int level, hud::HintsManager* panel);
    // A table's value, or nothing when it lacks the key (never inserts).
    static std::optional<int> valueOf(const CounterTable& table, std::string_view key);

    // --- Level files --------------------------------------------------------------------
    board::IntGrid towerTemplateGrid;
    board::IntGrid starTemplateGrid;
    bool findTowerTemplate = false;
    int rowCountTmp = 0;
    std::vector<int> charSpawners;  // empty: no spawn column
    std::string towerTemplateName;      // the level file read last
    std::string lastRequestedTemplate;  // the level file asked for last, found or not
    // Why that file was refused although it exists (too large, a header value the game
    // cannot play); empty when it was read or is missing.
    std::string lastTemplateFault;

    // Reads the level file of the controller's current level. False (and a log line
    // naming the file) when no file was found; then nothing of the data changes.
    bool readTowerTemplate();
    bool readTowerTemplate(const LevelRequest& request);
    // Takes a level file's text as the current level (the reader's last steps).
    void castToInt(std::string_view text, const std::string& name);
    void loadStarPoints(board::MapMode map);
    void loadStarPoints();
    void starsCastToInt(std::string_view text, const std::string& name);
    int readStarPointsForLevel(int starNumber, int level);
    double getTemplateData(std::string_view key) const;
    int getTemplateMetaData(std::string_view key) const;
    double getDataForLevelDefend(std::string_view key) const;
    double getDataForLevelConquer(std::string_view key) const;
    int getConditionForLevelDefend(std::string_view key) const;
    int getInitialConditionForLevelDefend(std::string_view key) const;
    int getFrecuencyConditionForLevelDefend(std::string_view key) const;
    void loadSpawners(int towerColumns = 30);
    bool hasSpawners() const { return !charSpawners.empty(); }
    bool validRowTemplate(int towerRow, int towerRows) const;
    int getGridData(int towerRow, int column, int towerRows) const;
    bool matchFrecuencyForCondition(std::string_view key, int destroyedBlocks) const;
    // Whether a kind of that frequency is due on that pillow count (0 or below: never).
    static bool frecuencyDue(int frecuency, int destroyedBlocks);
    std::vector<services::LocalScore> getLocalScores(int level) const;

    // --- Texts ----------------------------------------------------------------------------
    text::LanguageState language;
    // The main tutorial's dialog table of the current language (none until a tutorial
    // was bound when the language was applied).
    const tutorial::GameTutorial::DialogTable* tutorialTufsyDialogENG = nullptr;
    // Applies the language of the preferences (or the device): the text tables, the
    // sound player's voice set, the tutorial's dialog table and the achievement state.
    void updateLang();
    const std::string* getInGameText(std::string_view dataKey) const { return language.getInGameText(dataKey); }
    const std::string* getGUI_Text(std::string_view dataKey) const { return language.getGUI_Text(dataKey); }

    // --- Achievements (the rewards side works on these) ---------------------------------
    void initAchivements();
    void achivementSincStars(int newStars);
    void achivementAddStar(int newStars);
    void achivementShareScore();
    void achivementAddPlushie();
    // One defeated invader, in the six achievements that count them (each up to its
    // reach value); nothing while the tutorial forbids achievements.
    void achivementAddVoodie();
    // The notice of an achievement won (index from 0): the HUD's banner while a level is
    // on, a log line either way, and the index kept for headless runs; it grants nothing.
    void addCoins(int coinsToAdd, int indexAchivement);
    std::vector<int> announcedAchievements;
    // The in-level boosters: the fourth use in one level, and a use of each booster (each
    // counted up to its reach value; nothing while the tutorial forbids achievements).
    void achivementFourPowerUps();
    void achivementAddAirDrier();
    void achivementAddAirplane();
    void achivementAddHammer();
    void achivementAddTNT();
    void achivementAddUnicorn();
    // What the level flow asked of the achievements so far.
    struct AchievementRequests {
        int inits = 0;
        int syncedStars = -1;
        int addedStars = 0;
        int shares = 0;
        int plushies = 0;
    } achievementRequests;

    // The star file held and the map it was read for.
    bool hasStarFile() const { return starMap_.has_value(); }

private:
    // Level-parameter set lookup of the built-in tables while no level file was read.
    std::optional<int> builtInParameter(std::string_view key) const;
    void placeStarMarks() const;

    std::optional<board::MapMode> starMap_;
};

}  // namespace game
