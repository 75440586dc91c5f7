// The batch mode: one answer line for each request line, each answer JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/batch.hpp"

using namespace tanikon::cli;

// Fails when RunBatch does not answer each input line with exactly one line that parses as JSON.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static Environment is built once and shared by every run.
    static const Environment env;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out;
    RunBatch(env, in, out);

    size_t requests = 0;
    std::istringstream lines(input);
    // getline counts a final line that has no newline, and empty input counts zero.
    for (std::string line; std::getline(lines, line);) ++requests;
    std::istringstream answers(out.str());
    size_t count = 0;
    for (std::string line; std::getline(answers, line); ++count)
        if (nlohmann::json::parse(line, nullptr, false).is_discarded()) std::abort();
    if (count != requests) std::abort();
    return 0;
}
