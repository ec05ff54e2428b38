#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The data folder as a whole, before the game puts anything in it: it must be a folder
// the game can write, and only one game may use it at a time.
class DataFolder final {
public:
    // Creates the folder when missing and proves it can be written (a small file made and
    // removed). False, with the reason in words, when it cannot be used.
    static bool prepare(const std::filesystem::path& dir, std::string& r_reason);
};

// An advisory lock on "plumwick.lock" in the data folder, held for the life of the object.
// The system drops it when the process ends in any way, so a killed game never keeps the
// next one out.
class DataFolderLock final {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False, with the reason, when another process holds the folder or the lock file
    // cannot be made.
    bool acquire(const std::filesystem::path& dir, std::string& r_reason);
    bool held() const { return fd_ >= 0; }

    static constexpr const char* FileName = "plumwick.lock";

private:
    int fd_ = -1;
};

}  // namespace engine
