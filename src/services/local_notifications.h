#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"

namespace services {

// What a scheduler asks of a local notification.
struct NotificationRequest {
    int id = 0;
    double delaySeconds = 0.0;
    std::string title;
    std::string text;
    std::uint8_t colour[4] = {255, 255, 255, 255};  // background, RGBA
    bool sound = false;
    bool vibration = false;
    bool lights = false;
    std::string largeIcon;
    std::string smallIcon;
    bool inexact = false;  // may come a little late, as the system sees fit
};

// One entry of the list as kept.
struct LocalNotification {
    enum class State { Scheduled, Delivered, Missed };
    NotificationRequest request;
    engine::DateTime due;
    State state = State::Scheduled;
};

const char* stateName(LocalNotification::State state);

// The game's one local notification service: a list kept in the data folder
// ("notifications.json", written to a temporary file and renamed into place). An entry
// due while the game runs is delivered (shown as a toast); one that fell due while the
// game was not running is marked missed at the next start.
class LocalNotifications final {
public:
    static constexpr const char* FileName = "notifications.json";

    // Schedules from the wall clock's now; again under an id replaces that entry.
    static void schedule(const NotificationRequest& request);
    static void cancel(int id);
    // Every entry, soonest first. A damaged list is moved aside, read as empty and logged.
    static std::vector<LocalNotification> list();

    // At the game's start: scheduled entries already due become missed.
    static void markMissed();
    // While the game runs: scheduled entries now due become delivered; returns them.
    static std::vector<LocalNotification> deliverDue();

    // One line per entry: id, due time, title, text, state (the `notifications` command).
    static std::string describe();

    static std::filesystem::path file();
};

}  // namespace services
