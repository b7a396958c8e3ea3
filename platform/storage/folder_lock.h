#pragma once
// One running copy of the game per data folder: an advisory lock (flock) on the folder itself, held
// while the store is open. It needs no write permission, so read-only folders are locked too, and the
// system drops it when the process ends, however it ends.
#include <string>

class FolderLock {
  public:
    enum class Outcome { Locked, HeldElsewhere, Unsupported };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of `folder` without waiting. HeldElsewhere: another process holds it.
    // Unsupported: the folder cannot be opened or its file system has no locks (`error` says why); the
    // store is then used without one.
    Outcome Take(const std::string& folder, std::string& error);

  private:
    int fd_ = -1;
};
