/*
 * Checks objects kept one per type by the running engine: made on first use, shared by later calls
 * and dropped on restart. Without an engine, a spare object answers instead and the first such
 * call for a type is logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine_state.h"
#include "engine/core/engine_system.h"
#include "engine/core/system_access.h"
#include "support/engine_fixture.h"

namespace {

// Types only these tests use, so their once-per-type log lines are theirs alone.
struct Tally {
    int count = 0;
};
struct StrayTally {
    int count = 0;
};
struct StraySystem final : engine::EngineSystem {
    int calls = 0;
};

// Null outside the one test that listens, so the destructors stay silent elsewhere.
std::vector<std::string>* g_dropped = nullptr;
struct Noisy {
    std::string name;
    ~Noisy() {
        if (g_dropped != nullptr) g_dropped->push_back(name);
    }
};
// State is looked up by type, so two distinct types are needed to get two objects.
struct NoisyFirst : Noisy {};
struct NoisySecond : Noisy {};

class EngineState : public testing_support::EngineTest {};

TEST_F(EngineState, StateIsMadeOnceAndBelongsToItsEngine) {
    ++engine::engineState<Tally>().count;
    ++engine::engineState<Tally>().count;
    EXPECT_EQ(engine().state<Tally>().count, 2);
    restartEngine();
    EXPECT_EQ(engine::engineState<Tally>().count, 0);
}

TEST_F(EngineState, StatesAreDroppedWithTheEngineNewestFirst) {
    std::vector<std::string> dropped;
    g_dropped = &dropped;
    engine::engineState<NoisyFirst>().name = "first";
    engine::engineState<NoisySecond>().name = "second";
    restartEngine();
    // Cleared before the local vector goes away, so no later destructor writes into it.
    g_dropped = nullptr;
    EXPECT_EQ(dropped, (std::vector<std::string>{"second", "first"}));
}

TEST_F(EngineState, WithNoEngineASpareAnswersAndTheFirstCallIsLogged) {
    engine_.reset();
    for (int i = 0; i < 3; ++i) {
        ++engine::engineState<StrayTally>().count;
        ++engine::systemInstance<StraySystem>().calls;
    }
    // The count reaches 3 because the same spare answers each call.
    EXPECT_EQ(engine::engineState<StrayTally>().count, 3);
    EXPECT_EQ(engine::systemInstance<StraySystem>().calls, 3);
    EXPECT_EQ(log_.count("no engine running: StrayTally"), 1);
    EXPECT_EQ(log_.count("no engine running: StraySystem"), 1);
    restartEngine();
    EXPECT_EQ(engine::engineState<StrayTally>().count, 0);  // the spare is not the engine's
}

}  // namespace
