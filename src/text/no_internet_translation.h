#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace text {

// The connection-problem windows' labels, written once at the first start. The window's
// kind, set in the scene, picks the description; with no kind set the description keeps
// the scene's text and only the button label changes.
class NoInternetTranslation : public engine::Component {
public:
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> LoginButtonText;
    engine::Handle<engine::Text> ButtonText;
    bool isItWaitWindow = false;
    bool isItErrorWindow = false;
    bool isItLoginWindow = false;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace text
