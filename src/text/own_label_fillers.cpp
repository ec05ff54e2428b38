/*
 * Two components that each look up the text component on their own object and fill it with one
 * fixed key, through a shared helper.
 */
#include "text/own_label_fillers.h"

#include "engine/core/game_object.h"
#include "text/label_fill.h"

namespace text {
namespace {

void fillOwnLabel(engine::Component& filler, std::string_view name, std::string_view key, Lookup lookup) {
    // Found at start, so nothing needs binding in the scene.
    const engine::Handle<engine::Text> label = filler.gameObject().getComponent<engine::Text>();
    fillLabels(name, {{label, "its own text", key, lookup}});
}

}  // namespace

void SaveTranslate::start() { fillOwnLabel(*this, "SaveTranslate", "prom", Lookup::InGame); }

void TranslatorLevels::start() { fillOwnLabel(*this, "TranslatorLevels", "txtLevels", Lookup::Interface); }

}  // namespace text
