#pragma once
// Ends the program through its normal close when the system asks it to:
// SIGTERM (a logout), SIGHUP (the terminal closed), SIGINT (Ctrl+C), the
// session manager's end-of-session request and a quit by any other way. The handler only writes the
// signal's number into a socket; the close runs in the message loop, where
// anything may be done.
#include <functional>

#include <QObject>

class QSocketNotifier;

namespace tanikon::ui {

class EndOfSession : public QObject {
public:
    // close runs for each request, so it must be harmless when repeated; it
    // should end the message loop.
    explicit EndOfSession(std::function<void()> close, QObject* parent = nullptr);
    ~EndOfSession() override;

    // Whether the signals are caught (false when the socket could not be made).
    bool watching() const { return notifier_ != nullptr; }

private:
    void signalArrived();

    std::function<void()> close_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tanikon::ui
