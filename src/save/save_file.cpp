/*
 * Keeps a usable copy of each save in the data folder and runs table operations on it. An
 * operation enters through run, which calls ensure, opens a connection for the body and, when
 * SQLite reports damage, calls moveAside so that the next pass copies the template again. Copies
 * are written under a temporary name and then renamed, so a half-written copy does not appear
 * under the save's own name. Filesystem calls take an error code instead of throwing; their
 * failures come back as false or an empty path, while run reports through SqlError.
 */
#include "save/save_file.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "save/sql_connection.h"
#include "save/sql_error.h"

namespace save {
namespace fs = std::filesystem;
namespace {

// The switch has no default, so a compiler can warn when a new id is added without its text; the
// return after it covers values outside the enum.
const char* whatRestarts(SaveFileId id) {
    switch (id) {
        case SaveFileId::Main: return "progress on the main map restarts (a back-end merge may restore it)";
        case SaveFileId::SpecialEvent: return "progress on the special-event map restarts";
        case SaveFileId::Bonus: return "progress on the bonus map restarts";
        case SaveFileId::WindowStack: return "the pop-up window queue restarts from its template";
        case SaveFileId::Legacy: return "the older save restarts from its template";
    }
    return "its data restarts from the template";
}

// The stamp is 16 characters long, so it fits the 32-byte buffer. It counts whole seconds, so two
// calls within one second give the same text; freeNameBeside adds a number for that case.
std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// A name beside `file` that is not taken yet: file + marker + stamp (+ "-2", "-3" ...).
fs::path freeNameBeside(const fs::path& file, const std::string& marker) {
    const std::string base = file.string() + marker + utcStamp();
    std::error_code ec;
    fs::path candidate = base;
    // The plain stamped name is tried first, then the endings -2 to -1000. The loop can stop
    // either on a free name or at the limit, so the test after it looks again to tell the two
    // apart.
    for (int n = 2; n <= 1000 && fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    if (fs::exists(candidate, ec)) {
        engine::Log::error("save: no free name beside " + file.string() + " after 1000 tries");
        return {};
    }
    return candidate;
}

// A journal left by an interrupted write belongs to the old file only; it must never be
// played back into the file that replaces it.
void moveJournalsAside(const fs::path& file, const std::string& marker) {
    std::error_code ec;
    // SQLite finds these files by the database name plus a suffix, so renaming them detaches them
    // from whatever takes that name next. Each is handled on its own: one that cannot be moved is
    // logged and the others are still tried.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const fs::path journal = file.string() + suffix;
        if (!fs::exists(journal, ec)) continue;
        const fs::path aside = freeNameBeside(journal, marker);
        if (aside.empty()) continue;
        fs::rename(journal, aside, ec);
        if (ec) engine::Log::error("save: cannot move " + journal.string() + " aside: " + ec.message());
    }
}

bool copyInto(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        engine::Log::error("save: template " + source.string() + " is missing; cannot create " +
                           target.filename().string());
        return false;
    }
    // The result is not looked at here, because a folder that could not be made shows up as a
    // failure of copy_file, which sets the same error code again.
    fs::create_directories(target.parent_path(), ec);
    // The temporary file lies beside the target, so the rename stays within one folder and
    // replaces the old file in one step. Overwriting is allowed because an interrupted run may
    // have left a .copying file behind.
    const fs::path partial = target.string() + ".copying";
    fs::copy_file(source, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(partial, target, ec);
    if (ec) {
        engine::Log::error("save: cannot copy template " + source.string() + " to " + target.string() + ": " +
                           ec.message());
        std::error_code ignored;
        fs::remove(partial, ignored);
        return false;
    }
    return true;
}

}  // namespace

const char* SaveFile::fileName(SaveFileId id) {
    switch (id) {
        case SaveFileId::Main: return "drimsel.sqlite";
        case SaveFileId::SpecialEvent: return "drimselse.sqlite";
        case SaveFileId::Bonus: return "drimseldlc.sqlite";
        case SaveFileId::WindowStack: return "stackwin.sqlite";
        case SaveFileId::Legacy: return "quobble_db.sqlite";
    }
    return "unknown.sqlite";
}

fs::path SaveFile::savedPath(SaveFileId id) { return engine::Paths::dataDir() / fileName(id); }

fs::path SaveFile::templatePath(const std::string& templateName) { return engine::Paths::assetsDir() / templateName; }

std::string SaveFile::connectionText(SaveFileId id) { return "URI=file:" + savedPath(id).string(); }

bool SaveFile::ensure(SaveFileId id) {
    const fs::path target = savedPath(id);
    std::error_code ec;
    // True means that a non-empty file is there, not that its content was checked. A file whose
    // size cannot be read is also kept as it is. Only one known to be empty is moved aside, and
    // the template is then copied into its place.
    if (fs::exists(target, ec)) {
        // An empty file would open as an empty database without tables.
        if (fs::file_size(target, ec) > 0 || ec) return true;
        if (moveAside(id, "the file is empty").empty()) return false;
    }
    return copyInto(templatePath(fileName(id)), target);
}

bool SaveFile::replaceFrom(SaveFileId id, const std::string& templateName) {
    const fs::path target = savedPath(id);
    const fs::path source = templatePath(templateName);
    std::error_code ec;
    // Tested before anything is moved, although copyInto tests it again: with a missing template
    // the old save has to keep its journals, which may hold part of its data.
    if (!fs::is_regular_file(source, ec)) {
        engine::Log::error("save: template " + source.string() + " is missing; " + fileName(id) +
                           " was not replaced");
        return false;
    }
    // Done before the copy, because SQLite would apply an old journal it finds beside the new
    // file.
    moveJournalsAside(target, ".stale-");
    return copyInto(source, target);
}

bool SaveFile::replaceIfPresent(SaveFileId id, const std::string& templateName) {
    std::error_code ec;
    if (!fs::exists(savedPath(id), ec)) return true;
    return replaceFrom(id, templateName);
}

fs::path SaveFile::moveAside(SaveFileId id, const std::string& reason) {
    const fs::path file = savedPath(id);
    const fs::path aside = freeNameBeside(file, ".damaged-");
    std::error_code ec;
    if (!aside.empty()) fs::rename(file, aside, ec);
    // The error code is set only if a rename was tried, so without a free name the log line
    // carries no system message.
    if (aside.empty() || ec) {
        engine::Log::error(std::string("save: ") + fileName(id) + " is damaged (" + reason +
                           ") and cannot be moved aside" + (ec ? ": " + ec.message() : std::string()));
        return {};
    }
    // The journals follow after the main file has moved; if that rename fails, they stay beside
    // the file they belong to.
    moveJournalsAside(file, ".damaged-");
    engine::Log::error(std::string("save: ") + fileName(id) + " is damaged (" + reason + "); kept as " +
                       aside.filename().string() + " and replaced by a fresh copy of its template: " +
                       whatRestarts(id));
    return aside;
}

// The body can run twice, so it has to assign or clear its results rather than add to those of a
// first pass. Damage on attempt 0 moves the file aside, and attempt 1 works on a fresh template
// copy; damage on attempt 1 is thrown to the caller.
void SaveFile::run(SaveFileId id, std::string& r_connText, const std::function<void(SqlConnection&)>& body) {
    for (int attempt = 0;; ++attempt) {
        // The result can be ignored: if no file could be made, the SqlConnection constructor
        // throws, since it does not create files.
        ensure(id);
        r_connText = connectionText(id);
        try {
            // Declared inside the try block so that unwinding closes the connection before the
            // handler renames the file.
            SqlConnection connection(savedPath(id), fileName(id));
            body(connection);
            return;
        } catch (const SqlError& error) {
            // Errors other than damage, such as a busy file, leave at once, so they do not cost
            // the player the save.
            if (!error.isDamage() || attempt > 0) throw;
            if (moveAside(id, error.what()).empty()) throw;
            // The loop copies the template again and retries once.
        }
    }
}

}  // namespace save
