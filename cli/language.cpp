#include "cli/language.hpp"

#include <libintl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <streambuf>
#include <optional>
#include <vector>

#include "cli/one_line.hpp"
#include "cli/texts.hpp"
#include "engine/messages/messages.hpp"
#include "engine/messages/shown_text.hpp"
#include "engine/settings/paths.hpp"

#ifndef TANIKON_LOCALE_DIR_FROM_BIN
#define TANIKON_LOCALE_DIR_FROM_BIN "../share/locale"
#endif

namespace tanikon::cli {

namespace {

constexpr const char* kDomain = "tanikon-cli";

// A form puts its values where "%s" stands; a translation may name them
// by their order in the original ("%2$s"), as another language orders them
// otherwise.
constexpr std::string_view kSlot = "%s";

// A text function's form: the function called with markers for its values,
// each marker then made a slot, so the form is the function's own wording.
// The markers are private-use characters, which quoting keeps as they are.
constexpr const char* kMarks[] = {"\uE001", "\uE002", "\uE003"};
constexpr std::size_t kNumberMark = 918273645;

std::string Slotted(std::string text) {
    for (std::string_view mark : {std::string_view(kMarks[0]), std::string_view(kMarks[1]),
                                  std::string_view(kMarks[2]), std::string_view("918273645")})
        for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), kSlot);
    return OneLine(text);
}

}  // namespace

MessageForms MakeMessageForms() {
    namespace t = texts;
    namespace m = messages;
    const char *a = kMarks[0], *b = kMarks[1], *c = kMarks[2];
    const std::string q = m::Quoted(a);
    MessageForms forms;
    forms.own = {
        t::CannotLoadLibrary(a, b), t::SettingsLibraryNotLoaded(a, b, c), t::SettingsNotRegularFile(a),
        t::ConstNeedsNameAndText(a), t::UnknownConstant(a, b), t::ConstantFailed(a, b), t::NoSuchQuantity(a),
        t::UnknownQuantity(a), t::AmbiguousQuantity(a) + b, t::QuantityWithoutUnits(a),
        t::UnitIndexOutside(a, kNumberMark), t::UnknownUnit(a), t::UnknownUnitIn(a, b), t::AmbiguousUnit(a) + b,
        t::UnitCaseFlipsPrefix(a) + b, t::UnitsInSeveralQuantities(a) + b, t::QuantityChosen(a, b),
        t::UnitsInNoQuantity(a), t::ValueWithoutUnits(a), t::NoQuantityOfKind(a), t::UnitsNotOfQuantity(a, b),
        t::SettingsConstantFailed(a, b, c), t::NoUnitsFile(a), t::NoUnitMatches(a), t::LineTooLong(kNumberMark),
        t::NeitherCommandNorQuestion(a), t::NotAQuestion(a), t::HistoryNotKept(a, b),
        t::StreamLine(kNumberMark),
        // The command-line parser's (CLI11) most common.
        std::string(a) + " is required", std::string("The following argument was not expected: ") + a,
        std::string("The following arguments were not expected: ") + a,
        std::string(a) + ": Value " + b + " not in range " + c + " to " + a,
    };
    // The engine's: a value, a quoted part or a unit put into its texts.
    forms.engine = {
        "'" + std::string(a) + std::string(m::kNotANumberAfterText),
        std::string(m::kInputEmptyTerm) + q,
        std::string(m::kInputBareNumber) + q,
        std::string(m::kInputSignTwice) + q,
        std::string(m::kInputNotAddable) + q,
        std::string(m::kChainNotLinear) + q,
        std::string(m::kUserUnitsNoUnit) + q,
        std::string(m::kUserUnitsBadValue) + q,
        std::string(m::kUserUnitsZero) + q,
        q + std::string(m::kInputUnknownUnitAfter) + b + std::string(m::kInputUnknownUnitEnd),
        q + std::string(m::kInputUnknownUnitAfter) + b + std::string(m::kInputAmbiguousUnitEnd),
        q + "（" + b + "）" + std::string(m::kInputUnknownUnitAfter) + c + std::string(m::kExpressionNotOfQuantityEnd),
        q + std::string(m::kExpressionUnknownName),
        std::string(m::kExpressionUnlikeSum) + q + "（" + b + "）" + std::string(m::kExpressionUnlikeSumAnd) +
            m::Quoted(c) + "（" + a + "）",
        std::string(m::kCannotLoadLibraryBeforePath) + a + std::string(m::kCannotLoadLibraryAfterPath) + "（" + b +
            "）",
        std::string(m::kCannotLoadLibraryBeforePath) + a + std::string(m::kCannotLoadLibraryAfterPath) + "（" + b +
            "）" + std::string(m::kFormulaWithoutLibrary),
        std::string(m::kInputTooLongBefore) + a + std::string(m::kInputTooLongAfter),
        q + std::string(m::kUserUnitsUnknownQuantity),
        q + std::string(m::kUserUnitsAmbiguousQuantity),
        q + std::string(m::kUserUnitsRepeatedBefore) + b + std::string(m::kUserUnitsRepeatedAfter),
        a + std::string(m::kCannotWriteAfterPath),
    };
    for (std::string& form : forms.own) form = Slotted(form);
    for (std::string& form : forms.engine) form = Slotted(form);
    return forms;
}

namespace {

std::vector<std::string> MakeForms() {
    MessageForms both = MakeMessageForms();
    std::vector<std::string> forms = std::move(both.own);
    forms.insert(forms.end(), both.engine.begin(), both.engine.end());
    // The longest first: a form that another one's literal text begins is
    // tried after it.
    std::stable_sort(forms.begin(), forms.end(),
                     [](const std::string& x, const std::string& y) { return x.size() > y.size(); });
    return forms;
}



const std::vector<std::string>& Forms() {
    static const std::vector<std::string> forms = MakeForms();
    return forms;
}

// The values text puts into form, or nothing when it is not of the form.
std::optional<std::vector<std::string>> Match(std::string_view form, std::string_view text) {
    std::vector<std::string_view> literals;
    for (size_t start = 0;;) {
        const size_t slot = form.find(kSlot, start);
        literals.push_back(form.substr(start, slot == std::string_view::npos ? std::string_view::npos : slot - start));
        if (slot == std::string_view::npos) break;
        start = slot + kSlot.size();
    }
    if (literals.size() < 2) return std::nullopt;
    if (!text.starts_with(literals.front()) || !text.ends_with(literals.back())) return std::nullopt;
    if (text.size() < literals.front().size() + literals.back().size()) return std::nullopt;
    std::vector<std::string> values;
    size_t pos = literals.front().size();
    const size_t end = text.size() - literals.back().size();
    for (size_t i = 1; i + 1 < literals.size(); ++i) {
        const size_t at = text.find(literals[i], pos);
        if (at == std::string_view::npos || at + literals[i].size() > end) return std::nullopt;
        values.emplace_back(text.substr(pos, at - pos));
        pos = at + literals[i].size();
    }
    values.emplace_back(text.substr(pos, end - pos));
    return values;
}

// translation with values in its slots: "%s" in turn, "%N$s" by number.
std::string Filled(std::string_view translation, const std::vector<std::string>& values) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < translation.size(); ++i) {
        if (translation[i] != '%' || i + 1 == translation.size()) {
            out += translation[i];
            continue;
        }
        if (translation[i + 1] == 's') {
            if (next < values.size()) out += values[next++];
            ++i;
            continue;
        }
        const size_t dollar = translation.find("$s", i);
        if (dollar != std::string_view::npos && dollar > i + 1) {
            const std::string_view digits = translation.substr(i + 1, dollar - i - 1);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '9'; })) {
                const size_t n = static_cast<size_t>(std::atoi(std::string(digits).c_str()));
                if (n >= 1 && n <= values.size()) out += values[n - 1];
                i = dollar + 1;
                continue;
            }
        }
        out += translation[i];
    }
    return out;
}

std::optional<std::string> Translated(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string own(text);
    const char* found = dgettext(kDomain, own.c_str());
    if (found != own.c_str() && own != found) return std::string(found);
    for (const std::string& form : Forms()) {
        const std::optional<std::vector<std::string>> values = Match(form, text);
        if (!values) continue;
        // A form in the user's language may still hold a value that is
        // not ("the formula library … was not loaded (ファイルがありません)").
        const std::string translation = Tr(form);
        std::vector<std::string> spoken;
        for (const std::string& value : *values) spoken.push_back(Spoken(value));
        if (translation == form && spoken == *values) return std::nullopt;
        return Filled(translation, spoken);
    }
    return std::nullopt;
}

// Standard error, a line at a time, each line in the user's language.
class SpokenLines {
public:
    void Add(std::string_view data) {
        pending_.append(data);
        for (size_t nl; (nl = pending_.find('\n')) != std::string::npos; pending_.erase(0, nl + 1))
            Emit(std::string_view(pending_).substr(0, nl), true);
    }
    void Finish() {
        if (!pending_.empty()) Emit(pending_, false);
        pending_.clear();
    }

private:
    static void Emit(std::string_view line, bool newline) {
        std::string out;
        if (line.starts_with(texts::kProgramPrefix))
            out = std::string(texts::kProgramPrefix) + Spoken(line.substr(texts::kProgramPrefix.size()));
        else
            out = Spoken(line);
        // Messages quote the input and the user's files: nothing of them may
        // work on the terminal.
        out = messages::EscapeControls(out, true);
        if (newline) out += '\n';
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(STDERR_FILENO, out.data() + done, out.size() - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }
    std::string pending_;
};

// Kept to the very end of the run, after static objects are gone: the
// standard streams are flushed last.
SpokenLines& ErrorLines() {
    static SpokenLines* lines = new SpokenLines;
    return *lines;
}

class SpokenBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            const char ch = traits_type::to_char_type(c);
            ErrorLines().Add(std::string_view(&ch, 1));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        ErrorLines().Add(std::string_view(s, static_cast<size_t>(n)));
        return n;
    }
};

}  // namespace

void SpeakOnStandardError() {
    static SpokenBuffer* buffer = new SpokenBuffer;
    std::cerr.rdbuf(buffer);
    cookie_io_functions_t functions{};
    functions.write = [](void*, const char* data, size_t size) -> ssize_t {
        ErrorLines().Add(std::string_view(data, size));
        return static_cast<ssize_t>(size);
    };
    functions.close = [](void*) -> int {
        ErrorLines().Finish();
        return 0;
    };
    // glibc's stderr is a variable that a program may set.
    if (std::FILE* spoken = fopencookie(nullptr, "w", functions)) {
        setvbuf(spoken, nullptr, _IONBF, 0);
        stderr = spoken;
    }
}

void FinishStandardError() {
    std::fflush(stderr);
    ErrorLines().Finish();
}

std::string MessageLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* chosen = nullptr;
    for (const char* name : {lcAll, lcMessages, lang})
        if (name && *name) {
            chosen = name;
            break;
        }
    if (!chosen) return "en";
    const std::string_view name = chosen;
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) return "en";
    std::string language(name.substr(0, name.find_first_of("_.@")));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language.empty() ? "en" : language;
}

void SpeakUserLanguage(const std::string& directory) {
    const std::string language =
        MessageLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    // gettext follows LANGUAGE, but not under the C locale: where the
    // user's locale is not installed, the messages take C.UTF-8, under which
    // it does. The engine's texts are Japanese, so every language but
    // Japanese falls back to English, never to them.
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    const std::string languages = language == "ja" || language == "en" ? language : language + ":en";
    setenv("LANGUAGE", languages.c_str(), 1);
    bindtextdomain(kDomain, directory.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
}

std::string CatalogueDirectory() {
    const std::string bin = ExecutableDirectory();
    if (IsPortableCopy(bin)) return bin + "/locale";
    return bin + "/" + TANIKON_LOCALE_DIR_FROM_BIN;
}

std::string Tr(std::string_view text) {
    if (text.empty()) return {};
    const std::string own(text);
    return dgettext(kDomain, own.c_str());
}

std::string Spoken(std::string_view message) {
    if (std::optional<std::string> whole = Translated(message)) return *whole;
    // The error handler's closing full stop.
    if (message.size() > 1 && message.ends_with('.'))
        if (std::optional<std::string> inner = Translated(message.substr(0, message.size() - 1)))
            return *inner + ".";
    // A stream's line number ("line 3: ").
    const std::string linePrefix = texts::StreamLine(kNumberMark);
    const std::string_view lineOpening = std::string_view(linePrefix).substr(0, linePrefix.find('9'));
    if (message.starts_with(lineOpening)) {
        const size_t colon = message.find(": ");
        const std::string_view number = message.substr(lineOpening.size(), colon - lineOpening.size());
        if (colon != std::string_view::npos && !number.empty() &&
            number.find_first_not_of("0123456789") == std::string_view::npos)
            return Filled(Tr(Slotted(linePrefix)), {std::string(number)}) + Spoken(message.substr(colon + 2));
    }
    // A prefix: an option ("--to: ") or a quoted value ("'1+*2': ").
    if (message.starts_with("--") || message.starts_with('\'')) {
        const size_t colon =
            message.starts_with('\'') ? message.find("': ", 1) : message.find(": ");
        if (colon != std::string_view::npos) {
            const size_t rest = colon + (message.starts_with('\'') ? 3 : 2);
            return std::string(message.substr(0, rest)) + Spoken(message.substr(rest));
        }
    }
    // Two texts joined where a box broke its lines, each said in turn.
    for (size_t blank = message.find(' '); blank != std::string_view::npos; blank = message.find(' ', blank + 1)) {
        const std::optional<std::string> first = Translated(message.substr(0, blank));
        if (!first) continue;
        return *first + " " + Spoken(message.substr(blank + 1));
    }
    return std::string(message);
}

void TranslateHelp(CLI::App& app) {
    app.description(Tr(app.get_description()));
    app.footer(Tr(app.get_footer()));
    for (CLI::Option* option : app.get_options({})) {
        option->description(Tr(option->get_description()));
        option->group(Tr(option->get_group()));
    }
    for (CLI::App* command : app.get_subcommands({})) {
        command->group(Tr(command->get_group()));
        TranslateHelp(*command);
    }
}

void TranslateHelpLabels(CLI::App& app) {
    for (const char* label : {"Usage", "OPTIONS", "SUBCOMMAND", "SUBCOMMANDS", "POSITIONALS", "REQUIRED", "Excludes",
                              "Needs", "Env", "TEXT", "INT", "UINT", "FLOAT"})
        app.get_formatter()->label(label, Tr(label));
}

}  // namespace tanikon::cli
