/*
 * Gives access to the built-in tables in two forms: scalars gathered by key into one shared
 * struct, and goal and limit lists handed out as spans over the static arrays. The struct is built
 * on the first call; the spans copy nothing, so a caller that needs to change values fills its own
 * map with fillGoalTable.
 */
#include "text/goal_templates.h"

#include "engine/core/log.h"

namespace text {

const BuiltInScalars& builtInScalars() {
    static const BuiltInScalars scalars = [] {
        BuiltInScalars s;
        struct Field {
            std::string_view key;
            int BuiltInScalars::*member;
        };
        // A new scalar needs a member and a row here; without the row its value is dropped with a
        // warning.
        const Field fields[] = {{"star1", &BuiltInScalars::star1},
                                {"star2", &BuiltInScalars::star2},
                                {"star3", &BuiltInScalars::star3},
                                {"reservedRows", &BuiltInScalars::reservedRows},
                                {"maxGridHeight", &BuiltInScalars::maxGridHeight},
                                {"booleanIsCondition", &BuiltInScalars::booleanIsCondition},
                                {"blockValue", &BuiltInScalars::blockValue}};
        for (std::size_t i = 0; i < data::kScalarCount; ++i) {
            bool known = false;
            for (const auto& f : fields)
                if (f.key == data::kScalars[i].key) {
                    // A key the data lacks leaves its member at 0.
                    s.*f.member = data::kScalars[i].value;
                    known = true;
                }
            if (!known) engine::Log::warning("Built-in tables: unknown scalar " + std::string(data::kScalars[i].key));
        }
        return s;
    }();
    return scalars;
}

GoalTemplate winConditionsTemplate() { return {data::kWinConditions, data::kWinConditionsCount}; }
GoalTemplate frecuencyConditionsTemplate() { return {data::kFrecuencyConditions, data::kFrecuencyConditionsCount}; }
GoalTemplate frecuencyIntervalTemplate() { return {data::kFrecuencyInterval, data::kFrecuencyIntervalCount}; }
GoalTemplate looseConditionsTemplate() { return {data::kLooseConditions, data::kLooseConditionsCount}; }

}  // namespace text
