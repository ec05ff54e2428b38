/*
 * Checks a store of typed values in an SQLite file: what it reads back, what outlives a reopening,
 * and that its commits are whole. Several tests open a second store on the same file, which shows
 * what has been written, while the first store also knows its own uncommitted changes. Changes
 * reach the file through commit() or when the store is destroyed, and in a running engine also at
 * the end of a frame or on loss of focus. Two tests harm the store from outside, with a garbage
 * file and with a killed writer.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/paths.h"
#include "engine/prefs/prefs.h"
#include "support/engine_fixture.h"

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "k" + std::to_string(n) in Release.
std::string keyName(int n) {
    std::string key = "k";
    key += std::to_string(n);
    return key;
}

using testing_support::LogCapture;
using testing_support::TempDir;

TEST(PrefsTest, ValuesByKindWithDefaults) {
    TempDir dir;
    engine::Prefs p(dir.path() / "prefs.sqlite");
    EXPECT_EQ(p.getInt("Lifes", 5), 5);
    EXPECT_FALSE(p.hasKey("Lifes")) << "reading a missing key must not create it";
    p.setInt("Lifes", 3);
    p.setFloat("volume", 0.25f);
    p.setString("segundosReloj", "63842.5");
    EXPECT_EQ(p.getInt("Lifes"), 3);
    EXPECT_EQ(p.getInt("lifes", -1), -1) << "keys are case-sensitive";
    EXPECT_FLOAT_EQ(p.getFloat("volume"), 0.25f);
    EXPECT_EQ(p.getString("segundosReloj"), "63842.5");
    EXPECT_EQ(p.getInt("volume", 7), 7) << "a key of another kind reads as the default";
    p.deleteKey("volume");
    EXPECT_FALSE(p.hasKey("volume"));
}

TEST(PrefsTest, SurvivesARestartOfTheStore) {
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    {
        engine::Prefs p(file);
        p.setInt("coins", 120);
        p.setString("name", "Ana");
        p.setInt("gone", 1);
        EXPECT_TRUE(p.commit());
        // "gone" is already in the file by now, so the reopened store shows whether a deletion is
        // written on the way out as well as a new value.
        p.deleteKey("gone");
        p.setFloat("late", 1.5f);  // committed by the store on its way out
    }
    engine::Prefs again(file);
    EXPECT_EQ(again.getInt("coins"), 120);
    EXPECT_EQ(again.getString("name"), "Ana");
    EXPECT_FALSE(again.hasKey("gone"));
    EXPECT_FLOAT_EQ(again.getFloat("late"), 1.5f);
    again.deleteAll();
    again.setInt("fresh", 1);
    ASSERT_TRUE(again.commit());
    // The store before it is still open, so this one sees what commit() wrote and nothing that a
    // destructor might add. A size of 1 shows that deleteAll reached the file too.
    engine::Prefs third(file);
    EXPECT_EQ(third.size(), 1u);
    EXPECT_EQ(third.getInt("fresh"), 1);
}

TEST(PrefsTest, GarbageFileIsMovedAsideAndReplaced) {
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    const std::string garbage(4096, 'x');
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the store opens it.
    std::ofstream(file) << garbage;
    LogCapture log;
    {
        engine::Prefs p(file);
        EXPECT_EQ(p.size(), 0u);
        p.setInt("after", 2);
        EXPECT_TRUE(p.commit());
    }
    EXPECT_TRUE(log.contains("is damaged"));
    EXPECT_TRUE(log.contains("moved aside"));
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 tests for a prefix. Names with -wal and -shm are SQLite's side
        // files, which would otherwise be counted as further damaged copies.
        if (name.rfind("prefs.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            ++asideCount;
            std::ifstream in(entry.path());
            std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(kept, garbage) << "the damaged file is kept as it was";
        }
    }
    EXPECT_EQ(asideCount, 1);
    engine::Prefs again(file);
    EXPECT_EQ(again.getInt("after"), 2);
}

// A writer killed in the middle of its commits leaves every key with the value of one
// whole commit: the old one or the new one, never a mix.
TEST(PrefsTest, KilledCommitLeavesOldOrNewValues) {
    constexpr int keyCount = 300;
    for (int attempt = 0; attempt < 3; ++attempt) {
        TempDir dir;
        const auto file = dir.path() / "prefs.sqlite";
        {
            // This store is closed before the fork, because an SQLite connection must not be
            // carried into a child process. The zeros are the old values, found again if the child
            // dies before its first commit.
            engine::Prefs p(file);
            for (int k = 0; k < keyCount; ++k) p.setInt(keyName(k), 0);
            ASSERT_TRUE(p.commit());
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log::setEchoToStderr(false);
            engine::Prefs writer(file);
            // The loop has no way out, so the child never runs on into the rest of the test; the
            // signal ends it.
            for (int generation = 1;; ++generation) {
                for (int k = 0; k < keyCount; ++k) writer.setInt(keyName(k), generation);
                writer.commit();
            }
        }
        // Waits of 40, 70 and 100 ms let the kill fall at different points of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + 30 * attempt));
        kill(child, SIGKILL);
        int status = 0;
        // Returns once the child has ended, so no writer is left when the reader opens the file.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::Prefs reader(file);
        ASSERT_EQ(reader.size(), static_cast<std::size_t>(keyCount));
        // Which generation survives depends on timing, so the keys are only compared with this
        // one. A missing key reads as -1, which no generation uses.
        const int first = reader.getInt("k0", -1);
        for (int k = 1; k < keyCount; ++k) {
            ASSERT_EQ(reader.getInt(keyName(k), -1), first) << "key " << k << " is from another commit";
        }
    }
}

class EnginePrefsTest : public testing_support::EngineTest {
protected:
    std::filesystem::path file() const { return dataDir_.path() / "prefs.sqlite"; }
};

TEST_F(EnginePrefsTest, ChangesAreCommittedAtTheFramesEnd) {
    engine::prefs().setInt("Lifes", 4);
    {
        engine::Prefs outside(file());
        EXPECT_FALSE(outside.hasKey("Lifes")) << "nothing is written before the frame ends";
    }
    step();
    engine::Prefs outside(file());
    EXPECT_EQ(outside.getInt("Lifes"), 4);
}

TEST_F(EnginePrefsTest, FocusLossCommitsAndRestartKeepsValues) {
    engine::prefs().setString("lastTime", "12345.5");
    // No frame is stepped before the file is read, so the loss of focus alone must have written
    // the value.
    engine().setApplicationFocus(false);
    {
        engine::Prefs outside(file());
        EXPECT_EQ(outside.getString("lastTime"), "12345.5");
    }
    restartEngine();
    EXPECT_EQ(engine::prefs().getString("lastTime"), "12345.5");
}

}  // namespace
