/*
 * Takes label texts through the steps from raw text to drawn lines and compares the result as
 * readable strings. shownLines() splits the text at line breaks, takes out the colour tags and
 * collects their colours. wrapLines() then breaks the lines to a given room with a measuring
 * function, here a fixed width a byte, and colourPieces() cuts a line into runs of one colour,
 * which describe() writes out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/render/text_lines.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace {

// Ten pixels a byte: wrapping decisions are plain to read.
float tenAByte(const std::string& line) { return 10.0f * static_cast<float>(line.size()); }

// The line with each byte's colour index after it where it has one: "ab{0}" style.
std::string describe(const app::ShownLine& line) {
    std::string out;
    for (const app::ColourPiece& piece : app::colourPieces(line)) {
        out += line.text.substr(piece.begin, piece.end - piece.begin);
        // A negative index marks a piece without a colour of its own, which is written without
        // braces.
        if (piece.colour >= 0) out += "{" + std::to_string(piece.colour) + "}";
    }
    return out;
}

class TextLines : public testing_support::EngineTest {
protected:
    engine::Text& label(const std::string& text, bool rich = true) {
        auto& t = engine::GameObject::create("Label").addComponent<engine::Text>();
        t.setText(text);
        t.setRichText(rich);
        return t;
    }
};

TEST_F(TextLines, ColouredWordsKeepTheirColourThroughLineBreaksAndWrapping) {
    struct Case {
        const char* text;
        float room;
        std::vector<std::string> lines;
        std::size_t colours;
    };
    // A room of 160 holds 16 bytes: "Use the green" takes 130, and " button" would make it 200, so
    // the line breaks there. A word longer than the room stays whole on its own line, repeated
    // blanks shrink to one, an empty line in the middle is kept, and a final line break adds no
    // line.
    const Case cases[] = {
        {"Use the green button to get <color=#2c9aa9>more Lives</color>!", 1000, {"Use the green button to get more Lives{0}!"}, 1},
        {"Use the green button to get <color=#2c9aa9>more Lives</color>!", 160,
         {"Use the green", "button to get", "more Lives{0}!"}, 1},
        {"<color=#ff0000>red</color>\n<color=#00ff00>green</color>\n", 1000, {"red{0}", "green{1}"}, 2},
        {"two  blanks\n\nafter an empty line", 1000, {"two blanks", "", "after an empty line"}, 0},
        {"averyveryverylongword fits", 50, {"averyveryverylongword", "fits"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<engine::Color> colours;
        // shownLines() fills colours in order of appearance, so {1} in an expected line means the
        // second colour of the text.
        const auto lines = app::wrapLines(app::shownLines(label(c.text), colours), c.room, tenAByte);
        std::vector<std::string> seen;
        for (const app::ShownLine& line : lines) seen.push_back(describe(line));
        EXPECT_EQ(seen, c.lines);
        EXPECT_EQ(colours.size(), c.colours);
    }
}

TEST_F(TextLines, ALabelWithoutRichTextShowsItsTagsAsText) {
    std::vector<engine::Color> colours;
    const auto lines = app::shownLines(label("<color=#ff0000>x</color>", false), colours);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(describe(lines[0]), "<color=#ff0000>x</color>");
    // With rich text off the tags are not read, so no colour is collected either.
    EXPECT_TRUE(colours.empty());
}

TEST_F(TextLines, AnEmptyLabelHasNoLines) {
    std::vector<engine::Color> colours;
    EXPECT_TRUE(app::shownLines(label(""), colours).empty());
    // Tags with no text between them leave nothing to show, which counts as an empty label and not
    // as one empty line.
    EXPECT_EQ(app::shownLines(label("<color=#ff0000></color>"), colours).size(), 0u);
}

}  // namespace
