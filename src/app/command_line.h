#pragma once

#include <optional>
#include <string>

namespace app {

// A screen size written WIDTHxHEIGHT, each side from CommandLine::MinSide to MaxSide.
bool parseScreenSize(const char* text, int& r_width, int& r_height);

// What the player or a tester asked for on the command line.
struct CommandLine {
    // The smallest and largest window side the game lays out and plays at.
    static constexpr int MinSide = 320;
    static constexpr int MaxSide = 16384;
    // The longest run --seconds may ask for: a day.
    static constexpr double MaxSeconds = 86400.0;
    enum class Mode { Window, Headless, Autoplay, Help };
    Mode mode = Mode::Window;
    double seconds = 10.0;  // headless run length in game seconds
    bool secondsGiven = false;  // in a window: close after this many seconds
    std::string dataDir;
    unsigned seed = 0;
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;
    std::string script;      // --script FILE
    std::string screenshot;  // --screenshot FILE
    double after = 4.0;      // --after S: game seconds before the screenshot
    bool stats = false;      // --stats: frame times at exit
    std::optional<int> level;  // --level N (without it, the start-up road)
    bool demo = false;         // --demo: the front end's own test scene instead of a level
    std::string map = "main";  // --map main|se|dlc
    // --rules defend|conquer with --level: the rules the level is entered by (main map only).
    std::string rules = "defend";
    bool rulesGiven = false;
    bool mapGiven = false;
    bool seedGiven = false;
    // --autoplay N: the built-in bot plays level N headless; --max-level M stores wins
    // below M instead of below N; the caps end a run that goes nowhere. --max-level M with
    // --level, --script or --screenshot: a fresh save with wins below M.
    std::optional<int> autoplay;
    std::optional<int> maxLevel;
    int moveCap = 400;          // --move-cap K: taps before the bot gives up
    double timeCap = 1800.0;    // --time-cap S: game seconds before the bot gives up
    bool skipEnding = false;    // --skip-ending: the bot taps the win show's skip button
    // --variant X with --autoplay 10000: the endless variant to play (0 the plain file, 1 to
    // 6 "a" to "f") instead of the draw.
    std::optional<int> endlessVariant;
    std::string error;  // non-empty when the arguments could not be understood
};

CommandLine parseCommandLine(int argc, char** argv);
const char* usageText();

}  // namespace app
