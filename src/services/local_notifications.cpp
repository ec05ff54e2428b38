/*
 * Keeps the notification list in a JSON file with no copy in memory: an operation loads it whole,
 * works on its own vector and saves it whole if it made a change. schedule adds a Scheduled entry
 * with an absolute due time; markMissed and deliverDue share markDue, which moves due entries to
 * Missed or Delivered. Whichever of the two runs first claims the overdue entries, so markMissed
 * belongs before the first deliverDue of a run. Entries stay listed after that until they are
 * cancelled or replaced under the same id.
 */
#include "services/local_notifications.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace services {
namespace {

using json = nlohmann::json;
using State = LocalNotification::State;

// Compares against stateName, so reading and writing share one set of words; an unknown word gives
// nullopt, which fromJson turns into an exception.
std::optional<State> stateFromName(const std::string& name) {
    for (State s : {State::Scheduled, State::Delivered, State::Missed}) {
        if (name == stateName(s)) return s;
    }
    return std::nullopt;
}

// delaySeconds is left out because due already holds the absolute time; a request read back
// therefore has a delay of 0.
json toJson(const LocalNotification& n) {
    const NotificationRequest& r = n.request;
    return json{{"id", r.id},
                {"due", n.due.toIsoString()},
                {"title", r.title},
                {"text", r.text},
                {"colour", {r.colour[0], r.colour[1], r.colour[2], r.colour[3]}},
                {"sound", r.sound},
                {"vibration", r.vibration},
                {"lights", r.lights},
                {"largeIcon", r.largeIcon},
                {"smallIcon", r.smallIcon},
                {"inexact", r.inexact},
                {"state", stateName(n.state)}};
}

// Throws on any entry that is not as written.
LocalNotification fromJson(const json& j) {
    LocalNotification n;
    NotificationRequest& r = n.request;
    // at() throws on a missing key and get() on a type it cannot convert, so one bad entry makes
    // load() reject the whole list.
    r.id = j.at("id").get<int>();
    if (!engine::DateTime::parseIso(j.at("due").get<std::string>(), n.due)) throw std::runtime_error("bad due time");
    r.title = j.at("title").get<std::string>();
    r.text = j.at("text").get<std::string>();
    const json& colour = j.at("colour");
    // Reading four elements would catch a short array by itself, but a fifth value would pass
    // unnoticed without the size check.
    if (!colour.is_array() || colour.size() != 4) throw std::runtime_error("bad colour");
    for (int i = 0; i < 4; ++i) r.colour[i] = colour.at(i).get<std::uint8_t>();
    r.sound = j.at("sound").get<bool>();
    r.vibration = j.at("vibration").get<bool>();
    r.lights = j.at("lights").get<bool>();
    r.largeIcon = j.at("largeIcon").get<std::string>();
    r.smallIcon = j.at("smallIcon").get<std::string>();
    r.inexact = j.at("inexact").get<bool>();
    const std::optional<State> state = stateFromName(j.at("state").get<std::string>());
    if (!state) throw std::runtime_error("bad state");
    n.state = *state;
    return n;
}

void moveAside(const std::filesystem::path& path, const std::string& why) {
    std::filesystem::path target = path;
    target += ".damaged";
    std::error_code ec;
    // Looks for a free name: first ".damaged", then ".damaged-1" and so on. If all are taken the
    // loop ends on ".damaged-99", and the rename goes to that name.
    for (int n = 1; std::filesystem::exists(target, ec) && n < 100; ++n) {
        target = path;
        target += ".damaged-" + std::to_string(n);
    }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        engine::Log::error("notification list " + path.string() + " is damaged (" + why +
                           ") and could not be moved aside: " + ec.message() + "; read as empty");
        return;
    }
    engine::Log::error("notification list " + path.string() + " is damaged (" + why + "); moved aside to " +
                       target.string() + ", read as empty");
}

std::vector<LocalNotification> load() {
    const std::filesystem::path path = LocalNotifications::file();
    std::error_code ec;
    // A list that does not exist yet is simply empty, not damaged, so nothing is moved or logged.
    if (!std::filesystem::exists(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<LocalNotification> entries;
    try {
        const json list = json::parse(text.str());
        if (!list.is_array()) throw std::runtime_error("not a list");
        for (const json& entry : list) entries.push_back(fromJson(entry));
    } catch (const std::exception& ex) {
        moveAside(path, ex.what());
        // Entries read before the failure are dropped too: the list is taken whole or not at all.
        return {};
    }
    return entries;
}

void save(std::vector<LocalNotification> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const LocalNotification& a, const LocalNotification& b) { return a.due.ticks() < b.due.ticks(); });
    json list = json::array();
    for (const LocalNotification& n : entries) list.push_back(toJson(n));
    if (!engine::Paths::ensureDataDir()) return;
    const std::filesystem::path path = LocalNotifications::file();
    std::filesystem::path temporary = path;
    // The temporary file lies beside the list, so the rename stays within one file system and the
    // old list remains in place until the new one is complete.
    temporary += ".tmp";
    {
        // The block closes the stream before the rename, which Windows would refuse for a file
        // still open here.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << list.dump(1) << '\n';
        // Pushes buffered bytes out now, so that a full disk shows in the stream's state before
        // the old list is replaced.
        out.flush();
        if (!out) {
            engine::Log::error("notification list: could not write " + temporary.string() + "; the list is unchanged");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) engine::Log::error("notification list: could not replace " + path.string() + ": " + ec.message());
}

// Moves due scheduled entries to `to`; returns the ones it moved.
std::vector<LocalNotification> markDue(State to) {
    std::vector<LocalNotification> entries = load();
    const std::int64_t now = engine::WallClock::now().ticks();
    std::vector<LocalNotification> moved;
    for (LocalNotification& n : entries) {
        // An entry leaves Scheduled once and is skipped from then on, so it is not delivered
        // twice. A due time equal to now already counts as due.
        if (n.state != State::Scheduled || n.due.ticks() > now) continue;
        n.state = to;
        // Copied after the state change, so the caller sees the new state. The copies follow the
        // file's order, which save() makes soonest first.
        moved.push_back(n);
    }
    // The toast asks once a second, so a pass that moved nothing must not rewrite the file.
    if (!moved.empty()) save(std::move(entries));
    return moved;
}

// Escapes quotes, backslashes and line feeds, so that a text of several lines still takes one line
// in describe().
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

const char* stateName(State state) {
    switch (state) {
        case State::Scheduled: return "scheduled";
        case State::Delivered: return "delivered";
        case State::Missed: return "missed";
    }
    return "scheduled";
}

std::filesystem::path LocalNotifications::file() { return engine::Paths::dataDir() / FileName; }

void LocalNotifications::schedule(const NotificationRequest& request) {
    std::vector<LocalNotification> entries = load();
    // The old entry goes whatever its state, so an id that was already delivered or missed becomes
    // Scheduled again.
    std::erase_if(entries, [&](const LocalNotification& n) { return n.request.id == request.id; });
    LocalNotification entry;
    entry.request = request;
    // A negative, infinite or NaN delay becomes 0: the entry is due at once and the next
    // deliverDue() picks it up.
    const double delay = std::isfinite(request.delaySeconds) && request.delaySeconds > 0.0 ? request.delaySeconds : 0.0;
    entry.due = engine::WallClock::now().addSeconds(delay);
    entries.push_back(entry);
    save(std::move(entries));
}

void LocalNotifications::cancel(int id) {
    std::vector<LocalNotification> entries = load();
    // An unknown id leaves the file untouched.
    if (std::erase_if(entries, [id](const LocalNotification& n) { return n.request.id == id; }) > 0) {
        save(std::move(entries));
    }
}

std::vector<LocalNotification> LocalNotifications::list() {
    std::vector<LocalNotification> entries = load();
    // load() keeps the order found in the file, so the promised order is made here and not
    // assumed.
    std::sort(entries.begin(), entries.end(),
              [](const LocalNotification& a, const LocalNotification& b) { return a.due.ticks() < b.due.ticks(); });
    return entries;
}

void LocalNotifications::markMissed() { markDue(State::Missed); }

std::vector<LocalNotification> LocalNotifications::deliverDue() { return markDue(State::Delivered); }

std::string LocalNotifications::describe() {
    const std::vector<LocalNotification> entries = list();
    if (entries.empty()) return "notifications: none";
    std::string out;
    for (const LocalNotification& n : entries) {
        if (!out.empty()) out += '\n';
        out += "notification " + std::to_string(n.request.id) + " due " + n.due.toIsoString() + " " +
               quoted(n.request.title) + " " + quoted(n.request.text) + " " + stateName(n.state);
    }
    return out;
}

}  // namespace services
