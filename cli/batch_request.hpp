#pragma once
// One line of the batch mode read into a conversion request.
#include <string>
#include <string_view>

#include "cli/environment.hpp"

namespace tanikon::cli {

// False with the reason when the line is not a valid request. Every index
// is checked against the catalogue, as the command line's names are: a
// request never converts something it did not ask for.
bool ReadBatchRequest(const Environment& env, std::string_view line, ConversionRequest& request,
                      std::string& error);

}  // namespace tanikon::cli
