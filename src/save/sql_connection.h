#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace save {

// One connection on an existing save file, closed when it goes out of scope (also when
// an error unwinds through it). It never creates a file: a missing save reports an error
// instead of leaving an empty database where the player's progress should be.
class SqlConnection final {
public:
    // Throws SqlError when the file cannot be opened.
    SqlConnection(const std::filesystem::path& path, std::string fileName);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    sqlite3* handle() const { return db_; }
    const std::string& fileName() const { return fileName_; }

    // Connections open right now, in the whole game (tests check that none leak).
    static int openCount();
    // Connections opened so far in the whole run (one per table operation).
    static long long openedTotal();

    // How long a statement of a connection opened now waits on a file another program
    // holds (1 s unless a scope says otherwise).
    static int busyTimeoutMs();
    // Sets the wait for the connections opened while it lives.
    class BusyTimeoutScope final {
    public:
        explicit BusyTimeoutScope(int milliseconds);
        ~BusyTimeoutScope();
        BusyTimeoutScope(const BusyTimeoutScope&) = delete;
        BusyTimeoutScope& operator=(const BusyTimeoutScope&) = delete;

    private:
        int previous_;
    };

private:
    sqlite3* db_ = nullptr;
    std::string fileName_;
};

}  // namespace save
