#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

// Runs `plumwick --autoplay …` as a tester would and reads what it printed.
namespace autoplay_tests {

struct AutoplayRunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    // The "result: …" line, empty when there was none.
    std::string resultLine() const {
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("result: ", 0) == 0) return line;
        }
        return {};
    }
    // The level file the --stats line names.
    std::string levelFile() const {
        std::smatch m;
        static const std::regex file("autoplay: \"([^\"]*)\"");
        return std::regex_search(out, m, file) ? m[1].str() : std::string();
    }
};

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// `dir` holds the output files; the run's data folder is `dataDir` when given.
inline AutoplayRunResult runAutoplay(const std::filesystem::path& dir, const std::string& args,
                                     const std::filesystem::path& dataDir = {}) {
    static int runs = 0;
    const auto out = dir / ("autoplay-out" + std::to_string(runs) + ".txt");
    const auto err = dir / ("autoplay-err" + std::to_string(runs++) + ".txt");
    std::string command = std::string("'") + PLUMWICK_EXE + "' " + args;
    // Without a data folder the game makes a fresh one in the temporary folder and seeds it
    // with a synced write per level won below the one played: hundreds on a late level.
    // In memory those writes cost nothing, and the run is the same.
    if (dataDir.empty() && ::access("/dev/shm", W_OK) == 0) command = "TMPDIR=/dev/shm " + command;
    if (!dataDir.empty()) command += " --data-dir '" + dataDir.string() + "'";
    command += " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    AutoplayRunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readText(out);
    r.err = readText(err);
    return r;
}

// win or lose, with the figures the line promises.
inline bool isDecided(const std::string& line, int level) {
    const std::regex decided("result: (win|lose) level=" + std::to_string(level) +
                             " score=[0-9]+ stars=[0-3] moves_left=-?[0-9]+");
    return std::regex_match(line, decided);
}

}  // namespace autoplay_tests
