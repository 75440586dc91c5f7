#include "ui/common/end_of_session.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

namespace tanikon::ui {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// One pair for the process: a handler can reach nothing else.
int g_sockets[2] = {-1, -1};

extern "C" void WriteSignalNumber(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full socket already holds a request to close.
    (void)!::write(g_sockets[0], &number, 1);
    errno = saved;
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
    : QObject(parent), close_(std::move(close)) {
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
}

void EndOfSession::signalArrived() {
    unsigned char buffer[16];
    while (::read(g_sockets[1], buffer, sizeof buffer) > 0) {
    }
    if (close_) close_();
}

}  // namespace tanikon::ui
