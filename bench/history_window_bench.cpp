// The history window with a long stored log and an unlimited history: the
// first showing, a conversion while the window shows, and the program's end,
// each against the plain cost of reading and writing the same log file in
// the same run; and the memory the shown history takes beside its text.
//
//   history_window_bench [lines] [conversions]   (default 1000000 and 200)
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/history/history.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/settings/paths.hpp"
#include "engine/text/cp932.hpp"
#include "ui/dialogs.hpp"
#include "ui/history_window.hpp"
#include "ui/main_window.hpp"

using namespace tanikon;

namespace {

const std::string kLine = " 長さ：  1.5  m  =>  4.92  ft （フィート）";

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of this process, which the machine's other load does
// not inflate the way it does the wall-clock time.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Cost {
    double wall = 0;
    double cpu = 0;
};

template <class Work>
Cost Measure(Work&& work) {
    const Clock::time_point start = Clock::now();
    const double cpuStart = CpuMilliseconds();
    work();
    return {MillisecondsSince(start), CpuMilliseconds() - cpuStart};
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Answers every box with OK and every file dialog with a cancel.
class SilentDialogs : public ui::Dialogs {
public:
    ui::BoxAnswer ShowBox(QWidget*, const MessageBoxSpec& box, const HelpTarget&) override {
        std::fprintf(stderr, "box: %s\n", box.text.c_str());
        return ui::BoxAnswer::Ok;
    }
    void OpenHelp(QWidget*, const HelpTarget&) override {}
    std::optional<std::string> AskSaveFileName(QWidget*, const std::vector<ui::FileFilter>&) override { return {}; }
    std::optional<std::string> AskOpenFileName(QWidget*, const std::vector<ui::FileFilter>&,
                                               const std::string&) override {
        return {};
    }
};

class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tanikon-window-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDirectory() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct Figures {
    Cost plainReadWrite;
    Cost firstShowing;
    double conversionMean = 0;  // wall-clock
    double conversionMax = 0;
    Cost programEnd;
    double residentGrowth = 0;
};

// One run: a fresh stored log, a window that converts to metres.
Figures Run(std::size_t lines, int conversions, bool showWindow) {
    TempDirectory dir;
    const std::string log = LogFilePath(dir.path(), SettingsBaseName());
    {
        History stored(kHistoryUnlimited);
        for (std::size_t i = 0; i < lines; ++i) stored.Append(kLine);
        WriteFileAtomically(log, stored.EncodedLog());
        WriteFileAtomically(SettingsFilePath(dir.path(), SettingsBaseName()), "[LOG]\r\nSelection=1\r\n");
    }

    Figures figures;
    figures.plainReadWrite = Measure([&] { WriteFileAtomically(log, *ReadFileBytes(log)); });

    SilentDialogs dialogs;
    ui::MainWindow window(ui::WindowEnvironment{dir.path(), dir.path() + "/tanikon"}, dialogs);
    window.show();
    QApplication::processEvents();
    window.tabs()->setCurrentIndex(0);
    window.quantityButtons(0)->button(0)->click();
    window.inputEdit()->setText(QStringLiteral("1.5"));

    const double residentBefore = ResidentMegabytes();
    if (showWindow) {
        figures.firstShowing = Measure([&] {
            window.historyAction()->trigger();
            QApplication::processEvents();
        });
    }
    figures.residentGrowth = ResidentMegabytes() - residentBefore;

    double total = 0;
    for (int i = 0; i < conversions; ++i) {
        const double ms = Measure([&] {
                              window.convertButton()->click();
                              QApplication::processEvents();
                          }).wall;
        total += ms;
        figures.conversionMax = std::max(figures.conversionMax, ms);
    }
    figures.conversionMean = conversions > 0 ? total / conversions : 0;

    figures.programEnd = Measure([&] { window.close(); });
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::size_t lines = argc > 1 ? std::stoul(argv[1]) : 1000000;
    const int conversions = argc > 2 ? std::stoi(argv[2]) : 200;
    const double logMegabytes =
        static_cast<double>(lines * (Utf8ToCp932(kLine).size() + 2)) / (1024.0 * 1024.0);

    std::printf("stored log: %zu lines, %.1f MB; unlimited history; wall-clock / processor ms\n\n", lines,
                logMegabytes);
    std::printf("%-12s %17s %17s %10s %10s %17s %8s\n", "run", "read+write", "first showing", "conv mean",
                "conv max", "program end", "RSS +MB");
    auto print = [](const char* run, const Figures& f) {
        std::printf("%-12s %8.0f /%7.0f %8.0f /%7.0f %10.3f %10.3f %8.0f /%7.0f %8.0f\n", run, f.plainReadWrite.wall,
                    f.plainReadWrite.cpu, f.firstShowing.wall, f.firstShowing.cpu, f.conversionMean,
                    f.conversionMax, f.programEnd.wall, f.programEnd.cpu, f.residentGrowth);
    };
    for (int run = 0; run < 3; ++run) print("shown", Run(lines, conversions, true));
    print("never shown", Run(lines, conversions, false));
    return 0;
}
