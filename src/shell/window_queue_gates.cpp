/*
 * Decides from plain text and numbers whether a queued pop-up may show, and which store pack a
 * level promotes. A date text takes two routes: a strict parse whose result is tested against the
 * clock, and a lenient split that yields something printable even for malformed text. The
 * functions keep no state.
 */
#include "shell/window_queue_gates.h"

#include <string>

#include "save/time_codec.h"

namespace shell::window_queue {

bool levelListHolds(std::string_view list, int level) {
    const std::string wanted = std::to_string(level);
    // For "7,14" and level 14, the first pass compares "7", then `from` becomes 2 and the rest,
    // "14", matches. An empty list yields one empty item, which matches no level.
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t comma = list.find(',', from);
        const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
        if (list.substr(from, end - from) == wanted) return true;
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return false;
}

// The returned views point into the caller's text, which must outlive them. "a-b-c" gives "a" and
// "b"; without a dash the whole text is the start and the end is empty.
DateTexts splitDateRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return {text, {}};
    std::string_view end = text.substr(dash + 1);
    end = end.substr(0, end.find('-'));
    return {text.substr(0, dash), end};
}

std::optional<DateRange> parseDateRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    // A second dash rejects the text here, where splitDateRange would just drop the tail.
    if (dash == std::string_view::npos || text.find('-', dash + 1) != std::string_view::npos) return std::nullopt;
    const auto start = save::TimeCodec::parseQueueDate(text.substr(0, dash));
    const auto end = save::TimeCodec::parseQueueDate(text.substr(dash + 1));
    if (!start || !end) return std::nullopt;
    return DateRange{*start, *end};
}

// A range whose start lies after its end is not rejected by parseDateRange; it holds no instant
// here.
bool rangeHolds(const DateRange& range, const engine::DateTime& now) {
    const auto at = now.ticks();
    return range.start.ticks() <= at && at <= range.end.ticks();
}

int storePackForLevel(int level) {
    switch (level) {
        case 7:
        case 14: return 1;
        case 21:
        case 62: return 2;
        case 48: return 3;
        case 109:
        case 160: return 4;
        default: return 0;
    }
}

}  // namespace shell::window_queue
