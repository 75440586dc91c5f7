#pragma once
// The conversion history: this run's lines and the stored log's, the
// limit, and the log file that keeps them between runs. No display here:
// the history window shows the model and follows its changes.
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

    // Whether the stored log is in the list (the merged flag).
    bool merged() const { return merged_; }

    // Puts the stored log's lines in front of this run's and sets the
    // merged flag; once merged, nothing. False, with nothing changed, when
    // a log is there but cannot be read; a missing log merges as an empty
    // one.
    bool MergeStoredLog(const std::string& path);

    // Trims to the limit and writes the list to the log; nothing while the
    // history is off. Holds the log's lock from reading to writing, so that
    // two running copies lose none of each other's lines: when the log has
    // changed since this history last read or wrote it (another copy
    // wrote), or was never merged, the list first becomes the log's lines
    // followed by this run's lines the log does not have yet. A log that
    // cannot be read is never replaced: that throws Exception
    // "%s に書き込めません", as does a refused write. An empty path (no
    // place for the log) writes nothing, here and below.
    void WriteLog(const std::string& path);
    // Adds this run's lines that no write has taken yet at the end of the
    // log, under its lock, without trimming: a crash after this loses none
    // of them, and no later write adds them again. Throws like WriteLog.
    // Whether any line was written.
    bool AppendUnwritten(const std::string& path);
    bool hasUnwritten() const { return unwritten_ > 0; }

    // Empties the list and writes the empty log at once, whatever the limit.
    void ClearLog(const std::string& path);

    // The list in the log's format: each line ended by CR LF, stored lines
    // as they were read, this run's lines in code page 932 where a
    // character it cannot hold is "?".
    std::string EncodedLog() const;
    // The same into another file (the log itself is not touched).
    void SaveCopy(const std::string& path) const;

private:
    // This run's line in UTF-8, or a stored line's bytes inside logBytes_.
    using Line = std::variant<std::string, std::string_view>;
    // What the log held when this history last read or wrote it.
    struct Fingerprint {
        bool exists = false;
        std::size_t size = 0;
        std::size_t hash = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    static Fingerprint FingerprintOf(bool exists, std::string_view bytes);

    std::size_t DropOldest();
    std::string Encoded(std::size_t first) const;
    // The log's lines, then the lines of this run it does not have.
    void Rebase(std::string logBytes);
    void WriteLocked(const std::string& path);

    int limit_;
    std::deque<Line> lines_;
    // The stored log as last read; its lines point into it, so it stays put.
    std::unique_ptr<const std::string> logBytes_;
    std::size_t unwritten_ = 0;  // lines at the end that no log write has taken yet
    bool merged_ = false;
    Fingerprint base_;
    HistoryObserver* observer_ = nullptr;
};

// The lines of a log: each ended by CR LF, by LF or by CR; the last may
// lack its end.
std::vector<std::string_view> SplitLogLines(std::string_view bytes);

}  // namespace tanikon
