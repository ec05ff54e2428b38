#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "text/language_state.h"

namespace text {

// Which of the controller's tables a label's key is read from.
enum class Lookup { InGame, Interface };
// A required label is expected in the scene; an optional one is filled only when set.
enum class Presence { Required, IfSet };

// One label of a filler: its field (for the log), its key and table.
struct LabelRow {
    const engine::Handle<engine::Text>& label;
    std::string_view field;
    std::string_view key;
    Lookup lookup;
    Presence presence = Presence::Required;
};

// The game controller's texts for a filler's start; none (with a log line naming the
// filler) while no controller exists, and the filler then leaves its labels.
const LanguageState* fillerTexts(std::string_view filler);

// Writes each row's text, in order; a key the table lacks empties its label. A required
// label the scene lacks is skipped with a log line, so the rest still fill.
void fillLabels(std::string_view filler, const LanguageState& texts, std::initializer_list<LabelRow> rows);

// The same from the controller's texts; with none, logs (as fillerTexts) and fills nothing.
void fillLabels(std::string_view filler, std::initializer_list<LabelRow> rows);

// The text of a key in the named table, empty when absent.
std::string lookUp(const LanguageState& texts, Lookup lookup, std::string_view key);

}  // namespace text
