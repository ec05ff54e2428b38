// plumwick-levelcheck FILE...: decodes level files and star-threshold files the way the
// game reads them, prints what it read as JSON and names every fault it finds.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "board/level_header_limits.h"
#include "engine/core/log.h"
#include "levelcheck/json_print.h"
#include "levelcheck/level_check.h"
#include "levelcheck/utf8_text.h"

namespace {

constexpr const char* kUsage =
    "usage: plumwick-levelcheck [--quiet] FILE...\n"
    "  Reads each level file (TowerTemplates/td1 - 7.csv, …) or star-threshold file (stars.csv, …)\n"
    "  with the game's own reader, prints what the game would use as JSON on standard output and\n"
    "  names each fault on standard error as FILE: fault: explanation.\n"
    "  --quiet  print the faults only\n"
    "  Exit status: 0 every file is valid, 1 a file has a fault or cannot be read, 2 bad usage.\n";

// TooLarge is kept apart from Unreadable so that main can give each its own fault id.
enum class Read { Ok, Unreadable, TooLarge };

// Reads at most one byte past the limit, so a huge file or a device that never ends
// (/dev/zero) is refused without being read.
Read readFile(const std::string& path, std::string& r_text) {
    std::error_code ec;
    // Opening a directory as a stream can succeed on some platforms, so it is ruled out first.
    // With the error_code overload a missing path does not throw; it falls through to the failed
    // open below.
    if (std::filesystem::is_directory(path, ec)) return Read::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Read::Unreadable;
    const std::size_t limit = board::LevelHeaderLimits::MaxFileBytes;
    // The extra byte tells a file of exactly the limit from a longer one: limit bytes read is Ok,
    // limit + 1 is TooLarge.
    r_text.assign(limit + 1, '\0');
    in.read(r_text.data(), static_cast<std::streamsize>(r_text.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the normal case here, so
    // badbit alone counts as a read error; gcount then gives the real length.
    if (in.bad()) return Read::Unreadable;
    r_text.resize(static_cast<std::size_t>(in.gcount()));
    return r_text.size() > limit ? Read::TooLarge : Read::Ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes effect at once, even when files came before it on the command line, and nothing is
        // checked.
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
        const Read read = readFile(path, text);
        if (read != Read::Ok) {
            // A file that cannot be read still gets a report of its own, so the loop goes on to
            // the next one and the array keeps one entry per argument, in order.
            report.faults.push_back(read == Read::TooLarge
                                        ? levelcheck::Fault{"too-large", "the file is larger than " +
                                                                             std::to_string(board::LevelHeaderLimits::MaxFileBytes) +
                                                                             " bytes, more than a level or star file can be"}
                                        : levelcheck::Fault{"unreadable", "the file cannot be read"});
            report.json = {{"file", path}, {"valid", false}, {"faults", levelcheck::LevelCheck::faultsJson(report.faults)}};
        } else {
            report = levelcheck::LevelCheck::check(text, path);
        }
        // A path can hold bytes that are not UTF-8, so it is escaped once here for all its fault
        // lines.
        const std::string shownPath = levelcheck::escapeInvalidUtf8(path);
        for (const levelcheck::Fault& fault : report.faults) {
            std::cerr << shownPath << ": " << fault.id << ": " << levelcheck::escapeInvalidUtf8(fault.message) << '\n';
        }
        anyFault = anyFault || !report.valid();
        reports.push_back(levelcheck::printableJson(report.json));
    }
    // All reports go out as one array after the last file, while the faults went to standard error
    // as each file was done; --quiet leaves the exit status unchanged.
    if (!quiet) {
        levelcheck::printJson(std::cout, reports);
        std::cout << '\n';
    }
    return anyFault ? 1 : 0;
}
