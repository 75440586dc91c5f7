#include "ui/common/end_of_session.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

namespace tanikon::ui {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// One pair for the process: a handler can reach nothing else.
int g_sockets[2] = {-1, -1};
// The last resort's watch: the handler's word to it, and the message
// loop's sign that it took the request.
int g_watch[2] = {-1, -1};
std::atomic<bool> g_requestTaken{false};

// How long the message loop has to take a signal's request.
constexpr auto kAnswerWithin = std::chrono::seconds(2);
// A byte that is no signal: the watch ends.
constexpr unsigned char kWatchEnds = 0;

extern "C" void WriteSignalNumber(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full socket already holds a request to close.
    (void)!::write(g_sockets[0], &number, 1);
    if (g_watch[1] >= 0) (void)!::write(g_watch[1], &number, 1);
    errno = saved;
}

void WatchForAnswer(const std::function<void()>& lastResort) {
    for (;;) {
        unsigned char number = kWatchEnds;
        const ssize_t n = ::read(g_watch[0], &number, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || number == kWatchEnds) return;
        const auto deadline = std::chrono::steady_clock::now() + kAnswerWithin;
        while (!g_requestTaken && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (g_requestTaken) continue;
        lastResort();
        // exit() would run destructors under the stuck thread's feet.
        std::_Exit(0);
    }
}

void SetHandlers(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

EndOfSession::EndOfSession(std::function<void()> close, QObject* parent)
    : EndOfSession(std::move(close), {}, parent) {}

EndOfSession::EndOfSession(std::function<void()> close, std::function<void()> lastResort, QObject* parent)
    : QObject(parent), close_(std::move(close)) {
    if (lastResort && g_watch[0] < 0 && ::pipe2(g_watch, O_CLOEXEC | O_NONBLOCK) == 0) {
        // The thread's end blocks on its read; the handler's write must not.
        const int flags = ::fcntl(g_watch[0], F_GETFL);
        ::fcntl(g_watch[0], F_SETFL, flags & ~O_NONBLOCK);
        lastResortWatch_ = std::thread([lastResort = std::move(lastResort)] { WatchForAnswer(lastResort); });
    }
    if (g_sockets[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_sockets) != 0) {
        g_sockets[0] = g_sockets[1] = -1;
    }
    if (g_sockets[0] >= 0) {
        notifier_ = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { signalArrived(); });
        SetHandlers(WriteSignalNumber);
    }
    // The session manager asks before the logout; the window's close is
    // what it should save.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            if (close_) close_();
        });
        // Quitting by any other way still saves what the close saves.
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (close_) close_();
        });
    }
}

EndOfSession::~EndOfSession() {
    if (notifier_) SetHandlers(SIG_DFL);
    if (lastResortWatch_.joinable()) {
        (void)!::write(g_watch[1], &kWatchEnds, 1);
        lastResortWatch_.join();
        ::close(g_watch[0]);
        ::close(g_watch[1]);
        g_watch[0] = g_watch[1] = -1;
    }
}

void EndOfSession::signalArrived() {
    g_requestTaken = true;
    unsigned char buffer[16];
    while (::read(g_sockets[1], buffer, sizeof buffer) > 0) {
    }
    if (close_) close_();
}

}  // namespace tanikon::ui
