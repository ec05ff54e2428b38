#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Text;
}

namespace app {

// One line of a label as drawn: its characters without tags and, per byte, the index of
// the tag colour it wears (-1: the label's own colour).
struct ShownLine {
    std::string text;
    std::vector<int> colours;
};

// A stretch of a line in one colour: bytes [begin, end) and the colour index.
struct ColourPiece {
    std::size_t begin = 0;
    std::size_t end = 0;
    int colour = -1;
};

// The label's lines (split at line breaks; a last empty line is dropped) and the colours
// its rich-text tags name, indexed by ShownLine::colours.
std::vector<ShownLine> shownLines(const engine::Text& text, std::vector<engine::Color>& r_tagColours);

// The lines broken between words so that each fits `room` as `measure` sizes it (a word
// wider than the room keeps a line of its own); runs of blanks become one.
std::vector<ShownLine> wrapLines(const std::vector<ShownLine>& given, float room,
                                 const std::function<float(const std::string&)>& measure);

// The line's stretches of one colour, in order (one empty piece for an empty line).
std::vector<ColourPiece> colourPieces(const ShownLine& line);

}  // namespace app
