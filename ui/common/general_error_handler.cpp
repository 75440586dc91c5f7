/*
 * Shows errors that escape window handlers in a box through Dialogs; when showing the box itself
 * throws, the error's text goes to standard error instead.
 */
#include "ui/common/general_error_handler.hpp"

#include <cstdio>
#include <exception>

namespace tanikon::ui {

void GeneralErrorHandler::Show(const EscapedError& error) noexcept {
    try {
        dialogs_.ShowBox(owner_, error.HandlerBox(), HelpTarget{});
    } catch (...) {
        // Nowhere left to show it.
        std::fprintf(stderr, "tanikon: %s\n", error.HandlerText().c_str());
    }
}

void GeneralErrorHandler::ShowCurrentException() noexcept {
    EscapedError error;
    try {
        // Rethrows the exception in flight, so this must only be called from inside a catch block,
        // as Run does.
        throw;
    } catch (const Exception& e) {
        error = Escaped(e);
    } catch (const std::exception& e) {
        error = EscapedError{"Exception", e.what()};
    } catch (...) {
        error = EscapedError{"Exception", "unknown error"};
    }
    Show(error);
}

}  // namespace tanikon::ui
