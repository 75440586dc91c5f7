#pragma once
// Ends the program through its normal close when the system asks it to:
// SIGTERM (a logout), SIGHUP (the terminal closed), SIGINT (Ctrl+C), the
// session manager's end-of-session request and a quit by any other way. The handler only writes the
// signal's number into a socket; the close runs in the message loop, where
// anything may be done.
#include <functional>
#include <thread>

#include <QObject>

class QSocketNotifier;

namespace tanikon::ui {

class EndOfSession : public QObject {
public:
    // close runs for each request, so it must be harmless when repeated; it
    // should end the message loop. When the message loop does not take a
    // signal's request in time (a call into the formula library that never
    // returns holds it), lastResort runs on a thread of its own and the
    // program ends at once; it must touch nothing the stuck thread owns.
    explicit EndOfSession(std::function<void()> close, QObject* parent = nullptr);
    EndOfSession(std::function<void()> close, std::function<void()> lastResort, QObject* parent = nullptr);
    ~EndOfSession() override;

    // Whether the signals are caught (false when the socket could not be made).
    bool watching() const { return notifier_ != nullptr; }

private:
    void signalArrived();

    std::function<void()> close_;
    QSocketNotifier* notifier_ = nullptr;
    std::thread lastResortWatch_;
};

}  // namespace tanikon::ui
