// plumwick-levelcheck FILE...: decodes level files and star-threshold files the way the
// game reads them, prints what it read as JSON and names every fault it finds.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "levelcheck/json_print.h"
#include "levelcheck/level_check.h"

namespace {

constexpr const char* kUsage =
    "usage: plumwick-levelcheck [--quiet] FILE...\n"
    "  Reads each level file (TowerTemplates/td1 - 7.csv, …) or star-threshold file (stars.csv, …)\n"
    "  with the game's own reader, prints what the game would use as JSON on standard output and\n"
    "  names each fault on standard error as FILE: fault: explanation.\n"
    "  --quiet  print the faults only\n"
    "  Exit status: 0 every file is valid, 1 a file has a fault or cannot be read, 2 bad usage.\n";

bool readFile(const std::string& path, std::string& r_text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    r_text = buffer.str();
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--quiet") {
            quiet = true;
        } else if (arg.rfind("--", 0) == 0) {
            std::cerr << "plumwick-levelcheck: unknown option " << arg << "\n" << kUsage;
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << kUsage;
        return 2;
    }

    // The game's own log lines go into each file's report instead of the terminal.
    engine::Log::setEchoToStderr(false);
    nlohmann::ordered_json reports = nlohmann::ordered_json::array();
    bool anyFault = false;
    for (const std::string& path : files) {
        std::string text;
        levelcheck::Report report;
        if (!readFile(path, text)) {
            report.faults.push_back({"unreadable", "the file cannot be read"});
            report.json = {{"file", path}, {"valid", false}, {"faults", levelcheck::LevelCheck::faultsJson(report.faults)}};
        } else {
            report = levelcheck::LevelCheck::check(text, path);
        }
        for (const levelcheck::Fault& fault : report.faults) {
            std::cerr << path << ": " << fault.id << ": " << fault.message << '\n';
        }
        anyFault = anyFault || !report.valid();
        reports.push_back(std::move(report.json));
    }
    if (!quiet) {
        levelcheck::printJson(std::cout, reports);
        std::cout << '\n';
    }
    return anyFault ? 1 : 0;
}
