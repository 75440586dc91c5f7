/*
 * Reads and writes single keys of the settings file through the ini text functions, converting
 * section, key and value between UTF-8 and code page 932 at this boundary. ProfileFile reads the
 * whole file again on each read, while ProfileSnapshot reads it once and answers through a
 * SectionIndex. Both pass through StringValue and IntegerValue, so the same bytes give the same
 * answer. A write locks the file, rereads it, changes one key and replaces the file.
 */
#include "engine/settings/profile_file.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/settings/ini_text.hpp"
#include "engine/text/cp932.hpp"

namespace tanikon {

namespace {

[[noreturn]] void Refuse(const std::string& path) {
    throw Exception(CannotWriteMessage(path));
}

// One key's stored text as the readers give it: strings are cut at the
// limit, and integers read from the cut text.
std::string StringValue(std::optional<std::string_view> raw, std::string_view defaultText) {
    // A missing key gives defaultText as it is, neither cut nor converted; a stored value comes
    // back as at most its first 2047 bytes, converted.
    if (!raw) return std::string(defaultText);
    return Cp932ToUtf8(ini::TruncateBytes(*raw, kMaxProfileString));
}

int IntegerValue(std::optional<std::string_view> raw, int defaultValue) {
    int value;
    // The parse sees the cut text, and a value that does not parse, e.g. "12abc", gives the
    // default.
    if (!raw || !ini::ParseInteger(ini::TruncateBytes(*raw, kMaxProfileString), value))
        return defaultValue;
    return value;
}

}  // namespace

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultText) const {
    // A file that cannot be read answers like a missing key.
    std::optional<std::string> bytes = ReadFileBytes(path_);
    if (!bytes) return std::string(defaultText);
    return StringValue(ini::FindValue(*bytes, Utf8ToCp932(section), Utf8ToCp932(key)),
                       defaultText);
}

int ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                             int defaultValue) const {
    std::optional<std::string> bytes = ReadFileBytes(path_);
    if (!bytes) return defaultValue;
    return IntegerValue(ini::FindValue(*bytes, Utf8ToCp932(section), Utf8ToCp932(key)),
                        defaultValue);
}

ProfileSnapshot ProfileFile::Snapshot() const {
    // A file that cannot be read gives an empty snapshot, in which every key is missing.
    return ProfileSnapshot(ReadFileBytes(path_).value_or(std::string()));
}

ProfileSnapshot::ProfileSnapshot(std::string bytes)
    : bytes_(std::make_unique<const std::string>(std::move(bytes))), index_(*bytes_) {}

std::string ProfileSnapshot::ReadString(std::string_view section, std::string_view key,
                                        std::string_view defaultText) const {
    return StringValue(index_.FindValue(Utf8ToCp932(section), Utf8ToCp932(key)), defaultText);
}

int ProfileSnapshot::ReadInteger(std::string_view section, std::string_view key,
                                 int defaultValue) const {
    return IntegerValue(index_.FindValue(Utf8ToCp932(section), Utf8ToCp932(key)), defaultValue);
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) const {
    // Checked on the UTF-8 text: a line break would end the key's line and start another line in
    // the file.
    if (value.find_first_of("\r\n") != std::string_view::npos)
        throw Exception("「" + std::string(value) + std::string(messages::kLineBreakInSettingAfterValue));
    // Converted before the file is touched, so a text that cannot be encoded throws with the file
    // unchanged.
    std::string encodedSection = Utf8ToCp932(section);
    std::string encodedKey = Utf8ToCp932(key);
    std::string encodedValue = Utf8ToCp932(value);
    // No place for the file: the run keeps its settings to itself.
    if (path_.empty()) return;

    // The lock lives until return, covering the reread, the change and the replacement.
    FileLock lock(path_);
    struct stat status;
    // errno is consulted only when stat failed: a missing file (ENOENT) starts from empty text,
    // and any other failure refuses.
    bool exists = ::stat(path_.c_str(), &status) == 0;
    std::string bytes;
    if (exists) {
        // A file that is there but cannot be read must not be replaced by
        // one that holds only the new key.
        std::optional<std::string> current = ReadFileBytes(path_);
        if (!current) Refuse(path_);
        bytes = std::move(*current);
    } else if (errno != ENOENT) {
        Refuse(path_);
    }
    std::string updated = ini::SetValue(bytes, encodedSection, encodedKey, encodedValue);
    // The file is not rewritten when the key already holds this value byte for byte.
    if (exists && updated == bytes) return;
    WriteFileAtomically(path_, updated);
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key, int value) const {
    WriteString(section, key, std::to_string(value));
}

void ProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) const {
    // ReadBool reads any nonzero integer as true, so "1" and "0" read back as written.
    WriteString(section, key, value ? "1" : "0");
}

}  // namespace tanikon
