/*
 * Marks a library load with a file at path_: Set creates it, Clear unlinks it only after a Set
 * that succeeded, and LeftBehind reports whether such a file exists now.
 */
#include "engine/settings/library_load_marker.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace tanikon {

bool LibraryLoadMarker::LeftBehind() const {
    std::error_code ignored;
    return !path_.empty() && std::filesystem::exists(path_, ignored);
}

void LibraryLoadMarker::Set() {
    if (path_.empty()) return;
    // Never through a link another user planted.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // set_ stays false, so Clear leaves any earlier file where it is.
    if (fd < 0) return;
    ::close(fd);
    set_ = true;
}

void LibraryLoadMarker::Clear() {
    if (!set_) return;
    ::unlink(path_.c_str());
    set_ = false;
}

}  // namespace tanikon
