/*
 * Checks the connection test against a small web server on the loopback address. InternetProbe is
 * read without blocking: a read returns the last known answer and starts a probe in the background
 * unless one is already out. The tests therefore hold, release or silence the server and poll
 * until the answer changes. The later tests cover InternetClass, which takes its probe from
 * ads.conf and can be forced offline.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "local_http_listener.h"
#include "services/internet_class.h"
#include "services/internet_probe.h"
#include "support/engine_fixture.h"

namespace services_tests {
namespace {

using Clock = std::chrono::steady_clock;

// Waits, a few milliseconds at a time, until `done` holds or `limit` passes; the time taken.
template <class Done>
double waitUntil(Done done, double limit) {
    const auto start = Clock::now();
    // The condition is tested before the first sleep, so one that already holds costs no wait.
    // Running out of time is not reported, so callers check the condition again.
    while (!done() && std::chrono::duration<double>(Clock::now() - start).count() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(InternetProbe, TurnsTrueWhenTheServerAnswersAndFalseFiveSecondsAfterItFallsSilentWithoutEverWaiting) {
    LocalHttpListener server;
    ASSERT_TRUE(server.ok());
    server.hold();  // the first probe stays out until the reads below are done
    services::InternetProbe probe(server.url());
    EXPECT_FALSE(probe.read()) << "no answer yet: not connected";
    EXPECT_TRUE(probe.inFlight()) << "the read came back while its probe is still out";
    server.release();
    waitUntil([&] { return probe.cached(); }, 10.0);
    ASSERT_TRUE(probe.cached());
    // The answer can show before the probe counts as finished, and a read while it is still out
    // would not start the new one needed below.
    waitUntil([&] { return !probe.inFlight(); }, 10.0);

    // Silenced before the next read, so the probe started by that read is the one that gets no
    // answer.
    server.silence();
    const int before = probe.probesStarted();
    EXPECT_TRUE(probe.read()) << "the last answer, at once";
    EXPECT_TRUE(probe.inFlight());
    EXPECT_EQ(probe.probesStarted(), before + 1);
    EXPECT_TRUE(probe.read()) << "a read while one is out starts none";
    EXPECT_EQ(probe.probesStarted(), before + 1);
    const double took = waitUntil([&] { return !probe.cached(); }, 20.0);
    EXPECT_FALSE(probe.cached());
    // A refused connection would fail almost at once. The bound lies slightly under five seconds
    // because the timing starts after the probe was sent.
    EXPECT_GE(took, 4.8) << "the time-out, not a refusal";
}

TEST(InternetProbe, AnAddressNobodyListensOnIsNoConnection) {
    int port = 0;
    {
        LocalHttpListener closed;  // its port is free again once it is gone
        ASSERT_TRUE(closed.ok());
        // The number starts after the prefix, and std::stoi stops at the closing slash.
        port = std::stoi(closed.url().substr(std::string("http://127.0.0.1:").size()));
    }
    services::InternetProbe probe("http://127.0.0.1:" + std::to_string(port) + "/");
    probe.read();
    waitUntil([&] { return !probe.inFlight(); }, 10.0);
    EXPECT_FALSE(probe.cached());
}

class ConnectivityCheck : public testing_support::EngineTest {};

TEST_F(ConnectivityCheck, AProbeAddressMakesTheCheckRealAndOfflineOverridesIt) {
    LocalHttpListener server;
    ASSERT_TRUE(server.ok());
    // Written before the first hasConnection call, after which the probe is expected to exist with
    // this address.
    std::ofstream(dataDir_.path() / "ads.conf") << "probeUrl=" << server.url() << "\n";
    // This first call can only report that no answer has arrived yet.
    EXPECT_FALSE(services::InternetClass::hasConnection());
    ASSERT_NE(services::InternetClass::probe(), nullptr);
    EXPECT_EQ(services::InternetClass::probe()->url(), server.url());
    const auto start = Clock::now();
    while (!services::InternetClass::hasConnection() && std::chrono::duration<double>(Clock::now() - start).count() < 10.0) {
        step();  // the frames go on while the probe is out
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(services::InternetClass::hasConnection());
    // The server still answers, so the false below comes from the override alone; lifting it
    // brings the connection back at once.
    services::InternetClass::setCachedState(false);
    EXPECT_FALSE(services::InternetClass::hasConnection()) << "network offline overrides the probe";
    EXPECT_FALSE(services::InternetClass::reachable());
    services::InternetClass::setCachedState(true);
    EXPECT_TRUE(services::InternetClass::hasConnection());
}

TEST_F(ConnectivityCheck, WithoutAProbeAddressTheCheckStaysSimulated) {
    std::ofstream(dataDir_.path() / "ads.conf") << "probeUrl=ftp://example.invalid/\n";
    // A refused address creates no probe, and the simulated check reports a connection.
    EXPECT_TRUE(services::InternetClass::hasConnection());
    EXPECT_EQ(services::InternetClass::probe(), nullptr);
    EXPECT_TRUE(log_.contains("probeUrl is not an http:// or https:// address; refused, the check stays simulated"));
}

}  // namespace
}  // namespace services_tests
