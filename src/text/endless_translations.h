#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace text {

// The window announcing the endless mode: its play button and its message.
class TranslateWinEndless : public engine::Component {
public:
    engine::Handle<engine::Text> textoJugar;
    engine::Handle<engine::Text> textoWindow;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

// The endless mode's start panel: its power-ups caption and its play button.
class EndlessTranslations : public engine::Component {
public:
    engine::Handle<engine::Text> PowerUpsText;
    engine::Handle<engine::Text> buttonText;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace text
