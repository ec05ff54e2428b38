/*
 * Feeds tagged strings to the rich text parser and checks the coloured runs that come back. A
 * small formatter turns each run list into one bracketed string, so the table can state text,
 * splits and colours together. The last test skips the formatter and compares the parsed channels
 * as floats.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rich_text.h"

namespace {

using engine::Color;
using engine::RichTextRun;

constexpr float kTeal[] = {0x2c / 255.0f, 0x9a / 255.0f, 0xa9 / 255.0f};

// A run without a colour prints as its bare text, so "[x]" and "[x|ffffffff]" stay
// distinguishable: uncoloured is not the same as white.
std::string describe(const std::vector<RichTextRun>& runs) {
    std::string out;
    for (const RichTextRun& run : runs) {
        out += "[" + run.text;
        if (run.color) {
            char buffer[48];
            // Adding 0.5 before the cast rounds to nearest. A channel stored as 154 / 255 could
            // scale back to just under 154, and plain truncation would then print 99 instead of
            // 9a.
            std::snprintf(buffer, sizeof buffer, "|%02x%02x%02x%02x", static_cast<int>(run.color->r * 255.0f + 0.5f),
                          static_cast<int>(run.color->g * 255.0f + 0.5f), static_cast<int>(run.color->b * 255.0f + 0.5f),
                          static_cast<int>(run.color->a * 255.0f + 0.5f));
            out += buffer;
        }
        out += "]";
    }
    return out;
}

TEST(RichTextRuns, ColourTagsSplitATextIntoRunsOfOneColour) {
    struct Case {
        const char* text;
        const char* runs;
    };
    const Case cases[] = {
        {"plain words", "[plain words]"},
        {"Use the green button to get <color=#2c9aa9>more Lives</color>!",
         "[Use the green button to get ][more Lives|2c9aa9ff][!]"},
        {"<color=#FC6142>red</color><color=#FC6142> again</color>", "[red again|fc6142ff]"},
        {"<color=#11223344>see-through</color>", "[see-through|11223344]"},
        {"a <color=#ff0000>b <color=#00ff00>c</color> d</color> e", "[a ][b |ff0000ff][c|00ff00ff][ d|ff0000ff][ e]"},
        // A value that is no colour keeps the colour around it; a stray close changes nothing.
        {"<color=red>x</color> <color=#12345>y</color></color> z", "[x y z]"},
        {"<b>bold</b> <i>it</i> <size=30>big</size> <3", "[bold it big <3]"},
        {"unclosed <color=#ff0000>to the end", "[unclosed ][to the end|ff0000ff]"},
        {"<unknown>tag</unknown> and a < b", "[<unknown>tag</unknown> and a < b]"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(describe(engine::richTextRuns(c.text)), c.runs);
    }
}

TEST(RichTextRuns, TheTutorialsTealReadsAsItsChannels) {
    const auto runs = engine::richTextRuns("<color=#2C9AA9>more Lives</color>");
    // Fatal on purpose: the lines below index runs[0] and read its optional colour.
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_TRUE(runs[0].color.has_value());
    EXPECT_FLOAT_EQ(runs[0].color->r, kTeal[0]);
    EXPECT_FLOAT_EQ(runs[0].color->g, kTeal[1]);
    EXPECT_FLOAT_EQ(runs[0].color->b, kTeal[2]);
    EXPECT_FLOAT_EQ(runs[0].color->a, 1.0f);
}

}  // namespace
