/*
 * Holds a folder's lock through an open descriptor: fd_ is -1 or owned by this one object, and
 * closing it releases the lock.
 */
#include "storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

FolderLock::~FolderLock() {
    if (fd_ >= 0) close(fd_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::Outcome FolderLock::Take(const std::string& folder, std::string& error) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return Outcome::Unsupported;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) return Outcome::HeldElsewhere;
        error = std::strerror(why);
        return Outcome::Unsupported;
    }
    // The old lock goes only once the new one is held, so a failed Take leaves it in place.
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
    return Outcome::Locked;
}
