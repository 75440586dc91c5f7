/*
 * Holds the conversion history as a deque of lines, each either this run's UTF-8 text or a view
 * into the stored log's bytes, and writes them back in the log's format. Every change reports to
 * the observer, so a display can follow it. unwritten_ counts the lines at the end that no log
 * write has taken; Append, Erase, DropOldest, Clear and ReplaceWithStored keep it within the
 * list's size. Stored lines point into logBytes_, so that buffer is swapped only after the list
 * that points into it has been replaced.
 */
#include "engine/history/history.hpp"

#include <algorithm>

#include "engine/text/cp932.hpp"

namespace tanikon {

// Each CR, LF or CR LF ends a line, and blank lines are kept: "a\r\nb\rc\n\nd" gives "a", "b",
// "c", "", "d". An end at the very end adds no empty line, and empty input gives no lines.
std::vector<std::string_view> SplitLogLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(bytes.substr(start, i - start));
        // CR LF counts as one end; without the skip, its LF would add an empty line.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

std::string History::Text(std::size_t index) const {
    const Line& line = lines_.at(index);
    // A stored line is decoded on every call; nothing caches the result.
    if (const auto* stored = std::get_if<std::string_view>(&line)) return Cp932ToUtf8(*stored);
    return std::get<std::string>(line);
}

std::string History::TextStart(std::size_t index, std::size_t maxBytes) const {
    const Line& line = lines_.at(index);
    // maxBytes bounds the code page 932 bytes decoded, not the result, so the result can be
    // longer: two 2-byte characters (4 bytes) decode to 6 bytes of UTF-8.
    if (const auto* stored = std::get_if<std::string_view>(&line)) return Cp932ToUtf8(stored->substr(0, maxBytes));
    const std::string& text = std::get<std::string>(line);
    if (text.size() <= maxBytes) return text;
    // Not inside a character: back to the start of the one that is cut.
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::size_t History::ByteSize(std::size_t index) const {
    return std::visit([](const auto& text) { return text.size(); }, lines_.at(index));
}

std::vector<std::string> History::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) texts.push_back(Text(i));
    return texts;
}

bool History::Append(std::string line) {
    // The observer hears nothing and no line is added.
    if (!isOn()) return false;
    lines_.emplace_back(std::move(line));
    ++unwritten_;
    // The trim runs after the append, so the new line counts toward the limit. The observer then
    // gets one LineAppended with the trimmed count instead of a separate LinesTrimmed.
    const std::size_t trimmed = DropOldest();
    if (observer_) observer_->LineAppended(trimmed);
    return true;
}

std::size_t History::DropOldest() {
    // Limits of 0 (unlimited) and -1 (off) drop nothing. With limit 3 and 5 lines, count is 2.
    if (limit_ <= 0 || lines_.size() <= static_cast<std::size_t>(limit_)) return 0;
    const std::size_t count = lines_.size() - static_cast<std::size_t>(limit_);
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(count));
    // Lines are dropped from the front, so unwritten_ is capped at what remains: 5 lines with 4
    // unwritten and limit 2 leave 2 unwritten.
    unwritten_ = std::min(unwritten_, lines_.size());
    return count;
}

std::size_t History::Trim() {
    const std::size_t count = DropOldest();
    if (count > 0 && observer_) observer_->LinesTrimmed(count);
    return count;
}

void History::Erase(std::size_t index) {
    if (index >= lines_.size()) return;
    // Indexes from size - unwritten_ on are the unwritten tail; erasing one shrinks it.
    if (index >= lines_.size() - unwritten_) --unwritten_;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
    if (observer_) observer_->LineErased(index);
}

void History::Clear() {
    lines_.clear();
    logBytes_.reset();
    unwritten_ = 0;
    if (observer_) observer_->LinesReplaced();
}

void History::ReplaceWithStored(std::string logBytes) {
    // An empty log with every line unwritten would give the same list, so observers are spared a
    // redraw.
    if (logBytes.empty() && unwritten_ == lines_.size()) return;  // nothing changes
    // The bytes live on the heap, so the views into them stay valid when the unique_ptr moves.
    auto bytes = std::make_unique<const std::string>(std::move(logBytes));
    std::deque<Line> lines;
    for (std::string_view stored : SplitLogLines(*bytes)) lines.emplace_back(stored);
    // Only the unwritten tail survives. Earlier lines are dropped because the log now supplies
    // them.
    for (auto it = lines_.end() - static_cast<std::ptrdiff_t>(unwritten_); it != lines_.end(); ++it)
        lines.push_back(std::move(*it));
    lines_ = std::move(lines);
    logBytes_ = std::move(bytes);
    if (observer_) observer_->LinesReplaced();
}

std::string History::EncodedLog(std::size_t first) const {
    std::size_t size = 0;
    // The added 2 is for CR LF. A UTF-8 size only estimates its code page 932 length.
    for (std::size_t i = first; i < lines_.size(); ++i) size += ByteSize(i) + 2;
    std::string bytes;
    bytes.reserve(size);
    for (std::size_t i = first; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (const auto* stored = std::get_if<std::string_view>(&line))
            bytes += *stored;
        else
            AppendCp932Lossily(bytes, std::get<std::string>(line));
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace tanikon
