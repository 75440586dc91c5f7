// The page keeps nothing on a disk: no settings file, log, lock or units
// file. Reads find nothing and writes are refused with the usual message,
// so whatever would touch a file behaves as on a machine without one.
#include <cerrno>
#include <system_error>

#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/settings/file_io.hpp"

namespace tanikon {

std::string CannotWriteMessage(std::string_view path, std::string_view reason) {
    std::string text = std::string(path) + std::string(messages::kCannotWriteAfterPath);
    if (!reason.empty()) text += "（" + std::string(reason) + "）";
    return text;
}

std::string SystemReason(int error) {
    if (error == 0) return {};
    return std::error_code(error, std::generic_category()).message();
}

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
