/*
 * Escapes control characters on their way to output, in two forms. EscapingBuffer collects what a
 * C++ stream writes in pending_ and hands only complete lines to the target buffer.
 * OpenEscapingFile builds a C stdio stream whose writes reach an EscapingCookie and then a file
 * descriptor. Both run the text through EscapeControls, and the cookie holds back the bytes of a
 * UTF-8 character split across writes until the next write or close completes it.
 */
#include "cli/escaping_buffer.hpp"

#include <unistd.h>

#include <cerrno>

#include "engine/messages/shown_text.hpp"

namespace tanikon::cli {

std::streambuf::int_type EscapingBuffer::overflow(int_type c) {
    // End-of-file is no character: returning not_eof reports success without storing anything.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    // A single character waits in pending_ until a line feed completes its line.
    if (c == '\n') PassLines();
    return c;
}

std::streamsize EscapingBuffer::xsputn(const char* s, std::streamsize n) {
    pending_.append(s, static_cast<std::size_t>(n));
    PassLines();
    return n;
}

int EscapingBuffer::sync() {
    if (!pending_.empty()) {
        const std::string shown = messages::EscapeControls(pending_, true);
        pending_.clear();
        // Text the target does not fully take makes the sync fail, with pending_ already cleared.
        if (target_->sputn(shown.data(), static_cast<std::streamsize>(shown.size())) !=
            static_cast<std::streamsize>(shown.size()))
            return -1;
    }
    return target_->pubsync();
}

void EscapingBuffer::PassLines() {
    // Everything up to the last line feed goes on, and a partial last line stays; pending "ab\ncd"
    // sends "ab\n" and keeps "cd".
    const std::size_t end = pending_.rfind('\n');
    if (end == std::string::npos) return;
    const std::string shown = messages::EscapeControls(std::string_view(pending_).substr(0, end + 1), true);
    pending_.erase(0, end + 1);
    target_->sputn(shown.data(), static_cast<std::streamsize>(shown.size()));
}

namespace {

struct EscapingCookie {
    int fd;
    std::string tail;  // the start of a character the next write ends
};

// Bytes at the end of text that begin a character not yet complete.
std::size_t IncompleteTail(std::string_view text) {
    // Looks at most three bytes back for a lead byte. For text ending in E2 82, the loop stops at
    // E2 with back 2, length is 3, and since 3 > 2 those 2 bytes are held back.
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto c = static_cast<unsigned char>(text[text.size() - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

ssize_t WriteEscaped(void* cookie, const char* data, size_t size) {
    auto* c = static_cast<EscapingCookie*>(cookie);
    c->tail.append(data, size);
    const std::size_t keep = IncompleteTail(c->tail);
    const std::string shown =
        messages::EscapeControls(std::string_view(c->tail).substr(0, c->tail.size() - keep), true);
    c->tail.erase(0, c->tail.size() - keep);
    for (std::size_t done = 0; done < shown.size();) {
        const ssize_t n = ::write(c->fd, shown.data() + done, shown.size() - done);
        // Interrupted writes are retried, while any other failure or a zero-length write fails the
        // whole call.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return -1;
        done += static_cast<std::size_t>(n);
    }
    // Reports all of size as written, counting the bytes now held in tail.
    return static_cast<ssize_t>(size);
}

int CloseEscaped(void* cookie) {
    auto* c = static_cast<EscapingCookie*>(cookie);
    if (!c->tail.empty()) {
        const std::string shown = messages::EscapeControls(c->tail, true);
        // A tail still incomplete at close is escaped and written as it is, and a failed write is
        // ignored.
        [[maybe_unused]] const ssize_t n = ::write(c->fd, shown.data(), shown.size());
    }
    delete c;
    return 0;
}

}  // namespace

std::FILE* OpenEscapingFile(int fd) {
    auto* cookie = new EscapingCookie{fd, {}};
    cookie_io_functions_t functions{};
    functions.write = WriteEscaped;
    functions.close = CloseEscaped;
    std::FILE* f = ::fopencookie(cookie, "w", functions);
    if (!f) {
        delete cookie;
        return nullptr;
    }
    // Line buffering hands each finished line to WriteEscaped at once.
    std::setvbuf(f, nullptr, _IOLBF, BUFSIZ);
    return f;
}

}  // namespace tanikon::cli
