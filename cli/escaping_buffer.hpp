#pragma once
// A stream buffer that passes text on with its control characters escaped,
// line feeds and tabs aside: what the command line writes to a terminal
// quotes the user's input and files, which may hold escape sequences.
#include <cstdio>
#include <streambuf>
#include <string>

namespace tanikon::cli {

class EscapingBuffer final : public std::streambuf {
public:
    explicit EscapingBuffer(std::streambuf* target) : target_(target) {}
    ~EscapingBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    // Whole lines are escaped at once, so no character is split.
    void PassLines();

    std::streambuf* target_;
    std::string pending_;
};

// The same for what is written with the C library: a stream on fd that
// escapes, line buffered; nullptr when none can be made.
std::FILE* OpenEscapingFile(int fd);

}  // namespace tanikon::cli
