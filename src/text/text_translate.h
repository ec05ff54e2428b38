#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace text {

// One label of a screen and the in-game key of its text.
struct TranslatableText {
    engine::Handle<engine::Text> textObject;
    std::string dbkey;
};

// Fills the labels of a screen from the in-game table of the controller's data base when
// the screen starts, in array order. A key the current table lacks empties its label;
// the other labels are filled as usual. Labels keep their texts until the next start.
class TextTranslate : public engine::Component {
public:
    std::vector<TranslatableText> translatableObjects;

    void start() override;

    // Sets the key of the pair at `index`; the label keeps its text until the next fill.
    // An index outside the array changes nothing (with a log line).
    void ChangeKeyAt(int index, const std::string& key);

    // Fills every label now (what start does).
    void translate();
};

}  // namespace text
