#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace shell {

// A window that presents itself in two timed stages with scale tweens of its own: the
// panels and the level tag first, then the tag's text, the double tag, the close button
// and the messages. Its hide punches the central picture and the main panel and shrinks
// them away. It is not listed with the back-key handler. Every part but `windowPanel` is
// optional: a step whose part is not set is skipped.
class InSelectLevel : public engine::Component {
public:
    engine::Handle<engine::GameObject> windowPanel;
    engine::Handle<engine::GameObject> windowPanel2;
    engine::Handle<engine::GameObject> tagLevel;
    engine::Handle<engine::GameObject> tagLevelDobleScale;
    engine::Handle<engine::GameObject> tagLevelTxt;
    engine::Handle<engine::GameObject> messageText;
    engine::Handle<engine::GameObject> messageText2;
    engine::Handle<engine::GameObject> centralImage;
    engine::Handle<engine::GameObject> centralHints;  // not used
    engine::Handle<engine::GameObject> xbuttonX;
    float overrideTargetScale = 0.0f;  // 0 or negative: 1
    engine::Handle<engine::GameObject> ventana;
    float timeFirst = 0.25f;   // between the two stages
    float timeSecond = 0.25f;  // not used
    float timeThird = 0.01f;   // not used

    void openWindow();
    void initializeWindow();
    void closeWindow();
    void hideWindowObject();
    void hideWindowObject2();
    void disableWindow();
    void activarVentana();

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine showStages();
    void punchAndShrink(const engine::Handle<engine::GameObject>& part, bool deactivateAtEnd, bool restoreCentral);
};

}  // namespace shell
