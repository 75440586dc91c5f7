#pragma once
// The result box's display form: how a result is written and with how many
// digits. The window, its settings, the table and the command line pass it
// as one value.
namespace tanikon {

// Numbered as the settings store them; a new form takes the next number,
// so a stored one keeps its meaning. A number outside them stays as it is:
// the result box then keeps what it showed.
enum class ResultFormat : int { General = 0, Fixed = 1, Exponent = 2, Engineering = 3 };
inline constexpr ResultFormat kLastResultFormat = ResultFormat::Engineering;

// The most digits the window's options offer; a stored number beyond them
// (only from a hand-edited file) falls back to the default.
inline constexpr int kMaxWindowDigits = 15;

// The most digits --digits and a batch request may ask for. Scripts may go
// past the window's choices: beyond what a value has, each form falls back
// to its own default, which the command line shows rather than refuses.
inline constexpr int kMaxCommandLineDigits = 99;

struct DisplayForm {
    ResultFormat format = ResultFormat::General;
    int digits = 3;  // significant digits (general, exponent) or decimals (fixed)
    bool operator==(const DisplayForm&) const = default;
};

// The command line's own default: scripts want every digit a double
// carries, not the window's short form.
inline constexpr DisplayForm kCommandLineDisplay{ResultFormat::General, 15};

}  // namespace tanikon
