#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace text {

// The map's bottom bar: its five button captions, written once at the first start.
class BottomBarTranslation : public engine::Component {
public:
    engine::Handle<engine::Text> OpcionesText;
    engine::Handle<engine::Text> MapasText;
    engine::Handle<engine::Text> VictoriasText;
    engine::Handle<engine::Text> ContestText;
    engine::Handle<engine::Text> AventuraText;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace text
