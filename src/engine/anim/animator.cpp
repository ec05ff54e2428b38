/*
 * Plays one named state at a time: each update advances the state's clock, fires the events the
 * clock passed, then follows transitions until none holds. Every change of state goes through
 * enter(), which sets the name, the clock and the history together. The controller can be shared
 * by many animators, so reads go through controller() and changes through ownController(), which
 * first makes a private copy when someone else holds it. Parameters are looked up by name at the
 * moment a transition is tested, and one that was never set reads as false or zero.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int MaxTransitionsPerStep = 8;  // a cycle of always-true transitions stops here
constexpr std::size_t MaxHistory = 256;

}  // namespace

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

int Animator::getInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

void Animator::resetTrigger(const std::string& name) {
    auto it = triggers_.find(name);
    if (it != triggers_.end()) it->second = false;
}

bool Animator::isTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

// Adding a name again updates its length and loop flag but keeps the events already attached to
// it. The first name ever added stays the starting state.
void Animator::Controller::addState(const std::string& name, float lengthSeconds, bool loop) {
    State& state = states[name];
    // A zero, negative or non-finite length becomes 0, which normalizedTime() reports as already
    // played through.
    state.length = std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
    state.loop = loop;
    if (firstState.empty()) firstState = name;
}

// May replace controller_, so references taken from controller() before this call can point into
// the controller that was left behind. The count also includes the copies held by fireEvents() and
// update(), which is what forces a copy while events run.
Animator::Controller& Animator::ownController() {
    if (!controller_) {
        controller_ = std::make_shared<Controller>();
    } else if (controller_.use_count() > 1) {
        controller_ = std::make_shared<Controller>(*controller_);
    }
    // Held by this animator alone from here on, so changing it changes no other.
    return const_cast<Controller&>(*controller_);
}

// The shared empty controller lets readers search states and transitions without testing for null
// first.
const Animator::Controller& Animator::controller() const {
    static const Controller empty;
    return controller_ ? *controller_ : empty;
}

void Animator::addEvent(const std::string& state, float atSeconds, std::function<void()> event) {
    auto& states = controller().states;
    if (states.find(state) == states.end()) {
        Log::warning("animator event for unknown state \"" + state + "\" ignored");
        return;
    }
    // Looked up again rather than through `states`, which may belong to the shared controller just
    // copied from.
    ownController().states.find(state)->second.events.emplace_back(std::isfinite(atSeconds) ? atSeconds : 0.0f,
                                                                    std::move(event));
}

bool Animator::hasState(const std::string& name) const {
    const auto& states = controller().states;
    return states.find(name) != states.end();
}

const Animator::State* Animator::findState(const std::string& name) const {
    const auto& states = controller().states;
    auto it = states.find(name);
    return it != states.end() ? &it->second : nullptr;
}

void Animator::play(const std::string& state, float normalizedTime) {
    if (!controller().states.empty() && !hasState(state)) {
        Log::warning("animator on \"" + gameObject().name() + "\" has no state \"" + state + "\"");
        return;
    }
    enter(state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::enter(const std::string& name, float normalizedTime) {
    current_ = name;
    const State* state = findState(name);
    const float length = state != nullptr ? state->length : 1.0f;
    time_ = static_cast<double>(normalizedTime) * length;
    freshState_ = true;
    // Once 256 names are held the oldest makes room, so the history keeps the latest 256.
    if (history_.size() >= MaxHistory) history_.erase(history_.begin());
    history_.push_back(name);
}

float Animator::normalizedTime() const {
    const State* state = findState(current_);
    const float length = state != nullptr ? state->length : 1.0f;
    return length > 0.0f ? static_cast<float>(time_ / length) : 1.0f;
}

// A state chosen by play() before this runs is kept.
void Animator::start() {
    const std::string& first = controller().firstState;
    if (current_.empty() && !first.empty()) enter(first, 0.0f);
}

// All conditions must hold, so a transition with none is taken as soon as its source state and
// exit time allow. Exit time needs one full pass: at 1.5 s of a 2 s state the progress is 0.75 and
// the transition waits.
bool Animator::conditionsHold(const Transition& transition) const {
    if (!transition.from.empty() && transition.from != current_) return false;
    if (transition.from.empty() && transition.to == current_) return false;
    if (transition.hasExitTime && normalizedTime() < 1.0f) return false;
    for (const Condition& c : transition.conditions) {
        switch (c.kind) {
            case Condition::Kind::BoolTrue:
                if (!getBool(c.parameter)) return false;
                break;
            case Condition::Kind::BoolFalse:
                if (getBool(c.parameter)) return false;
                break;
            case Condition::Kind::Trigger:
                if (!isTriggerSet(c.parameter)) return false;
                break;
        }
    }
    return true;
}

void Animator::consumeTriggers(const Transition& transition) {
    for (const Condition& c : transition.conditions) {
        if (c.kind == Condition::Kind::Trigger) resetTrigger(c.parameter);
    }
}

// Covers the times after `from` up to and including `to`; `includeFrom` adds `from` itself, so an
// event at 0 fires on the first step of a state. An event fires at most once per call, even when a
// long step spans several passes. A clock running backwards fires none.
void Animator::fireEvents(double from, double to, bool includeFrom) {
    const State* state = findState(current_);
    if (state == nullptr || state->events.empty() || to < from) return;
    const std::string entered = current_;
    const double length = state->length;
    const bool loop = state->loop;
    // An event may change the controller: held here, a change copies it first (see
    // ownController), so these events stay as they are while they run.
    const std::shared_ptr<const Controller> held = controller_;
    const auto& events = state->events;
    for (const auto& [at, event] : events) {
        bool passed;
        if (loop && length > 0.0) {
            // The event comes back every pass: the first time at or after `from`.
            double k = includeFrom ? std::ceil((from - at) / length) : std::floor((from - at) / length) + 1.0;
            // An event placed beyond the length would otherwise come early: at 1.5 in a 1 s state,
            // a start from 0 gives pass -1, or 0.5 s.
            if (k < 0.0) k = 0.0;
            passed = at + k * length <= to;
        } else {
            passed = (includeFrom ? at >= from : at > from) && at <= to;
        }
        if (!passed) continue;
        Engine::guard("animator event", this, event);
        // The remaining events belong to a state that is no longer current.
        if (current_ != entered) return;
    }
}

void Animator::update() {
    if (current_.empty()) return;
    Engine* engine = Engine::instance();
    if (engine == nullptr) return;
    const double dt = unscaledTime ? engine->timeState().unscaledDeltaTime : engine->timeState().deltaTime;
    const double rate = std::isfinite(speed) ? speed : 0.0;
    const double before = time_;
    time_ += dt * rate;
    const bool fresh = freshState_;
    // Cleared before the events run, because an event that calls play() sets it again for the
    // state it enters.
    freshState_ = false;
    fireEvents(before, time_, fresh);
    for (int i = 0; i < MaxTransitionsPerStep; ++i) {
        const Transition* taken = nullptr;
        // The first transition that holds wins, so the order of adding is the priority.
        for (const Transition& t : controller().transitions) {
            if (conditionsHold(t)) {
                taken = &t;
                break;
            }
        }
        if (taken == nullptr) return;
        // Read in place: the controller is held below, and neither step changes it.
        const std::shared_ptr<const Controller> held = controller_;
        // Used up before the next pass tests again, so one trigger cannot carry the animator
        // through two transitions in a row.
        consumeTriggers(*taken);
        enter(taken->to, 0.0f);
    }
    Log::warning("animator on \"" + gameObject().name() + "\" kept changing state; stopped at \"" + current_ + "\"");
}

}  // namespace engine
