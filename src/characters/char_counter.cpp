/*
 * Copies the saved counts into the row labels in one pass, then idles until setChars is raised
 * again, which reloads chars and rewrites the labels.
 */
#include "characters/char_counter.h"

#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "save/sqlite_queries_class.h"

namespace characters {

void CharCounter::update() {
    if (!setChars) return;
    chars = save::SQLiteQueriesClass::getChars();
    if (engine::GameObject* rows = characters.get()) {
        for (std::size_t i = 0; i < rows->transform().childCount(); ++i) {
            const engine::Transform* row = rows->transform().child(i);
            const engine::Transform* key = row != nullptr ? row->child(0) : nullptr;
            const engine::Transform* label = row != nullptr ? row->child(3) : nullptr;
            if (key == nullptr || label == nullptr) continue;
            auto it = chars.find(key->gameObject().name());
            engine::Text* text = label->gameObject().getComponent<engine::Text>();
            // A row whose name is not in the save keeps the text it had.
            if (it == chars.end() || text == nullptr) continue;
            text->setText(std::to_string(it->second.Cant()) + "/" + std::to_string(it->second.CantStorage()));
        }
    }
    // Cleared even when characters is empty, so rows assigned later stay unfilled until the flag
    // is set again.
    setChars = false;
}

}  // namespace characters
