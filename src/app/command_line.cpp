#include "app/command_line.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace app {
namespace {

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
    if (end == text || *end != '\0' || v > 0xffffffffUL) return false;
    r_value = static_cast<unsigned>(v);
    return true;
}

bool parseSize(const char* text, int& r_width, int& r_height) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    r_width = w;
    r_height = h;
    return true;
}

}  // namespace

const char* usageText() {
    return "Usage: plumwick [options]\n"
           "  (no mode)                 start the game in a window\n"
           "  --headless [--seconds S]  run the frame loop without a window for S game seconds\n"
           "  --data-dir DIR            use DIR as the data folder (save files, preferences, log)\n"
           "  --seed K                  seed the random source\n"
           "  --size WxH                window size, also the virtual screen of headless runs\n"
           "  --help                    print this text\n";
}

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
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
            cl.mode = CommandLine::Mode::Help;
        } else if (arg == "--headless") {
            cl.mode = CommandLine::Mode::Headless;
        } else if (arg == "--seconds") {
            if (!value(text)) return cl;
            if (!parseDouble(text, cl.seconds) || cl.seconds < 0) cl.error = "--seconds takes a number of seconds";
        } else if (arg == "--data-dir") {
            if (!value(text)) return cl;
            cl.dataDir = text;
        } else if (arg == "--seed") {
            if (!value(text)) return cl;
            if (!parseUnsigned(text, cl.seed)) cl.error = "--seed takes a whole number";
        } else if (arg == "--size") {
            if (!value(text)) return cl;
            if (!parseSize(text, cl.width, cl.height)) cl.error = "--size takes WIDTHxHEIGHT, e.g. 720x1280";
        } else {
            cl.error = "unknown option " + std::string(arg);
        }
        if (!cl.error.empty()) return cl;
    }
    return cl;
}

}  // namespace app
