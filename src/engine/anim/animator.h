#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// A small state machine standing in for an animation controller: named bool, float,
// integer and trigger parameters; states with a length, looping or not, and events at
// points of their time; transitions taken when their conditions hold. A trigger stays
// set until a transition uses it or it is reset. The game reads the parameters and the
// current state; the renderer may read the state to pose the model.
class Animator final : public Component {
public:
    struct Condition {
        enum class Kind { BoolTrue, BoolFalse, Trigger };
        Kind kind;
        std::string parameter;
    };
    struct Transition {
        std::string from;  // "" for any state (never into the state it is already in)
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;  // only once the state has played through
    };
    struct State {
        float length = 1.0f;
        bool loop = true;
        std::vector<std::pair<float, std::function<void()>>> events;
    };
    // The states and transitions an animator runs. A template that makes many copies of one
    // look builds its controller once and gives each copy the same one; a copy changed
    // afterwards (a state, transition or event added) first takes a controller of its own.
    struct Controller {
        std::unordered_map<std::string, State> states;
        std::string firstState;  // the first state added: where the animator starts
        std::vector<Transition> transitions;

        void addState(const std::string& name, float lengthSeconds = 1.0f, bool loop = true);
        void addTransition(Transition transition) { transitions.push_back(std::move(transition)); }
    };

    // --- Parameters -------------------------------------------------------------------
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int value) { ints_[name] = value; }
    int getInteger(const std::string& name) const;
    void setTrigger(const std::string& name) { triggers_[name] = true; }
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;

    // --- Controller -------------------------------------------------------------------
    // The first state added is where the animator starts.
    void addState(const std::string& name, float lengthSeconds = 1.0f, bool loop = true) {
        ownController().addState(name, lengthSeconds, loop);
    }
    void addTransition(Transition transition) { ownController().addTransition(std::move(transition)); }
    // Runs `controller` (shared with whoever else runs it) in place of the current one.
    void setController(std::shared_ptr<const Controller> controller) { controller_ = std::move(controller); }
    // Calls `event` each time the state's time passes `atSeconds`.
    void addEvent(const std::string& state, float atSeconds, std::function<void()> event);
    bool hasState(const std::string& name) const;

    // --- Playback ---------------------------------------------------------------------
    // Jumps to a state by name, `normalizedTime` into it. A state the controller does
    // not list still plays (with a length of 1 s) unless the controller lists states.
    void play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& currentState() const { return current_; }
    // Progress through the current state: 1 is one pass.
    float normalizedTime() const;
    // Every state entered since the animator began, in order (for tests and tools).
    const std::vector<std::string>& history() const { return history_; }

    float speed = 1.0f;
    bool unscaledTime = false;

    void start() override;
    void update() override;

private:
    void enter(const std::string& name, float normalizedTime);
    bool conditionsHold(const Transition& transition) const;
    void consumeTriggers(const Transition& transition);
    void fireEvents(double from, double to, bool includeFrom);
    const State* findState(const std::string& name) const;

    std::unordered_map<std::string, bool> bools_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, int> ints_;
    std::unordered_map<std::string, bool> triggers_;
    // The controller, for changes: this animator's own, copied first when shared.
    Controller& ownController();
    const Controller& controller() const;

    std::shared_ptr<const Controller> controller_;  // none: no states, no transitions
    std::string current_;
    double time_ = 0.0;  // seconds into the current state
    bool freshState_ = false;  // entered since the last step: events at its start time fire
    std::vector<std::string> history_;
};

}  // namespace engine
