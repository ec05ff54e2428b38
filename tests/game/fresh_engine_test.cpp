// What one engine leaves behind must not reach the next: each row dirties a piece of
// state on one engine, tears it down, and reads the piece again on a new one.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/render/material.h"
#include "save/sql_query.h"
#include "save/stack_sql.h"
#include "services/ad_mediation.h"
#include "services/internet_class.h"
#include "support/engine_fixture.h"

namespace {

// One row of the table. read turns a piece of state into text so that different kinds of state can
// be compared in the same way, and it is called three times, on two engines.
struct StateCase {
    const char* name;
    std::function<std::string()> read;  // what a new engine should see
    std::function<void()> dirty;        // what the old engine leaves behind
};
// GoogleTest finds this by overload and prints the row's name in failure messages instead of its
// raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

std::string yesNo(bool value) { return value ? "yes" : "no"; }

// The lambdas are only stored here, at start-up; they run inside the test, when an engine exists.
const StateCase kCases[] = {
    {"RandomSequenceForTheSameSeed",
     [] {
         // Reading draws numbers and so moves the sequence on. The row works because each new
         // engine must begin with the same seed and give the same five numbers.
         std::string drawn;
         for (int i = 0; i < 5; ++i) drawn += std::to_string(engine::Random::range(0, 1000000)) + " ";
         return drawn;
     },
     [] {
         engine::Random::seed(99);
         for (int i = 0; i < 10; ++i) engine::Random::value();
     }},
    {"SceneAndTemplateBuilders",
     [] {
         // Two answers in one string, so a leftover in either registry changes it.
         return yesNo(engine::SceneManager::isRegistered("Leftover")) + yesNo(engine::Prefabs::isRegistered("Leftover"));
     },
     [] {
         engine::SceneManager::registerScene("Leftover", [](engine::Scene&) {});
         engine::Prefabs::registerPrefab("Leftover", [](engine::GameObject&) {});
     }},
    {"Materials", [] { return yesNo(engine::MaterialLibrary::find("Leftover").has_value()); },
     [] {
         engine::Material material;
         material.name = "Leftover";
         engine::MaterialLibrary::define(material);
     }},
    {"AdNetworkState",
     [] {
         // Several fields are joined so that one comparison catches any of them being carried
         // over.
         const auto& ads = services::AdMediation::state();
         return yesNo(ads.started) + std::to_string(ads.starts) + ads.appKey + std::to_string(ads.metaData.size()) +
                yesNo(ads.rewardedVideoReady);
     },
     [] {
         services::AdMediation::init("old-key");
         services::AdMediation::setMetaData("is_child_directed", "false");
         services::AdMediation::state().rewardedVideoReady = false;
     }},
    {"ConnectivityState", [] { return yesNo(services::InternetClass::hasConnection()); },
     [] { services::InternetClass::setCachedState(false); }},
    {"SqlConnections", [] { return save::SqlQuery::conn_db() + "|" + save::StackSQL::conn_db(); },
     [] {
         // Both stores are used, so that each connection can affect what conn_db() returns.
         save::SqlQuery::insertLevel(1, 3, 1, 1, 900);
         save::StackSQL::YesAvailable("Deeplink");
     }},
};

class FreshEngine : public testing_support::EngineTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(FreshEngine, ANewEngineSeesNoneOfTheOldOnesState) {
    const StateCase& c = GetParam();
    // The order matters: the clean value is taken first, then the state is dirtied and shown to
    // differ, and only then is the engine replaced. Without the middle check a row whose dirty
    // step did nothing would pass.
    const std::string fresh = c.read();
    c.dirty();
    ASSERT_NE(c.read(), fresh) << "the row's dirty step must change what it reads";
    restartEngine();
    EXPECT_EQ(c.read(), fresh);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the names in the table must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, FreshEngine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

}  // namespace
