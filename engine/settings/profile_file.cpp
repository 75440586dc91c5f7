#include "engine/settings/profile_file.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "engine/number/errors.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/settings/ini_text.hpp"
#include "engine/text/cp932.hpp"

namespace tanikon {

namespace {

[[noreturn]] void Refuse(const std::string& path) {
    throw Exception(CannotWriteMessage(path));
}

}  // namespace

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultText) const {
    std::optional<std::string> bytes = ReadFileBytes(path_);
    if (!bytes) return std::string(defaultText);
    std::optional<std::string_view> value =
        ini::FindValue(*bytes, Utf8ToCp932(section), Utf8ToCp932(key));
    if (!value) return std::string(defaultText);
    return Cp932ToUtf8(ini::TruncateBytes(*value, kMaxProfileString));
}

int ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                             int defaultValue) const {
    std::optional<std::string> bytes = ReadFileBytes(path_);
    if (!bytes) return defaultValue;
    std::optional<std::string_view> text =
        ini::FindValue(*bytes, Utf8ToCp932(section), Utf8ToCp932(key));
    int value;
    if (!text || !ini::ParseInteger(ini::TruncateBytes(*text, kMaxProfileString), value))
        return defaultValue;
    return value;
}

bool ProfileFile::ReadBool(std::string_view section, std::string_view key,
                           bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) const {
    if (value.find_first_of("\r\n") != std::string_view::npos)
        throw Exception("「" + std::string(value) + "」は改行を含むため設定ファイルに書けません");
    std::string encodedSection = Utf8ToCp932(section);
    std::string encodedKey = Utf8ToCp932(key);
    std::string encodedValue = Utf8ToCp932(value);

    FileLock lock(path_);
    struct stat status;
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
    if (exists && updated == bytes) return;
    WriteFileAtomically(path_, updated);
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key, int value) const {
    WriteString(section, key, std::to_string(value));
}

void ProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) const {
    WriteString(section, key, value ? "1" : "0");
}

}  // namespace tanikon
