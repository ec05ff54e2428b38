/*
 * Splits marked-up text into coloured runs in one pass from left to right. Characters since the
 * last recognised tag are held back as a range and appended, under the innermost open colour, just
 * before the next such tag takes effect. Brackets that name no known tag stay inside that range
 * and so come out as text.
 */
#include "engine/ui/rich_text.h"

#include <array>

namespace engine {
namespace {

// Names must match whole and in lower case; a capital B in brackets stays text.
constexpr std::array<std::string_view, 6> kStyleTags = {"color", "b", "i", "size", "material", "quad"};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<Color> hexColour(std::string_view value) {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    // Six digits fill three channels and leave alpha at 1; eight fill all four.
    for (std::size_t k = 0; k * 2 + 1 < value.size(); ++k) {
        const int high = hexDigit(value[k * 2 + 1]);
        const int low = hexDigit(value[k * 2 + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[k] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void append(std::vector<RichTextRun>& runs, std::string_view text, const std::optional<Color>& colour) {
    if (text.empty()) return;
    // Tags that leave the colour alone, such as bold, therefore do not split a run.
    if (!runs.empty() && runs.back().color == colour) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), colour});
}

}  // namespace

std::vector<RichTextRun> richTextRuns(std::string_view text) {
    std::vector<RichTextRun> runs;
    std::vector<std::optional<Color>> colours;  // the open colour tags, innermost last
    auto current = [&colours]() { return colours.empty() ? std::optional<Color>{} : colours.back(); };
    std::size_t plainFrom = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            ++i;
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        const bool closing = !tag.empty() && tag[0] == '/';
        if (closing) tag.remove_prefix(1);
        // For color=#FF0000 the cut is at 5: the name lies before it and the value starts at 6.
        const std::size_t cut = tag.find_first_of("= ");
        const std::string_view name = tag.substr(0, cut);
        bool known = false;
        for (std::string_view style : kStyleTags) known = known || name == style;
        if (!known) {
            // Steps over the bracket alone, so a real tag that follows a stray opening bracket is
            // still found.
            ++i;
            continue;
        }
        append(runs, text.substr(plainFrom, i - plainFrom), current());
        if (name == "color") {
            if (closing) {
                // A closing tag with nothing open is dropped without effect.
                if (!colours.empty()) colours.pop_back();
            } else {
                const std::string_view value = cut == std::string_view::npos ? std::string_view{} : tag.substr(cut + 1);
                const std::optional<Color> given = hexColour(value);
                // An unreadable value is pushed too, so that its closing tag removes this entry
                // and not the colour around it.
                colours.push_back(given ? given : current());
            }
        }
        i = close + 1;
        plainFrom = i;
    }
    append(runs, text.substr(plainFrom), current());
    return runs;
}

}  // namespace engine
