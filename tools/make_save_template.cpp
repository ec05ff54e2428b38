// Builds one shipped save template: runs an SQL script into a fresh SQLite file.
// Usage: make_save_template SCRIPT.sql OUTPUT.sqlite
// The file is built beside its target and renamed into place, so an interrupted build
// never leaves a half-made template behind.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCRIPT.sql OUTPUT.sqlite\n", argv[0]);
        return 2;
    }
    const std::filesystem::path script = argv[1];
    const std::filesystem::path output = argv[2];
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make_save_template: cannot read %s\n", script.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    std::error_code ec;
    // An output without a directory part gives an empty path, so an error here is not fatal; a
    // directory that could not be made shows up when SQLite opens the file.
    std::filesystem::create_directories(output.parent_path(), ec);
    const std::filesystem::path partial = output.string() + ".partial";
    // A leftover from an interrupted run would otherwise be opened as it is, and the script would
    // run on top of its tables.
    std::filesystem::remove(partial, ec);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(partial.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "make_save_template: cannot create %s: %s\n", partial.c_str(),
                     db != nullptr ? sqlite3_errmsg(db) : "out of memory");
        // A failed open usually still hands back a handle, which carries the message and must be
        // closed; closing null does nothing.
        sqlite3_close(db);
        return 1;
    }
    char* error = nullptr;
    // One transaction surrounds the whole script, so it must hold no BEGIN or COMMIT of its own.
    // The line break before COMMIT keeps a closing -- comment from swallowing it.
    const std::string sql = "BEGIN;\n" + text.str() + "\nCOMMIT;";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::fprintf(stderr, "make_save_template: %s: %s\n", script.c_str(), error != nullptr ? error : "failed");
        sqlite3_free(error);
        sqlite3_close(db);
        std::filesystem::remove(partial, ec);
        return 1;
    }
    // The close comes before the rename, so the finished file is no longer in use when it is
    // moved.
    if (sqlite3_close(db) != SQLITE_OK) {
        std::fprintf(stderr, "make_save_template: cannot close %s\n", partial.c_str());
        return 1;
    }
    std::filesystem::rename(partial, output, ec);
    if (ec) {
        std::fprintf(stderr, "make_save_template: cannot move %s into place: %s\n", output.c_str(),
                     ec.message().c_str());
        return 1;
    }
    return 0;
}
