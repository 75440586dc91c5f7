#pragma once
#include <string>
#include <vector>

namespace tanikon::cli {

// The names `list --names` prints, each once, in list order.
std::vector<std::string> UnitNamesToComplete();

}  // namespace tanikon::cli
