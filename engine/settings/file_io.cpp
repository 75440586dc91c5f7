#include "engine/settings/file_io.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"

namespace tanikon {

namespace {

namespace fs = std::filesystem;

std::atomic<bool> g_wroteWithoutLock{false};

// Takes errno as the reason: call right after the failed call.
[[noreturn]] void Refuse(const std::string& path) {
    throw Exception(CannotWriteMessage(path, SystemReason(errno)));
}

[[noreturn]] void Refuse(const std::string& path, std::string_view reason) {
    throw Exception(CannotWriteMessage(path, reason));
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
    struct stat status;
    if (::fstat(fd, &status) == 0 && status.st_size > 0)
        out.reserve(static_cast<size_t>(status.st_size));
    char buf[65536];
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

// path with its symbolic links followed, also a dangling last one; nothing
// when a link on the way belongs to another user, who could point it at
// any file of this user's. As many links as the system itself follows; a
// loop ends on a link, which the open then refuses.
std::optional<std::string> FollowOwnLinks(const std::string& path) {
    constexpr int kMaxLinks = 40;
    fs::path current(path);
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat entry;
        if (::lstat(current.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) break;
        if (!OwnedByUserOrRoot(entry.st_uid)) return std::nullopt;
        std::error_code ec;
        fs::path link = fs::read_symlink(current, ec);
        if (ec) break;
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return current.string();
}

// Opening a FIFO for reading blocks until a writer comes; O_NONBLOCK makes
// the open return at once so that fstat can turn it away. It changes
// nothing for a regular file. The links are followed here, so the open
// itself follows none: one put in place meanwhile is refused.
int OpenRegular(const std::string& path, int flags, std::string* reason = nullptr) {
    const std::optional<std::string> target = FollowOwnLinks(path);
    if (!target) {
        if (reason) *reason = messages::kLinkOfAnotherUser;
        errno = ELOOP;
        return -1;
    }
    int fd = ::open(target->c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0666);
    if (fd < 0) return -1;
    struct stat status;
    const bool known = ::fstat(fd, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        ::close(fd);
        if (known && reason) *reason = NotRegularFileReason(status.st_mode);
        errno = known && S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    return fd;
}

// Whether the caller may change the file. Renaming over a file needs only
// the directory's permission, so the file is asked itself. faccessat
// answers for the caller's class (and any ACL) but lets root write
// everything; a file without a single write bit is read-only for root too.
bool MayWrite(const std::string& path, const struct stat& status) {
    return (status.st_mode & 0222) != 0 &&
           ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string TemporaryName(const std::string& target, pid_t pid) {
    return target + "." + std::to_string(pid) + ".tmp";
}

// The pid in "<name>.<pid>.tmp", or 0 when entry is not such a name.
pid_t TemporaryOwner(std::string_view entry, std::string_view name) {
    constexpr std::string_view kSuffix = ".tmp";
    if (entry.size() <= name.size() + 1 + kSuffix.size() || !entry.starts_with(name) ||
        entry[name.size()] != '.' || !entry.ends_with(kSuffix))
        return 0;
    std::string_view digits =
        entry.substr(name.size() + 1, entry.size() - name.size() - 1 - kSuffix.size());
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) return 0;
    return pid;
}

// A writer that was killed leaves its temporary file behind; once its
// process is gone nobody will finish it.
void RemoveStaleTemporaries(const std::string& target) {
    fs::path file(target);
    fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        pid_t pid = TemporaryOwner(it->path().filename().string(), name);
        if (pid == 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

// The rename lives in the directory: until the directory reaches the disk,
// a power cut can bring back the old file. The file is complete either way,
// so a failure here refuses nothing.
void SyncDirectoryOf(const std::string& target) {
    const fs::path directory = fs::path(target).parent_path();
    FileDescriptor fd(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.ok()) (void)::fsync(fd.get());
}

extern "C" void WakeLockWaiter(int) {}

// The signal that ends a lock's wait: a real-time one, which nothing else
// here uses, caught without SA_RESTART so that flock returns.
int WakeSignal() {
    static const int signal = [] {
        const int chosen = SIGRTMIN + 3;
        struct sigaction action {};
        action.sa_handler = WakeLockWaiter;
        sigemptyset(&action.sa_mask);
        ::sigaction(chosen, &action, nullptr);
        return chosen;
    }();
    return signal;
}

// Takes the lock, waiting in the kernel's queue (a waiter that polls loses
// the lock again and again to a copy that asks as it is released) for at
// most limit. 0, ETIMEDOUT or flock's errno.
int LockWithin(int fd, std::chrono::milliseconds limit) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK) return errno;
    if (limit.count() <= 0) return ETIMEDOUT;

    // A timer that signals this thread alone: at the limit, then every
    // 50 ms, in case the first signal came just before flock began.
    const int signal = WakeSignal();
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = signal;
    event._sigev_un._tid = static_cast<pid_t>(::gettid());
    timer_t timer;
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) return errno;
    sigset_t wake, saved;
    sigemptyset(&wake);
    sigaddset(&wake, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &wake, &saved);
    itimerspec when{};
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    when.it_value.tv_sec = seconds.count();
    when.it_value.tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(limit - seconds).count();
    if (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0) when.it_value.tv_nsec = 1;
    when.it_interval.tv_nsec = 50'000'000;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    ::timer_settime(timer, 0, &when, nullptr);

    int result = 0;
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            result = errno;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            result = ETIMEDOUT;
            break;
        }
    }
    ::timer_delete(timer);
    ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    return result;
}

}  // namespace

bool WroteWithoutLock() { return g_wroteWithoutLock.load(); }

bool OwnedByUserOrRoot(uid_t owner) { return owner == ::geteuid() || owner == 0; }

std::string NotRegularFileReason(unsigned mode) {
    if (S_ISDIR(mode)) return std::string(messages::kIsDirectory);
    if (S_ISFIFO(mode)) return std::string(messages::kIsFifo);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return std::string(messages::kIsDevice);
    if (S_ISSOCK(mode)) return std::string(messages::kIsSocket);
    return std::string(messages::kNotRegularFile);
}

FileRead ReadRegularFile(const std::string& path) {
    std::string reason;
    FileDescriptor fd(OpenRegular(path, O_RDONLY, &reason));
    if (!fd.ok()) return {errno == ENOENT ? FileRead::Missing : FileRead::Unreadable, {}, errno, std::move(reason)};
    FileRead result{FileRead::Read, {}, 0, {}};
    if (!ReadAll(fd.get(), result.bytes)) return {FileRead::Unreadable, {}, errno, {}};
    return result;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    FileRead read = ReadRegularFile(path);
    if (read.state != FileRead::Read) return std::nullopt;
    return std::move(read.bytes);
}

std::string WriteTarget(const std::string& path) {
    std::optional<std::string> target = FollowOwnLinks(path);
    if (!target) Refuse(path, messages::kLinkOfAnotherUser);
    return std::move(*target);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = WriteTarget(path);
    struct stat old;
    bool exists = ::lstat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) Refuse(path);
    if (exists && !S_ISREG(old.st_mode)) Refuse(path, NotRegularFileReason(old.st_mode));
    if (exists && !MayWrite(target, old)) {
        // No write bit at all: faccessat would let root through and say nothing.
        if (errno == 0 || (old.st_mode & 0222) == 0) errno = EACCES;
        Refuse(path);
    }

    // Named by the process, so two copies never share a temporary file and
    // a dead writer's file can be told from a live one's.
    const std::string temp = TemporaryName(target, ::getpid());
    ::unlink(temp.c_str());
    FileDescriptor fd(
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.ok()) Refuse(path);
    if (exists) (void)::fchmod(fd.get(), old.st_mode & 07777);
    bool written = WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    int error = written ? 0 : errno;
    if (!fd.Close() && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        errno = error;
        Refuse(path);
    }
    SyncDirectoryOf(target);
    RemoveStaleTemporaries(target);
}

void AppendToFile(const std::string& path, std::string_view bytes) {
    const std::string target = WriteTarget(path);
    struct stat old;
    if (::lstat(target.c_str(), &old) == 0) {
        // A FIFO without a reader would refuse with "No such device".
        if (!S_ISREG(old.st_mode)) Refuse(path, NotRegularFileReason(old.st_mode));
        if (!MayWrite(target, old)) {
            if (errno == 0 || (old.st_mode & 0222) == 0) errno = EACCES;
            Refuse(path);
        }
    }
    std::string reason;
    FileDescriptor fd(OpenRegular(target, O_WRONLY | O_APPEND | O_CREAT, &reason));
    if (!fd.ok()) {
        if (!reason.empty()) Refuse(path, reason);
        Refuse(path);
    }
    struct stat before;
    if (::fstat(fd.get(), &before) != 0) Refuse(path);
    if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        const int error = errno;
        // A part of a batch would be a torn line: the whole batch goes
        // again at the next write.
        (void)::ftruncate(fd.get(), before.st_size);
        errno = error;
        Refuse(path);
    }
    if (!fd.Close()) Refuse(path);
}

FileLock::FileLock(const std::string& path, std::chrono::milliseconds waitLimit) : fd_(-1) {
    std::string reason;
    fd_ = OpenRegular(WriteTarget(path) + ".lock", O_RDWR | O_CREAT, &reason);
    if (fd_ < 0) {
        if (!reason.empty()) Refuse(path, reason);
        Refuse(path);
    }
    const int error = LockWithin(fd_, waitLimit);
    if (error == 0) return;
    if (error == ENOLCK) {
        // A file system without locks (some network mounts): refusing
        // would refuse every write for good.
        g_wroteWithoutLock = true;
        return;
    }
    ::close(fd_);
    if (error == ETIMEDOUT)
        throw LockHeld(CannotWriteMessage(path, waitLimit.count() > 0 ? messages::kLockTimedOut : messages::kLockBusy));
    errno = error;
    Refuse(path);
}

// Closing the descriptor releases the lock.
FileLock::~FileLock() {
    ::close(fd_);
}

}  // namespace tanikon
