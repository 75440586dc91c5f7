#pragma once
// Answers for the desktop's search: only text that reads as a conversion
// question gets one, with the digits the command line gives. No Qt here.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/shared_options.hpp"

namespace tanikon::desktop_search {

struct SearchAnswer {
    std::string answer;  // "160.606060606061 cm"
    std::string read;    // how the question was read: "5尺3寸 → cm"
};

class Answerer {
public:
    // A question not answered within budget is dropped. The settings are
    // the user's unless the choice names others.
    explicit Answerer(std::chrono::milliseconds budget, const cli::SettingsChoice& settings = {});
    ~Answerer();
    Answerer(const Answerer&) = delete;
    Answerer& operator=(const Answerer&) = delete;

    // Nothing for text that is no question, a question the engine refuses,
    // or one still being worked on when the budget runs out.
    std::optional<SearchAnswer> Answer(std::string_view text);

    // A question dropped for its time is still being worked on.
    bool Busy() const;

private:
    struct Engine;
    std::shared_ptr<Engine> engine_;
    std::chrono::milliseconds budget_;
};

}  // namespace tanikon::desktop_search
