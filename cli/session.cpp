// The session at a terminal: line editing, completion and history come from
// libedit (BSD-licensed, so it fits a program that is not free software).
#include <editline/readline.h>

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/ask.hpp"
#include "cli/language.hpp"
#include "cli/list.hpp"
#include "cli/texts.hpp"
#include "engine/settings/paths.hpp"

namespace tanikon::cli {

namespace {

constexpr const char* kPrompt = "> ";
constexpr int kHistoryLines = 1000;

const std::vector<std::string>& CompletionNames() {
    static const std::vector<std::string> names = UnitNamesToComplete();
    return names;
}

// readline's generator: each name that begins with prefix, one a call.
char* NextName(const char* prefix, int state) {
    static size_t next;
    if (state == 0) next = 0;
    const std::vector<std::string>& names = CompletionNames();
    const size_t length = std::strlen(prefix);
    while (next < names.size()) {
        const std::string& name = names[next++];
        if (name.compare(0, length, prefix) == 0) return strdup(name.c_str());
    }
    return nullptr;
}

char** CompleteUnitName(const char* text, int, int) {
    // No file names: a question names units only.
    rl_attempted_completion_over = 1;
    return rl_completion_matches(text, NextName);
}

bool IsQuit(std::string_view line) { return line == "quit" || line == "exit"; }

std::string Trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

void Say(std::FILE* f, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fputc('\n', f);
    std::fflush(f);
}

// What convert said, without the program's name: the session is ours.
void SayRefusal(std::string_view refusal) {
    size_t start = 0;
    while (start < refusal.size()) {
        size_t end = refusal.find('\n', start);
        if (end == std::string_view::npos) end = refusal.size();
        std::string_view line = refusal.substr(start, end - start);
        if (line.starts_with(texts::kProgramPrefix)) line.remove_prefix(texts::kProgramPrefix.size());
        if (!line.empty()) Say(stderr, line);
        start = end + 1;
    }
}

class History {
public:
    History() {
        const std::string directory = StateDirectory();
        if (directory.empty()) return;
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        path_ = directory + "/history";
        if (error) {
            SayRefusal(std::string(texts::kProgramPrefix) + texts::HistoryNotKept(path_, error.message()));
            path_.clear();
            return;
        }
        read_history(path_.c_str());
    }
    ~History() {
        if (path_.empty()) return;
        if (write_history(path_.c_str()) != 0) {
            SayRefusal(texts::HistoryNotKept(path_, std::strerror(errno)));
            return;
        }
        history_truncate_file(path_.c_str(), kHistoryLines);
    }
    History(const History&) = delete;
    History& operator=(const History&) = delete;

private:
    std::string path_;
};

}  // namespace

int AskInSession(const ConversionOptions& options) {
    Environment env;
    if (const std::optional<int> failed = MakeEnvironment(options.settings, env)) return *failed;
    // libedit reads and shows UTF-8 only under a UTF-8 character type; our
    // texts are UTF-8 whatever the locale, or where it is not installed.
    const char* ctype = std::setlocale(LC_CTYPE, "");
    if (!ctype || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
    rl_readline_name = "tanikon-cli";
    rl_attempted_completion_function = CompleteUnitName;
    rl_completer_word_break_characters = const_cast<char*>(" \t\n\"'(),*/+;=<>");
    stifle_history(kHistoryLines);
    History history;

    LastAnswer last;
    for (;;) {
        char* read = readline(kPrompt);
        if (!read) {
            // Ctrl+D: the shell's prompt starts on a line of its own.
            std::fputc('\n', stdout);
            break;
        }
        const std::string line = Trimmed(read);
        std::free(read);
        if (line.empty()) continue;
        if (IsQuit(line)) break;
        add_history(line.c_str());
        if (line == "help" || line == "?") {
            Say(stdout, Tr(texts::kSessionHint));
            continue;
        }
        std::string refusal;
        const std::optional<Question> question = QuestionInLine(line, last.exact, refusal);
        if (!question) {
            SayRefusal(refusal);
            continue;
        }
        // How it was read: the last answer as it was shown.
        const std::optional<Question> shownQuestion = QuestionInLine(line, last.shown, refusal);
        const std::string& shownValue = shownQuestion ? shownQuestion->value : question->value;
        // Each target on its own, so that each answer is shown beside its
        // unit; a value refused for all is said once.
        std::string lastRefusal;
        for (const std::string& target : question->targets) {
            const Question one{question->value, {target}};
            const Answer answer = AnswerQuestion(one, env, options);
            if (!answer.values.empty()) {
                std::string shown = shownValue + " = " + answer.values.front();
                // A chain's answer names its units itself.
                if (target.find(';') == std::string::npos) shown += " " + target;
                Say(stdout, shown);
            }
            if (answer.refusal != lastRefusal) SayRefusal(answer.refusal);
            lastRefusal = answer.refusal;
            if (&target == &question->targets.front() && answer.status == 0)
                last = KeptAnswer(one, answer, env, options);
        }
    }
    return 0;
}

}  // namespace tanikon::cli
