/*
 * Converts history lines to code page 932 log bytes, ending each with CR LF, and back, and reads
 * and writes the log file. ReadLogFile tells a file that does not exist from one it cannot open or
 * read, and WriteLogFile hands EncodeLog's bytes to WriteFileAtomically.
 */
#include "ui/history_log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/number/errors.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/text/cp932.hpp"

namespace tanikon::ui {

namespace {

// The length of the UTF-8 sequence that starts with this byte.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // A byte that cannot lead a sequence counts as one, so the caller still moves forward.
    return 1;
}

void AppendCp932(std::string& out, std::string_view utf8) {
    std::string encoded;
    if (TryUtf8ToCp932(utf8, encoded)) {
        out += encoded;
        return;
    }
    // When the whole line fails, each UTF-8 sequence is tried alone, so only the failing ones
    // become '?'.
    while (!utf8.empty()) {
        // The min keeps a sequence cut short at the end of the text from reaching past it.
        size_t n = std::min(SequenceLength(static_cast<unsigned char>(utf8[0])), utf8.size());
        if (TryUtf8ToCp932(utf8.substr(0, n), encoded))
            out += encoded;
        else
            out += '?';
        utf8.remove_prefix(n);
    }
}

bool ReadAll(int fd, std::string& out) {
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.append(buf, static_cast<size_t>(n));
    }
}

}  // namespace

std::string EncodeLog(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        AppendCp932(bytes, line);
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<std::string> DecodeLog(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        size_t end = bytes.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back(Cp932ToUtf8(bytes));
            break;
        }
        lines.push_back(Cp932ToUtf8(bytes.substr(0, end)));
        size_t next = end + 1;
        // CR LF is one break: "a\r\n\r\nb" gives "a", "", "b", and a final break adds no empty
        // line.
        if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
        bytes.remove_prefix(next);
    }
    return lines;
}

StoredLog ReadLogFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Any open failure but a missing file, such as a denied permission, is Unreadable.
    if (fd < 0) return {errno == ENOENT ? StoredLog::Missing : StoredLog::Unreadable, {}};
    std::string bytes;
    bool read = ReadAll(fd, bytes);
    ::close(fd);
    if (!read) return {StoredLog::Unreadable, {}};
    return {StoredLog::Read, DecodeLog(bytes)};
}

void WriteLogFile(const std::string& path, const std::vector<std::string>& lines) {
    WriteFileAtomically(path, EncodeLog(lines));
}

}  // namespace tanikon::ui
