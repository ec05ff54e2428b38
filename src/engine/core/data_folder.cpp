/*
 * Proves that a folder can be created and written, then claims it for one process through a lock
 * file. prepare comes first, since acquire creates its file but not the folder around it. The
 * claim lies in the open descriptor and not in the file's existence, so a lock file left behind
 * blocks no one.
 */
#include "engine/core/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

bool DataFolder::prepare(const fs::path& dir, std::string& r_reason) {
    std::error_code ec;
    if (dir.empty()) {
        r_reason = "no data folder is set";
        return false;
    }
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        r_reason = "it is not a folder";
        return false;
    }
    // A folder that already exists is no error here, and a path that could not be examined above
    // fails here with its reason.
    fs::create_directories(dir, ec);
    if (ec) {
        r_reason = "it cannot be created (" + ec.message() + ")";
        return false;
    }
    // Permission bits do not tell everything (read-only mounts, full disks, root): a real
    // write does.
    const fs::path probe = dir / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        r_reason = std::string("it cannot be written (") + std::strerror(errno) + ")";
        return false;
    }
    const bool wrote = ::write(fd, "ok\n", 3) == 3;
    // Kept now, because close and remove may overwrite errno before the message is built.
    const int writeError = errno;
    ::close(fd);
    fs::remove(probe, ec);
    if (!wrote) {
        r_reason = std::string("it cannot be written (") + std::strerror(writeError) + ")";
        return false;
    }
    return true;
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor releases the lock; the file itself stays for the next game.
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::acquire(const fs::path& dir, std::string& r_reason) {
    if (fd_ >= 0) return true;
    const fs::path file = dir / FileName;
    // Opened without O_TRUNC, which would wipe the holder's process id before the lock is even
    // tried. O_CLOEXEC keeps programs started by the game from inheriting the descriptor and
    // holding the lock on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        r_reason = "its lock file " + file.string() + " cannot be opened (" + std::strerror(errno) + ")";
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        std::string holder;
        char buffer[32] = {};
        // Reads at most 31 bytes, so the zeroed last byte still ends the string.
        if (::pread(fd, buffer, sizeof buffer - 1, 0) > 0) {
            holder = std::string(buffer);
            while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
        }
        ::close(fd);
        r_reason = error == EWOULDBLOCK
                       ? "another Plumwick game is using it" + (holder.empty() ? "" : " (process " + holder + ")")
                       : std::string("its lock file cannot be locked (") + std::strerror(error) + ")";
        return false;
    }
    // The holder's process id, for the message a second game prints.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, as a shorter id would leave old digits behind: "99" written over "12345"
    // would read "99", then "45" on a second line. A failure here costs only the id in the
    // message, since the lock is already held.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    fd_ = fd;
    return true;
}

}  // namespace engine
