#pragma once
// For the start-up benchmark only: with TANIKON_STARTUP_PROBE set to the
// launch time (seconds since the epoch, as bash's EPOCHREALTIME gives it),
// the program prints how long after that its window was first exposed and
// painted, and its peak memory, then quits. Header-only, so the benchmark's
// reference window measures itself the same way.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tanikon::ui {

namespace startup_probe {

inline long PeakMemoryKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kib;
}

class Probe : public QObject {
public:
    Probe(double launchedAt, QObject* parent) : QObject(parent), launchedAt_(launchedAt) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed() && !fired_) {
            fired_ = true;
            // After the expose has been painted.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    void Report() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        double elapsedMs = (static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - launchedAt_) * 1000.0;
        std::printf("mapped_ms=%.3f vmhwm_kib=%ld\n", elapsedMs, PeakMemoryKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    double launchedAt_;
    bool fired_ = false;
};

}  // namespace startup_probe

// Call right after the window's show().
inline void InstallStartupProbe(QWidget& window) {
    const char* launched = std::getenv("TANIKON_STARTUP_PROBE");
    if (launched == nullptr || *launched == '\0' || window.windowHandle() == nullptr) return;
    // EPOCHREALTIME uses the locale's decimal point.
    char text[64];
    std::snprintf(text, sizeof text, "%s", launched);
    for (char* c = text; *c; ++c)
        if (*c == ',') *c = '.';
    auto* probe = new startup_probe::Probe(std::strtod(text, nullptr), window.windowHandle());
    window.windowHandle()->installEventFilter(probe);
}

}  // namespace tanikon::ui
