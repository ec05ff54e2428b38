#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"

namespace app {

// What a scenario script drives: the front end in a window or the headless loop.
class ScriptHost {
public:
    enum class Pointer { Down, Move, Up };

    virtual ~ScriptHost() = default;
    // Loads the first scene; called once, before the first command that needs a running game.
    virtual void startGame() = 0;
    // One frame of the fixed step (drawn and shown in a window). False when the window was
    // closed by the player, which ends the run.
    virtual bool runFrame() = 0;
    virtual double fixedStep() const = 0;
    // The same path the mouse takes into the engine's input layer, in screen pixels.
    virtual void pointer(Pointer phase, const engine::Vec2& screenPoint) = 0;
    virtual void setBackKey(bool held) = 0;
    // Screen point of a world position through the scene's camera; false when no camera
    // sees it.
    virtual bool worldToScreen(const engine::Vec3& world, engine::Vec2& r_screen) const = 0;
    // Resizes the window, or the virtual screen of a headless run, as --size does at start.
    virtual bool resize(int width, int height, std::string& r_error) = 0;
    virtual bool canCapture() const = 0;
    virtual bool capture(const std::filesystem::path& file, std::string& r_error) = 0;
};

}  // namespace app
