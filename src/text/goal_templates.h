#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/builtin_tables_data.h"

namespace text {

// Scalar defaults every data base starts with.
struct BuiltInScalars {
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
    int reservedRows = 0;
    int maxGridHeight = 0;
    int booleanIsCondition = 0;
    int blockValue = 0;
};
const BuiltInScalars& builtInScalars();

// The pristine goal and limit templates, in creation order. A data base copies them
// into its own mutable tables (which the level loading then overwrites and extends).
using GoalTemplate = std::span<const GoalTemplateEntry>;
GoalTemplate winConditionsTemplate();        // 45 keys, all -1
GoalTemplate frecuencyConditionsTemplate();  // 24 keys
GoalTemplate frecuencyIntervalTemplate();    // the same 24 keys, all 0
GoalTemplate looseConditionsTemplate();      // 6 keys, all -1

// Copies a template into any string-keyed map of integers (replacing its contents).
template <class Map>
void fillGoalTable(Map& table, GoalTemplate entries) {
    table.clear();
    for (const auto& e : entries) table[typename Map::key_type(e.key)] = e.value;
}
template <class Map>
Map makeGoalTable(GoalTemplate entries) {
    Map table;
    fillGoalTable(table, entries);
    return table;
}

}  // namespace text
