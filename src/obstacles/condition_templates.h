#pragma once

#include <string>
#include <vector>

#include "obstacles/win_condition.h"

namespace obstacles {

// One object template of an obstacle kind, "Conditions/<name>".
struct ConditionTemplate {
    const char* name;
    WinCondition::conditionType kind;
};

// Every obstacle template of the tower, in table order (the flying enemy's belongs to the
// characters).
const std::vector<ConditionTemplate>& conditionTemplates();

// Registers the templates (and the particle templates the obstacles spawn) with the
// engine's prefab builders, once.
void registerConditionTemplates();

}  // namespace obstacles
