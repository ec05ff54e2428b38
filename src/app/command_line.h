#pragma once

#include <optional>
#include <string>

namespace app {

// What the player or a tester asked for on the command line.
struct CommandLine {
    enum class Mode { Window, Headless, Help };
    Mode mode = Mode::Window;
    double seconds = 10.0;  // headless run length in game seconds
    std::string dataDir;
    unsigned seed = 0;
    int width = 1280;
    int height = 720;
    std::string error;  // non-empty when the arguments could not be understood
};

CommandLine parseCommandLine(int argc, char** argv);
const char* usageText();

}  // namespace app
