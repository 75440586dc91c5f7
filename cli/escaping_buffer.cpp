#include "cli/escaping_buffer.hpp"

#include "engine/messages/shown_text.hpp"

namespace tanikon::cli {

std::streambuf::int_type EscapingBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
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
        if (target_->sputn(shown.data(), static_cast<std::streamsize>(shown.size())) !=
            static_cast<std::streamsize>(shown.size()))
            return -1;
    }
    return target_->pubsync();
}

void EscapingBuffer::PassLines() {
    const std::size_t end = pending_.rfind('\n');
    if (end == std::string::npos) return;
    const std::string shown = messages::EscapeControls(std::string_view(pending_).substr(0, end + 1), true);
    pending_.erase(0, end + 1);
    target_->sputn(shown.data(), static_cast<std::streamsize>(shown.size()));
}

}  // namespace tanikon::cli
