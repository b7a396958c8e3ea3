#pragma once
// Opening a picture file for reading only when it is a regular file: a FIFO (or a device) named like a
// picture would block the open or the read, and never holds a picture.
#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The file open for reading; null when it cannot be opened, with `notRegular` set when something other
// than a regular file stands at the path.
FileHandle OpenRegularFile(const std::string& path, bool& notRegular);
