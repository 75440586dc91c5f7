#pragma once
// Whole-file reads and crash-safe whole-file writes for the files kept
// beside the program (the settings file, the history log).
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/number/errors.hpp"

namespace tanikon {

// "%s に書き込めません" with the file name in place of %s, then the reason
// in brackets when there is one.
std::string CannotWriteMessage(std::string_view path, std::string_view reason = {});
// The system's text for an errno value.
std::string SystemReason(int error);


// Whether an owner of a file may stand for the user: the user or root.
bool OwnedByUserOrRoot(uid_t owner);

// What a file that is no regular file is ("フォルダーです"), from its mode.
std::string NotRegularFileReason(unsigned mode);

// The file's bytes; nothing when it is missing or cannot be read. Only a
// regular file is read: a FIFO or a device would block or never end, so it
// counts as unreadable.
std::optional<std::string> ReadFileBytes(const std::string& path);

// The same with the reason when there are no bytes: a log that is there but
// cannot be read must not be replaced by a shorter one.
struct FileRead {
    enum State { Missing, Unreadable, Read } state = Missing;
    std::string bytes;
    int error = 0;  // errno when Unreadable
    std::string reason;  // when Unreadable: why, in words (no regular file, another user's link)
};
FileRead ReadRegularFile(const std::string& path);

// The file a write lands in: path with every symbolic link followed, also
// a dangling last one. path itself when it is no link. A link that another
// user made (not root) is not followed: the write is refused (throws like
// WriteFileAtomically), and a read finds the file unreadable.
std::string WriteTarget(const std::string& path);

// Replaces the file by writing a temporary file beside it and renaming it
// over the old one, so a reader and a crash see either the old file or the
// new one, never a part. A symbolic link is written through: the file it
// points to is replaced, in its own directory, and the link stays. A
// replaced file keeps its permissions. A file that is not a regular file,
// or that the caller may not write, is refused rather than replaced.
// Temporary files left by writers that died are removed after a successful
// write. Throws Exception with CannotWriteMessage when the write is refused.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Adds bytes at the end of the file (created when missing) and syncs it.
// For a log whose lines must reach the disk one batch at a time; the
// caller holds the file's lock. Throws like WriteFileAtomically.
void AppendToFile(const std::string& path, std::string_view bytes);

// How long a write waits for another copy's lock before it gives up.
inline constexpr std::chrono::milliseconds kLockWaitLimit{5000};

// The refusal of a write whose lock another copy held beyond the wait: the
// same write may well go through later.
class LockHeld : public Exception {
public:
    using Exception::Exception;
};

// Whether a file system without locks (ENOLCK) made a write go ahead
// without its lock during this run; the first such write sets it.
bool WroteWithoutLock();

// An exclusive advisory lock shared by every running copy, held from
// construction to destruction around a read-modify-write of path. It lives
// on "<target>.lock" beside the file a write lands in: the file itself is
// replaced by each write, and a lock on a replaced file guards nothing.
// A copy that holds the lock too long makes this throw LockHeld after
// waitLimit (at once for 0), so a hung copy never freezes another.
// On a file system that has no locks at all, the write goes ahead unlocked
// rather than never.
class FileLock {
public:
    explicit FileLock(const std::string& path,
                      std::chrono::milliseconds waitLimit = kLockWaitLimit);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

}  // namespace tanikon
