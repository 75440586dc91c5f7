#include "engine/quantity_input/quantity_input.hpp"

#include <cstring>
#include <vector>

#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/quantity_input/unit_steps.hpp"
#include "engine/render/render.hpp"
#include "engine/text/ascii_numbers.hpp"
#include "engine/text/unit_label.hpp"
#include "engine/unit_expression/unit_expression.hpp"

namespace tanikon {

namespace {

namespace msg = messages;
using msg::Quoted;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsPoint(char c) { return c == '.' || c == DecimalSeparator(); }
bool IsPrime(char c) { return c == '\'' || c == '"'; }

// Characters that begin formulas rather than unit names: such a text is
// left to the formula library.
bool IsFormulaMark(char c) { return c != '\0' && std::strchr("*/^()=,;:!?[]{}<>|&\\~#@$", c) != nullptr; }

// Where a unit name may end: the name runs up to a blank, a number, a sign
// or a prime, or to the end of the text.
bool IsNameBoundary(std::string_view s, size_t at) {
    return at >= s.size() || s[at] == ' ' || IsDigit(s[at]) || IsSign(s[at]) || IsPrime(s[at]);
}

// A typed name may part a piece that its folded form joins ("m2²" against
// "m22"): a little more than the longest name is looked at.
constexpr int kPieceSlack = 2;

class Parser {
public:
    // text: the typed text as read (AsciiValueText); typed and origin: as
    // it was typed, and where each byte of text came from in it.
    Parser(std::string_view text, std::string_view typed, const std::vector<size_t>& origin,
           std::string_view caption, const UnitNames& names)
        : s_(text), typed_(typed), origin_(origin), caption_(caption), lookup_(names.lookup),
          reach_(names.mostPieces + kPieceSlack) {
        ends_.reserve(8);  // room for the usual stretches, so a value costs one allocation
    }

    ParsedInput Run() {
        ParsedInput out;
        if (s_.find_first_of("0123456789") == std::string_view::npos) return out;
        out.terms.reserve(4);
        bool firstGroup = true;
        skipBlanks();
        while (true) {
            int sign = 1;
            const size_t signAt = pos_;
            if (pos_ < s_.size() && IsSign(s_[pos_])) {
                sign = s_[pos_++] == '-' ? -1 : 1;
                skipBlanks();
                if (pos_ < s_.size() && IsSign(s_[pos_])) {
                    refused(out, msg::kInputSignTwice, s_.substr(signAt));
                    return out;
                }
            }
            if (!readGroup(sign, firstGroup, signAt, out)) return out;
            firstGroup = false;
            skipBlanks();
            if (pos_ >= s_.size()) break;
        }
        out.kind = ParsedInput::Kind::Terms;
        return out;
    }

private:
    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }

    bool notMine(ParsedInput& out) {
        out.kind = ParsedInput::Kind::NotMine;
        return false;
    }

    bool refused(ParsedInput& out, std::string_view why, std::string_view part) {
        out.kind = ParsedInput::Kind::Refused;
        out.message = std::string(why) + Quoted(Typed(part));
        return false;
    }

    // A stretch of the text as the user typed it.
    std::string_view Typed(size_t begin, size_t end) const {
        return typed_.substr(origin_[begin], origin_[end] - origin_[begin]);
    }
    std::string_view Typed(std::string_view part) const {
        const size_t begin = static_cast<size_t>(part.data() - s_.data());
        return Typed(begin, begin + part.size());
    }

    bool startsNumber() const {
        if (pos_ >= s_.size()) return false;
        if (IsDigit(s_[pos_])) return true;
        return IsPoint(s_[pos_]) && pos_ + 1 < s_.size() && IsDigit(s_[pos_ + 1]);
    }

    // Digits with a point and an exponent, in the regional form.
    bool readNumber(Extended& value) {
        std::string text;
        while (pos_ < s_.size() && IsDigit(s_[pos_])) text += s_[pos_++];
        if (pos_ < s_.size() && IsPoint(s_[pos_])) {
            ++pos_;
            text += DecimalSeparator();
            while (pos_ < s_.size() && IsDigit(s_[pos_])) text += s_[pos_++];
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            size_t at = pos_ + 1;
            if (at < s_.size() && IsSign(s_[at])) ++at;
            if (at < s_.size() && IsDigit(s_[at])) {
                text += 'E';
                text.append(s_.substr(pos_ + 1, at - pos_ - 1));
                pos_ = at;
                while (pos_ < s_.size() && IsDigit(s_[pos_])) text += s_[pos_++];
            }
        }
        return TryParseNumber(text, value) && !value.IsNaN();
    }

    // The longest name from here that names one unit; -1 and the word
    // that failed otherwise, with ambiguous set when a name fit several.
    int readUnit(std::string& name, bool& ambiguous) {
        ambiguous = false;
        if (IsPrime(s_[pos_])) {
            name.assign(1, s_[pos_]);
            // Feet and inches, or where the quantity has none, the primes'
            // own units: minutes and seconds of arc.
            std::vector<int> hits = lookup_(s_[pos_] == '\'' ? "ft" : "in");
            if (hits.empty()) hits = lookup_(name);
            if (hits.size() != 1) return -1;
            ++pos_;
            return hits.front();
        }
        // Where a name may end: before a blank, a number, a sign or a prime,
        // or at the end, never just after a blank; and no further than the
        // longest name reaches, so each term costs what its own stretch of
        // text does, however long the rest.
        ends_.clear();
        NamePieceCounter counter;
        for (size_t at = pos_; at < s_.size();) {
            at += counter.Step(s_, at);
            if (counter.pieces() > reach_) break;
            if (IsNameBoundary(s_, at) && s_[at - 1] != ' ') ends_.push_back(at);
        }
        for (auto end = ends_.rbegin(); end != ends_.rend(); ++end) {
            const std::string_view candidate = s_.substr(pos_, *end - pos_);
            const std::vector<int> hits = lookup_(candidate);
            if (hits.size() == 1) {
                name.assign(candidate);
                pos_ = *end;
                return hits.front();
            }
            if (hits.size() > 1 && !ambiguous) {
                ambiguous = true;
                name.assign(candidate);
            }
        }
        if (!ambiguous) name.assign(s_.substr(pos_, shortestEnd() - pos_));
        return -1;
    }

    // The end of the shortest stretch that could be a name, for the message.
    size_t shortestEnd() const {
        if (!ends_.empty()) return ends_.front();
        for (size_t at = pos_ + 1; at < s_.size(); ++at)
            if (IsNameBoundary(s_, at) && s_[at - 1] != ' ') return at;
        return s_.size();
    }

    bool readGroup(int sign, bool firstGroup, size_t signAt, ParsedInput& out) {
        const size_t groupStart = out.terms.size();
        while (true) {
            skipBlanks();
            const size_t termAt = pos_;
            if (!startsNumber()) {
                if (firstGroup && out.terms.size() == groupStart) return notMine(out);
                if (out.terms.size() == groupStart) return refused(out, msg::kInputEmptyTerm, s_.substr(signAt));
                // Words after the last unit: a formula, or a unit with no number.
                if (IsFormulaMark(s_[pos_])) return notMine(out);
                return refused(out, msg::kInputEmptyTerm, s_.substr(termAt));
            }
            InputTerm term;
            if (!readNumber(term.number)) return notMine(out);
            if (sign < 0) term.number = -term.number;
            const size_t afterNumber = pos_;
            skipBlanks();
            // A unit whose name begins with a digit ("2B" sinkers) after a blank.
            if (pos_ > afterNumber && pos_ < s_.size() && IsDigit(s_[pos_])) {
                bool ambiguous = false;
                std::string name;
                const size_t at = pos_;
                term.unit = readUnit(name, ambiguous);
                if (term.unit >= 0) term.unitText = Typed(at, at + name.size());
                else pos_ = at;
            }
            if (term.unit < 0 && pos_ < s_.size() && !IsSign(s_[pos_]) && !IsDigit(s_[pos_])) {
                if (IsFormulaMark(s_[pos_])) return notMine(out);
                bool ambiguous = false;
                const size_t unitAt = pos_;
                term.unit = readUnit(term.unitText, ambiguous);
                term.unitText = Typed(unitAt, unitAt + term.unitText.size());
                if (term.unit < 0) {
                    std::string text = Quoted(term.unitText);
                    text += msg::kInputUnknownUnitAfter;
                    text += caption_;
                    text += ambiguous ? msg::kInputAmbiguousUnitEnd : msg::kInputUnknownUnitEnd;
                    out.kind = ParsedInput::Kind::Refused;
                    out.message = std::move(text);
                    out.unknownUnit = !ambiguous;
                    return false;
                }
            }
            // Side by side, every number has its unit: "5尺3" and "5 3寸"
            // have no reading that is sure.
            if (out.terms.size() > groupStart && (term.unit < 0 || out.terms.back().unit < 0))
                return refused(out, msg::kInputBareNumber, s_.substr(termAt));
            out.terms.push_back(std::move(term));
            skipBlanks();
            if (pos_ >= s_.size() || IsSign(s_[pos_])) return true;
        }
    }

    std::string_view s_;
    std::string_view typed_;
    const std::vector<size_t>& origin_;
    std::string_view caption_;
    const UnitNameLookup& lookup_;
    int reach_;
    size_t pos_ = 0;
    std::vector<size_t> ends_;
};

std::optional<Extended> IntoSource(const UnitConverter& converter, Extended x, int unit, int from,
                                   const PhysicalConstants& constants) {
    if (unit < 0) return x;  // a bare number
    return ConvertBetween(converter, x, unit, from, constants);
}

}  // namespace

ParsedInput ParseQuantityInput(std::string_view text, std::string_view caption, const UnitNames& names) {
    std::vector<size_t> origin;
    const std::string ascii = AsciiValueText(text, &origin);
    return Parser(ascii, text, origin, caption, names).Run();
}

QuantityReading ReadQuantityInput(std::string_view text, std::string_view caption, const UnitConverter& converter,
                                  int from, const PhysicalConstants& constants, const UnitNames& names,
                                  bool withNote) {
    QuantityReading reading;
    if (converter.isHeading(from) || from < 0 || static_cast<size_t>(from) >= converter.labels().size())
        return reading;
    const ParsedInput parsed = ParseQuantityInput(text, caption, names);
    if (parsed.kind == ParsedInput::Kind::NotMine) return reading;
    if (parsed.kind == ParsedInput::Kind::Refused) {
        reading.refusal = parsed.message;
        reading.unknownUnit = parsed.unknownUnit;
        return reading;
    }
    const std::vector<InputTerm>& terms = parsed.terms;
    if (terms.size() == 1 && terms.front().unit < 0) return reading;  // a plain number

    if (terms.size() > 1)
        for (const InputTerm& term : terms) {
            if (term.unit < 0) continue;
            const std::optional<bool> known = converter.KnownToAdd(term.unit, from, constants);
            if (!(known ? *known : Linear(converter, term.unit, from, constants, false))) {
                reading.refusal = std::string(msg::kInputNotAddable) + Quoted(term.unitText);
                return reading;
            }
        }

    // The first term is a reading, the rest are differences added to it.
    Extended total = 0;
    for (size_t i = 0; i < terms.size(); ++i) {
        const InputTerm& term = terms[i];
        std::optional<Extended> part = IntoSource(converter, term.number, term.unit, from, constants);
        if (part && i > 0 && term.unit >= 0 && term.unit != from) {
            const std::optional<Extended> zero = IntoSource(converter, 0, term.unit, from, constants);
            part = zero ? std::optional<Extended>(*part - *zero) : std::nullopt;
        }
        if (!part) {
            reading.refusal = std::string(msg::kInputNotAddable) + Quoted(term.unitText);
            return reading;
        }
        total = i == 0 ? *part : total + *part;
    }
    reading.value = total;
    for (const InputTerm& term : terms) reading.unitsNamed = reading.unitsNamed || term.unit >= 0;
    if (!withNote) return reading;

    reading.note = ReadAsNote(text, total, converter, from);
    return reading;
}

std::string ReadAsNote(std::string_view typed, Extended value, const UnitConverter& converter, int unit) {
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.remove_suffix(1);
    std::string note(typed);
    note += msg::kInputReadAs;
    note += NoteNumber(value);
    note += ' ';
    note += UnitSymbol(converter, unit);
    return note;
}

std::string UnitSymbol(const UnitConverter& converter, int unit) {
    const std::vector<std::string_view>& names = converter.names(unit);
    if (!names.empty()) return std::string(names.front());
    if (unit < 0 || static_cast<size_t>(unit) >= converter.labels().size()) return {};
    return std::string(LeadingSymbol(converter.labels()[unit]));
}

}  // namespace tanikon
