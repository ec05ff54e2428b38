#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/log_throttle.h"

struct sqlite3;

namespace engine {

// The key-value preferences store: 32-bit integers, decimals and texts by case-sensitive
// key. Reads of a missing key (or of a key stored with another kind) give the caller's
// default and never create it. Changes are kept in memory and written together by
// commit(), which the engine calls at the end of every frame that changed something
// and on focus loss and quit; one SQLite transaction per commit, so a crash leaves each
// key with either its old or its new value.
//
// Opening tells damage from a lock: a file SQLite reports as no database or corrupt, that
// fails its integrity check, or whose tables are not the store's, is moved aside before
// anything writes to it and replaced by an empty store; a file another program holds is
// waited for (bounded), and one that still cannot be used is left as it is while the run
// keeps its preferences in memory.
class Prefs final {
public:
    // An empty path keeps the store in memory only.
    explicit Prefs(std::filesystem::path file = {});
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Reads look the key up as it is given (no copy of it is made).
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, const std::string& defaultValue = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(std::string_view key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the changed keys; false (and a log line, repeated failures summed up once a
    // minute) when the file refused them, in which case they stay pending for the next commit.
    bool commit();
    // The end-of-frame commit: after a failure the next try waits a second, so a file held
    // by another program does not slow every frame.
    bool commitIfDue();
    // True while the file is in use (false when the store fell back to memory only).
    bool backedByFile() const { return db_ != nullptr; }
    // Why the file could not be used, when the store fell back to memory only.
    const std::string& openFault() const { return openFault_; }
    bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }
    const std::filesystem::path& file() const { return file_; }
    std::size_t size() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;

    enum class Opened { Ready, Busy, Damaged, Failed };

    static Opened classify(int code);
    Opened openAndLoad(std::string& r_reason);
    Opened checkBeforeWriting(std::string& r_reason);
    Opened load(std::string& r_reason);
    void close();
    void moveAside(const std::string& reason);
    bool exec(const char* sql, std::string* r_error = nullptr);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> dirty_;
    bool clearAll_ = false;
    LogThrottle commitLog_{"preferences: commit"};
    std::chrono::steady_clock::time_point nextTry_{};
    std::string openFault_;
};

// The running engine's store (an in-memory one when no engine runs).
Prefs& prefs();

}  // namespace engine
