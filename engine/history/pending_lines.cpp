/*
 * Holds one block of encoded lines and its log path behind a mutex. Set replaces the block;
 * SaveNow appends it to the log, or else to the recovery file, and clears it once either append
 * succeeds.
 */
#include "engine/history/pending_lines.hpp"

#include "engine/history/history_log.hpp"
#include "engine/number/errors.hpp"
#include "engine/settings/file_io.hpp"

namespace tanikon {

void PendingLines::Set(std::string logPath, std::string encodedLines) {
    std::lock_guard lock(mutex_);
    logPath_ = std::move(logPath);
    lines_ = std::move(encodedLines);
}

void PendingLines::SaveNow(std::chrono::milliseconds lockWait) {
    std::lock_guard lock(mutex_);
    if (lines_.empty() || logPath_.empty()) return;
    try {
        FileLock held(logPath_, lockWait);
        AppendToFile(logPath_, lines_);
        lines_.clear();
        return;
    } catch (const Exception&) {
    }
    // If the log's lock or append fails, the recovery file is tried; its failure is swallowed too.
    try {
        AppendToFile(HistoryLog(logPath_).recoveryPath(), lines_);
        lines_.clear();
    } catch (const Exception&) {
    }
}

}  // namespace tanikon
