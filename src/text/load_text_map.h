#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace text {

// The map scene's main labels (play and level window, lives, goals, worlds, store items,
// special event and extra map, the quit prompt, settings, reward names, the log-in
// button), written once at the first start. It first applies the sound switch to the
// global audio pause.
class LoadTextMap : public engine::Component {
public:
    engine::Handle<engine::Text> followUsText;
    engine::Handle<engine::Text> jugar, jugarEvent, jugarReminder;
    engine::Handle<engine::Text> comprarvida;
    engine::Handle<engine::Text> tiempoVida;
    engine::Handle<engine::Text> ajustes;
    engine::Handle<engine::Text> Helptext;
    engine::Handle<engine::Text> nivel;
    engine::Handle<engine::Text> objetivos;
    engine::Handle<engine::Text> iniciarCon, iniciarConEndless;
    engine::Handle<engine::Text> videoAdbtn;
    engine::Handle<engine::Text> storeDclText;
    engine::Handle<engine::Text> storeRouletteText;
    engine::Handle<engine::Text> mundosTittle;
    engine::Handle<engine::Text> enviarVidas;
    engine::Handle<engine::Text> eventWin;
    engine::Handle<engine::Text> claimDLC;
    engine::Handle<engine::Text> textDLC;
    engine::Handle<engine::Text> ContinuarJugando, btnContinueClaim;
    engine::Handle<engine::Text> SalirJuego, exitApp;
    engine::Handle<engine::Text> ultimoNivel;
    engine::Handle<engine::Text> Escudo;
    engine::Handle<engine::Text> movimientosExtra;
    engine::Handle<engine::Text> FlechaBomba;
    engine::Handle<engine::Text> policy, policyTittle;
    engine::Handle<engine::Text> rateUs;
    engine::Handle<engine::Text> ConnectToFB;

    void start() override;
    bool wantsUpdate() const override { return false; }

    // "SoundOff" on the global audio pause: 1 pauses, 2 resumes, anything else leaves it.
    static void applySoundSwitch(int soundOff);
};

}  // namespace text
