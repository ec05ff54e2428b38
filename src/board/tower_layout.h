#pragma once

#include <string>

namespace board {

// The level layout the tower build reads: which rows the level file covers, the cell
// code of a covered cell and the header values. The level's database answers it in a
// running game; tests and tools give their own.
class TowerLayout {
public:
    virtual ~TowerLayout() = default;
    virtual bool validRowTemplate(int row) const = 0;
    virtual int getGridData(int row, int column) const = 0;
    virtual int getTemplateData(const std::string& key) const = 0;
};

}  // namespace board
