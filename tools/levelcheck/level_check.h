#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/level_tower_builder.h"

namespace levelcheck {

// One thing wrong with a file: a short stable name and a sentence for the developer.
struct Fault {
    std::string id;
    std::string message;
};

// What a level file's check found: the file as the game decodes it and its faults.
struct Report {
    nlohmann::ordered_json json;
    std::vector<Fault> faults;

    bool valid() const { return faults.empty(); }
};

// What the level scene offers the files played in it.
struct SceneLimits {
    int colours = board::TowerSceneOptions{}.colours;  // pillow colours, one per colour goal
    int tallestTower = board::kTallestTowerRows;        // rows, spare row included, the stock fills
};

// Checks level files and star-threshold files with the game's own reader and header
// accessors. It never picks a file by level and never reads preferences: it decodes
// exactly the text it is given, as a level start would.
class LevelCheck final {
public:
    // Star-threshold files are told apart by their name ("stars", "starsse", "starsdlc").
    static Report check(std::string_view text, const std::string& path, const SceneLimits& limits = {});
    static Report checkLevel(std::string_view text, const std::string& path, const SceneLimits& limits = {});
    static Report checkStars(std::string_view text, const std::string& path);

    static bool isStarFile(const std::string& path);
    // Conquer levels ("tc1 - 4", "tcse1 - 2", …) have no tower health to lose.
    static bool isConquerFile(const std::string& path);

    // The fault list as the JSON the report carries.
    static nlohmann::ordered_json faultsJson(const std::vector<Fault>& faults);
};

}  // namespace levelcheck
