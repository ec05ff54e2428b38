#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/script/level_probe.h"
#include "app/script/scenario_script.h"
#include "app/script/script_host.h"

namespace app {

// Runs a parsed scenario script against a host, printing what its commands ask for.
// Returns the process exit code: 0 when the script ended or quit, 2 when a line could not
// be understood or carried out (the message names the line).
class ScriptRunner final {
public:
    ScriptRunner(ScriptHost& host, std::ostream& out, std::ostream& err);

    int run(const ScriptParseResult& script);
    // The level side's answers to turn-to, tap-cell, swipe-cells, cell and state (not owned).
    void setLevelProbe(LevelProbe* probe) { level_ = probe; }
    bool gameStarted() const { return started_; }
    // Developer-only commands (load-scene) run only in a developer build; tests set it.
    void setDeveloperBuild(bool developer) { developerBuild_ = developer; }

private:
    // False ends the run; r_exit then holds the exit code.
    bool execute(const ScriptCommand& cmd, int& r_exit);
    bool runSeconds(double seconds);
    bool frame();
    void ensureStarted();
    bool fail(const ScriptCommand& cmd, const std::string& why, int& r_exit);
    bool tapAt(const engine::Vec2& point);
    bool swipeThrough(const ScriptCommand& cmd, int& r_exit);

    ScriptHost& host_;
    std::ostream& out_;
    std::ostream& err_;
    bool started_ = false;
    bool windowClosed_ = false;
    LevelProbe* level_ = nullptr;
    bool developerBuild_;
    std::uint64_t audioStartsSeen_ = 0;  // clip starts the last `audio` listed up to
};

// "pref KEY = VALUE" or "pref KEY absent", as the script prints it.
std::string describePref(const std::string& key);
// `text NAME = "…"` (the named object's label or 3D text, else its first child's), or
// `text NAME absent`.
std::string describeText(const std::string& name);
// `rect NAME = X Y W H shown|hidden` (the widget's rectangle on screen in pixels, origin at
// the bottom left), or `rect NAME absent` for no widget of a screen canvas by that name.
std::string describeRect(const std::string& name);
// `pose NAME = position X Y Z, rotation X Y Z, scale X Y Z` (world position, world Euler
// angles in degrees, local scale) of the object `find` would report, or `pose NAME absent`.
std::string describePose(const std::string& name);

}  // namespace app
