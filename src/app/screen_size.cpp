// The WIDTHxHEIGHT reading shared by --size and the script's size command; on its own so the
// script parser's fuzz target links it without the rest of the command line.
#include <cstdio>

#include "app/command_line.h"

namespace app {

bool parseScreenSize(const char* text, int& r_width, int& r_height) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w < CommandLine::MinSide || h < CommandLine::MinSide ||
        w > CommandLine::MaxSide || h > CommandLine::MaxSide) {
        return false;
    }
    r_width = w;
    r_height = h;
    return true;
}

}  // namespace app
