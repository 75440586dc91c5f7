#pragma once
// The message texts break lines with CR LF and some with LF CR, as they
// were written; a box or a terminal here wants LF.
#include <string>
#include <string_view>

namespace tanikon {

// Each CR LF or LF CR pair, and each lone CR or LF, becomes one LF.
std::string LfLineBreaks(std::string_view text);

}  // namespace tanikon
