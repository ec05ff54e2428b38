#pragma once

#include <optional>
#include <string>
#include <vector>

namespace board {

// The raw text cells of a comma-separated file, addressed [field, line]. Cells that no
// field filled stay absent, which readers treat like an empty cell.
class StringGrid {
public:
    StringGrid() = default;
    StringGrid(int fields, int lines)
        : fields_(fields), lines_(lines), cells_(static_cast<std::size_t>(fields) * lines) {}

    int fieldCount() const { return fields_; }
    int lineCount() const { return lines_; }

    const std::optional<std::string>& at(int field, int line) const {
        static const std::optional<std::string> absent;
        if (field < 0 || line < 0 || field >= fields_ || line >= lines_) return absent;
        return cells_[index(field, line)];
    }
    void set(int field, int line, std::string text) {
        if (field < 0 || line < 0 || field >= fields_ || line >= lines_) return;
        cells_[index(field, line)] = std::move(text);
    }

private:
    std::size_t index(int field, int line) const { return static_cast<std::size_t>(line) * fields_ + field; }

    int fields_ = 0;
    int lines_ = 0;
    std::vector<std::optional<std::string>> cells_;
};

}  // namespace board
