#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// The key-value preferences store: 32-bit integers, decimals and texts by case-sensitive
// key. Reads of a missing key (or of a key stored with another kind) give the caller's
// default and never create it. Changes are kept in memory and written together by
// commit(), which the engine calls at the end of every frame that changed something
// and on focus loss and quit; one SQLite transaction per commit, so a crash leaves each
// key with either its old or its new value.
class Prefs final {
public:
    // An empty path keeps the store in memory only.
    explicit Prefs(std::filesystem::path file = {});
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the changed keys; false (and a log line) when the file refused them, in
    // which case they stay pending for the next commit.
    bool commit();
    bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }
    const std::filesystem::path& file() const { return file_; }
    std::size_t size() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;

    bool open();
    bool load();
    void close();
    void moveAside(const std::string& reason);
    bool exec(const char* sql);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    bool clearAll_ = false;
};

// The running engine's store (an in-memory one when no engine runs).
Prefs& prefs();

}  // namespace engine
