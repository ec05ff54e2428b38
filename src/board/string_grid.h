#pragma once

#include <optional>
#include <string>
#include <vector>

namespace board {

// The raw text cells of a comma-separated file, addressed [field, line]. Cells that no
// field filled stay absent, which readers treat like an empty cell. Each line keeps only
// the fields it has, so a file of one long line and many short ones takes the memory of
// what it holds, not of its widest line times its line count.
class StringGrid {
public:
    StringGrid() = default;
    StringGrid(int fields, int lines) : fields_(fields), lines_(lines), rows_(static_cast<std::size_t>(lines)) {}

    int fieldCount() const { return fields_; }
    // Fields that line holds (after its last filled field every cell is absent).
    int fieldsIn(int line) const {
        if (line < 0 || line >= lines_) return 0;
        return static_cast<int>(rows_[static_cast<std::size_t>(line)].size());
    }
    int lineCount() const { return lines_; }

    const std::optional<std::string>& at(int field, int line) const {
        static const std::optional<std::string> absent;
        if (field < 0 || line < 0 || field >= fields_ || line >= lines_) return absent;
        const auto& row = rows_[static_cast<std::size_t>(line)];
        return static_cast<std::size_t>(field) < row.size() ? row[static_cast<std::size_t>(field)] : absent;
    }
    void set(int field, int line, std::string text) {
        if (field < 0 || line < 0 || field >= fields_ || line >= lines_) return;
        auto& row = rows_[static_cast<std::size_t>(line)];
        if (static_cast<std::size_t>(field) >= row.size()) row.resize(static_cast<std::size_t>(field) + 1);
        row[static_cast<std::size_t>(field)] = std::move(text);
    }

private:
    int fields_ = 0;
    int lines_ = 0;
    std::vector<std::vector<std::optional<std::string>>> rows_;
};

}  // namespace board
