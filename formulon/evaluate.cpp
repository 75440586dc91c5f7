/*
 * Evaluates one UTF-8 formula: it is first reduced to ASCII text, then parsed and run by a
 * muParser subclass whose numbers, operators and functions are all the checked ones. A FaultScope
 * spans the parse and evaluation, so an overflowing literal or a failed operation lands in one
 * Fault, while a syntax error arrives as a thrown ParserError. Either becomes an Evaluation
 * carrying NaN, an error code and a Japanese message; success carries the value and FORMULON_OK.
 */
#include "evaluate.hpp"

#include <muParserBase.h>
#include <muParserDef.h>
#include <muParserError.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

#include "checked_math.hpp"
#include "formula_text.hpp"
#include "formulon.h"
#include "named_constants.hpp"

namespace formulon {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The characters of a name, also used to cut a shown token and to tell a name from a number in
// messages.
constexpr char kNameChars[] = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Numbers: digits with an optional fraction (".5" and "5." too) and an
// optional exponent. An "e" not followed by digits is left alone. The
// decimal point is "." whatever the process locale says.
int ReadNumber(const char* text, int* pos, double* value) {
    const char* p = text;
    while (IsDigit(*p)) ++p;
    bool integer_digits = p != text;
    if (*p == '.') {
        ++p;
        // A lone "." is no number; returning 0 tells the parser nothing was read here.
        if (!integer_digits && !IsDigit(*p)) return 0;
        while (IsDigit(*p)) ++p;
    }
    if (p == text) return 0;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        // So "2e" reads as 2 and leaves "e" for the parser, while "2e-3" reads whole.
        if (IsDigit(*q)) {
            while (IsDigit(*q)) ++q;
            p = q;
        }
    }
    std::string literal(text, p);
    // Made once on first use and shared by every later call.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    double v = strtod_l(literal.c_str(), nullptr, c_locale);
    // 1e400 overflows to inf and is reported as such; the parse still goes on with NaN.
    if (std::isinf(v)) v = ReportFault(FORMULON_OVERFLOW, "数値「" + literal + "」");
    *value = v;  // an underflow is silently zero or denormal
    *pos += static_cast<int>(p - text);
    return 1;
}

class FormulaParser final : public mu::ParserBase {
public:
    FormulaParser() {
        AddValIdent(ReadNumber);
        Init();
        // Folding constants at parse time would run the checked operations
        // before the parse is known to succeed.
        EnableOptimizer(false);
    }

protected:
    void InitCharSets() override {
        DefineNameChars(kNameChars);
        DefineOprtChars("+-*/^");
        DefineInfixOprtChars("+-");
    }
    void InitFun() override {
        // The false marks each function as not to be folded at parse time, in line with the
        // disabled optimizer.
        for (const Function& f : Functions()) DefineFun(f.name, f.callback, false);
    }
    void InitConst() override {
        for (const NamedConstant& c : NamedConstants()) DefineConst(c.name, c.value);
    }
    void InitOprt() override {
        // The built-in operators cannot be checked; ours replace them, and
        // comparisons and logic go with them.
        EnableBuiltInOprt(false);
        DefineOprt("+", Add, mu::prADD_SUB);
        DefineOprt("-", Subtract, mu::prADD_SUB);
        DefineOprt("*", Multiply, mu::prMUL_DIV);
        DefineOprt("/", Divide, mu::prMUL_DIV);
        // Right associative: 2^3^2 is 2^9 = 512.
        DefineOprt("^", Power, mu::prPOW, mu::oaRIGHT);
        DefineInfixOprt("-", Negate);
        DefineInfixOprt("+", Identity);
    }
};

const std::string kSyntaxHead = "数式に誤りがあります\r\n";

bool IsFunctionName(std::string_view word) {
    for (const Function& f : Functions())
        if (word == f.name) return true;
    return false;
}

// The parser's token may run on to the end of the formula: show only its
// first name, number or character, and never a screenful.
std::string ShownToken(const std::string& token) {
    constexpr std::size_t kLongest = 32;
    std::size_t n = 0;
    while (n < token.size() && n < kLongest &&
           std::string_view(kNameChars).find(token[n]) != std::string_view::npos)
        ++n;
    // A token that starts with an operator or other sign shows its first character, so "+)" shows
    // as "+".
    if (n == 0 && !token.empty()) n = 1;
    std::string shown = token.substr(0, n);
    // A 40-character name shows its first 32 characters and an ellipsis.
    if (n == kLongest && token.size() > kLongest) shown += "…";
    return shown;
}

std::string SyntaxDetail(const mu::ParserError& error, const AsciiFormula& formula) {
    const int pos = error.GetPos();
    const std::string token = ShownToken(error.GetToken());
    // The parser's position is given as a column by the AsciiFormula, or as the end of the formula
    // when it points there.
    const std::string at = formula.AtEnd(pos) ? std::string("末尾") : std::to_string(formula.ColumnAt(pos)) + "文字目";
    const auto quoted = [](const std::string& t) { return "「" + t + "」"; };
    switch (error.GetCode()) {
        case mu::ecEMPTY_EXPRESSION:
            return "数式が空です";
        case mu::ecUNEXPECTED_EOF:
            return "数式が途中で終わっています";
        case mu::ecMISSING_PARENS:
            return "「(」に対応する「)」がありません";
        case mu::ecUNASSIGNABLE_TOKEN:
            // A known function name that the parser could not assign is one written without "("
            // after it.
            if (IsFunctionName(token)) return "関数" + quoted(token) + "の後には「(」が必要です";
            if (token.empty()) break;
            if (IsDigit(token[0]) || token[0] == '.') return at + "の" + quoted(token) + "は数値として読めません";
            if (std::string_view(kNameChars).find(token[0]) != std::string_view::npos)
                return at + "の" + quoted(token) + "は関数でも定数でもありません";
            return at + "の" + quoted(token) + "の位置が正しくありません";
        case mu::ecUNEXPECTED_OPERATOR:
        case mu::ecUNEXPECTED_PARENS:
            if (token == "(") return at + "の「(」の前に演算子がありません";
            return at + "の" + quoted(token) + "の位置が正しくありません";
        case mu::ecUNEXPECTED_VAL:
        case mu::ecUNEXPECTED_VAR:
        case mu::ecUNEXPECTED_FUN:
            return at + "の" + quoted(token) + "の前に演算子がありません";
        case mu::ecTOO_MANY_PARAMS:
        case mu::ecTOO_FEW_PARAMS:
            return "関数" + quoted(token) + "には引数を一つ与えてください";
        case mu::ecEXPRESSION_TOO_LONG:
            return "数式が長すぎます";
        case mu::ecIDENTIFIER_TOO_LONG:
            return at + "からの名前が長すぎます";
        default:
            break;
    }
    // Any other code names only where reading stopped.
    return formula.AtEnd(pos) ? "数式を解釈できません" : at + "以降を解釈できません";
}

std::string FaultMessage(const Fault& fault) {
    switch (fault.code) {
        case FORMULON_ZERO_DIVIDE: return fault.where + "で 0 による除算が発生しました";
        case FORMULON_OVERFLOW: return fault.where + "でオーバーフローが発生しました";
        default: return fault.where + "で不正な演算が発生しました";
    }
}

Evaluation Failure(int code, std::string message) { return {kNaN, code, std::move(message)}; }

}  // namespace

Evaluation Evaluate(std::string_view utf8) {
    AsciiFormula formula;
    RefusedCharacter refused;
    if (!ToAsciiFormula(utf8, formula, refused))
        return Failure(FORMULON_FUNCTION_ERROR, kSyntaxHead + std::to_string(refused.column) + "文字目の「" +
                                                     refused.character + "」は数式に使えない文字です");
    Fault fault;
    FaultScope scope(fault);
    double value = kNaN;
    try {
        // Built inside the try so that a ParserError from construction, parsing or evaluation
        // becomes a syntax message.
        FormulaParser parser;
        parser.SetExpr(formula.text);
        value = parser.Eval();
    } catch (const mu::ParserError& error) {
        return Failure(FORMULON_FUNCTION_ERROR, kSyntaxHead + SyntaxDetail(error, formula));
    }
    // A syntax error has already returned, so a fault counts only for a formula that parsed; the
    // first fault recorded is the one reported.
    if (fault.code != FORMULON_OK) return Failure(fault.code, FaultMessage(fault));
    // Every operation is checked; a non-finite value here would be a gap
    // in those checks, and must still not leave the library.
    if (std::isnan(value)) return Failure(FORMULON_INVALID_OP, FaultMessage({FORMULON_INVALID_OP, "計算"}));
    if (std::isinf(value)) return Failure(FORMULON_OVERFLOW, FaultMessage({FORMULON_OVERFLOW, "計算"}));
    return {value, FORMULON_OK, {}};
}

std::string ParserVersion() {
    // Keeps the version string up to its first blank, or all of it when there is none.
    const std::string& full = mu::ParserVersion;
    return full.substr(0, full.find(' '));
}

}  // namespace formulon
