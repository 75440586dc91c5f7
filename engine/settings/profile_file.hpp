#pragma once
// The settings file: an INI file in code page 932 read and written one key
// at a time. Nothing is cached: every read opens the file and every write
// replaces it, so a key holds the value last written by any running copy.
// A reader that takes many keys at once takes a snapshot: the file read
// once, answering each key as a read of the file would have.
#include <memory>
#include <string>
#include <string_view>

#include "engine/settings/file_io.hpp"
#include "engine/settings/ini_text.hpp"
#include "engine/settings/keys.hpp"

namespace tanikon {

// The longest string a read returns, in bytes of the file.
inline constexpr size_t kMaxProfileString = 2047;

// What the file and a snapshot of it answer alike. A missing file or key
// gives the default; so does a value that is not an integer for the
// integer and boolean readers.
class ProfileReader {
public:
    virtual ~ProfileReader() = default;

    virtual std::string ReadString(std::string_view section, std::string_view key,
                                   std::string_view defaultText) const = 0;
    virtual int ReadInteger(std::string_view section, std::string_view key,
                            int defaultValue) const = 0;
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
        return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
    }

    std::string ReadString(SettingsKey k, std::string_view defaultText) const {
        return ReadString(k.section, k.key, defaultText);
    }
    int ReadInteger(SettingsKey k, int defaultValue) const {
        return ReadInteger(k.section, k.key, defaultValue);
    }
    bool ReadBool(SettingsKey k, bool defaultValue) const {
        return ReadBool(k.section, k.key, defaultValue);
    }
};

class ProfileSnapshot;

class ProfileFile : public ProfileReader {
public:
    explicit ProfileFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    using ProfileReader::ReadInteger;
    using ProfileReader::ReadString;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultText) const override;
    int ReadInteger(std::string_view section, std::string_view key,
                    int defaultValue) const override;

    // The file as it is now, read once.
    ProfileSnapshot Snapshot() const;

    // Each write locks the file against other copies, rereads it, changes the
    // one key and replaces the file in one rename. A refused write throws
    // Exception with CannotWriteMessage; a text that cannot be written in
    // code page 932, or holds a line break, throws before anything is touched.
    // A file without a path (no place for it) reads as missing and takes
    // every write without writing anything.
    void WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    void WriteInteger(std::string_view section, std::string_view key, int value) const;
    void WriteBool(std::string_view section, std::string_view key, bool value) const;

    void WriteString(SettingsKey k, std::string_view value) const {
        WriteString(k.section, k.key, value);
    }
    void WriteInteger(SettingsKey k, int value) const { WriteInteger(k.section, k.key, value); }
    void WriteBool(SettingsKey k, bool value) const { WriteBool(k.section, k.key, value); }

private:
    std::string path_;
};

class ProfileSnapshot : public ProfileReader {
public:
    using ProfileReader::ReadInteger;
    using ProfileReader::ReadString;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultText) const override;
    int ReadInteger(std::string_view section, std::string_view key,
                    int defaultValue) const override;

private:
    friend class ProfileFile;
    explicit ProfileSnapshot(std::string bytes);

    // On the heap so that the index's views survive a move of the snapshot.
    std::unique_ptr<const std::string> bytes_;
    ini::SectionIndex index_;
};

}  // namespace tanikon
