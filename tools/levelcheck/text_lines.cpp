/*
 * Cuts text into views at each line feed without copying it, so the views last no longer than the
 * caller's buffer.
 */
#include "levelcheck/text_lines.h"

namespace levelcheck {

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            // Keeps a last line without a line feed; empty text gives no lines.
            if (start < text.size()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

}  // namespace levelcheck
