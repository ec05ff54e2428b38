/*
 * Builds the language list's entry template and handles a press on an entry. The press passes the
 * entry's index to its LanguagesController, which does the confirming and storing; the button
 * itself changes no setting.
 */
#include "text/languages_button.h"

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/ui/rect_transform.h"
#include "hud/hud_widgets.h"
#include "text/languages_controller.h"

namespace text {

void LanguagesButton::changeLanguage() {
    LanguagesController* window = windowLaun.get();
    if (window == nullptr) {
        engine::Log::warning("LanguagesButton: entry " + std::to_string(index) + " has no language window");
        return;
    }
    window->changeLanguage(index);
}

void registerSelectButtonTemplate() {
    // Makes repeated calls harmless: the first registration stays.
    if (engine::Prefabs::isRegistered(kSelectButtonTemplate)) return;
    engine::Prefabs::registerPrefab(kSelectButtonTemplate, [](engine::GameObject& root) {
        namespace widgets = hud::widgets;
        engine::rectTransformOf(root).setSizeDelta({420, 76});
        auto& picture = root.addComponent<engine::Image>();
        picture.setColor(engine::Color{0.16f, 0.3f, 0.62f, 1.0f});
        picture.setRaycastTarget(true);
        auto& button = root.addComponent<engine::Button>();
        auto& entry = root.addComponent<LanguagesButton>();
        entry.lengText = &widgets::label("lengText", root, widgets::fill(8), 30, engine::TextAnchor::MiddleCenter, true);
        entry.selectedElement = &widgets::image("selectedElement", root, {{1, 0.5f}, {1, 0.5f}, {-16, 0}, {36, 36}}, "",
                                                engine::Color{0.35f, 0.85f, 0.4f, 1.0f})
                                     .gameObject();
        // Hidden by default, so setWindow only has to switch on the mark of the current entry.
        entry.selectedElement->setActive(false);
        // changeLanguage reads windowLaun and index at the press, so setWindow can fill them in
        // after the entry is created.
        button.onClick().add(&entry, &LanguagesButton::changeLanguage);
    });
}

}  // namespace text
