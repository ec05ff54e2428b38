/*
 * Turns the text of a script into a list of checked commands, stopping at the first bad line.
 * parseScript cuts the text into lines, strips comments and blanks, splits each line into tokens
 * and finds the first token in the Commands table; fill then checks the arguments and stores them
 * in the command, sometimes settling its kind as well. The small readers return an empty optional
 * for a bad token, and fill turns that into a message which parseScript completes with the line
 * number and source. Tokens are views into the script text, so whatever a command keeps is copied
 * into its own strings.
 */
#include "app/script/scenario_script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/command_line.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

// Ties the word that opens a script line to the kind fill starts from.
struct CommandSpec {
    const char* name;
    Kind kind;
};

// Read both ways: word to kind when parsing, kind to word in commandName. FocusGained and ClockSet
// have no entry, because "focus" and "clock" each stand for two kinds and fill picks one from the
// argument.
constexpr CommandSpec Commands[] = {
    {"wait", Kind::Wait},         {"down", Kind::Down},         {"move", Kind::Move},
    {"up", Kind::Up},             {"tap", Kind::Tap},           {"tap-object", Kind::TapObject},
    {"turn-to", Kind::TurnTo},    {"tap-cell", Kind::TapCell},  {"swipe-cells", Kind::SwipeCells},
    {"cell", Kind::Cell},
    {"state", Kind::State},       {"back", Kind::Back},         {"focus", Kind::FocusLost},
    {"quit-app", Kind::QuitApp},  {"clock", Kind::ClockAdvance}, {"pref", Kind::Pref},
    {"set-pref", Kind::SetPref},  {"scene", Kind::Scene},       {"find", Kind::Find},
    {"text", Kind::Text},         {"rect", Kind::Rect},         {"screenshot", Kind::Screenshot},
    {"quit", Kind::Quit},         {"wins", Kind::Wins},         {"size", Kind::Size},
    {"network", Kind::Network},   {"ad-next", Kind::AdNext},    {"load-scene", Kind::LoadScene},
    {"audio", Kind::Audio},       {"pose", Kind::Pose},         {"queue", Kind::Queue},
    {"queue-due", Kind::QueueDue}, {"notifications", Kind::Notifications},
};

// Largest wait or clock step a script may ask for: a year of seconds.
constexpr double MaxSeconds = 366.0 * 86400.0;
// Shared upper bound of index(), well inside an int, so the narrowing cast there loses nothing.
constexpr long MaxIndex = 1'000'000;
// The highest level `wins` stores: beyond every map's last level.
constexpr int MaxWinsLevel = 10'000;

// The newline is absent because parseScript has already split on it; the carriage return is here
// so that scripts with CRLF line ends read the same.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    // Still a view into the caller's text, and empty when the input was all blanks.
    return s;
}

// A '#' at the start of the line or after a blank starts a comment, so names such as
// "a#b" stay whole.
std::string_view stripComment(std::string_view line) {
    // "tap 1 2 # go" is cut to "tap 1 2 " with its trailing blank, which the caller trims
    // afterwards.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || isSpace(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

// Runs of blanks give no empty tokens, so a trimmed line that is not empty yields at least one.
// parseScript and fill rely on that when they read t[0] and subtract 1 from the size.
std::vector<std::string_view> tokens(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !isSpace(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// What follows the first `skip` tokens, blanks inside kept (object names may hold them).
std::string_view restAfterTokens(std::string_view s, int skip) {
    // Each round passes the blanks before a token and then the token itself. For "set-pref K text
    // a  b" with skip 3 the result is "a  b", both inner blanks kept; with too few tokens i stops
    // at the end and the result is empty.
    std::size_t i = 0;
    for (int t = 0; t < skip; ++t) {
        while (i < s.size() && isSpace(s[i])) ++i;
        while (i < s.size() && !isSpace(s[i])) ++i;
    }
    return trim(s.substr(i));
}

std::optional<double> number(std::string_view token) {
    // strtod needs a terminated string and a view has no terminator, hence the copy.
    const std::string text(token);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // The end pointer must reach the end of the token, so "1.5s" is refused instead of read as
    // 1.5. The words "inf" and "nan" do parse and are turned away by isfinite, which lets callers
    // compare ranges without minding NaN.
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Whole numbers from 0 to MaxIndex, in base 10; used for rows, columns, levels and stars, with
// tighter limits added by the caller where needed.
std::optional<int> index(std::string_view token) {
    const std::string text(token);
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || v < 0 || v > MaxIndex) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

// A number a float can hold: finite, within its range, and not so close to zero that it
// would lose its precision (or vanish) on the way in.
std::optional<float> singleFloat(std::string_view token) {
    const std::string text(token);
    char* end = nullptr;
    errno = 0;
    // Read straight as a float so that ERANGE reflects the float's range: 1e-50 is a fine double
    // but would become 0 once narrowed.
    const float v = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> integer(std::string_view token) {
    const std::string text(token);
    char* end = nullptr;
    errno = 0;
    // long is only 32 bits wide on some platforms, so the wider type is read and then held against
    // the 32-bit limits: 2147483647 passes, 2147483648 does not.
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

// Fills `cmd` from the tokens; returns what is wrong, or an empty text.
std::string fill(ScriptCommand& cmd, const std::vector<std::string_view>& t, std::string_view line) {
    // The command word is t[0], so the arguments are t[1] to t[args]. Each case must check the
    // count before it reads them.
    const std::size_t args = t.size() - 1;
    // Gives an empty text when the count fits. Messages start with a verb because parseScript puts
    // the command word in front, as in "turn-to takes one column: turn-to C".
    auto expect = [&](std::size_t n, const char* usage) -> std::string {
        return args == n ? std::string{} : std::string("takes ") + usage;
    };
    switch (cmd.kind) {
        case Kind::Wait: {
            if (auto e = expect(1, "one number of seconds: wait S"); !e.empty()) return e;
            const auto s = number(t[1]);
            if (!s || *s < 0.0 || *s > MaxSeconds) return "needs a number of seconds from 0 to a year";
            cmd.seconds = *s;
            return {};
        }
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Tap: {
            if (auto e = expect(2, "two screen coordinates in pixels: X Y"); !e.empty()) return e;
            const auto x = number(t[1]);
            const auto y = number(t[2]);
            // Negative and fractional coordinates pass; only the size is limited, to a million
            // either side of 0.
            if (!x || !y || std::fabs(*x) > 1e6 || std::fabs(*y) > 1e6) return "needs two numbers X Y";
            cmd.x = static_cast<float>(*x);
            cmd.y = static_cast<float>(*y);
            return {};
        }
        case Kind::LoadScene:
            if (auto e = expect(1, "one scene name: load-scene NAME"); !e.empty()) return e;
            cmd.name = std::string(t[1]);
            return {};
        case Kind::TapObject:
        case Kind::Find:
        case Kind::Text:
        case Kind::Rect:
        case Kind::Pose:
        case Kind::Screenshot: {
            // Taken from the line and not from the tokens, so "find Play Button" looks for "Play
            // Button" as one name.
            const std::string_view rest = restAfterTokens(line, 1);
            if (rest.empty()) return cmd.kind == Kind::Screenshot ? "takes a file name" : "takes an object name";
            cmd.name = std::string(rest);
            return {};
        }
        case Kind::TurnTo: {
            if (auto e = expect(1, "one column: turn-to C"); !e.empty()) return e;
            const auto c = index(t[1]);
            if (!c) return "needs a column number of 0 or more";
            cmd.column = *c;
            return {};
        }
        case Kind::TapCell:
        case Kind::Cell: {
            if (auto e = expect(2, "a row and a column: R C"); !e.empty()) return e;
            const auto r = index(t[1]);
            const auto c = index(t[2]);
            if (!r || !c) return "needs a row and a column of 0 or more";
            cmd.row = *r;
            cmd.column = *c;
            return {};
        }
        case Kind::SwipeCells: {
            // At least one cell, and no row without its column.
            if (args < 2 || args % 2 != 0) return "takes the cells of the path as rows and columns: R C R C ...";
            // "swipe-cells 2 3 2 4" has 5 tokens, so i takes 1 and 3 and the path becomes (2,3),
            // (2,4). If a later pair is bad, the cells already added go away with the command,
            // which parseScript then drops.
            for (std::size_t i = 1; i + 1 < t.size(); i += 2) {
                const auto r = index(t[i]);
                const auto c = index(t[i + 1]);
                if (!r || !c) return "needs rows and columns of 0 or more";
                cmd.cells.emplace_back(*r, *c);
            }
            return {};
        }
        case Kind::State:
        case Kind::Back:
        case Kind::QuitApp:
        case Kind::Scene:
        case Kind::Quit:
        case Kind::Audio:
        case Kind::Notifications:
            return expect(0, "no arguments");
        case Kind::Queue:
            if (args == 0) return {};
            // The count is tested first, so t[2] is read only when it exists.
            if (args != 2 || (t[2] != "on" && t[2] != "off")) return "takes nothing, or a tag and on or off: queue TAG on|off";
            cmd.name = std::string(t[1]);
            cmd.value = std::string(t[2]);
            return {};
        case Kind::QueueDue:
            if (auto e = expect(1, "one tag: queue-due TAG"); !e.empty()) return e;
            cmd.name = std::string(t[1]);
            return {};
        case Kind::Network:
            if (args != 1 || (t[1] != "online" && t[1] != "offline")) return "takes online or offline";
            cmd.name = std::string(t[1]);
            return {};
        case Kind::AdNext:
            if (args != 1 || (t[1] != "rewarded" && t[1] != "closed" && t[1] != "failed" && t[1] != "unready")) {
                return "takes rewarded, closed, failed or unready";
            }
            cmd.name = std::string(t[1]);
            return {};
        case Kind::FocusLost:
        case Kind::FocusGained: {
            if (args != 1 || (t[1] != "lost" && t[1] != "gained")) return "takes lost or gained";
            // The table hands every "focus" line over as FocusLost; the argument decides the final
            // kind.
            cmd.kind = t[1] == "lost" ? Kind::FocusLost : Kind::FocusGained;
            return {};
        }
        case Kind::ClockAdvance:
        case Kind::ClockSet: {
            if (args != 1) return "takes +SECONDS or YYYY-MM-DDTHH:MM:SS";
            // Tokens are never empty, so front() is valid. "+90" leaves "90" for number(); a lone
            // "+" leaves nothing and is refused, and "+-5" fails the test against 0.
            if (t[1].front() == '+') {
                const auto s = number(t[1].substr(1));
                if (!s || *s < 0.0 || *s > 100.0 * MaxSeconds) return "needs a number of seconds after the +";
                cmd.kind = Kind::ClockAdvance;
                cmd.seconds = *s;
                return {};
            }
            engine::DateTime when;
            if (!engine::DateTime::parseIso(std::string(t[1]), when)) return "needs a date and time YYYY-MM-DDTHH:MM:SS";
            cmd.kind = Kind::ClockSet;
            cmd.when = when;
            return {};
        }
        case Kind::Pref: {
            if (auto e = expect(1, "one key: pref KEY"); !e.empty()) return e;
            cmd.name = std::string(t[1]);
            return {};
        }
        case Kind::SetPref: {
            // A text value may be left out: "set-pref K text" has 2 arguments and stores an empty
            // value. The other types need their third argument.
            if (args < 3 && !(args == 2 && t[2] == "text")) return "takes KEY int|float|text VALUE";
            cmd.name = std::string(t[1]);
            const std::string_view type = t[2];
            // Past the command, key and type, so a text value keeps its inner blanks; the ends are
            // trimmed and a comment is already gone.
            const std::string_view rest = restAfterTokens(line, 3);
            if (type == "int") {
                if (args != 3) return "takes one whole number after int";
                const auto v = integer(t[3]);
                if (!v) return "needs a 32-bit whole number after int";
                cmd.prefType = ScriptCommand::PrefType::Int;
                cmd.intValue = *v;
            } else if (type == "float") {
                if (args != 3) return "takes one number after float";
                const auto v = singleFloat(t[3]);
                if (!v) return "needs a number after float that a float can hold (0, or about 1.2e-38 to 3.4e38 either side of 0)";
                cmd.prefType = ScriptCommand::PrefType::Float;
                cmd.floatValue = *v;
            } else if (type == "text") {
                cmd.prefType = ScriptCommand::PrefType::Text;
            } else {
                return "needs the type int, float or text";
            }
            // Kept as written for every type, beside the number: "007" after int gives the value
            // "007" and the intValue 7.
            cmd.value = std::string(rest);
            return {};
        }
        case Kind::Wins: {
            if (args != 2 && args != 3) return "takes a map and a level: wins main|se|dlc N [STARS]";
            if (t[1] != "main" && t[1] != "se" && t[1] != "dlc") return "needs the map main, se or dlc";
            const auto n = index(t[2]);
            if (!n || *n < 1 || *n > MaxWinsLevel) return "needs a level from 1 to " + std::to_string(MaxWinsLevel);
            // Three stars unless the optional third argument says otherwise.
            int stars = 3;
            if (args == 3) {
                const auto s = index(t[3]);
                if (!s || *s < 1 || *s > 3) return "needs 1, 2 or 3 stars";
                stars = *s;
            }
            cmd.name = std::string(t[1]);
            cmd.count = *n;
            cmd.stars = stars;
            return {};
        }
        case Kind::Size: {
            if (auto e = expect(1, "one size: size WxH"); !e.empty()) return e;
            // The temporary string supplies the terminator and lives until the call returns. Width
            // and height are left unchanged on failure.
            if (!parseScreenSize(std::string(t[1]).c_str(), cmd.width, cmd.height)) {
                return "needs WIDTHxHEIGHT, each side from " + std::to_string(CommandLine::MinSide) + " to " +
                       std::to_string(CommandLine::MaxSide);
            }
            return {};
        }
    }
    // Every kind in the enum returns from its own case, so only a value outside it gets here. With
    // no default label, a compiler can warn when a new kind is not handled.
    return "is not understood";
}

}  // namespace

// A new kind falls to the default and does not start the game unless it is added to the list.
bool ScriptCommand::startsGame() const {
    switch (kind) {
        case Kind::Wait:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Tap:
        case Kind::TapObject:
        case Kind::TurnTo:
        case Kind::TapCell:
        case Kind::SwipeCells:
        case Kind::Back:
        case Kind::FocusLost:
        case Kind::FocusGained:
        case Kind::QuitApp:
        case Kind::Screenshot:
        case Kind::LoadScene:
            return true;
        default:
            return false;
    }
}

// The two kinds missing from the table are named here, and FocusLost too, since the table would
// give a bare "focus". ClockAdvance gets "clock" from the table. The names are string literals, so
// the pointer stays valid.
const char* commandName(ScriptCommand::Kind kind) {
    switch (kind) {
        case Kind::FocusLost: return "focus lost";
        case Kind::FocusGained: return "focus gained";
        case Kind::ClockSet: return "clock";
        default: break;
    }
    for (const CommandSpec& spec : Commands) {
        if (spec.kind == kind) return spec.name;
    }
    return "?";
}

ScriptParseResult parseScript(std::string_view text) {
    ScriptParseResult result;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) text.remove_prefix(ByteOrderMark.size());
    int lineNumber = 0;
    std::size_t pos = 0;
    // The position goes one past the size after the last line, which ends the loop and still reads
    // a last line that has no newline. For "wait 1\nquit", 11 characters long, pos runs 0, 7, 12.
    while (pos <= text.size()) {
        const std::size_t end = text.find('\n', pos);
        const std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNumber;

        const std::string_view line = trim(stripComment(raw));
        if (line.empty()) continue;
        const auto t = tokens(line);
        ScriptCommand cmd;
        cmd.line = lineNumber;
        // A copy, so the command can outlive the script text.
        cmd.source = std::string(line);
        bool known = false;
        for (const CommandSpec& spec : Commands) {
            // The whole word must match, in the same case.
            if (t[0] == spec.name) {
                cmd.kind = spec.kind;
                known = true;
                break;
            }
        }
        if (!known) {
            result.error = "line " + std::to_string(lineNumber) + ": unknown command \"" + std::string(t[0]) +
                           "\" in \"" + cmd.source + "\"";
            result.errorLine = lineNumber;
            return result;
        }
        // May change cmd.kind as well as its fields. On an error the commands read so far stay in
        // the result, so a caller has to ask ok() before running them.
        if (const std::string what = fill(cmd, t, line); !what.empty()) {
            result.error = "line " + std::to_string(lineNumber) + ": malformed \"" + cmd.source + "\": " +
                           std::string(t[0]) + " " + what;
            result.errorLine = lineNumber;
            return result;
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

}  // namespace app
