// The user's units file: any bytes are read line by line without a crash,
// every line is either a unit or a reason, the reasons stay bounded, and
// nothing a line holds reaches a message unescaped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/user_units.hpp"

using namespace tanikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const catalogue::UserUnitsReport report = catalogue::CheckUserUnits(text, constants);
    if (report.loaded < 0 || report.skipped < 0) std::abort();
    if (report.problems.size() > catalogue::kMaxToldProblems + 1) std::abort();
    // Each skipped line is one reason, told or counted.
    if (report.skipped > 0 && report.problems.empty()) std::abort();
    for (const catalogue::UserUnitProblem& p : report.problems)
        for (char c : catalogue::ProblemText(report, p)) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x20 || b == 0x7F) std::abort();
        }
    return 0;
}
