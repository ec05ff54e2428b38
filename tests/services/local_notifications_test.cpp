/*
 * Drives the local notification list through its public calls and checks what comes back from
 * list(), describe() and the file on disk. The fixture freezes the wall clock at noon, so a due
 * time is that start plus the requested delay and can be compared exactly. Scheduling and
 * cancelling need no toast; delivery does, and it happens as frames run. The last test therefore
 * moves the clock and the engine separately, with an engine restart in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/wall_clock.h"
#include "services/local_notifications.h"
#include "services/notification_toast.h"
#include "support/engine_fixture.h"

// The local notification list: kept in the data folder, replaced by id, cancelled, a
// damaged list set aside, and entries delivered while the game runs or missed while not.
namespace {

namespace fs = std::filesystem;
using services::LocalNotification;
using services::LocalNotifications;
using services::NotificationRequest;
using State = LocalNotification::State;

class Notifications : public testing_support::EngineTest {
protected:
    static inline const engine::DateTime kStart{2026, 3, 1, 12, 0, 0};
    // Runs after the engine base is built and before the test body, so nothing is scheduled
    // against the real clock.
    Notifications() { engine::WallClock::setFixed(kStart); }

    static NotificationRequest request(int id, double delay, const std::string& text) {
        NotificationRequest r;
        r.id = id;
        r.delaySeconds = delay;
        r.title = "Drimsel";
        r.text = text;
        return r;
    }
};

TEST_F(Notifications, AgainUnderAnIdReplacesAndCancelRemovesOnlyThatId) {
    LocalNotifications::schedule(request(1, 1800, "You can play again!"));
    LocalNotifications::schedule(request(2, 9000, "Full lives!"));
    // Scheduling id 1 again counts its delay afresh from now: 12:00:00 plus 600 s gives 12:10:00,
    // and the 1800 s of the first call no longer count.
    LocalNotifications::schedule(request(1, 600, "again"));
    auto list = LocalNotifications::list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].request.id, 1);
    EXPECT_EQ(list[0].request.text, "again");
    EXPECT_EQ(list[0].due, kStart.addSeconds(600));
    EXPECT_EQ(list[1].request.id, 2);
    EXPECT_EQ(LocalNotifications::describe(),
              "notification 1 due 2026-03-01T12:10:00 \"Drimsel\" \"again\" scheduled\n"
              "notification 2 due 2026-03-01T14:30:00 \"Drimsel\" \"Full lives!\" scheduled");
    LocalNotifications::cancel(1);
    // Id 7 was never scheduled; cancelling it leaves the list as it is.
    LocalNotifications::cancel(7);
    list = LocalNotifications::list();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].request.id, 2);
    LocalNotifications::cancel(2);
    EXPECT_EQ(LocalNotifications::describe(), "notifications: none");
}

TEST_F(Notifications, TheListIsWrittenWholeWithNoTemporaryFileLeft) {
    LocalNotifications::schedule(request(3, 60, "text with \"quotes\"\nand a line"));
    const fs::path file = LocalNotifications::file();
    EXPECT_TRUE(fs::exists(file));
    fs::path temporary = file;
    temporary += ".tmp";
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(LocalNotifications::list().at(0).request.text, "text with \"quotes\"\nand a line");
    // describe() escapes quotes and line breaks, so one notification stays on one line, while
    // list() gives the text back unchanged.
    EXPECT_NE(LocalNotifications::describe().find("\"text with \\\"quotes\\\"\\nand a line\""), std::string::npos);
}

TEST_F(Notifications, ADamagedListIsMovedAsideAndReadAsEmpty) {
    // Three kinds of damage: text that is not JSON, valid JSON that is an object instead of a
    // list, and a list whose due time is no date.
    for (const char* damaged : {"{not json", "{\"id\": 1}", "[{\"id\": 1, \"due\": \"yesterday\"}]"}) {
        fs::path aside = LocalNotifications::file();
        aside += ".damaged";
        // The file set aside in the round before goes first, or the check below could pass without
        // a new move.
        fs::remove(aside);
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // list() reads it.
        std::ofstream(LocalNotifications::file()) << damaged;
        EXPECT_TRUE(LocalNotifications::list().empty()) << damaged;
        EXPECT_TRUE(fs::exists(aside)) << damaged;
        EXPECT_FALSE(fs::exists(LocalNotifications::file())) << damaged;
        LocalNotifications::schedule(request(1, 60, "fresh"));
        EXPECT_EQ(LocalNotifications::list().size(), 1u) << damaged;
    }
    EXPECT_EQ(log_.count("is damaged"), 3);
}

TEST_F(Notifications, DueWhileRunningIsDeliveredAsAToastAndDueWhileClosedIsMissed) {
    LocalNotifications::schedule(request(1, 1800, "You can play again!"));
    LocalNotifications::schedule(request(2, 9000, "Full lives!"));
    services::ensureNotificationToast();
    auto* toast = engine::GameObject::find(services::NotificationToast::ObjectName)
                      ->getComponent<services::NotificationToast>();
    // The toast gets a frame before the clock moves, so the first entry falls due while the game
    // is running.
    step();
    engine::WallClock::advance(1800);
    runFor(1.1);
    EXPECT_EQ(toast->shownText(), "Drimsel: You can play again!");
    EXPECT_EQ(LocalNotifications::list().at(0).state, State::Delivered);
    runFor(services::NotificationToast::ShownSeconds + 0.5);
    EXPECT_EQ(toast->shownText(), "");

    // The game closes; the second one falls due meanwhile.
    restartEngine();
    // The clock moves before the toast is ensured again, so the second entry passes its time,
    // 14:30:00, with nothing there to show it.
    engine::WallClock::advance(9000);
    services::ensureNotificationToast();
    step();
    const auto list = LocalNotifications::list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].state, State::Delivered);
    EXPECT_EQ(list[1].state, State::Missed);
    EXPECT_NE(LocalNotifications::describe().find("\"Full lives!\" missed"), std::string::npos);
}

}  // namespace
