#pragma once

#include <string>

#include "board/tower_layout.h"
#include "engine/core/handle.h"
#include "game/data_base.h"

namespace game {

// The running level's file, as the tower build reads it: the DataBase's grid mapped
// onto a tower of `towerRows` rows (its spare row included).
class DataBaseTowerLayout final : public board::TowerLayout {
public:
    DataBaseTowerLayout(DataBase& dataBase, int towerRows) : dataBase_(&dataBase), towerRows_(towerRows) {}

    bool validRowTemplate(int row) const override;
    int getGridData(int row, int column) const override;
    int getTemplateData(const std::string& key) const override;

private:
    engine::Handle<DataBase> dataBase_;
    int towerRows_;
};

}  // namespace game
