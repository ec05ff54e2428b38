// The checker program on the files spreadsheets and hands really make: bytes that are not
// UTF-8, files far larger than a level, grids of one long line, devices that never end, and
// header values past what the game plays. It reports each and never aborts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/process_runner.h"
#include "levels/test_paths.h"
#include "support/engine_fixture.h"
#include "support/level_text.h"

namespace levels_test {
namespace {

namespace fs = std::filesystem;

std::string validText() {
    std::ifstream in(fixtures() / "valid.csv", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The valid file with header line 1, field `field` (from 1) set to `value`.
std::string withHeaderField(int field, const std::string& value) {
    return testing_support::withHeaderField(validText(), field, value);
}

// Whether any text of the report (keys and values) holds `text`.
bool holdsText(const nlohmann::json& value, const std::string& text) {
    if (value.is_string()) return value.get<std::string>().find(text) != std::string::npos;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key().find(text) != std::string::npos || holdsText(it.value(), text)) return true;
        }
    }
    if (value.is_array()) {
        for (const auto& item : value) {
            if (holdsText(item, text)) return true;
        }
    }
    return false;
}

class HostileFiles : public ::testing::Test {
protected:
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = dir_.path() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    ProcessResult check(const fs::path& file) {
        return runProcess({levelcheckProgram().string(), file.string()});
    }
    testing_support::TempDir dir_;
};

TEST_F(HostileFiles, BadInputIsAFaultWithAReportNeverAnAbort) {
    std::string latin1 = validText();
    latin1.replace(latin1.rfind("3,3"), 1, "\xE9");  // a Latin-1 export's e-acute in a cell
    const struct {
        std::string name;
        std::string text;
        const char* fault;
        const char* shown;  // what the report shows of the bad bytes, or ""
    } cases[] = {
        {"latin1.csv", latin1, "not-utf8", "\\xE9"},
        {"caf\xE9.csv", validText(), "not-utf8", "caf\\xE9.csv"},
        {"huge.csv", std::string((1 << 20) + 1, '1'), "too-large", ""},
        // 120 KB: one line of 60,000 fields and 60,000 empty lines.
        {"wide-and-long.csv", std::string(60000, ',') + std::string(60000, '\n'), "field-count", ""},
        {"moves-past-exact.csv", withHeaderField(8, "16777217"), "moves", "16777217"},
        {"moves-near-int-max.csv", withHeaderField(8, "2147483600"), "moves", "2147483600"},
        {"characters.csv", withHeaderField(5, "2147483647"), "header-range", "numChars"},
        {"group-too-large.csv", withHeaderField(1, "61"), "min-group", "outside 1 to 60"},
        {"ornaments-everywhere.csv", withHeaderField(3, "1"), "header-range", "ornamentFrecuency"},
        {"negative-goal.csv", withHeaderField(10, "-4"), "header-range", "field 10 holds -4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = write(c.name, c.text);
        const ProcessResult r = check(file);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find(std::string(": ") + c.fault + ": "), std::string::npos) << r.err.substr(0, 2000);
        nlohmann::json report;
        ASSERT_NO_THROW(report = nlohmann::json::parse(r.out)) << r.out.substr(0, 2000);
        EXPECT_FALSE(report[0]["valid"].get<bool>());
        EXPECT_TRUE(holdsText(report, c.shown)) << r.out.substr(0, 2000);
        EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err.substr(0, 2000);
    }
}

TEST_F(HostileFiles, ADeviceThatNeverEndsIsRefusedUnread) {
    const ProcessResult r = runProcess({levelcheckProgram().string(), "/dev/zero"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("/dev/zero: too-large: "), std::string::npos) << r.err;
}

TEST_F(HostileFiles, ValuesAtTheTopOfTheirRangesArePlayable) {
    const fs::path file = write("top.csv", withHeaderField(10, "16777216"));
    const ProcessResult r = check(file);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)[0]["header"]["c2"], 16777216);
}

}  // namespace
}  // namespace levels_test
