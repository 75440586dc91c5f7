/*
 * Reads a question such as "5尺3寸 to cm" into a quantity, a unit to convert from, a unit to convert
 * into and the value text, or into a refusal. ReadQuestion splits at the rightmost separator and
 * trims both sides. It gathers the quantities that have a unit named by the target, and for each
 * one picks the value's unit from the name that follows its number. It then lets the engine try to
 * read the value in that unit. The first quantity that reads the value wins; otherwise the first
 * candidate found is returned, so that converting it reports why the value failed.
 */
#include "question.hpp"

#include <array>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "engine/messages/messages.hpp"
#include "engine/request/request.hpp"

namespace tanikon::web {

namespace {

// Every separator is searched for, and the one found furthest to the right is used.
constexpr std::array<std::string_view, 3> kSeparators = {" to ", "→", "->"};
constexpr std::string_view kNoSeparator = "「値 to 単位」の形で書いてください（例：5尺3寸 to cm）";

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    for (bool again = true; again;) {
        again = false;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1), again = true;
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1), again = true;
        if (s.starts_with(kIdeographicSpace)) s.remove_prefix(kIdeographicSpace.size()), again = true;
        if (s.ends_with(kIdeographicSpace)) s.remove_suffix(kIdeographicSpace.size()), again = true;
    }
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The stretch after a value's leading number, up to the next blank or
// sign: where its first unit name begins ("尺3寸" of "5尺3寸", "kgf/cm2"
// of "3.5 kgf/cm2 + 1 atm"). Empty for a plain number.
std::string_view AfterNumber(std::string_view value) {
    // Leading signs and blanks are skipped, then digits with '.' and ','.
    size_t i = 0;
    while (i < value.size() && (value[i] == '+' || value[i] == '-' || value[i] == ' ')) ++i;
    while (i < value.size() && (IsDigit(value[i]) || value[i] == '.' || value[i] == ',')) ++i;
    // An 'e' counts as an exponent only when a digit, or a sign and then a digit, follows it, so
    // in "2em" the unit stays "em".
    if (i + 1 < value.size() && (value[i] == 'e' || value[i] == 'E') &&
        (IsDigit(value[i + 1]) || ((value[i + 1] == '+' || value[i + 1] == '-') && i + 2 < value.size() &&
                                   IsDigit(value[i + 2])))) {
        i += 2;
        while (i < value.size() && IsDigit(value[i])) ++i;
    }
    while (i < value.size() && value[i] == ' ') ++i;
    // The stretch ends at a blank, a '+', or a '-' that is not its first character: for "3.5
    // kgf/cm2 + 1 atm" this gives "kgf/cm2".
    size_t end = i;
    while (end < value.size() && value[end] != ' ' && value[end] != '+' && (value[end] != '-' || end == i)) ++end;
    return value.substr(i, end - i);
}

// The unit whose name the stretch begins with, the longest name first
// (names hold digits: "cm2" is one name, "尺3寸" begins with "尺"); -1 when
// none does.
int FirstUnit(QuantityPlace place, std::string_view stretch) {
    // Prefixes are tried from longest to shortest, and only one naming exactly one unit counts;
    // for "尺3寸", the prefixes "尺3寸" and "尺3" name none and "尺" names one.
    for (size_t length = stretch.size(); length > 0; --length) {
        // Only whole UTF-8 characters.
        if (length < stretch.size() && (static_cast<unsigned char>(stretch[length]) & 0xC0) == 0x80) continue;
        const std::vector<int> units = catalogue::UnitsNamed(place, stretch.substr(0, length));
        if (units.size() == 1) return units.front();
    }
    return -1;
}

// A test only: the value is evaluated in the from unit with notes and the history line turned off,
// and true means it did not fail.
bool Reads(QuantityPlace place, int from, std::string_view input) {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = place.page;
    request.item = place.item;
    request.from = from;
    request.to = from;
    request.input = std::string(input);
    request.valueOnly = false;
    request.collectNotes = false;
    request.collectHistoryLine = false;
    return !EvaluateRequestInput(request).failed;
}

}  // namespace

QuestionReading ReadQuestion(std::string_view question) {
    QuestionReading reading;
    // at stays npos when no separator occurs.
    size_t at = std::string_view::npos, length = 0;
    for (std::string_view separator : kSeparators) {
        const size_t found = question.rfind(separator);
        if (found != std::string_view::npos && (at == std::string_view::npos || found > at)) {
            at = found;
            length = separator.size();
        }
    }
    const std::string_view value = at == std::string_view::npos ? std::string_view{} : Trim(question.substr(0, at));
    const std::string_view target = at == std::string_view::npos ? std::string_view{} : Trim(question.substr(at + length));
    // A missing separator and an empty side both get the same refusal.
    if (value.empty() || target.empty()) {
        reading.refusal = kNoSeparator;
        return reading;
    }
    reading.input = std::string(value);
    const std::vector<QuantityPlace> quantities = catalogue::QuantitiesNamingUnits({target});
    if (quantities.empty()) {
        reading.refusal = "「" + std::string(target) + "」" + std::string(messages::kExpressionUnknownName);
        return reading;
    }
    const std::string_view stretch = AfterNumber(value);
    std::optional<QuestionReading> fallback;
    for (QuantityPlace place : quantities) {
        const std::vector<int> to = catalogue::UnitsNamed(place, target);
        // The target must name exactly one unit of this quantity; an ambiguous name skips the
        // quantity.
        if (to.size() != 1) continue;
        // A value with no unit after its number, such as "5 to cm", takes the target unit, so it
        // reads as 5 cm.
        const int from = stretch.empty() ? -1 : FirstUnit(place, stretch);
        QuestionReading candidate = reading;
        candidate.place = place;
        candidate.from = from >= 0 ? from : to.front();
        candidate.to = to.front();
        if (Reads(place, candidate.from, value)) return candidate;
        // The first candidate is kept, so that a failing value is still converted and reports its
        // own error.
        if (!fallback) fallback = candidate;
    }
    // No quantity reads the value: the first that has the unit says why.
    if (fallback) return *fallback;
    // Reached when every quantity naming the target finds it ambiguous.
    reading.refusal = "「" + std::string(target) + "」" + std::string(messages::kExpressionUnknownName);
    return reading;
}

}  // namespace tanikon::web
