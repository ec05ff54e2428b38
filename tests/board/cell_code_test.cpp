/*
 * Checks the decoding of a level's integer cell code into a pillow kind, a colour and an optional
 * condition. One table covers the code ranges with seven materials, and a second varies the number
 * of materials to pin the colour wrap.
 */
#include <gtest/gtest.h>

#include "board/cell_code.h"

namespace {

using board::CellCode;
using P = CellCode::Pillow;

// The expected result for code k. colour counts only for a coloured pillow, and cond and
// condColour only when condition is true.
struct Case {
    int k;
    P pillow;
    int colour;  // for coloured pillows
    bool condition;
    int cond;
    int condColour;
    bool mended;
};

// Seven colour materials in the scene.
const Case kCases[] = {
    {0, P::Random, 0, false, 0, 0, false},
    {1, P::Coloured, 0, false, 0, 0, false},
    {5, P::Coloured, 4, false, 0, 0, false},
    {6, P::Coloured, 5, true, 0, 6, false},
    {8, P::Coloured, 0, true, 0, 8, false},       // (8 - 1) mod 7
    {9, P::Coloured, 1, true, 0, 9, false},       // ice on colour 8 mod 7
    {10, P::Random, 0, true, 1, 0, false},
    {12, P::Coloured, 1, true, 1, 2, false},
    {97, P::Coloured, 6, true, 9, 7, false},
    {98, P::StaticWithEater, 0, false, 0, 0, false},
    {99, P::Static, 0, false, 0, 0, false},
    {100, P::Random, 0, true, 10, 0, false},
    {110, P::Random, 0, true, 11, 0, false},
    {113, P::Random, 0, true, 11, 3, false},
    {119, P::Random, 0, true, 11, 9, false},
    {121, P::Coloured, 0, true, 12, 1, false},
    {128, P::Coloured, 0, true, 12, 8, false},
    {129, P::Random, 0, true, 12, 9, true},        // no rule gives it a pillow
    {145, P::Random, 0, true, 14, 5, false},
    {149, P::Random, 0, true, 14, 9, false},
    {254, P::Coloured, 3, true, 25, 4, false},
    {329, P::Random, 0, true, 32, 9, false},
    {539, P::Random, 0, true, 53, 9, true},
    {-7, P::Random, 0, false, 0, 0, true},         // negative reads as 0
};

// Where a condition is placed, the tens give the condition and the last digit its colour: 254
// gives condition 25 and colour 4, with pillow colour (4 - 1) mod 7 = 3. Codes 98 and 99 are
// exceptions that give static pillows and no condition.
TEST(CellCode, DecodesEveryRowOfTheTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE("code " + std::to_string(c.k));
        const CellCode out = board::decodeCellCode(c.k, 7);
        EXPECT_EQ(out.pillow, c.pillow);
        // The colour of other pillow kinds is left unchecked, so the decoder may leave anything
        // there.
        if (c.pillow == P::Coloured) {
            EXPECT_EQ(out.colour, c.colour);
        }
        EXPECT_EQ(out.placesCondition, c.condition);
        if (c.condition) {
            EXPECT_EQ(out.condition, c.cond);
            EXPECT_EQ(out.conditionColour, c.condColour);
        }
        EXPECT_EQ(out.mended, c.mended);
    }
}

// The digit is one-based, so 8 over 4 materials gives (8 - 1) mod 4 = 3. With no materials the
// colour is 0, which rules out a plain division by the count.
TEST(CellCode, ColourDigitWrapsByTheNumberOfMaterials) {
    const struct {
        int k, materials, colour;
    } cases[] = {{5, 4, 0}, {8, 4, 3}, {3, 2, 0}, {4, 2, 1}, {7, 7, 6}, {1, 1, 0}, {4, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " over " + std::to_string(c.materials));
        EXPECT_EQ(board::decodeCellCode(c.k, c.materials).colour, c.colour);
    }
}

}  // namespace
