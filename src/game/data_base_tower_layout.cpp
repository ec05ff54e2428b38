/*
 * Answers the tower build's questions about rows, cells and settings from the DataBase, passing
 * the tower's row count along; once the DataBase is gone, rows are invalid and values 0.
 */
#include "game/data_base_tower_layout.h"

#include "engine/core/math.h"

namespace game {

bool DataBaseTowerLayout::validRowTemplate(int row) const {
    const DataBase* db = dataBase_.get();
    return db != nullptr && db->validRowTemplate(row, towerRows_);
}

int DataBaseTowerLayout::getGridData(int row, int column) const {
    const DataBase* db = dataBase_.get();
    return db != nullptr ? db->getGridData(row, column, towerRows_) : 0;
}

// Fractions are floored, so 2.7 reads as 2.
int DataBaseTowerLayout::getTemplateData(const std::string& key) const {
    const DataBase* db = dataBase_.get();
    return db != nullptr ? engine::safeFloorToInt(db->getDataForLevelDefend(key)) : 0;
}

}  // namespace game
