/*
 * Holds a process-wide atomic watch pointer; each WatchedLibraryCall reads it once when built, so
 * its begin and end reach the same watch.
 */
#include "engine/formula_library/call_watch.hpp"

#include <atomic>

namespace tanikon {

namespace {

std::atomic<LibraryCallWatch*> g_watch{nullptr};

}  // namespace

void SetLibraryCallWatch(LibraryCallWatch* watch) { g_watch = watch; }

WatchedLibraryCall::WatchedLibraryCall(std::string_view what) : watch_(g_watch.load()) {
    if (watch_) watch_->CallBegins(what);
}

WatchedLibraryCall::~WatchedLibraryCall() {
    if (watch_) watch_->CallEnded();
}

}  // namespace tanikon
