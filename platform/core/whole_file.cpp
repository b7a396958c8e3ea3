/*
 * Writes a buffer to a path in a loop, keeps the first error met, and on failure removes what was
 * written if it is a regular file.
 */
#include "core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    // O_TRUNC empties an existing file at once, so its old content is lost even if a later write
    // fails.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    int failed = 0;
    for (size_t done = 0; done < bytes.size() && !failed;) {
        // A write may take only part of the bytes: the next pass continues from done. After EINTR
        // no branch applies, so the same range is tried again.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR)
            failed = errno;
        else if (n == 0)
            failed = EIO;
    }
    // Some file systems report a full disk only when the file is closed.
    if (close(fd) != 0 && !failed && errno != EINTR) failed = errno;
    if (!failed) return true;
    error = std::strerror(failed);
    if (regular && unlink(path.c_str()) != 0) error += " (and the partial file could not be removed)";
    return false;
}
