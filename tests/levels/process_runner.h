#pragma once

#include <string>
#include <vector>

namespace levels_test {

// What a finished child process left: its exit code (-1 when it did not exit normally)
// and everything it wrote.
struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `argv` (argv[0] a path to the program) without a shell, so file names with
// blanks need no quoting, and waits for it.
ProcessResult runProcess(const std::vector<std::string>& argv);

}  // namespace levels_test
