#pragma once
// This run's history lines that the log does not hold yet, kept where
// another thread can save them while the thread that owns the history
// cannot: it is inside a call into the formula library that never returns,
// and the system asks the program to end.
#include <chrono>
#include <mutex>
#include <string>

namespace tanikon {

class PendingLines {
public:
    // The lines as the log stores them (empty: none) and the log they are for.
    void Set(std::string logPath, std::string encodedLines);

    // Adds them at the end of the log, waiting at most lockWait for its
    // lock, else to the recovery file beside it; then there are none. Says
    // nothing: it runs on the way out.
    void SaveNow(std::chrono::milliseconds lockWait);

private:
    std::mutex mutex_;
    std::string logPath_;
    std::string lines_;
};

}  // namespace tanikon
