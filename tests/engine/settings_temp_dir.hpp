/*
 * Gives the settings tests a fresh directory for each TempDir object, plus helpers that write and
 * read files byte for byte. File joins a name onto the directory, and the destructor removes the
 * whole tree. WriteBytes and ReadBytes open files in binary mode, so CR LF pairs and raw bytes
 * pass through unchanged.
 */
#pragma once
// A temporary directory for tests that use real files, removed afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tanikon::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tanikon-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so pattern must be a writable buffer. On
        // failure the constructor throws, and no directory is left behind.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        // Errors are ignored so that removal in a destructor can never throw.
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace tanikon::test
