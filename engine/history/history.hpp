#pragma once
// The conversion history: this run's lines and the stored log's, and the
// limit. The log file that keeps them between runs is HistoryLog's; no
// display here: the history window shows the model and follows its changes.
//
// Lines read from the log keep the bytes they were stored as and are
// written back unchanged; only this run's lines are encoded.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tanikon {

// The history limit: off, unlimited, or N > 0 to keep the last N lines.
inline constexpr int kHistoryOff = -1;
inline constexpr int kHistoryUnlimited = 0;

// A display of the history, told of every change as it happens.
class HistoryObserver {
public:
    virtual ~HistoryObserver() = default;
    // A line was added at the end, then `trimmed` lines dropped from the top.
    virtual void LineAppended(std::size_t trimmed) = 0;
    virtual void LinesTrimmed(std::size_t count) = 0;
    virtual void LineErased(std::size_t index) = 0;
    // Anything else: show all the lines anew.
    virtual void LinesReplaced() = 0;
};

class History {
public:
    explicit History(int limit = kHistoryOff) : limit_(limit) {}

    int limit() const { return limit_; }
    // Takes effect at the next append or trim.
    void setLimit(int limit) { limit_ = limit; }
    bool isOn() const { return limit_ >= 0; }

    void setObserver(HistoryObserver* observer) { observer_ = observer; }

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    // A line as shown: a stored line decoded from code page 932, its
    // bytes that are not code page 932 as U+FFFD.
    std::string Text(std::size_t index) const;
    std::vector<std::string> Texts() const;
    // The start of a line as shown, from at most maxBytes of it as held:
    // a display needs no more than a screenful of a line of megabytes.
    std::string TextStart(std::size_t index, std::size_t maxBytes) const;
    // A line's length in bytes as held, without decoding it: code page 932
    // for a stored line, UTF-8 for a line of this run.
    std::size_t ByteSize(std::size_t index) const;

    // Appends a conversion's line, then drops the oldest lines beyond a
    // positive limit. Nothing while the history is off; false then.
    bool Append(std::string line);
    // Drops the oldest lines beyond a positive limit; returns how many.
    std::size_t Trim();
    void Erase(std::size_t index);
    void Clear();

    // The list in the log's format from line `first` on: each line ended
    // by CR LF, stored lines as they were read, this run's lines in code
    // page 932 where a character it cannot hold is "?".
    std::string EncodedLog(std::size_t first = 0) const;

    // For the log store. This run's lines at the end that no log write has
    // taken yet; marking them written once one has.
    std::size_t unwritten() const { return unwritten_; }
    void MarkWritten() { unwritten_ = 0; }
    // The list becomes the log's lines (logBytes, held as read) followed
    // by this run's unwritten lines.
    void ReplaceWithStored(std::string logBytes);

private:
    // This run's line in UTF-8, or a stored line's bytes inside logBytes_.
    using Line = std::variant<std::string, std::string_view>;

    std::size_t DropOldest();

    int limit_;
    std::deque<Line> lines_;
    // The stored log as last read; its lines point into it, so it stays put.
    std::unique_ptr<const std::string> logBytes_;
    std::size_t unwritten_ = 0;  // lines at the end that no log write has taken yet
    HistoryObserver* observer_ = nullptr;
};

// The lines of a log: each ended by CR LF, by LF or by CR; the last may
// lack its end.
std::vector<std::string_view> SplitLogLines(std::string_view bytes);

}  // namespace tanikon
