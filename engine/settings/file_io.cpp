#include "engine/settings/file_io.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/number/errors.hpp"

namespace tanikon {

namespace {

[[noreturn]] void Refuse(const std::string& path) {
    throw Exception(CannotWriteMessage(path));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closes now: a delayed write error may only show here.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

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

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::string CannotWriteMessage(std::string_view path) {
    return std::string(path) + " に書き込めません";
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    FileBytes file = ReadFileIfThere(path);
    if (file.state != FileBytes::Read) return std::nullopt;
    return std::move(file.bytes);
}

FileBytes ReadFileIfThere(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.ok()) return {errno == ENOENT ? FileBytes::Missing : FileBytes::Unreadable, {}};
    FileBytes file{FileBytes::Read, {}};
    if (!ReadAll(fd.get(), file.bytes)) return {FileBytes::Unreadable, {}};
    return file;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // Named by the process, so two copies never share a temporary file.
    std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.ok()) Refuse(path);
    struct stat old;
    if (::stat(path.c_str(), &old) == 0) (void)::fchmod(fd.get(), old.st_mode & 07777);
    bool written = WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (!fd.Close() || !written || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        Refuse(path);
    }
}

FileLock::FileLock(const std::string& path)
    : fd_(::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (fd_ < 0) Refuse(path);
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd_);
            Refuse(path);
        }
    }
}

// Closing the descriptor releases the lock.
FileLock::~FileLock() {
    ::close(fd_);
}

}  // namespace tanikon
