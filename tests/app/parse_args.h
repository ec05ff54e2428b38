#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"

namespace testing_support {

// The command line as the program would get it after "plumwick".
inline app::CommandLine parseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "plumwick");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

}  // namespace testing_support
