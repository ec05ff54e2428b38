#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace shell {

// The quit prompt's texts, written once when the prompt first starts from the game
// controller's tables: the question and the decline from the interface texts, the
// confirm from the in-game texts.
class QuitPromptLabels : public engine::Component {
public:
    engine::Handle<engine::Text> question;  // "exitApp"
    engine::Handle<engine::Text> decline;   // "continue"
    engine::Handle<engine::Text> confirm;   // "yes"

    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell
