/*
 * Turns a label's text into lines ready to draw. Rich-text runs are flattened into characters plus
 * a colour index for each byte, the lines can then be broken to a width, and a finished line is
 * cut into stretches of one colour. Text and colours grow together throughout, so one byte offset
 * addresses both.
 */
#include "app/render/text_lines.h"

#include <cctype>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace app {
namespace {

// The cast matters: isspace is undefined for negative values, which UTF-8 bytes become where char
// is signed.
bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// `from` must hold a colour for each byte up to `end`, or the iterators run past its vector.
void appendBytes(ShownLine& to, const ShownLine& from, std::size_t begin, std::size_t end) {
    to.text.append(from.text, begin, end - begin);
    to.colours.insert(to.colours.end(), from.colours.begin() + static_cast<std::ptrdiff_t>(begin),
                      from.colours.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace

std::vector<ShownLine> shownLines(const engine::Text& text, std::vector<engine::Color>& r_tagColours) {
    std::vector<ShownLine> lines(1);
    auto add = [&lines](const std::string& part, int colour) {
        for (const char c : part) {
            if (c == '\n') {
                lines.emplace_back();
                continue;
            }
            lines.back().text.push_back(c);
            lines.back().colours.push_back(colour);
        }
    };
    if (text.richText()) {
        for (const engine::RichTextRun& run : engine::richTextRuns(text.text())) {
            int colour = -1;
            if (run.color) {
                // The index is the size before the push, so colours already in the caller's vector
                // keep their places.
                colour = static_cast<int>(r_tagColours.size());
                r_tagColours.push_back(*run.color);
            }
            add(run.text, colour);
        }
    } else {
        add(text.text(), -1);
    }
    // "a\n" gives one line, "a\n\n" gives "a" and an empty one, and an empty text gives none.
    if (lines.back().text.empty()) lines.pop_back();
    return lines;
}

std::vector<ShownLine> wrapLines(const std::vector<ShownLine>& given, float room,
                                 const std::function<float(const std::string&)>& measure) {
    std::vector<ShownLine> out;
    for (const ShownLine& line : given) {
        ShownLine current;
        const std::size_t n = line.text.size();
        std::size_t i = 0;
        while (i < n) {
            while (i < n && blank(line.text[i])) ++i;
            if (i >= n) break;
            std::size_t end = i;
            while (end < n && !blank(line.text[end])) ++end;
            ShownLine candidate = current;
            if (!candidate.text.empty()) {
                candidate.text.push_back(' ');
                candidate.colours.push_back(line.colours[i]);
            }
            appendBytes(candidate, line, i, end);
            // The first word of a line is taken unmeasured, so a word that is too wide never
            // leaves an empty line before it.
            if (!current.text.empty() && measure(candidate.text) > room) {
                out.push_back(std::move(current));
                current = ShownLine{};
                appendBytes(current, line, i, end);
            } else {
                current = std::move(candidate);
            }
            i = end;
        }
        // Also reached for a line without words, which keeps blank lines between paragraphs.
        out.push_back(std::move(current));
    }
    return out;
}

std::vector<ColourPiece> colourPieces(const ShownLine& line) {
    std::vector<ColourPiece> pieces;
    for (std::size_t k = 0; k < line.text.size(); ++k) {
        const int colour = k < line.colours.size() ? line.colours[k] : -1;
        if (pieces.empty() || pieces.back().colour != colour) pieces.push_back({k, k, colour});
        pieces.back().end = k + 1;
    }
    if (pieces.empty()) pieces.push_back({0, 0, -1});
    return pieces;
}

}  // namespace app
