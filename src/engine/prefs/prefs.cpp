#include "engine/prefs/prefs.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/no_engine.h"
#include "engine/core/wall_clock.h"

namespace engine {
namespace {

enum Kind { KindInt = 0, KindFloat = 1, KindText = 2 };

// Finalizes a statement on every path out.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() {
        if (stmt != nullptr) sqlite3_finalize(stmt);
    }
};

std::string timestampForFileName() {
    const DateTime now = WallClock::now();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return buffer;
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    if (!open() || !load()) {
        moveAside(db_ != nullptr ? sqlite3_errmsg(db_) : "cannot be opened");
        if (!open() || !load()) {
            Log::error("preferences: cannot create " + file_.string() + "; keeping preferences in memory only");
            close();
        }
    }
}

Prefs::~Prefs() {
    if (db_ != nullptr) commit();
    close();
}

bool Prefs::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::error(std::string("preferences: ") + (error != nullptr ? error : "statement failed") + " in " + sql);
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool Prefs::open() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    return true;
}

bool Prefs::load() {
    if (db_ == nullptr) return false;
    // A garbage file fails on the first statement that reads it.
    {
        Statement check;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.stmt, nullptr) != SQLITE_OK) return false;
        if (sqlite3_step(check.stmt) != SQLITE_ROW) return false;
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (result == nullptr || std::string(result) != "ok") return false;
    }
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") ||
        !exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")) {
        return false;
    }
    Statement select;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select.stmt, nullptr) != SQLITE_OK) {
        return false;
    }
    values_.clear();
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        if (key == nullptr) continue;
        switch (sqlite3_column_int(select.stmt, 1)) {
            case KindInt: values_[key] = sqlite3_column_int(select.stmt, 2); break;
            case KindFloat: values_[key] = static_cast<float>(sqlite3_column_double(select.stmt, 2)); break;
            case KindText: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 2));
                values_[key] = std::string(text != nullptr ? text : "");
                break;
            }
            default: Log::warning(std::string("preferences: key \"") + key + "\" has an unknown kind; ignored");
        }
    }
    return rc == SQLITE_DONE;
}

void Prefs::close() {
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
}

void Prefs::moveAside(const std::string& reason) {
    close();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::filesystem::path target = file_;
    target += ".damaged-" + timestampForFileName();
    for (int n = 1; std::filesystem::exists(target, ec) && n < 100; ++n) {
        target = file_;
        target += ".damaged-" + timestampForFileName() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, target, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file_;
        side += suffix;
        std::filesystem::path sideTarget = target;
        sideTarget += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(side, ignored)) std::filesystem::rename(side, sideTarget, ignored);
    }
    if (ec) {
        Log::error("preferences file " + file_.string() + " is damaged (" + reason + ") and could not be moved aside: " +
                   ec.message());
        return;
    }
    Log::error("preferences file " + file_.string() + " is damaged (" + reason + "); moved aside to " +
               target.string() + ", starting with an empty store");
}

int Prefs::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

float Prefs::getFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::string Prefs::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

void Prefs::setInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_.insert(key);
}

void Prefs::setFloat(const std::string& key, float value) {
    values_[key] = value;
    dirty_.insert(key);
}

void Prefs::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_.insert(key);
}

bool Prefs::hasKey(const std::string& key) const { return values_.find(key) != values_.end(); }

void Prefs::deleteKey(const std::string& key) {
    if (values_.erase(key) > 0 || !clearAll_) dirty_.insert(key);
}

void Prefs::deleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool Prefs::commit() {
    if (!hasPendingChanges()) return true;
    if (db_ == nullptr) {
        dirty_.clear();
        clearAll_ = false;
        return file_.empty();
    }
    if (!exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    if (clearAll_) ok = exec("DELETE FROM prefs");
    Statement upsert;
    Statement remove;
    ok = ok &&
         sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                            &upsert.stmt, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove.stmt, nullptr) == SQLITE_OK;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = *it;
        auto value = values_.find(key);
        sqlite3_stmt* stmt = value == values_.end() ? remove.stmt : upsert.stmt;
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value != values_.end()) {
            std::visit(
                [stmt](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int>) {
                        sqlite3_bind_int(stmt, 2, KindInt);
                        sqlite3_bind_int(stmt, 3, v);
                    } else if constexpr (std::is_same_v<V, float>) {
                        sqlite3_bind_int(stmt, 2, KindFloat);
                        sqlite3_bind_double(stmt, 3, static_cast<double>(v));
                    } else {
                        sqlite3_bind_int(stmt, 2, KindText);
                        sqlite3_bind_text(stmt, 3, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                    }
                },
                value->second);
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    if (!ok) {
        Log::error(std::string("preferences: commit failed: ") + sqlite3_errmsg(db_));
        exec("ROLLBACK");
        return false;
    }
    if (!exec("COMMIT")) {
        exec("ROLLBACK");
        return false;
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
}

Prefs& prefs() {
    if (Engine* e = Engine::instance()) return e->prefs();
    return noEngineSpare<Prefs>();  // memory only
}

}  // namespace engine
