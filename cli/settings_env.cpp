#include "cli/settings_env.hpp"

namespace tanikon::cli {

void ApplySettings(Environment&, std::vector<std::string>&) {
    // Read once the settings layer is in place.
}

}  // namespace tanikon::cli
