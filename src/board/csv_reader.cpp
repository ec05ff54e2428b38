#include "board/csv_reader.h"

#include <algorithm>

namespace board {
namespace {

bool isBreak(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Where a quoted field starting at `open` closes, or npos when it does not form one.
// Its body is one or more tokens, each a character other than a double quote or a pair
// of double quotes, taken greedily; when the line ends before a closing quote, the
// last pair that has a token before it gives its first quote back as the close.
std::size_t quotedClose(std::string_view line, std::size_t open) {
    const std::size_t n = line.size();
    std::size_t i = open + 1;
    int tokens = 0;
    std::size_t lastPair = std::string_view::npos;
    int tokensBeforeLastPair = 0;
    while (i < n) {
        if (line[i] != '"') {
            ++i;
            ++tokens;
            continue;
        }
        if (i + 1 < n && line[i + 1] == '"') {
            lastPair = i;
            tokensBeforeLastPair = tokens;
            i += 2;
            ++tokens;
            continue;
        }
        return tokens >= 1 ? i : std::string_view::npos;
    }
    if (lastPair != std::string_view::npos && tokensBeforeLastPair >= 1) return lastPair;
    return std::string_view::npos;
}

template <class Emit>
void forEachField(std::string_view line, Emit&& emit) {
    const std::size_t n = line.size();
    std::size_t pos = 0;
    while (pos < n) {
        const char c = line[pos];
        if (isBreak(c)) {
            // Empty field; a comma is consumed, otherwise the match had no length and the
            // scan moves on by one character.
            emit(std::string_view{});
            ++pos;
            continue;
        }
        if (c == '"') {
            const std::size_t close = quotedClose(line, pos);
            if (close != std::string_view::npos) {
                emit(line.substr(pos + 1, close - pos - 1));
                pos = close + 1;
                if (pos < n && line[pos] == ',') ++pos;
                continue;
            }
        }
        std::size_t end = pos;
        while (end < n && !isBreak(line[end])) ++end;
        emit(line.substr(pos, end - pos));
        pos = end;
        if (pos < n && line[pos] == ',') ++pos;
    }
}

std::string foldQuotes(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        out.push_back(field[i]);
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
    }
    return out;
}

}  // namespace

std::vector<std::string> CSVReader::splitLine(std::string_view line) {
    std::vector<std::string> fields;
    forEachField(line, [&](std::string_view f) { fields.emplace_back(f); });
    return fields;
}

StringGrid CSVReader::readCSV(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }

    std::vector<std::vector<std::string_view>> fields(lines.size());
    int widest = 0;
    for (std::size_t y = 0; y < lines.size(); ++y) {
        fields[y].reserve(32);
        forEachField(lines[y], [&](std::string_view f) { fields[y].push_back(f); });
        widest = std::max(widest, static_cast<int>(fields[y].size()));
    }

    StringGrid grid(widest + 1, static_cast<int>(lines.size()) + 1);
    for (std::size_t y = 0; y < fields.size(); ++y) {
        for (std::size_t x = 0; x < fields[y].size(); ++x) {
            grid.set(static_cast<int>(x), static_cast<int>(y), foldQuotes(fields[y][x]));
        }
    }
    return grid;
}

}  // namespace board
