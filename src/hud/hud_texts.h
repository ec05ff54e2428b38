#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace hud {

// The HUD's texts: the table text of a key in the player's language, or an empty text when
// the table lacks the key (a label of a missing key stays empty; the endless level line
// relies on it).
std::string inGameText(std::string_view key);
std::string guiText(std::string_view key);

// Writes a label when it is there and the text differs (a label rewritten every frame
// with the same text costs nothing).
inline void setText(const engine::Handle<engine::Text>& label, std::string_view text) {
    engine::Text* t = label.get();
    if (t != nullptr && t->text() != text) t->setText(std::string(text));
}
// The text of a label, empty when it is absent.
inline std::string textOf(const engine::Handle<engine::Text>& label) {
    const engine::Text* t = label.get();
    return t != nullptr ? t->text() : std::string();
}

// Shows or hides the object of an element, when it is there.
template <class T>
void show(const engine::Handle<T>& element, bool shown) {
    if (T* e = element.get()) {
        engine::GameObject& object = e->gameObject();
        if (object.activeSelf() != shown) object.setActive(shown);
    }
}
inline void show(const engine::Handle<engine::GameObject>& element, bool shown) {
    if (engine::GameObject* o = element.get(); o != nullptr && o->activeSelf() != shown) o->setActive(shown);
}
template <class T>
bool isShown(const engine::Handle<T>& element) {
    const T* e = element.get();
    return e != nullptr && e->gameObject().activeSelf();
}
inline bool isShown(const engine::Handle<engine::GameObject>& element) {
    const engine::GameObject* o = element.get();
    return o != nullptr && o->activeSelf();
}

}  // namespace hud
