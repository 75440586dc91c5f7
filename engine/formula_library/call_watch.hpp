#pragma once
// Every call into the formula library, its load included, is announced to
// a watch the program may set: a library that never answers must not hold
// the program with it. The window ends on a signal all the same; the
// command line gives up after a time it states.
#include <string_view>

namespace tanikon {

class LibraryCallWatch {
public:
    virtual ~LibraryCallWatch() = default;
    // what: the export called ("FormulonEval"), or "dlopen".
    virtual void CallBegins(std::string_view what) = 0;
    virtual void CallEnded() = 0;
};

// nullptr: calls are not watched. Set once, before the first call.
void SetLibraryCallWatch(LibraryCallWatch* watch);

// Announces one call for as long as it lives.
class WatchedLibraryCall {
public:
    explicit WatchedLibraryCall(std::string_view what);
    ~WatchedLibraryCall();
    WatchedLibraryCall(const WatchedLibraryCall&) = delete;
    WatchedLibraryCall& operator=(const WatchedLibraryCall&) = delete;

private:
    LibraryCallWatch* watch_;
};

}  // namespace tanikon
