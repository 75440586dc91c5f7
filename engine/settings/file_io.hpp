#pragma once
// Whole-file reads and crash-safe whole-file writes for the files kept
// beside the program (the settings file, the history log).
#include <optional>
#include <string>
#include <string_view>

namespace tanikon {

// "%s に書き込めません" with the file name in place of %s.
std::string CannotWriteMessage(std::string_view path);

// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// The same, telling a missing file from one that is there but cannot be
// read (a directory, no permission): such a file must not be replaced.
struct FileBytes {
    enum State { Missing, Unreadable, Read } state = Missing;
    std::string bytes;
};
FileBytes ReadFileIfThere(const std::string& path);

// Replaces the file by writing a temporary file beside it and renaming it
// over the old one, so a reader and a crash see either the old file or the
// new one, never a part. A replaced file keeps its permissions. Throws
// Exception with CannotWriteMessage when the system refuses.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// An exclusive advisory lock shared by every running copy, held from
// construction to destruction around a read-modify-write of path. It lives
// on "<path>.lock": the file itself is replaced by each write, and a lock on
// a replaced file guards nothing. Throws like WriteFileAtomically.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

}  // namespace tanikon
