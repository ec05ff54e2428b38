#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace text {

// Fills the back label of the extra-map screen with the interface text "regresarMapa"
// when the screen starts.
class DLCTranslation : public engine::Component {
public:
    engine::Handle<engine::Text> GoBackText;

    void start() override;
};

}  // namespace text
