#pragma once
// The history log: one history line per text line, each ended by CR LF,
// in code page 932. No Qt.
#include <string>
#include <vector>

namespace tanikon::ui {

struct StoredLog {
    enum State { Missing, Unreadable, Read } state = Missing;
    std::vector<std::string> lines;
};

// The stored lines. Bytes that are not code page 932 read as U+FFFD, the
// rest of the line is kept. A log that is there but cannot be read is
// Unreadable, not Missing: it must not be replaced by a shorter one.
StoredLog ReadLogFile(const std::string& path);

// Replaces the file at once (a temporary file renamed over it), so a failed
// write leaves the old log whole. A character code page 932 cannot hold is
// written as "?", as the ANSI code page does. A refused write throws
// Exception "%s に書き込めません".
void WriteLogFile(const std::string& path, const std::vector<std::string>& lines);

// The bytes of the log for these lines.
std::string EncodeLog(const std::vector<std::string>& lines);
std::vector<std::string> DecodeLog(std::string_view bytes);

}  // namespace tanikon::ui
