/*
 * Creates or finds the text objects that two translation components fill, and hands them over
 * field by field. Labels without a window are made under one inactive holder, the quit prompt
 * lends its own two, and the bottom bar's captions are looked up by child name. The lookups run
 * once and skip or pass null for what they do not find, so the prompt and the bottom bar have to
 * exist before buildMapLabels is called.
 */
#include "map/map_labels.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "shell/quit_prompt_labels.h"
#include "text/bottom_bar_translation.h"
#include "text/load_text_map.h"

namespace map {
namespace {

using engine::GameObject;
using Label = engine::Handle<engine::Text>;

// A text object kept for a window that is not on the map yet.
engine::Text& heldLabel(GameObject& holder, const char* field) {
    return GameObject::create(field, &holder).addComponent<engine::Text>();
}

// Null both when `parent` has no such child and when the child carries no text, so one missing
// caption does not stop the others from being linked.
engine::Text* captionOf(GameObject& parent, const char* name) {
    engine::Transform* child = parent.transform().find(name);
    return child != nullptr ? child->gameObject().getComponent<engine::Text>() : nullptr;
}

// The component sits on the bar but its captions hang under the bar's panel; if either object is
// missing, no component is added.
void buildBottomBarTranslation(GameObject& mapCanvas) {
    engine::Transform* bar = mapCanvas.transform().find("BottomBarObject");
    engine::Transform* panel = bar != nullptr ? bar->find("BottomPanelIphone") : nullptr;
    if (panel == nullptr) return;
    auto& captions = bar->gameObject().addComponent<text::BottomBarTranslation>();
    GameObject& labels = panel->gameObject();
    captions.AventuraText = captionOf(labels, "BottomLabel0");
    captions.MapasText = captionOf(labels, "BottomLabel1");
    captions.VictoriasText = captionOf(labels, "BottomLabel2");
    captions.ContestText = captionOf(labels, "BottomLabel3");
    captions.OpcionesText = captionOf(labels, "BottomLabel4");
}

}  // namespace

void buildMapLabels(GameObject& mapCanvas, GameObject& windows) {
    GameObject& object = GameObject::create("LoadTextMap", &mapCanvas);
    auto& filler = object.addComponent<text::LoadTextMap>();
    GameObject& held = GameObject::create("MapHeldLabels", &object);
    // Switching off the holder hides all the labels made under it below, while each stays a
    // complete text object that can be written to.
    held.setActive(false);
    filler.followUsText = &heldLabel(held, "followUsText");
    filler.jugar = &heldLabel(held, "jugar");
    filler.comprarvida = &heldLabel(held, "comprarvida");
    filler.tiempoVida = &heldLabel(held, "tiempoVida");
    filler.nivel = &heldLabel(held, "nivel");
    filler.objetivos = &heldLabel(held, "objetivos");
    filler.iniciarCon = &heldLabel(held, "iniciarCon");
    filler.videoAdbtn = &heldLabel(held, "videoAdbtn");
    filler.enviarVidas = &heldLabel(held, "enviarVidas");
    filler.Escudo = &heldLabel(held, "Escudo");
    filler.movimientosExtra = &heldLabel(held, "movimientosExtra");
    filler.FlechaBomba = &heldLabel(held, "FlechaBomba");
    filler.ConnectToFB = &heldLabel(held, "ConnectToFB");
    // The quit prompt's question and decline.
    if (engine::Transform* prompt = windows.transform().find("ExitScript")) {
        // A prompt without this component leaves both fields as they were, and the bottom bar is
        // still built.
        if (const auto* quit = prompt->gameObject().getComponent<shell::QuitPromptLabels>()) {
            filler.SalirJuego = quit->question;
            filler.ContinuarJugando = quit->decline;
        }
    }
    buildBottomBarTranslation(mapCanvas);
}

}  // namespace map
