/*
 * Evaluates a unit expression such as "5 ft 3 in", "kg·m/s²" or "3/8 in" to a Measure, asking the
 * resolver for every name. The Lexer cuts the text into tokens that carry byte spans and whether a
 * blank preceded them. The Parser is recursive descent: Sum, then Product, then Group, then Power,
 * then Primary. It looks ahead by copying the Lexer. Inside, errors are thrown as Refused. Run
 * turns them into error text and a fault, and the names read are returned even on failure.
 */
#include "engine/unit_expression/unit_expression.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <utility>

#include "engine/number/errors.hpp"
#include "engine/text/typed_chars.hpp"

namespace tanikon {

namespace {

// Super is a power written in superscripts, Dot is a product sign, and Comma exists only to
// explain a refusal.
enum class Tok { End, Number, Name, Plus, Minus, Star, Slash, Dot, Caret, Open, Close, Super, Comma };

struct Token {
    Tok kind = Tok::End;
    size_t begin = 0, end = 0;
    // blankBefore tells "3/8" from "3 / 8", and it lets several words join into one unit name.
    bool blankBefore = false;
    long double number = 0;  // Number
    int power = 0;           // Super
};

struct Refused {
    // Every refusal starts out as an Other fault. Sum and Resolve replace it with a detailed one
    // where they can.
    explicit Refused(std::string why) : text(std::move(why)) { fault.kind = ExpressionFault::Other; }
    std::string text;
    ExpressionFaultParts fault;
};

std::string Shown(std::string_view s) { return ExpressionExcerpt(s); }
std::string Quoted(std::string_view s) {
    std::string q(1, '\'');
    q += Shown(s);
    q += '\'';
    return q;
}

constexpr std::string_view kSuperDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    // The order of the checks matters. ASCII operators come first, then the minus look-alikes,
    // primes, product signs, superscripts and numbers. Anything else runs to the next delimiter as
    // a Name, so "m²" gives a Name and then a Super.
    Token Next() {
        Token t;
        t.blankBefore = SkipBlanks();
        t.begin = t.end = pos_;
        // At the end of the text the token is End, with begin and end both equal to the text's
        // size.
        if (pos_ >= s_.size()) return t;
        const std::string_view rest = s_.substr(pos_);
        const auto one = [&](Tok kind, size_t bytes) {
            t.kind = kind;
            pos_ += bytes;
            t.end = pos_;
            return t;
        };
        switch (rest[0]) {
            case '+': return one(Tok::Plus, 1);
            case '-': return one(Tok::Minus, 1);
            case '*': return one(Tok::Star, 1);
            case '/': return one(Tok::Slash, 1);
            case '^': return one(Tok::Caret, 1);
            case '(': return one(Tok::Open, 1);
            case ')': return one(Tok::Close, 1);
            case ',': return one(Tok::Comma, 1);
            default: break;
        }
        const typed::Decoded here = typed::DecodeAt(s_, pos_);
        if (typed::IsMinusSign(here.code)) return one(Tok::Minus, here.length);
        if (const size_t prime = PrimeAt(pos_)) return one(Tok::Name, prime);
        if (typed::IsProductSign(here.code)) return one(Tok::Dot, here.length);
        // A "⁻" alone is read here too, so that Superscript can refuse it.
        if (SuperAt(pos_) >= 0 || rest.starts_with("⁻")) return Superscript(t);
        // ".5" begins a number, but a lone "." does not.
        if (IsDigit(rest[0]) || (rest[0] == '.' && rest.size() > 1 && IsDigit(rest[1]))) return Number(t);
        while (pos_ < s_.size() && !Delimits(pos_)) ++pos_;
        t.kind = Tok::Name;
        t.end = pos_;
        return t;
    }

    std::string_view text() const { return s_; }
    // Reads on from this place, at or after the current one.
    void MoveTo(size_t pos) { pos_ = pos; }

private:
    bool SkipBlanks() {
        const size_t start = pos_;
        for (;;) {
            if (pos_ >= s_.size()) break;
            const typed::Decoded d = typed::DecodeAt(s_, pos_);
            // Besides the ASCII space, this skips the tab, the ideographic space, the no-break
            // space and the thin space.
            if (d.code != ' ' && !typed::IsBlank(d.code)) break;
            pos_ += d.length;
        }
        return pos_ != start;
    }

    // The digit a superscript at i is, or -1.
    int SuperAt(size_t i) const {
        const std::string_view rest = s_.substr(i);
        for (int d = 0; d < 10; ++d)
            if (rest.starts_with(kSuperDigits[d])) return d;
        return -1;
    }

    // The bytes of a prime at i, or 0: feet and inches, or minutes and
    // seconds of arc after degrees.
    size_t PrimeAt(size_t i) const {
        if (s_[i] == '\'' || s_[i] == '"') return 1;
        const typed::Decoded d = typed::DecodeAt(s_, i);
        return typed::PrimeAscii(d.code) ? d.length : 0;
    }

    // A byte ends a name when it is a prime, an ASCII operator or blank, or the start of a product
    // sign, a minus sign, a blank, "⁻" or a superscript digit.
    bool Delimits(size_t i) const {
        const char c = s_[i];
        if (PrimeAt(i)) return true;
        if (c == ' ' || c == '\t' || c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '(' ||
            c == ')' || c == ',')
            return true;
        if (static_cast<unsigned char>(c) < 0x80) return false;
        const typed::Decoded d = typed::DecodeAt(s_, i);
        if (typed::IsProductSign(d.code) || typed::IsMinusSign(d.code) || typed::IsBlank(d.code) || d.code == U'⁻')
            return true;
        return SuperAt(i) >= 0;
    }

    Token Superscript(Token t) {
        bool negative = false;
        if (s_.substr(pos_).starts_with("⁻")) {
            negative = true;
            pos_ += std::string_view("⁻").size();
        }
        int value = 0, digits = 0;
        for (int d; (d = SuperAt(pos_)) >= 0; ++digits) {
            // Once the value reaches 10000 it stops growing, while the remaining digits are still
            // consumed. This keeps the int in range, and Raise refuses the result anyway.
            if (value < 10000) value = value * 10 + d;
            pos_ += kSuperDigits[d].size();
        }
        if (digits == 0) throw Refused{"a power needs its digits after '⁻'"};
        t.kind = Tok::Super;
        t.power = negative ? -value : value;
        t.end = pos_;
        return t;
    }

    // The number is read as digits, an optional "." with digits, and an exponent only when digits
    // follow the letter, optionally after a sign. So "2e3" is 2000, while in "3e" the "e" is left
    // as a name.
    Token Number(Token t) {
        size_t i = pos_;
        while (i < s_.size() && IsDigit(s_[i])) ++i;
        if (i < s_.size() && s_[i] == '.') {
            ++i;
            while (i < s_.size() && IsDigit(s_[i])) ++i;
        }
        // An exponent only where digits follow: "2 E" or "5m" stay names.
        if (i < s_.size() && (s_[i] == 'e' || s_[i] == 'E')) {
            size_t j = i + 1;
            if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
            if (j < s_.size() && IsDigit(s_[j])) {
                while (j < s_.size() && IsDigit(s_[j])) ++j;
                i = j;
            }
        }
        const std::string digits(s_.substr(pos_, i - pos_));
        const long double v = std::strtold(digits.c_str(), nullptr);
        // A number beyond the range of long double, such as "1e99999", comes back from strtold as
        // infinity.
        if (std::isinf(v)) throw Refused{"the number " + Quoted(digits) + " is too large"};
        t.kind = Tok::Number;
        t.number = v;
        pos_ = i;
        t.end = i;
        return t;
    }

    std::string_view s_;
    size_t pos_ = 0;
};

// A unit with an offset within a node: its kind, and the refusal when the
// node is of that kind (a reading, not a difference).
struct Difference {
    Dimension kind;
    std::string refusal;
};

struct Node {
    Measure m;
    size_t begin = 0, end = 0;
    std::optional<Difference> difference;
    // whole and fraction let Group accept a mixed number and nothing else where two numbers stand
    // side by side.
    bool whole = false;     // a whole number as written ("1", "-2")
    bool fraction = false;  // a proper fraction written close ("1/2")

    void Join(const Node& other) {
        if (!difference) difference = other.difference;
    }
};

class Parser {
public:
    Parser(std::string_view text, const UnitNameResolver& resolve) : lex_(text), resolve_(resolve) {
        // A refusal from reading the first token escapes this constructor, and
        // EvaluateUnitExpression catches it.
        Advance();
    }

    ExpressionValue Run() {
        ExpressionValue out;
        try {
            if (tok_.kind == Tok::End) throw Refused{"no unit or value given"};
            Node n = Sum();
            // A ')' left over after a full sum is the only stray token with its own message; any
            // other token goes to Unexpected.
            if (tok_.kind == Tok::Close) throw Refused{"')' without its '('"};
            if (tok_.kind != Tok::End) Unexpected();
            out.measure = n.m;
        } catch (const Refused& r) {
            out.error = r.text;
            out.fault = r.fault;
        } catch (const Exception& e) {
            out.error = e.message();
            out.fault.kind = ExpressionFault::Other;
        }
        out.namesUnits = namesUnits_;
        out.names = std::move(names_);
        return out;
    }

private:
    void Advance() { tok_ = lex_.Next(); }
    std::string_view Span(size_t b, size_t e) const { return lex_.text().substr(b, e - b); }

    [[noreturn]] void Unexpected() const {
        if (tok_.kind == Tok::End) throw Refused{"the expression ends where a number or a unit should follow"};
        if (tok_.kind == Tok::Comma)
            throw Refused{"',' is read neither as a decimal mark nor as a separator: write 1.5, not 1,5"};
        throw Refused{"a number or a unit should stand at " + Quoted(lex_.text().substr(tok_.begin))};
    }

    // Each parenthesis and each unary sign adds one level. This bounds the recursion of Power and
    // Sum, and the caller takes the level back off once the inner part returns.
    void Enter() {
        if (++depth_ > kMaxExpressionDepth)
            throw Refused{"the expression is nested more than " + std::to_string(kMaxExpressionDepth) + " deep"};
    }

    static void CheckDimension(const Node& n) {
        if (n.m.dimension.largest() > kMaxDimensionExponent)
            throw Refused{"the powers of the units grow past " + std::to_string(kMaxDimensionExponent)};
    }

    // A term of the whole text may not be a unit with an offset alone
    // ("20 ℃"): that is a reading, which only its own row converts.
    void CheckTerm(const Node& n) const {
        // This applies at depth 0 only, so "(20 ℃)" is still refused when the outer Sum checks the
        // parenthesised node.
        if (depth_ == 0 && n.difference && n.m.dimension == n.difference->kind) throw Refused{n.difference->refusal};
    }

    // For "5 ft 3 in", Group stops before "3" because the last factor was a name. The Number then
    // begins the added term "3 in" without any "+". That term adds because both sides are lengths.
    Node Sum() {
        Node left = Product();
        CheckTerm(left);
        // A number right after a unit begins a term that adds: "5 ft 3 in".
        while (tok_.kind == Tok::Plus || tok_.kind == Tok::Minus || (tok_.kind == Tok::Number && endsInName(left))) {
            const bool minus = tok_.kind == Tok::Minus;
            if (tok_.kind != Tok::Number) Advance();
            Node right = Product();
            CheckTerm(right);
            // For example, "5 ft 3 s" is refused with an UnlikeSum fault naming both spans and
            // both dimensions.
            if (!(left.m.dimension == right.m.dimension)) {
                Refused r(std::string(minus ? "cannot subtract " : "cannot add ") +
                          Quoted(Span(right.begin, right.end)) + " (" + right.m.dimension.Text() +
                          (minus ? ") from " : ") to ") + Quoted(Span(left.begin, left.end)) + " (" +
                          left.m.dimension.Text() + "): they are different kinds of quantity");
                r.fault = {ExpressionFault::UnlikeSum, {}, Shown(Span(left.begin, left.end)),
                           Shown(Span(right.begin, right.end)), left.m.dimension, right.m.dimension};
                throw r;
            }
            // The right term's offset-unit marker is not joined in here; each term was checked on
            // its own by CheckTerm.
            left.m.value = minus ? left.m.value - right.m.value : left.m.value + right.m.value;
            left.end = right.end;
        }
        return left;
    }

    // '*' and '/' apply left to right, and each side is a Group. Side-by-side factors bind
    // tighter, so "J/kg K" is J/(kg·K).
    Node Product() {
        Node left = Group();
        while (tok_.kind == Tok::Star || tok_.kind == Tok::Slash) {
            const bool divide = tok_.kind == Tok::Slash;
            Advance();
            Node right = Group();
            left.m.value = divide ? left.m.value / right.m.value : left.m.value * right.m.value;
            left.m.dimension = divide ? left.m.dimension / right.m.dimension : left.m.dimension * right.m.dimension;
            left.end = right.end;
            left.Join(right);
            CheckDimension(left);
        }
        return left;
    }

    bool StartsFactor() const {
        return tok_.kind == Tok::Number || tok_.kind == Tok::Name || tok_.kind == Tok::Open;
    }

    // Factors joined by a product sign or written side by side.
    Node Group() {
        Node left = Power();
        for (;;) {
            // After a product sign, the next Power is read whatever follows it, even a number.
            if (tok_.kind == Tok::Dot) {
                Advance();
            } else if (!StartsFactor()) {
                break;
            } else if (tok_.kind == Tok::Number) {
                if (endsInName(left)) break;  // the next term of a sum
                // "1 000" is no product of two numbers, but "1 1/2 in" is
                // one and a half inches.
                if (!namedIn(left)) {
                    const std::string refusal =
                        "two numbers stand side by side at " + Quoted(lex_.text().substr(left.begin));
                    if (!left.whole) throw Refused{refusal};
                    const Node part = Power();
                    if (!part.fraction) throw Refused{refusal};
                    // The fraction takes the sign of the whole: "-1 1/2" is -1 - 0.5 = -1.5.
                    left.m.value = left.m.value.value() < 0 ? left.m.value - part.m.value : left.m.value + part.m.value;
                    left.end = part.end;
                    // Clearing whole makes a third number, as in "1 1/2 1/4", refused.
                    left.whole = false;
                    continue;
                }
            }
            Node right = Power();
            left.m.value = left.m.value * right.m.value;
            left.m.dimension = left.m.dimension * right.m.dimension;
            left.end = right.end;
            left.Join(right);
            CheckDimension(left);
        }
        return left;
    }

    // Only plain digits are whole, so neither "2.0" nor "1e3" starts a mixed number.
    bool WrittenWhole(const Token& t) const {
        for (char c : Span(t.begin, t.end))
            if (!IsDigit(c)) return false;
        return true;
    }

    // Whether a name was read within the node: "(m/m) 2" is a product.
    bool namedIn(const Node& n) const { return lastNameEnd_ > n.begin && lastNameEnd_ <= n.end; }
    // Whether the factor just read was a name, with or without its power:
    // "5 ft", "3 m²".
    bool endsInName(const Node&) const { return lastFactorNamed_; }

    // A unary sign applies after the power, so "-2²" is -(2²) = -4.
    Node Power() {
        if (tok_.kind == Tok::Plus || tok_.kind == Tok::Minus) {
            const bool minus = tok_.kind == Tok::Minus;
            const size_t begin = tok_.begin;
            Advance();
            Enter();
            Node n = Power();
            --depth_;
            if (minus) n.m.value = -n.m.value;
            n.begin = begin;
            return n;
        }
        Node base = Primary();
        if (tok_.kind == Tok::Super) {
            const int n = tok_.power;
            base.end = tok_.end;
            Advance();
            return Raise(base, n);
        }
        if (tok_.kind != Tok::Caret) return base;
        Advance();
        bool negative = false;
        if (tok_.kind == Tok::Plus || tok_.kind == Tok::Minus) {
            negative = tok_.kind == Tok::Minus;
            Advance();
        }
        // Only a Number token may follow '^' and its optional sign, so "m^(2)" is refused.
        if (tok_.kind != Tok::Number) throw Refused{"'^' takes a number as its power"};
        const long double p = negative ? -tok_.number : tok_.number;
        base.end = tok_.end;
        Advance();
        // A whole power within the bound goes through Raise. Any other power is allowed only on a
        // plain number, as in "2^0.5". "m^0.5" is refused.
        if (p == std::trunc(p) && std::fabs(p) <= kMaxDimensionExponent) return Raise(base, static_cast<int>(p));
        if (!base.m.dimension.dimensionless())
            throw Refused{"a unit takes only a whole power of at most " + std::to_string(kMaxDimensionExponent)};
        base.m.value = tanikon::Power(base.m.value, Extended(p));
        base.whole = base.fraction = false;
        return base;
    }

    // The bound is checked before the loop, which keeps the count of multiplications small. For
    // "s⁻²" the value is 1/(s·s) and the dimension is raised to the power -2.
    Node Raise(Node base, int n) {
        base.whole = base.fraction = false;
        if (n > kMaxDimensionExponent || n < -kMaxDimensionExponent)
            throw Refused{"a power beyond " + std::to_string(kMaxDimensionExponent) + " is refused"};
        Extended v(1.0L);
        for (int i = 0; i < (n < 0 ? -n : n); ++i) v = v * base.m.value;
        base.m.value = n < 0 ? Extended(1.0L) / v : v;
        base.m.dimension = base.m.dimension.pow(n);
        CheckDimension(base);
        return base;
    }

    Node Primary() {
        Node n;
        n.begin = tok_.begin;
        n.end = tok_.end;
        switch (tok_.kind) {
            case Tok::Number: {
                n.m = {Extended(tok_.number), dim::One};
                n.whole = WrittenWhole(tok_);
                lastFactorNamed_ = false;
                Advance();
                // "3/8" written close is one number, so "3/8 in" is 0.375 in.
                if (tok_.kind == Tok::Slash && !tok_.blankBefore) {
                    // The copy peeks at the token after the slash without consuming it.
                    Lexer look = lex_;
                    const Token next = look.Next();
                    if (next.kind == Tok::Number && !next.blankBefore) {
                        Advance();
                        // A fraction here must be proper and written in digits: "1/2" is one,
                        // while "3/2" and "1/2.5" are not.
                        n.fraction = n.whole && WrittenWhole(tok_) && tok_.number > n.m.value.value();
                        n.whole = false;
                        n.m.value = n.m.value / Extended(tok_.number);
                        n.end = tok_.end;
                        Advance();
                    }
                }
                return n;
            }
            case Tok::Name: {
                const std::string_view written = lex_.text().substr(tok_.begin, tok_.end - tok_.begin);
                const bool prime = IsPrime(written);
                // A lone prime becomes a fixed name. Any other name may be widened or narrowed by
                // WholeName before it is resolved.
                const std::string_view name = prime ? PrimeName(written) : WholeName();
                n.end = tok_.end;
                n.m = Resolve(name, n.difference);
                lastNamed_ = n.m.dimension;
                // Each name is recorded once, in the order first read.
                if (namesSeen_.insert(name).second) names_.emplace_back(name);
                namesUnits_ = true;
                lastNameEnd_ = tok_.end;
                lastFactorNamed_ = true;
                Advance();
                return n;
            }
            case Tok::Open: {
                Enter();
                Advance();
                Node inner = Sum();
                if (tok_.kind != Tok::Close) throw Refused{"'(' without its ')'"};
                n.m = inner.m;
                // Parentheses pass on the inner offset-unit marker, so CheckTerm can still see it
                // outside.
                n.difference = inner.difference;
                n.end = tok_.end;
                lastFactorNamed_ = false;
                --depth_;
                Advance();
                return n;
            }
            default: Unexpected();
        }
    }

    static bool IsPrime(std::string_view written) {
        const typed::Decoded d = typed::DecodeAt(written, 0);
        // True only when the whole token is one prime character, ASCII or look-alike.
        return !written.empty() && d.length == written.size() && (d.code == '\'' || d.code == '"' || typed::PrimeAscii(d.code));
    }

    bool IsPrimeAt(size_t at) const {
        const std::string_view text = lex_.text();
        return text[at] == '\'' || text[at] == '"' || typed::PrimeAscii(typed::DecodeAt(text, at).code);
    }

    // A prime after degrees (35°41'22") is minutes and seconds of arc;
    // otherwise feet and inches (6'2").
    std::string_view PrimeName(std::string_view written) {
        const bool minute = written == "'" || typed::PrimeAscii(typed::DecodeAt(written, 0).code) == '\'';
        const ResolvedName arc = resolve_("arcmin");
        // lastNamed_ is the kind of the last name read anywhere before this one. After "35°", '
        // reads as arcmin when the resolver gives arcmin the kind of degrees. In "6'2"", nothing
        // was named before, so the primes read as ft and in.
        const bool ofArc = lastNamed_ && arc.measure && *lastNamed_ == arc.measure->dimension;
        if (ofArc) return minute ? "arcmin" : "arcsec";
        return minute ? "ft" : "in";
    }

    // The name as written, where it names a unit: with the words after it
    // that make one name ("US gal", "imperial gallon", "US fl oz"), with a
    // bracket written close after it ("mpg(US)"), or without the number
    // written close after it that begins the next term ("5尺3寸", "1h30min",
    // "35°41'").
    std::string_view WholeName() {
        constexpr int kMostWords = 3;
        // Each later word is stored with a lexer copy positioned after it, so accepting a joined
        // name resumes reading right there.
        std::array<std::pair<size_t, Lexer>, kMostWords> words{{{tok_.end, lex_}, {0, lex_}, {0, lex_}}};
        int count = 1;
        for (Lexer look = lex_; count < kMostWords; ++count) {
            const Token next = look.Next();
            if (next.kind != Tok::Name || !next.blankBefore || IsPrime(Span(next.begin, next.end))) break;
            words[count] = {next.end, look};
        }
        // The longest join is tried first: "US fl oz", then "US fl". The joined span keeps its
        // blanks as written.
        for (int i = count - 1; i > 0; --i) {
            const std::string_view joined = Span(tok_.begin, words[i].first);
            if (resolve_(joined).measure) {
                lex_ = words[i].second;
                tok_.end = words[i].first;
                return joined;
            }
        }
        const std::string_view name = QualifiedName();
        if (resolve_(name).measure) return name;
        // Digits written close inside the name, not ending it: the next term.
        size_t cut = 1;
        while (cut < name.size() && !(IsDigit(name[cut]) && !IsDigit(name[cut - 1]))) ++cut;
        size_t digitsEnd = cut;
        while (digitsEnd < name.size() && IsDigit(name[digitsEnd])) ++digitsEnd;
        const size_t after = tok_.begin + name.size();
        const bool primeAfter = after < lex_.text().size() && IsPrimeAt(after);
        // Digits that end the name, as in "m3", are left for Resolve to read as a power. Before a
        // prime they start a term instead, so "°41'" gives "°" and then 41.
        if (cut >= name.size() || (digitsEnd == name.size() && !primeAfter)) return name;
        const std::string_view stem = name.substr(0, cut);
        // If the stem names no unit, the whole token is kept, and Resolve then refuses it as
        // unknown.
        if (!resolve_(stem).measure) return name;
        lex_.MoveTo(tok_.begin + cut);
        tok_.end = tok_.begin + cut;
        return stem;
    }

    // The name token, or with the bracket written close after it where the
    // two are one unit's name ("mpg(US)", "kPa(G)"): a qualifier, not a
    // product with what is in it.
    std::string_view QualifiedName() {
        const std::string_view text = lex_.text();
        constexpr size_t kLongestQualifier = 24;
        // The bracket must follow the name directly and close within 24 bytes, counted from the
        // "(", with no "(" inside. Otherwise it is an ordinary parenthesis.
        if (tok_.end < text.size() && text[tok_.end] == '(') {
            const std::string_view near = text.substr(tok_.end, kLongestQualifier);
            const size_t found = near.find(')');
            const size_t close = found == std::string_view::npos ? found : tok_.end + found;
            if (close != std::string_view::npos && near.substr(1, found - 1).find('(') == std::string_view::npos) {
                const std::string_view whole = Span(tok_.begin, close + 1);
                if (resolve_(whole).measure) {
                    lex_.MoveTo(close + 1);
                    tok_.end = close + 1;
                    return whole;
                }
            }
        }
        return Span(tok_.begin, tok_.end);
    }

    // The name as it stands, else its stem with the digits that end it as
    // a power ("m3", "mm2").
    Measure Resolve(std::string_view name, std::optional<Difference>& difference) {
        const auto marked = [&](const ResolvedName& r) {
            if (r.difference) difference = Difference{r.measure->dimension, r.refusal};
        };
        ResolvedName r = resolve_(name);
        if (r.measure) {
            marked(r);
            return *r.measure;
        }
        size_t stem = name.size();
        while (stem > 0 && IsDigit(name[stem - 1])) --stem;
        // The stem is tried only when the resolver gave no refusal for the whole name and the name
        // ends in one or two digits. So "mm2" is mm², and "m123" is not tried.
        if (r.refusal.empty() && stem > 0 && stem < name.size() && name.size() - stem <= 2) {
            ResolvedName s = resolve_(name.substr(0, stem));
            if (s.measure) {
                marked(s);
                // The temporary node lets the power go through Raise and its bound check.
                Node n{*s.measure, 0, 0, std::nullopt};
                return Raise(n, std::stoi(std::string(name.substr(stem)))).m;
            }
            // A refusal for the stem is reported in preference to "unknown unit".
            if (!s.refusal.empty()) throw Refused{s.refusal};
        }
        if (!r.refusal.empty()) throw Refused{r.refusal};
        Refused unknown("unknown unit " + Quoted(name));
        unknown.fault = {ExpressionFault::UnknownName, Shown(name), {}, {}, {}, {}};
        throw unknown;
    }

    Lexer lex_;
    // The resolver is held by reference, so it must outlive the parser.
    const UnitNameResolver& resolve_;
    Token tok_;
    int depth_ = 0;
    // This is set only after a name has resolved, since Resolve throws otherwise.
    bool namesUnits_ = false;
    std::vector<std::string> names_;
    // These views point into the text or into string literals from PrimeName, so the text must
    // outlive the parse.
    std::unordered_set<std::string_view> namesSeen_;  // views into the text
    size_t lastNameEnd_ = 0;
    std::optional<Dimension> lastNamed_;  // the kind of the last name read
    bool lastFactorNamed_ = false;
};

}  // namespace

std::string ExpressionExcerpt(std::string_view s) {
    // The limit counts bytes. The cut backs off over continuation bytes so it never splits a UTF-8
    // character, and "…" marks that the text was shortened.
    constexpr size_t kShown = 40;
    if (s.size() <= kShown) return std::string(s);
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return std::string(s.substr(0, cut)) + "…";
}

bool WritesOperators(std::string_view text) {
    return text.find_first_of("*/^()") != std::string_view::npos || text.find("×") != std::string_view::npos;
}

ExpressionValue EvaluateUnitExpression(std::string_view text, const UnitNameResolver& resolve) {
    try {
        Parser parser(text, resolve);
        return parser.Run();
    } catch (const Refused& r) {  // from reading the first token
        ExpressionValue out;
        out.error = r.text;
        out.fault = r.fault;
        return out;
    }
}

}  // namespace tanikon
