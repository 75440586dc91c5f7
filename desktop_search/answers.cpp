#include "desktop_search/answers.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "cli/ask.hpp"
#include "engine/question/question.hpp"

namespace tanikon::desktop_search {

namespace {

// Longer than any question typed in a search box; a paste of a page is no
// question and is not read.
constexpr size_t kLongestQuestion = 256;

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// The engine answers one question at a time (it captures what convert
// writes); a question that overruns keeps it busy and the next ones are
// dropped until it is done, so the bus is never held.
struct Answerer::Engine {
    std::atomic<bool> busy{false};
    cli::Environment env;
    bool ready = false;
};

Answerer::Answerer(std::chrono::milliseconds budget, const cli::SettingsChoice& settings)
    : engine_(std::make_shared<Engine>()), budget_(budget) {
    // Settings, formula library and the catalogue's indexes are readied
    // once, before the first search counts against the budget.
    engine_->ready = !cli::MakeEnvironment(settings, engine_->env).has_value();
    if (engine_->ready) cli::AnswerQuestion({"1 m", {"cm"}}, engine_->env, cli::ConversionOptions{});
}

Answerer::~Answerer() = default;

bool Answerer::Busy() const { return engine_->busy; }

std::optional<SearchAnswer> Answerer::Answer(std::string_view text) {
    if (text.size() > kLongestQuestion) return std::nullopt;
    const std::string trimmed = Trimmed(text);
    std::optional<Question> question = ReadQuestion(trimmed);
    // "to cm" alone would ask for a last answer that a search has not.
    if (!question || question->value.empty() || question->value == "-" || question->targets.empty())
        return std::nullopt;
    if (WithLastAnswer(question->value, "x")) return std::nullopt;
    if (engine_->busy.exchange(true)) return std::nullopt;

    struct Outcome {
        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        std::optional<SearchAnswer> answer;
    };
    auto outcome = std::make_shared<Outcome>();
    std::thread([engine = engine_, outcome, question = *question] {
        std::optional<SearchAnswer> answer;
        if (engine->ready) {
            const cli::Answer got = cli::AnswerQuestion(question, engine->env, cli::ConversionOptions{});
            if (got.status == 0 && got.values.size() == question.targets.size()) {
                SearchAnswer found;
                for (size_t i = 0; i < got.values.size(); ++i) {
                    // A chain's answer names its units already.
                    const std::string& target = question.targets[i];
                    std::string shown = got.values[i];
                    if (target.find(';') == std::string::npos) shown += " " + target;
                    found.answer += (i ? ", " : "") + shown;
                }
                found.read = question.value + " → " + JoinTargets(question.targets);
                answer = std::move(found);
            }
        }
        engine->busy = false;
        std::lock_guard<std::mutex> guard(outcome->lock);
        outcome->answer = std::move(answer);
        outcome->finished = true;
        outcome->done.notify_one();
    }).detach();

    std::unique_lock<std::mutex> guard(outcome->lock);
    if (!outcome->done.wait_for(guard, budget_, [&] { return outcome->finished; })) return std::nullopt;
    return std::move(outcome->answer);
}

}  // namespace tanikon::desktop_search
