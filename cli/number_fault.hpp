#pragma once
// The command line's own words for a value that is not a number for a
// reason it can name, where the window asks only for a number.
#include <optional>
#include <string>

#include "engine/request/request.hpp"

namespace tanikon::cli {

// Nothing when no reason can be named.
std::optional<std::string> NumberFaultText(const ConversionRequest& request);

}  // namespace tanikon::cli
