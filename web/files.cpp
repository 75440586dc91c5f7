// The page keeps nothing on a disk: no settings file, log, lock or units
// file. Reads find nothing and writes are refused with the usual message,
// so whatever would touch a file behaves as on a machine without one.
#include <cerrno>

#include "engine/number/errors.hpp"
#include "engine/settings/file_io.hpp"

namespace tanikon {

std::optional<std::string> ReadFileBytes(const std::string&) { return std::nullopt; }

FileRead ReadRegularFile(const std::string&) { return {}; }

std::string WriteTarget(const std::string& path) { return path; }

void WriteFileAtomically(const std::string& path, std::string_view) {
    throw Exception(CannotWriteMessage(path, SystemReason(ENOTSUP)));
}

void AppendToFile(const std::string& path, std::string_view) {
    throw Exception(CannotWriteMessage(path, SystemReason(ENOTSUP)));
}

bool WroteWithoutLock() { return false; }

FileLock::FileLock(const std::string&, std::chrono::milliseconds) : fd_(-1) {}
FileLock::~FileLock() = default;

}  // namespace tanikon
