/*
 * Applies the saved sound switch, then writes the map's labels in one batch from a table of label,
 * field name, text key and lookup. The sound step comes first and does not depend on the texts, so
 * it takes effect even when no texts are available and the labels stay as they are.
 */
#include "text/load_text_map.h"

#include "engine/audio/audio_listener.h"
#include "engine/prefs/prefs.h"
#include "services/play_fab_manager.h"
#include "text/label_fill.h"

namespace text {

// The audio pause is global and outlives this component, so a value other than 1 or 2 keeps
// whatever state an earlier scene left.
void LoadTextMap::applySoundSwitch(int soundOff) {
    if (soundOff == 1) engine::AudioListener::setPaused(true);
    if (soundOff == 2) engine::AudioListener::setPaused(false);
}

void LoadTextMap::start() {
    // With nothing saved the default 0 matches neither case, so a first run does not touch the
    // pause.
    applySoundSwitch(engine::prefs().getInt("SoundOff", 0));
    const LanguageState* texts = fillerTexts("LoadTextMap");
    if (texts == nullptr) return;
    constexpr auto GUI = Lookup::Interface;
    constexpr auto IG = Lookup::InGame;
    constexpr auto IfSet = Presence::IfSet;
    // Asked once: the button keeps this answer until the map loads again.
    const char* connectKey = services::PlayFabManager::isLoggedIn() ? "noConect3" : "conect2";
    // A key need not resemble its field: Escudo reads "r_shield" from the in-game texts, while
    // nivel reads "nivel" from the interface texts. Several labels may share one key, as the three
    // play buttons share "jugar", so changing that text changes them together. The lookup must
    // name the table that holds the key.
    fillLabels("LoadTextMap", *texts,
               {{followUsText, "followUsText", "followus", GUI},
                {jugar, "jugar", "jugar", GUI},
                {jugarEvent, "jugarEvent", "jugar", GUI, IfSet},
                {jugarReminder, "jugarReminder", "jugar", GUI, IfSet},
                {comprarvida, "comprarvida", "comprarvid", GUI},
                {tiempoVida, "tiempoVida", "tiempovida", GUI},
                {ajustes, "ajustes", "ajustes", GUI, IfSet},
                {Helptext, "Helptext", "help_opt", IG, IfSet},
                {nivel, "nivel", "nivel", GUI},
                {objetivos, "objetivos", "objetivos", GUI},
                {iniciarCon, "iniciarCon", "iniciar", GUI},
                {iniciarConEndless, "iniciarConEndless", "iniciar", GUI, IfSet},
                {videoAdbtn, "videoAdbtn", "videoAd", GUI},
                {storeDclText, "storeDclText", "DLC_ns", IG, IfSet},
                {storeRouletteText, "storeRouletteText", "upgradeWheel", IG, IfSet},
                {mundosTittle, "mundosTittle", "mundos", GUI, IfSet},
                {enviarVidas, "enviarVidas", "enviarVida", GUI},
                {eventWin, "eventWin", "eventWin", GUI, IfSet},
                {claimDLC, "claimDLC", "claimDLC", GUI, IfSet},
                {textDLC, "textDLC", "textDLC", GUI, IfSet},
                {ContinuarJugando, "ContinuarJugando", "continue", GUI},
                {btnContinueClaim, "btnContinueClaim", "continue", GUI, IfSet},
                {SalirJuego, "SalirJuego", "exitApp", GUI},
                {exitApp, "exitApp", "exitApp", GUI, IfSet},
                {ultimoNivel, "ultimoNivel", "lastLvl", IG, IfSet},
                {Escudo, "Escudo", "r_shield", IG},
                {movimientosExtra, "movimientosExtra", "r_moves", IG},
                {FlechaBomba, "FlechaBomba", "r_bombsArrows", IG},
                {policy, "policy", "policyBtn", IG, IfSet},
                {policyTittle, "policyTittle", "policyBtn", IG, IfSet},
                {rateUs, "rateUs", "RateCal", IG, IfSet},
                {ConnectToFB, "ConnectToFB", connectKey, IG, IfSet}});
}

}  // namespace text
