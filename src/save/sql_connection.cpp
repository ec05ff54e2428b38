#include "save/sql_connection.h"

#include <sqlite3.h>

#include <atomic>

#include "save/sql_error.h"

namespace save {
namespace {
std::atomic<int> g_openConnections{0};
std::atomic<long long> g_openedTotal{0};
std::atomic<int> g_busyTimeoutMs{1000};
}

SqlConnection::SqlConnection(const std::filesystem::path& path, std::string fileName)
    : fileName_(std::move(fileName)) {
    // READWRITE without CREATE: a missing file is an error, never a new empty database.
    const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError(fileName_, "open", rc, "cannot open: " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another reader of the file (a developer tool, say) delays a statement instead of failing it.
    sqlite3_busy_timeout(db_, g_busyTimeoutMs.load());
    ++g_openConnections;
    ++g_openedTotal;
}

SqlConnection::~SqlConnection() {
    if (db_ == nullptr) return;
    // Statements are finalized before their connection goes (they live in inner scopes).
    sqlite3_close_v2(db_);
    --g_openConnections;
}

int SqlConnection::openCount() { return g_openConnections.load(); }

long long SqlConnection::openedTotal() { return g_openedTotal.load(); }

int SqlConnection::busyTimeoutMs() { return g_busyTimeoutMs.load(); }

SqlConnection::BusyTimeoutScope::BusyTimeoutScope(int milliseconds) : previous_(g_busyTimeoutMs.exchange(milliseconds)) {}

SqlConnection::BusyTimeoutScope::~BusyTimeoutScope() { g_busyTimeoutMs.store(previous_); }

}  // namespace save
