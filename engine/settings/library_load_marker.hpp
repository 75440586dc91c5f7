#pragma once
// A file that stands while a start of the window loads the formula library
// and evaluates the constants with it. Found by the next start, it tells
// that the last one never got past the library (it hung or crashed).
#include <string>

namespace tanikon {

class LibraryLoadMarker {
public:
    // An empty path (no place for files) marks nothing.
    explicit LibraryLoadMarker(std::string path = {}) : path_(std::move(path)) {}

    // Left behind by an earlier start.
    bool LeftBehind() const;
    // The load is under way; nothing when the file cannot be made.
    void Set();
    // The start got past the library, loaded or not.
    void Clear();

private:
    std::string path_;
    bool set_ = false;
};

}  // namespace tanikon
