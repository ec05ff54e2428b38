/*
 * Switches a feature button between its locked and unlocked looks and decides what a tap does.
 * awake() finds the button and the lock's label, start() fills in the button's text, ButtonState()
 * records the state and passes the lock on to SetLocks(), and ShowWindow() reads isLocked at each
 * tap.
 */
#include "shell/button_controller.h"

#include "engine/core/log.h"
#include "text/controller_texts.h"

namespace shell {

void ButtonController::ButtonState(ButtonStates state) {
    buttonState = state;
    // Spin and Video both count as unlocked.
    isLocked = state == ButtonStates::Locked;
    SetLocks(isLocked);
}

void ButtonController::awake() {
    iconButton = engine::Handle<engine::Button>(gameObject().getComponentInChildren<engine::Button>(true));
    if (engine::GameObject* lock = lockObject.get()) {
        lockText = engine::Handle<engine::Text>(lock->getComponentInChildren<engine::Text>(true));
    }
    if (engine::Button* button = iconButton.get()) {
        // The call is virtual, so a derived button's own ShowWindow() takes the tap.
        button->onClick().add(*this, [this] { ShowWindow(); });
    } else {
        engine::Log::warning("ButtonController: '" + gameObject().name() + "' has no button to tap");
    }
}

void ButtonController::start() {
    if (buttonTextKey.empty()) return;
    engine::Text* label = buttonText.get();
    if (label == nullptr) return;
    const text::LanguageState* texts = text::ControllerTexts::current();
    if (texts == nullptr) {
        engine::Log::warning("ButtonController: no game controller texts, '" + gameObject().name() +
                             "' keeps its label");
        return;
    }
    label->setText(texts->inGameTextOrEmpty(buttonTextKey));
}

void ButtonController::ShowWindow() {
    if (isLocked) {
        // A button without its shine or shaker still takes the tap.
        if (effects::UIUVShineController* shine = shineController.get()) shine->IsEffectActive(true);
        if (effects::UIObjectShaker* shaker = shakerController.get()) shaker->Shake(0);
        return;
    }
    if (WindowAnimation* window = windowToManage.get()) window->ShowWindow();
}

// This version changes only the look; isLocked, which decides what a tap does, is left to
// ButtonState().
void ButtonController::SetLocks(bool locked) {
    if (engine::Text* label = buttonText.get()) label->gameObject().setActive(!locked);
    if (engine::GameObject* lock = lockObject.get()) lock->setActive(locked);
    if (locked) {
        // The default unlockLvl of 10 shows "11". Before awake() has found lockText, the number is
        // skipped.
        if (engine::Text* number = lockText.get()) number->setText(std::to_string(unlockLvl + 1));
    }
}

}  // namespace shell
