/*
 * Holds a settable answer and a question count in the engine's state; hasRated raises the count
 * and logs on each call, so it is no plain getter.
 */
#include "services/rate_dialog.h"

#include "engine/core/engine_state.h"
#include "engine/core/log.h"

namespace services {
namespace {

struct RateState {
    bool rated = false;
    int asks = 0;
};

RateState& state() { return engine::engineState<RateState>(); }

}  // namespace

bool RateDialog::hasRated() {
    RateState& s = state();
    ++s.asks;
    engine::Log::info(s.rated ? "rate dialog: rated" : "rate dialog: not rated");
    return s.rated;
}

void RateDialog::setRated(bool rated) { state().rated = rated; }

int RateDialog::asks() { return state().asks; }

}  // namespace services
