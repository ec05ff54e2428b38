/*
 * Starts the program on data folders in different states and compares what it prints with what is
 * on the disk afterwards. The helpers read the SQLite files themselves, so the checks do not
 * depend on the program's own view of them. Cases that need existing files call makeSave first,
 * which runs the program once to create them. Where a game has to meet a lock taken by the test,
 * the test asserts that the lock is held before it starts the game.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/game_program_fixture.h"

// The data folder through the real program: folders that cannot be used, a save or
// preferences file held by a second process, two games on one folder, damaged and foreign
// files. Each case checks the exit code, the message and the files left on disk.
namespace {

namespace fs = std::filesystem;
using app_tests::GameProgram;
using app_tests::ProgramRun;
using app_tests::readAll;

// Cuts the text at each newline and keeps the lines that contain the fragment, without their
// newline. A last line with no newline counts too, and an empty text gives an empty list.
std::vector<std::string> linesMatching(const std::string& text, const std::string& fragment) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (line.find(fragment) != std::string::npos) lines.push_back(line);
        // For "a\nb" the first pass takes "a" and moves to 2; the second finds no newline, takes
        // "b" and jumps to the end, which stops the loop.
        pos = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// A sqlite3 query on a file, every row's columns joined by "|", rows by "\n"; "error: ..."
// when the query fails.
std::string query(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out;
    // Opening read-only keeps a check from creating the file it asks about: a missing file gives
    // an error text, not a new empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        out = std::string("error: ") + sqlite3_errmsg(db);
        // SQLite usually hands out a handle even when opening fails. It carries the message, so it
        // is read first and closed after.
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        out = std::string("error: ") + sqlite3_errmsg(db);
    } else {
        int rc;
        // The last code is kept after the loop, because it alone tells the end of the rows from a
        // failure halfway. On a failure the rows gathered so far give way to the error text.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (!out.empty()) out += "\n";
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                // A NULL column comes back as a null pointer, which a std::string cannot be built
                // from, so the word NULL stands in: a row of 1 and NULL reads "1|NULL".
                out += (c > 0 ? "|" : "") + std::string(text != nullptr ? text : "NULL");
            }
        }
        if (rc != SQLITE_DONE) out = std::string("error: ") + sqlite3_errmsg(db);
    }
    // The statement has to go before the connection, since sqlite3_close refuses while one is
    // open. Finalizing a null statement, as after a failed prepare, does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

// Runs one or more statements in a single call and creates the file if it is missing, which the
// foreign-file cases rely on. A failed assertion returns from this helper only, so the calling
// test goes on.
void execSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before SQLite's buffer is freed, and the result is asserted last so
    // that the connection is closed either way.
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Finds the files whose names start with the given name and ".damaged-". The -wal and -shm
// companions are left out, so one database moved aside counts once. A folder that cannot be opened
// gives an empty list, because the error code overload does not throw.
std::vector<fs::path> damagedCopies(const fs::path& dir, const std::string& name) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(name + ".damaged-", 0) == 0 && file.find("-wal") == std::string::npos &&
            file.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Reads in binary so that files can be compared byte for byte; a file that cannot be opened reads
// as empty.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A second program holding a lock on a save file: python3's sqlite3 module, started in the
// background, reporting once it holds the lock. It lets go after `seconds`, or as soon as
// `watchFile` holds `watchText` (a line of the game's log), whichever comes first.
class LockHolder {
public:
    // Returns only after the child has reported its lock or ended, so the caller can test held()
    // at once. The begin text is the SQL that opens the transaction and so decides which kind of
    // lock is taken.
    LockHolder(const fs::path& file, double seconds, const std::string& begin, const fs::path& watchFile = {},
               const std::string& watchText = {}) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        // With isolation_level None, Python starts no transactions of its own, so the given BEGIN
        // and the final COMMIT are the only ones. An empty watch text is tested before the file is
        // opened, which leaves the time limit as the sole end.
        const std::string code =
            "import os, sqlite3, sys, time\n"
            "c = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=30)\n"
            "c.execute(sys.argv[3])\n"
            "print('held', flush=True)\n"
            "end = time.monotonic() + float(sys.argv[2])\n"
            "def seen():\n"
            "    try:\n"
            "        return sys.argv[5] != '' and sys.argv[5] in open(sys.argv[4], errors='replace').read()\n"
            "    except OSError:\n"
            "        return False\n"
            "while time.monotonic() < end and not seen():\n"
            "    time.sleep(0.05)\n"
            "c.execute('COMMIT')\n";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            const std::string secondsText = std::to_string(seconds);
            ::execl(PLUMWICK_PYTHON, PLUMWICK_PYTHON, "-c", code.c_str(), file.c_str(), secondsText.c_str(),
                    begin.c_str(), watchFile.c_str(), watchText.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        reader_ = fds[0];
        char buffer[16] = {};
        // The read blocks until the child prints or its end of the pipe closes. The parent has
        // closed its own write end by now, so a child that fails to start yields 0 bytes and held_
        // stays false, where otherwise the read would wait forever. One byte of the zeroed buffer
        // is left over as the terminator.
        held_ = ::read(reader_, buffer, sizeof buffer - 1) > 0 && std::string(buffer).rfind("held", 0) == 0;
    }
    // Lets go at once when the test is done with it.
    ~LockHolder() {
        // pid_ is still -1 when the pipe or the fork failed, and a kill on -1 would signal every
        // process this user may signal.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            // Waiting for the child ensures it is gone, and its lock with it, before the test goes
            // on.
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (reader_ >= 0) ::close(reader_);
    }
    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    int reader_ = -1;
    bool held_ = false;
};

class DataFolderProgram : public GameProgram {
protected:
    // A first run makes the save files, so later cases find them in place.
    void makeSave() {
        const ProgramRun first = run("--headless --seconds 0.1", false);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        ASSERT_TRUE(fs::exists(dataDir() / "drimsel.sqlite"));
    }
};

TEST_F(DataFolderProgram, AFolderThatCannotBeUsedStopsTheStartWithTheReason) {
    const fs::path file = dir_.path() / "a-file";
    std::ofstream(file) << "not a folder";
    const fs::path usable = dir_.path() / "with-a-folder-for-a-save";
    fs::create_directories(usable / "drimsel.sqlite");
    const fs::path prefsFolder = dir_.path() / "with-a-folder-for-prefs";
    fs::create_directories(prefsFolder / "prefs.sqlite");
    // The four cases are a file in place of the folder, a path below a file, and a folder standing
    // where the main save or the preferences file belongs.
    const struct {
        fs::path dir;
        const char* reason;
    } cases[] = {
        {file, "it is not a folder"},
        {file / "below", "it cannot be created"},
        {usable, "drimsel.sqlite cannot be used"},
        {prefsFolder, "prefs.sqlite cannot be used"},
    };
    for (const auto& c : cases) {
        for (const char* mode : {"--headless --seconds 1", "--autoplay 2"}) {
            const ProgramRun r = run(std::string(mode) + " --data-dir '" + c.dir.string() + "'", false);
            EXPECT_EQ(r.exitCode, 1) << mode << " " << c.dir;
            EXPECT_NE(r.err.find("plumwick: the "), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.dir.string()), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
            // No scene ran: no frames, no result, no life taken from a save half read.
            EXPECT_EQ(r.out.find("ran "), std::string::npos) << r.out;
            EXPECT_EQ(r.out.find("result:"), std::string::npos) << r.out;
        }
    }
    // What stood in the way must still be there unchanged: the program may refuse it but not
    // remove or replace it.
    EXPECT_EQ(bytesOf(file), "not a folder");
    EXPECT_TRUE(fs::is_directory(usable / "drimsel.sqlite"));
    EXPECT_TRUE(fs::is_directory(prefsFolder / "prefs.sqlite"));
}

TEST_F(DataFolderProgram, TheWindowShowsWhyTheGameCannotStart) {
    const fs::path file = dir_.path() / "a-file";
    std::ofstream(file) << "x";
    const fs::path shot = dir_.path() / "fault.png";
    const ProgramRun r = run("--size 640x360 --screenshot '" + shot.string() + "' --data-dir '" + file.string() + "'", true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("it is not a folder"), std::string::npos) << r.err;
    app::RgbaImage image;
    std::string error;
    ASSERT_TRUE(app::readPng(shot, image, error)) << error;
    ASSERT_EQ(image.width, 640);
    // The plain background of the message, with the text's light pixels on it.
    int background = 0, light = 0;
    // Each pixel takes four bytes, red, green, blue and alpha, and alpha is not looked at.
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const int red = image.pixels[i], green = image.pixels[i + 1], blue = image.pixels[i + 2];
        // Each channel may be off by up to 7 from the background colour, which leaves room for
        // small differences in drawing.
        if (std::abs(red - 41) < 8 && std::abs(green - 31) < 8 && std::abs(blue - 51) < 8) ++background;
        if (red > 180 && green > 180 && blue > 180) ++light;
    }
    const int pixels = image.width * image.height;
    // At 640x360 there are 230400 pixels, so more than 115200 must be background.
    EXPECT_GT(background, pixels / 2);
    EXPECT_GT(light, 200) << "the message is drawn";
}

TEST_F(DataFolderProgram, ASecondGameOnAFolderInUseRefusesToStart) {
    makeSave();
    // Another game holds the folder: the same advisory lock a running game takes.
    const fs::path lockFile = dataDir() / "plumwick.lock";
    // Opened without O_CREAT, so this also shows that the earlier run left its lock file behind.
    const int fd = ::open(lockFile.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // A flock lock belongs to the opened file, so the game's own open of the same path runs into
    // it. LOCK_NB makes a lock already taken fail here at once and not hang the test.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const std::string before = query(dataDir() / "drimsel.sqlite", "SELECT COUNT(*) FROM Level");
    const ProgramRun refused = run("--autoplay 3", false);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("another Plumwick game is using it"), std::string::npos) << refused.err;
    EXPECT_EQ(query(dataDir() / "drimsel.sqlite", "SELECT COUNT(*) FROM Level"), before) << "no wins were stored";
    ::close(fd);

    // A game killed while it holds the folder leaves nothing in the way of the next start.
    const std::string command = std::string("'") + PLUMWICK_EXE + "' --data-dir '" + dataDir().string() +
                                "' --headless --seconds 86400 >/dev/null 2>&1 & echo $! > '" +
                                (dir_.path() / "pid").string() + "'";
    // The shell leaves the game running in the background and writes its process number to a file,
    // so this call returns while the game is still alive.
    ASSERT_EQ(std::system(command.c_str()), 0);
    pid_t pid = 0;
    std::ifstream(dir_.path() / "pid") >> pid;
    ASSERT_GT(pid, 0);
    bool heldByGame = false;
    // Tries up to 400 times, 25 ms apart, so about 10 seconds for the game to take its lock. A
    // probe that gets the lock itself gives it back by closing the file.
    for (int i = 0; i < 400 && !heldByGame; ++i) {
        const int probe = ::open(lockFile.c_str(), O_RDWR);
        heldByGame = probe >= 0 && ::flock(probe, LOCK_EX | LOCK_NB) != 0;
        if (probe >= 0) ::close(probe);
        if (!heldByGame) ::usleep(25000);
    }
    EXPECT_TRUE(heldByGame);
    ::kill(pid, SIGKILL);
    // The kernel drops the lock when a killed process's files are closed. The lock file stays on
    // the disk, so its mere presence must not count as a folder in use.
    const ProgramRun next = run("--headless --seconds 0.5", false);
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

TEST_F(DataFolderProgram, GamesStartedTogetherOnAFreshFolderNeverDamageIt) {
    std::string command;
    for (int i = 0; i < 4; ++i) {
        command += std::string("'") + PLUMWICK_EXE + "' --data-dir '" + dataDir().string() +
                   "' --headless --seconds 2 >'" + (dir_.path() / ("out" + std::to_string(i))).string() + "' 2>&1; echo $? >'" +
                   (dir_.path() / ("code" + std::to_string(i))).string() + "' & ";
    }
    command += "wait";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int ran = 0;
    for (int i = 0; i < 4; ++i) {
        // Stays at -1 if no code could be read, which then fails the check for 1 below.
        int code = -1;
        std::ifstream(dir_.path() / ("code" + std::to_string(i))) >> code;
        const std::string out = readAll(dir_.path() / ("out" + std::to_string(i)));
        // A run may either succeed or be turned away with the message about a folder in use; any
        // other ending fails, and at least one run must succeed.
        if (code == 0) {
            ++ran;
        } else {
            EXPECT_EQ(code, 1) << out;
            EXPECT_NE(out.find("another Plumwick game is using it"), std::string::npos) << out;
        }
        EXPECT_EQ(out.find("disk I/O error"), std::string::npos) << out;
        EXPECT_EQ(out.find("damaged"), std::string::npos) << out;
    }
    EXPECT_GE(ran, 1);
    for (const char* name : {"prefs.sqlite", "drimsel.sqlite", "stackwin.sqlite"}) {
        EXPECT_TRUE(damagedCopies(dataDir(), name).empty()) << name;
        EXPECT_EQ(query(dataDir() / name, "PRAGMA integrity_check"), "ok") << name;
    }
}

TEST_F(DataFolderProgram, ALockedSaveIsWaitedOutAndAResultIsPrintedOnlyOnceStored) {
    makeSave();
    const fs::path save = dataDir() / "drimsel.sqlite";
    {
        // Held across the level's end until the game has given up its first tries and kept
        // the write: it lands once the holder lets go, and only then is the result printed.
        LockHolder holder(save, 120.0, "BEGIN IMMEDIATE", dataDir() / "plumwick.log", "kept in memory");
        ASSERT_TRUE(holder.held());
        const ProgramRun r = run("--autoplay 1 --seed 3", false);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(r.out, m, std::regex("result: win level=1 score=(\\d+)"))) << r.out;
        // The printed score has to be the one in the file, which ties the result line to the
        // stored row.
        EXPECT_EQ(query(save, "SELECT Score FROM Level WHERE Number = 1"), m[1].str());
        EXPECT_FALSE(linesMatching(r.err, "kept in memory").empty()) << r.err;
    }
    {
        // Held for longer than every try: no result line, the reason, exit 1, no row.
        LockHolder holder(save, 120.0, "BEGIN IMMEDIATE");
        ASSERT_TRUE(holder.held());
        const ProgramRun r = run("--autoplay 2 --seed 3", false);
        EXPECT_EQ(r.exitCode, 1);
        // Only a result at the start of a line counts, which is why the pattern spells out the
        // newline.
        EXPECT_FALSE(std::regex_search(r.out, std::regex("(^|\n)result:"))) << r.out;
        EXPECT_NE(r.out.find("error: the result of level 2 could not be saved: "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("database is locked"), std::string::npos) << r.out;
        // The lock is still held here, but BEGIN IMMEDIATE keeps out other writers and not
        // readers, so the query can run.
        EXPECT_EQ(query(save, "SELECT COUNT(*) FROM Level WHERE Number = 2"), "0");
    }
}

TEST_F(DataFolderProgram, ALockedPreferencesFileIsWaitedForNotMovedAside) {
    makeSave();
    const ProgramRun set = run("--headless --script '" + script("set-pref coins int 77\nset-pref Lifes int 2\n") + "'", false);
    ASSERT_EQ(set.exitCode, 0) << set.err;
    const fs::path prefs = dataDir() / "prefs.sqlite";
    // IMMEDIATE shuts out other writers; EXCLUSIVE can shut out readers too, depending on the
    // journal mode, so the game may have to wait already when it loads its values.
    for (const char* begin : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"}) {
        LockHolder holder(prefs, 3.0, begin);
        ASSERT_TRUE(holder.held());
        // Reading 77 and 2 shows that the stored values were loaded and not replaced by defaults,
        // and the later write of 78 has to reach the file as well.
        const ProgramRun r = run("--headless --script '" + script("pref coins\npref Lifes\nwait 1\nset-pref coins int 78\n") + "'", false);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("pref coins = 77"), std::string::npos) << begin << "\n" << r.out;
        EXPECT_NE(r.out.find("pref Lifes = 2"), std::string::npos) << r.out;
        EXPECT_TRUE(damagedCopies(dataDir(), "prefs.sqlite").empty()) << r.err;
        EXPECT_EQ(query(prefs, "SELECT value FROM prefs WHERE key = 'coins'"), "78") << "the last commit waited";
        // Puts the value back to 77, since the second pass expects to read it again.
        execSql(prefs, "UPDATE prefs SET value = 77 WHERE key = 'coins'");
    }
}

TEST_F(DataFolderProgram, DamagedAndForeignFilesAreMovedAsideIntactAndReplaced) {
    const struct {
        // A foreign file can have the wrong tables, a right table name with wrong columns, or, as
        // in the third case, the named columns without a unique Number.
        const char* file;
        const char* setup;  // SQL for a foreign file, or nullptr for garbage bytes
        const char* reason;
    } cases[] = {
        {"drimsel.sqlite", nullptr, "damaged"},
        {"drimsel.sqlite", "CREATE TABLE Other (x); INSERT INTO Other VALUES (1);", "no Level table"},
        {"drimsel.sqlite",
         "CREATE TABLE Level (Number INTEGER, Stars INTEGER, Status INTEGER, World INTEGER, Score INTEGER);"
         "INSERT INTO Level VALUES (1, 3, 1, 1, 999);",
         "Level has no unique Number"},
        {"stackwin.sqlite", "CREATE TABLE WindowStack (Tag TEXT);", "WindowStack has no"},
        {"prefs.sqlite", nullptr, "damaged"},
        {"prefs.sqlite", "CREATE TABLE prefs (name TEXT, data);", "not the game's"},
        {"prefs.sqlite", "CREATE TABLE photos (id);", "another program"},
    };
    for (const auto& c : cases) {
        // Names the file and the reason in each failure, as several cases share a file.
        SCOPED_TRACE(std::string(c.file) + " " + c.reason);
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        const fs::path file = dataDir() / c.file;
        if (c.setup == nullptr) {
            // The stream is a temporary that closes at the end of the statement, so the bytes are
            // on the disk before they are read back below.
            std::ofstream(file, std::ios::binary) << std::string(3000, '\x5a') << "not a database";
        } else {
            execSql(file, c.setup);
        }
        // Taken before the game runs, to be compared with the copy that was moved aside.
        const std::string original = bytesOf(file);
        const ProgramRun r = run("--autoplay 2 --seed 3", false);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("result: "), std::string::npos) << r.out;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        const auto copies = damagedCopies(dataDir(), c.file);
        // Exactly one copy is asserted first, because the next line reads copies[0].
        ASSERT_EQ(copies.size(), 1u) << r.err;
        EXPECT_EQ(bytesOf(copies[0]), original) << "the file moved aside is the file as found";
        EXPECT_EQ(query(file, "PRAGMA integrity_check"), "ok");
    }
    // The replaced main save holds the run's rows.
    EXPECT_EQ(query(dataDir() / "drimsel.sqlite", "SELECT COUNT(*) FROM Level WHERE Number IN (1, 2)"), "2");
}

TEST_F(DataFolderProgram, APreferencesFileThatRefusesEveryCommitIsLoggedOnceNotEveryFrame) {
    makeSave();
    // A file that is sound but refuses writes, as a read-only one does (also for root).
    execSql(dataDir() / "prefs.sqlite",
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'read-only here'); END;"
            "CREATE TRIGGER refuse_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'read-only here'); END;"
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'read-only here'); END;");
    std::string text;
    // Each pass sets a different value, 0 to 119, so there is something new to store each time.
    // The waits add up to 6 seconds of script time.
    for (int i = 0; i < 120; ++i) text += "set-pref counter int " + std::to_string(i) + "\nwait 0.05\n";
    const ProgramRun r = run("--headless --script '" + script(text) + "'", false);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto failures = linesMatching(r.err, "preferences: commit failed");
    // Asserted and not just expected, because failures[0] is read further down.
    ASSERT_GE(failures.size(), 1u) << r.err;
    EXPECT_LE(failures.size(), 2u) << "120 refused commits in a few seconds";
    EXPECT_NE(failures[0].find("read-only here"), std::string::npos) << failures[0];
    // The file is sound and only its writes are refused, so it must not be treated as damaged.
    EXPECT_TRUE(damagedCopies(dataDir(), "prefs.sqlite").empty());
}

}  // namespace
