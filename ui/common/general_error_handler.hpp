#pragma once
// The application's general error handler: every handler of every window
// runs through it, so an error that escapes a handler is shown in a box
// and never crosses the Qt event loop.
#include "engine/request/request.hpp"
#include "ui/common/dialogs.hpp"

namespace tanikon::ui {

class GeneralErrorHandler {
public:
    GeneralErrorHandler(Dialogs& dialogs, QWidget* owner) : dialogs_(dialogs), owner_(owner) {}

    // Runs a handler and shows whatever escapes it.
    template <class Handler>
    void Run(Handler&& handler) noexcept {
        try {
            handler();
        } catch (...) {
            ShowCurrentException();
        }
    }

    // Shows an error the way an escaped one is shown.
    void Show(const EscapedError& error) noexcept;

private:
    void ShowCurrentException() noexcept;

    Dialogs& dialogs_;
    QWidget* owner_;
};

}  // namespace tanikon::ui
