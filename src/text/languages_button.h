#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace text {

class LanguagesController;

// One entry of the language list: its name, its index (also the code stored as
// "SelectedLanguage") and its highlight, shown on the entry that is current.
class LanguagesButton : public engine::Component {
public:
    engine::Handle<engine::Text> lengText;
    engine::Handle<LanguagesController> windowLaun;
    int index = 0;
    engine::Handle<engine::GameObject> selectedElement;

    // The entry's button: asks its window to confirm this entry.
    void changeLanguage();
    bool wantsUpdate() const override { return false; }
};

// The list entry template "SelectButton": a button bound to changeLanguage, with its name
// label and its highlight (inactive).
inline constexpr const char* kSelectButtonTemplate = "SelectButton";
void registerSelectButtonTemplate();

}  // namespace text
