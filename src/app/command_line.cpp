/*
 * Turns the program's arguments into a CommandLine value and supplies the help text. Options are
 * read from left to right, and the first bad one ends the parse with its message in `error`. Only
 * when the whole list has been read without a fault do the checks on combinations run, so the
 * order of options does not affect those. Fields set before a fault keep their values, so a caller
 * has to look at `error` before using anything else.
 */
#include "app/command_line.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "board/level_file_names.h"

namespace app {
namespace {

// The whole text must be one number: "5s" fails because strtod stops at the "s", and an empty text
// fails because nothing was read. The finite check turns away "inf", "nan" and overflow such as
// 1e999, which would upset the callers' range tests (nan compares false against both bounds).
// r_value is written only on success.
bool parseDouble(const char* text, double& r_value) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(v)) return false;
    r_value = v;
    return true;
}

bool parseUnsigned(const char* text, unsigned& r_value) {
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, 10);
    // Where unsigned long has 64 bits, the upper bound keeps the cast below from wrapping:
    // 4294967296 would otherwise become 0.
    if (end == text || *end != '\0' || v > 0xffffffffUL) return false;
    r_value = static_cast<unsigned>(v);
    return true;
}


}  // namespace

// Adjacent literals join into one string. The ranges and defaults in it are typed by hand, so a
// changed limit in parseCommandLine has to be changed here as well.
const char* usageText() {
    return "Usage: plumwick [options]\n"
           "  (no mode)                  start the game in a window from its start-up screens\n"
           "                             (--seconds S closes it after S seconds)\n"
           "  --headless [--seconds S]   run the frame loop without a window for S game seconds\n"
           "                             (S from 0 to 86400)\n"
           "  --script FILE [--headless] run a scenario script in the window or headless\n"
           "                             (commands as in the README; audio lists the clips started;\n"
           "                             pose NAME prints an object's world position, rotation, scale;\n"
           "                             queue prints the map's pop-up queue, queue TAG on|off and\n"
           "                             queue-due TAG mark a row)\n"
           "  --screenshot FILE [--after S]  write a PNG of the frame S game seconds in (default 4) and exit\n"
           "  --level N [--map main|se|dlc] [--max-level M]\n"
           "                             enter level N of that map directly (also with --headless,\n"
           "                             --script, --screenshot; without it they start the game);\n"
           "                             with --max-level (also with --script, --screenshot): in a fresh\n"
           "                             temporary data folder (unless --data-dir) holding wins for\n"
           "                             levels 1 to M-1 of that map\n"
           "  --rules defend|conquer     with --level (also with --script, --screenshot): enter the level\n"
           "                             by those rules on the main map; conquer plays the climbing\n"
           "                             level \"tc1 - N\" (not with --autoplay or --map se|dlc)\n"
           "  --demo                     the front end's own test scene (widgets, shapes) instead of a level\n"
           "  --autoplay N [--map main|se|dlc] [--max-level M]\n"
           "                             headless: the built-in bot plays level N of that map, after\n"
           "                             storing wins for levels 1 to N-1 (or M-1), and prints\n"
           "                             result: win|lose level=N score=S stars=K moves_left=M\n"
           "                             (exit 0; 1 the level cannot start; 3 result: stuck)\n"
           "  --variant X                with --autoplay 10000: play endless variant X (\"\" the plain\n"
           "                             file, a to f) instead of drawing one\n"
           "  --move-cap K, --time-cap S the bot gives up after K taps (400) or S game seconds (1800)\n"
           "  --skip-ending              the bot taps the win show's skip button\n"
           "  --stats                    print the frame times (median, 99th percentile) at exit\n"
           "  --data-dir DIR             use DIR as the data folder (save files, preferences, log)\n"
           "  --seed K                   seed the random source\n"
           "  --size WxH                 window size, also the virtual screen of headless runs\n"
           "                             (a script resizes it with size WxH)\n"
           "                             (default 1280x720, each side 320 to 16384; taller than wide\n"
           "                             is portrait)\n"
           "  --help                     print this text\n";
}

// Reports failure only through `error`; an empty one means the options were read and fit together.
// The loop starts at 1 because argv[0] is the program's name.
CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as the option's value, even one that begins with dashes, and
        // moves the loop index past it. `arg` still names the option afterwards, since it was
        // bound before the step. On failure the branches return at once, because their text
        // pointer is still null.
        auto value = [&](const char*& r_text) {
            if (i + 1 >= argc) {
                cl.error = std::string(arg) + " needs a value";
                return false;
            }
            r_text = argv[++i];
            return true;
        };
        const char* text = nullptr;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the list still sets an error.
            // The other mode switches leave Help in place.
            cl.mode = CommandLine::Mode::Help;
        } else if (arg == "--headless") {
            // Replaces only the window mode, so "--autoplay 7 --headless" and "--headless
            // --autoplay 7" both end in Autoplay.
            if (cl.mode == CommandLine::Mode::Window) cl.mode = CommandLine::Mode::Headless;
        } else if (arg == "--seconds") {
            if (!value(text)) return cl;
            // The number is stored before its range is tested, so after an error the field may
            // hold the rejected value.
            if (!parseDouble(text, cl.seconds) || cl.seconds < 0 || cl.seconds > CommandLine::MaxSeconds) {
                cl.error = "--seconds takes a number of seconds from 0 to 86400";
            }
            cl.secondsGiven = true;
        } else if (arg == "--script") {
            if (!value(text)) return cl;
            cl.script = text;
            // An empty name is refused because the checks after the loop read an empty script as
            // the option not being given; --screenshot works the same way.
            if (cl.script.empty()) cl.error = "--script takes a file";
        } else if (arg == "--screenshot") {
            if (!value(text)) return cl;
            cl.screenshot = text;
            if (cl.screenshot.empty()) cl.error = "--screenshot takes a file";
        } else if (arg == "--after") {
            if (!value(text)) return cl;
            if (!parseDouble(text, cl.after) || cl.after < 0 || cl.after > 86400.0) {
                cl.error = "--after takes a number of seconds";
            }
        } else if (arg == "--stats") {
            cl.stats = true;
        } else if (arg == "--level") {
            if (!value(text)) return cl;
            unsigned level = 0;
            // The upper bound also guarantees that the cast to int loses nothing.
            if (!parseUnsigned(text, level) || level < 1 || level > 100000) {
                cl.error = "--level takes a level number from 1";
            } else {
                cl.level = static_cast<int>(level);
            }
        } else if (arg == "--demo") {
            cl.demo = true;
        } else if (arg == "--autoplay" || arg == "--max-level") {
            // Both options share the parse and range test; `arg` then decides which field is
            // filled, and only --autoplay changes the mode.
            if (!value(text)) return cl;
            unsigned level = 0;
            if (!parseUnsigned(text, level) || level < 1 || level > 100000) {
                cl.error = std::string(arg) + " takes a level number from 1";
            } else if (arg == "--autoplay") {
                cl.autoplay = static_cast<int>(level);
                if (cl.mode != CommandLine::Mode::Help) cl.mode = CommandLine::Mode::Autoplay;
            } else {
                cl.maxLevel = static_cast<int>(level);
            }
        } else if (arg == "--variant") {
            if (!value(text)) return cl;
            const std::string_view letter = text;
            // The length is tested before the first character is read, so an empty text is
            // accepted without being indexed.
            if (letter.size() > 1 || (letter.size() == 1 && (letter[0] < 'a' || letter[0] > 'f'))) {
                cl.error = "--variant takes an endless variant: \"\" or a letter from a to f";
            } else {
                // The empty text gives 0, "a" gives 1 and "f" gives 6.
                cl.endlessVariant = letter.empty() ? 0 : letter[0] - 'a' + 1;
            }
        } else if (arg == "--skip-ending") {
            cl.skipEnding = true;
        } else if (arg == "--move-cap") {
            if (!value(text)) return cl;
            unsigned cap = 0;
            // Zero is accepted here, unlike for the level numbers.
            if (!parseUnsigned(text, cap) || cap > 1000000) {
                cl.error = "--move-cap takes a number of taps";
            } else {
                cl.moveCap = static_cast<int>(cap);
            }
        } else if (arg == "--time-cap") {
            if (!value(text)) return cl;
            if (!parseDouble(text, cl.timeCap) || cl.timeCap < 0 || cl.timeCap > 86400.0) {
                cl.error = "--time-cap takes a number of game seconds";
            }
        } else if (arg == "--map") {
            if (!value(text)) return cl;
            cl.map = text;
            // The later check tests this flag and not the text, so even an explicit "--map main"
            // needs --level or --autoplay.
            cl.mapGiven = true;
            if (cl.map != "main" && cl.map != "se" && cl.map != "dlc") cl.error = "--map takes main, se or dlc";
        } else if (arg == "--rules") {
            if (!value(text)) return cl;
            cl.rules = text;
            cl.rulesGiven = true;
            if (cl.rules != "defend" && cl.rules != "conquer") cl.error = "--rules takes defend or conquer";
        } else if (arg == "--data-dir") {
            if (!value(text)) return cl;
            cl.dataDir = text;
        } else if (arg == "--seed") {
            if (!value(text)) return cl;
            if (!parseUnsigned(text, cl.seed)) cl.error = "--seed takes a whole number";
            cl.seedGiven = true;
        } else if (arg == "--size") {
            if (!value(text)) return cl;
            if (!parseScreenSize(text, cl.width, cl.height)) {
                cl.error = "--size takes WIDTHxHEIGHT, each side from " + std::to_string(CommandLine::MinSide) + " to " +
                           std::to_string(CommandLine::MaxSide) + ", e.g. 720x1280";
            }
            cl.sizeGiven = true;
        } else {
            cl.error = "unknown option " + std::string(arg);
        }
        // Leaving on the first error keeps a later option from overwriting its message.
        if (!cl.error.empty()) return cl;
    }
    // One else-if chain, so only the first clash is reported and the order decides which message
    // the user sees. A new check belongs after those whose cases it assumes are ruled out.
    if (cl.demo && cl.level) {
        cl.error = "--demo and --level cannot be combined";
    } else if (cl.autoplay && (cl.level || cl.demo || !cl.script.empty() || !cl.screenshot.empty())) {
        cl.error = "--autoplay cannot be combined with --level, --demo, --script or --screenshot";
    } else if (cl.maxLevel && !cl.autoplay && !cl.level && cl.script.empty() && cl.screenshot.empty()) {
        cl.error = "--max-level goes with --autoplay, --level, --screenshot or --script";
    } else if (cl.mapGiven && !cl.level && !cl.autoplay) {
        cl.error = "--map goes with --level or --autoplay";
    } else if (cl.maxLevel && cl.demo) {
        // Reached only when --script or --screenshot is also given: "--demo --max-level 5" alone
        // already stops at the --max-level check above.
        cl.error = "--max-level cannot be combined with --demo";
    } else if (cl.endlessVariant && (!cl.autoplay || *cl.autoplay < board::LevelFileNames::EndlessLevelStart)) {
        // The condition tests that autoplay is set before it dereferences it; "--variant b"
        // without --autoplay ends here too.
        cl.error = "--variant goes with --autoplay 10000 or above, the endless levels";
    } else if (cl.rules == "conquer" && cl.autoplay) {
        cl.error = "--rules cannot be combined with --autoplay (the bot taps groups; a climbing level is swiped)";
    } else if (cl.rules == "conquer" && cl.map != "main") {
        cl.error = "--rules conquer goes with the main map: the --map " + cl.map + " levels are played by the defend rules";
    } else if (cl.rulesGiven && !cl.level) {
        // Also catches "--autoplay 7 --rules defend", which passes the two conquer checks above
        // but has no --level.
        cl.error = "--rules goes with --level N";
    } else if (!cl.screenshot.empty() && !cl.script.empty()) {
        cl.error = "--screenshot and --script cannot be combined (a script takes its own screenshots)";
    } else if (!cl.screenshot.empty() && cl.mode == CommandLine::Mode::Headless) {
        // Looks at the final mode, so it does not matter which of the two options came first.
        cl.error = "--screenshot needs a window; it cannot run with --headless";
    }
    return cl;
}

}  // namespace app
