#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A stretch of a rich text drawn alike: its characters without tags and the colour its
// <color=…> tag gives (none: the label's own colour).
struct RichTextRun {
    std::string text;
    std::optional<Color> color;
};

// The runs of a text in order. <color=#RRGGBB> or #RRGGBBAA starts a colour until its
// </color> (tags nest, the innermost wins; a value that does not read as hex keeps the
// colour around it); <b>, <i>, <size=N>, <material> and <quad> are removed; anything
// else between angle brackets is text. Neighbouring runs never share a colour.
std::vector<RichTextRun> richTextRuns(std::string_view text);

}  // namespace engine
