#include "cli/library_time_limit.hpp"

#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "cli/texts.hpp"

namespace tanikon::cli {

namespace {

class GiveUpAfter final : public LibraryCallWatch {
public:
    explicit GiveUpAfter(std::chrono::seconds limit) : limit_(limit) {}

    void CallBegins(std::string_view what) override {
        std::lock_guard lock(mutex_);
        if (!started_) {
            // Never joined: it may outlive main while a call hangs, and
            // the process ends it.
            std::thread([this] { Watch(); }).detach();
            started_ = true;
        }
        what_ = what;
        deadline_ = std::chrono::steady_clock::now() + limit_;
        ++call_;
        active_ = true;
        changed_.notify_one();
    }

    void CallEnded() override {
        std::lock_guard lock(mutex_);
        active_ = false;
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return active_; });
            const unsigned long long call = call_;
            if (changed_.wait_until(lock, deadline_, [&] { return !active_ || call_ != call; })) continue;
            // The main thread is inside the library and touches nothing
            // else: what it printed goes out before the run ends.
            std::cout.flush();
            std::cerr << texts::kProgramPrefix << texts::LibraryDidNotAnswer(limit_.count(), what_) << std::endl;
            // Not exit(): destructors would unload the library under the call.
            std::_Exit(1);
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool active_ = false;
    unsigned long long call_ = 0;
    std::string what_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace

LibraryCallWatch* LibraryTimeLimit() {
    // Never destroyed: its thread waits on it until the process ends.
    static GiveUpAfter* const watch = new GiveUpAfter(kLibraryTimeLimit);
    return watch;
}

}  // namespace tanikon::cli
