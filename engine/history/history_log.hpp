#pragma once
// The log file that keeps the history between runs, apart from the history
// list it reads into and writes from. It remembers what the log held when
// it last read or wrote it, so that two running copies lose none of each
// other's lines.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/history/history.hpp"
#include "engine/settings/file_io.hpp"

namespace tanikon {

class HistoryLog {
public:
    // An empty path (no place for the log) reads as an empty log and
    // writes nothing.
    explicit HistoryLog(std::string path = {}) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // Whether the stored log is in the list (the merged flag).
    bool merged() const { return merged_; }

    // Puts the stored log's lines in front of this run's and sets the
    // merged flag; once merged, nothing. False, with nothing changed, when
    // a log is there but cannot be read; a missing log merges as an empty
    // one.
    bool Merge(History& history);

    // Trims the list to its limit and writes it to the log; nothing while
    // the history is off. Holds the log's lock from reading to writing:
    // when the log has changed since this store last read or wrote it
    // (another copy wrote), or was never merged, the list first becomes the
    // log's lines followed by this run's lines the log does not have yet.
    // A log that cannot be read is never replaced: that throws Exception
    // "%s に書き込めません", as does a refused write.
    void Write(History& history) { Write(history, kLockWaitLimit); }
    void Write(History& history, std::chrono::milliseconds lockWait);
    // Adds this run's lines that no write has taken yet at the end of the
    // log, under its lock, without trimming: a crash after this loses none
    // of them, and no later write adds them again. Throws like Write;
    // LockHeld when another copy held the lock beyond lockWait, and the
    // lines wait in the list for the next try.
    // Whether any line was written.
    bool AppendUnwritten(History& history, std::chrono::milliseconds lockWait = kLockWaitLimit);

    // Where this run's lines go when the log cannot take them at the end
    // of a run: beside the log, until a later run takes them in.
    std::string recoveryPath() const;
    // Adds this run's unwritten lines to the recovery file and marks them
    // written. Throws like Write when that fails too.
    void KeepUnwritten(History& history);
    // Moves the lines of the recovery file to the end of the log, under its
    // lock, and removes the file. Whether there were any; throws like
    // AppendUnwritten.
    bool TakeInRecovered(std::chrono::milliseconds lockWait = kLockWaitLimit);

    // Empties the list and writes the empty log at once, whatever the limit.
    void Clear(History& history);

    // The list in the log's format into another file (the log itself is
    // not touched).
    static void SaveCopy(const History& history, const std::string& path);

private:
    // What the log held when this store last read or wrote it.
    struct Fingerprint {
        bool exists = false;
        std::size_t size = 0;
        std::size_t hash = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    static Fingerprint FingerprintOf(bool exists, std::string_view bytes);

    void WriteLocked(History& history);

    std::string path_;
    bool merged_ = false;
    Fingerprint base_;
};

}  // namespace tanikon
