// The history log: any bytes read as lines without line breaks, shown as
// UTF-8, and written back byte for byte.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/history/history.hpp"
#include "engine/history/history_log.hpp"

using namespace tanikon;

namespace {

// The log as a file without touching the disk.
const std::string& LogFile(int& fd) {
    static int memory = ::memfd_create("log", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(memory);
    fd = memory;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string rewritten;
    for (std::string_view line : SplitLogLines(bytes)) {
        if (line.find_first_of("\r\n") != std::string_view::npos) std::abort();
        rewritten.append(line).append("\r\n");
    }

    int fd;
    const std::string& path = LogFile(fd);
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        return 0;
    History history(kHistoryUnlimited);
    if (!HistoryLog(path).Merge(history)) std::abort();
    for (const std::string& text : history.Texts())
        if (text.find_first_of("\r\n") != std::string::npos) std::abort();
    if (history.EncodedLog() != rewritten) std::abort();
    return 0;
}
