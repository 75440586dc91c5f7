#pragma once
// Why a text is not a plain number, where a reason can be named: the
// command line tells it instead of the window's general request for a
// number.
#include <string_view>

namespace tanikon {

enum class NumberTextFault {
    None,              // a number in range, or no reason to name
    TooLarge,          // written as a number, beyond the double range (1e5000, 1e400)
    CommaDecimalMark,  // a number once its commas are read as a point or dropped (1,5, 1,000,000)
};

NumberTextFault FindNumberTextFault(std::string_view text);

}  // namespace tanikon
