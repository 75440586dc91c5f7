/*
 * Keeps the log file in step with a History while several copies run. Every read or write of the
 * log records a Fingerprint of its bytes, so a later call can tell whether another copy wrote in
 * between. The file is read and written while a FileLock on the log's path is held for the
 * enclosing scope. Merge loads the log once. Write replaces the list with the log when the log
 * changed, then rewrites the whole file. AppendUnwritten adds only the unwritten tail. The
 * recovery file takes lines the log could not, and TakeInRecovered moves them back into the log.
 */
#include "engine/history/history_log.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "engine/number/errors.hpp"
#include "engine/settings/file_io.hpp"

namespace tanikon {

namespace {

[[noreturn]] void Refuse(const std::string& path, const FileRead& log) {
    // A reason from the read itself is preferred; otherwise the system's text for its error code.
    throw Exception(CannotWriteMessage(path, log.reason.empty() ? SystemReason(log.error) : log.reason));
}

}  // namespace

HistoryLog::Fingerprint HistoryLog::FingerprintOf(bool exists, std::string_view bytes) {
    return {exists, bytes.size(), std::hash<std::string_view>{}(bytes)};
}

bool HistoryLog::Merge(History& history) {
    if (merged_) return true;
    FileRead log = ReadRegularFile(path_);
    // merged_ stays false and the list is untouched, so a later call can try again. A missing log
    // gives exists false and empty bytes.
    if (log.state == FileRead::Unreadable) return false;
    base_ = FingerprintOf(log.state == FileRead::Read, log.bytes);
    history.ReplaceWithStored(std::move(log.bytes));
    merged_ = true;
    return true;
}

void HistoryLog::Write(History& history, std::chrono::milliseconds lockWait) {
    if (!history.isOn() || path_.empty()) return;
    FileLock lock(path_, lockWait);
    FileRead log = ReadRegularFile(path_);
    if (log.state == FileRead::Unreadable) Refuse(path_, log);
    const Fingerprint now = FingerprintOf(log.state == FileRead::Read, log.bytes);
    // When the log is unchanged and already merged, the list stays as is, so erased lines and the
    // limit take effect in the file.
    if (!merged_ || now != base_) history.ReplaceWithStored(std::move(log.bytes));
    merged_ = true;
    // The trim comes after any replacement, so the limit applies to the merged list.
    history.Trim();
    WriteLocked(history);
}

bool HistoryLog::AppendUnwritten(History& history, std::chrono::milliseconds lockWait) {
    if (!history.isOn() || history.unwritten() == 0 || path_.empty()) return false;
    // The tail is encoded before the lock is taken.
    const std::string added = history.EncodedLog(history.size() - history.unwritten());
    FileLock lock(path_, lockWait);
    if (!merged_) {
        // The list holds only this run's lines: the log needs no reading,
        // and the close still merges whatever the log holds then.
        AppendToFile(path_, added);
        history.MarkWritten();
        return true;
    }
    FileRead log = ReadRegularFile(path_);
    if (log.state == FileRead::Unreadable) Refuse(path_, log);
    // The comparison uses the log as read, before this append.
    const bool unchanged = FingerprintOf(log.state == FileRead::Read, log.bytes) == base_;
    AppendToFile(path_, added);
    history.MarkWritten();
    log.bytes += added;
    // base_ includes this run's append, so the next Write does not mistake it for another copy's
    // change.
    base_ = FingerprintOf(true, log.bytes);
    // The list may differ from an unchanged log (lines erased, the limit):
    // it stays as it is, and the close writes it over the log. When
    // another copy wrote, the log's lines now hold this run's too.
    if (!unchanged) history.ReplaceWithStored(std::move(log.bytes));
    return true;
}

std::string HistoryLog::recoveryPath() const {
    if (path_.empty()) return {};
    return path_ + ".unsaved";
}

void HistoryLog::KeepUnwritten(History& history) {
    if (history.unwritten() == 0 || path_.empty()) return;
    AppendToFile(recoveryPath(), history.EncodedLog(history.size() - history.unwritten()));
    history.MarkWritten();
}

bool HistoryLog::TakeInRecovered(std::chrono::milliseconds lockWait) {
    if (path_.empty()) return false;
    const std::string recovery = recoveryPath();
    struct stat status;
    // With no recovery file, this returns false without locking.
    if (::lstat(recovery.c_str(), &status) != 0) return false;
    FileLock lock(path_, lockWait);
    // Taken aside first, so that two runs starting together take it once.
    const std::string taken = recovery + "." + std::to_string(::getpid());
    // rename is atomic, so a second run's rename fails and that run returns false.
    if (::rename(recovery.c_str(), taken.c_str()) != 0) return false;
    FileRead lines = ReadRegularFile(taken);
    if (lines.state != FileRead::Read) {
        (void)::rename(taken.c_str(), recovery.c_str());
        Refuse(recovery, lines);
    }
    // The last recovered line is ended, so the log's next line does not join it.
    if (!lines.bytes.empty() && lines.bytes.back() != '\n' && lines.bytes.back() != '\r') lines.bytes += "\r\n";
    try {
        AppendToFile(path_, lines.bytes);
    } catch (const Exception&) {
        (void)::rename(taken.c_str(), recovery.c_str());
        throw;
    }
    ::unlink(taken.c_str());
    return !lines.bytes.empty();
}

void HistoryLog::Clear(History& history) {
    history.Clear();
    if (path_.empty()) return;
    FileLock lock(path_);
    // A log that cannot be read is never overwritten.
    if (FileRead log = ReadRegularFile(path_); log.state == FileRead::Unreadable) Refuse(path_, log);
    merged_ = true;
    WriteLocked(history);
}

void HistoryLog::WriteLocked(History& history) {
    const std::string bytes = history.EncodedLog();
    WriteFileAtomically(path_, bytes);
    // base_ now matches what was written, so the next Write sees no change.
    base_ = FingerprintOf(true, bytes);
    history.MarkWritten();
}

void HistoryLog::SaveCopy(const History& history, const std::string& path) {
    WriteFileAtomically(path, history.EncodedLog());
}

}  // namespace tanikon
