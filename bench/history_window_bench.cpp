// The history window with a long stored log and an unlimited history: the
// first showing, a conversion while the window shows, and the program's end,
// each against the plain cost of reading and writing the same log file in
// the same run (the write split into copying to the page cache and waiting
// for the disk); and the memory the shown history takes beside its text:
// the heap it holds after the showing, and the process's peak from the
// showing to the end.
//
//   history_window_bench [lines] [conversions]   (default 1000000 and 200)
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <fcntl.h>
#include <malloc.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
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
#include "ui/common/dialogs.hpp"
#include "ui/history/history_window.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/widgets/history_list_view.hpp"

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

constexpr double kMegabyte = 1024.0 * 1024.0;

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

// The peak resident size since the last ResetPeakResident().
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}
void ResetPeakResident() {
    malloc_trim(0);  // what earlier runs freed is not this run's
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The plain write of the same bytes: to the page cache, then to the disk.
struct PlainWrite {
    Cost copy;
    Cost sync;
};
PlainWrite WritePlainly(const std::string& path, const std::string& bytes) {
    PlainWrite cost;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw std::runtime_error("cannot write " + path);
    cost.copy = Measure([&] {
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("short write");
    });
    cost.sync = Measure([&] { ::fsync(fd); });
    ::close(fd);
    return cost;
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
    Cost plainRead;
    PlainWrite plainWrite;
    Cost firstShowing;
    double conversionMean = 0;  // wall-clock
    double conversionMax = 0;
    double pageKeyMean = 0;  // wall-clock, paging from the top, drawn each time
    Cost programEnd;
    double heapGrowth = 0;    // held after the first showing
    double residentBefore = 0;
    double peakResident = 0;  // from the showing to the end
};

// One run: a fresh stored log, a window that converts to metres.
Figures Run(std::size_t lines, int conversions, bool showWindow) {
    TempDirectory dir;
    const std::string log = LogFilePath(dir.path(), SettingsBaseName());
    {
        const std::string line = Utf8ToCp932(kLine) + "\r\n";
        std::string bytes;
        bytes.reserve(lines * line.size());
        for (std::size_t i = 0; i < lines; ++i) bytes += line;
        WriteFileAtomically(log, bytes);
        WriteFileAtomically(SettingsFilePath(dir.path(), SettingsBaseName()), "[LOG]\r\nSelection=1\r\n");
    }

    Figures figures;
    {
        std::string bytes;
        figures.plainRead = Measure([&] { bytes = *ReadFileBytes(log); });
        figures.plainWrite = WritePlainly(dir.path() + "/plain.log", bytes);
    }

    SilentDialogs dialogs;
    ui::MainWindow window(ui::WindowEnvironment{dir.path(), dir.path() + "/tanikon"}, dialogs);
    window.show();
    QApplication::processEvents();
    window.ui().unitChooser->tabs()->setCurrentIndex(0);
    window.ui().unitChooser->quantityButtons(0)->button(0)->click();
    window.ui().inputEdit->setText(QStringLiteral("1.5"));

    ResetPeakResident();
    figures.residentBefore = PeakResidentMegabytes();
    const double heapBefore = HeapMegabytes();
    if (showWindow) {
        figures.firstShowing = Measure([&] {
            window.ui().mainMenu.item("N8")->trigger();
            QApplication::processEvents();
        });
    }
    figures.heapGrowth = HeapMegabytes() - heapBefore;

    double total = 0;
    for (int i = 0; i < conversions; ++i) {
        const double ms = Measure([&] {
                              window.ui().convertButton->click();
                              QApplication::processEvents();
                          }).wall;
        total += ms;
        figures.conversionMax = std::max(figures.conversionMax, ms);
    }
    figures.conversionMean = conversions > 0 ? total / conversions : 0;

    if (showWindow) {
        ui::HistoryListView* list = window.historyWindow()->historyList();
        auto press = [list](int key, Qt::KeyboardModifiers modifiers = {}) {
            QKeyEvent event(QEvent::KeyPress, key, modifiers);
            QApplication::sendEvent(list, &event);
            list->viewport()->repaint();
        };
        press(Qt::Key_Home, Qt::ControlModifier);
        constexpr int kPages = 100;
        figures.pageKeyMean = Measure([&] {
                                  for (int i = 0; i < kPages; ++i) press(Qt::Key_PageDown);
                              }).wall /
                              kPages;
    }

    figures.programEnd = Measure([&] { window.close(); });
    figures.peakResident = PeakResidentMegabytes();
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::size_t lines = 1000000;
    int conversions = 200;
    try {
        if (argc > 1) lines = std::stoul(argv[1]);
        if (argc > 2) conversions = std::stoi(argv[2]);
    } catch (const std::logic_error&) {
        std::fprintf(stderr, "usage: history_window_bench [lines] [conversions]\n");
        return 2;
    }
    const double logMegabytes =
        static_cast<double>(lines * (Utf8ToCp932(kLine).size() + 2)) / (1024.0 * 1024.0);

    std::printf("stored log: %zu lines, %.1f MB; unlimited history\n", lines, logMegabytes);
    std::printf("times in ms, wall-clock / processor; plain write = copy to the page cache + fsync\n");
    std::printf("memory in MB: heap held after the showing; resident before it and at its peak up to the end\n\n");
    std::printf("%-12s %15s %15s %15s %15s %9s %9s %9s %15s %7s %7s %7s\n", "run", "plain read", "plain write",
                "plain fsync", "first showing", "conv mean", "conv max", "page key", "program end", "heap+", "RSS",
                "peak");
    auto print = [](const char* run, const Figures& f) {
        std::printf(
            "%-12s %6.0f / %6.0f %6.0f / %6.0f %6.0f / %6.0f %6.0f / %6.0f %9.3f %9.3f %9.3f %6.0f / %6.0f %7.0f %7.0f "
            "%7.0f\n",
            run, f.plainRead.wall, f.plainRead.cpu, f.plainWrite.copy.wall, f.plainWrite.copy.cpu,
            f.plainWrite.sync.wall, f.plainWrite.sync.cpu, f.firstShowing.wall, f.firstShowing.cpu, f.conversionMean,
            f.conversionMax, f.pageKeyMean, f.programEnd.wall, f.programEnd.cpu, f.heapGrowth, f.residentBefore,
            f.peakResident);
    };
    for (int run = 0; run < 3; ++run) print("shown", Run(lines, conversions, true));
    print("never shown", Run(lines, conversions, false));
    return 0;
}
