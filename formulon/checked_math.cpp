/*
 * Every arithmetic operator and listed function of a formula runs through a checked wrapper here,
 * which turns a NaN or infinite result into a fault of a chosen kind and returns NaN. Faults go,
 * through a thread-local pointer, to the Fault installed by the innermost live FaultScope on the
 * thread. Only the first fault sticks, so later operations on the NaN leave it unchanged. The
 * function table is built at compile time: each entry of kMath gets its own instance of
 * CheckedFunction, which gives the parser a plain function pointer that still knows its name and
 * pole.
 */
#include "checked_math.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "formulon.h"

namespace formulon {

namespace {

// Null when no FaultScope is live; ReportFault then records nothing but still returns NaN.
thread_local Fault* t_fault = nullptr;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string OperatorLabel(const char* op) { return std::string("演算「") + op + "」"; }

// A non-finite operand only comes from an operation that has already
// reported; the report here is a safety net that records nothing new.
bool Poisoned(double a, double b = 0) { return !std::isfinite(a) || !std::isfinite(b); }

// The result of an operation without a pole: inf is an overflow.
double CheckedResult(double r, const char* op) {
    if (std::isnan(r)) return ReportFault(FORMULON_INVALID_OP, OperatorLabel(op));
    if (std::isinf(r)) return ReportFault(FORMULON_OVERFLOW, OperatorLabel(op));
    return r;
}

double Binary(double a, double b, double r, const char* op) {
    if (Poisoned(a, b)) return ReportFault(FORMULON_INVALID_OP, OperatorLabel(op));
    return CheckedResult(r, op);
}

// Pole tests: ln(0) is -inf and atanh(1) is inf, a division by zero, whereas exp(1000) or
// cosh(1000) is inf by overflow.
bool AtZero(double x) { return x == 0; }
bool AtOne(double x) { return x == 1 || x == -1; }

struct MathFunction {
    const char* name;
    double (*apply)(double);
    bool (*pole)(double);  // where an infinite result is a division by zero
};

constexpr MathFunction kMath[] = {
    {"sqrt", [](double x) { return std::sqrt(x); }, nullptr},
    {"exp", [](double x) { return std::exp(x); }, nullptr},
    {"ln", [](double x) { return std::log(x); }, AtZero},
    {"log", [](double x) { return std::log10(x); }, AtZero},
    {"log10", [](double x) { return std::log10(x); }, AtZero},
    {"log2", [](double x) { return std::log2(x); }, AtZero},
    {"sin", [](double x) { return std::sin(x); }, nullptr},
    {"cos", [](double x) { return std::cos(x); }, nullptr},
    {"tan", [](double x) { return std::tan(x); }, nullptr},
    {"asin", [](double x) { return std::asin(x); }, nullptr},
    {"acos", [](double x) { return std::acos(x); }, nullptr},
    {"atan", [](double x) { return std::atan(x); }, nullptr},
    {"sinh", [](double x) { return std::sinh(x); }, nullptr},
    {"cosh", [](double x) { return std::cosh(x); }, nullptr},
    {"tanh", [](double x) { return std::tanh(x); }, nullptr},
    {"asinh", [](double x) { return std::asinh(x); }, nullptr},
    {"acosh", [](double x) { return std::acosh(x); }, nullptr},
    {"atanh", [](double x) { return std::atanh(x); }, AtOne},
    {"abs", [](double x) { return std::fabs(x); }, nullptr},
};

template <std::size_t I>
double CheckedFunction(double x) {
    const MathFunction& f = kMath[I];
    std::string where = std::string("関数「") + f.name + "」";
    if (Poisoned(x)) return ReportFault(FORMULON_INVALID_OP, where);
    double r = f.apply(x);
    if (std::isnan(r)) return ReportFault(FORMULON_INVALID_OP, where);
    if (std::isinf(r))
        return ReportFault(f.pole && f.pole(x) ? FORMULON_ZERO_DIVIDE : FORMULON_OVERFLOW, where);
    return r;
}

template <std::size_t... I>
constexpr auto MakeFunctions(std::index_sequence<I...>) {
    return std::array<Function, sizeof...(I)>{{{kMath[I].name, &CheckedFunction<I>}...}};
}

constexpr auto kFunctions = MakeFunctions(std::make_index_sequence<std::size(kMath)>());

}  // namespace

// Scopes nest: each saves the pointer it replaces and puts it back on destruction, so an inner
// evaluation reports into its own Fault.
FaultScope::FaultScope(Fault& fault) : previous_(t_fault) { t_fault = &fault; }
FaultScope::~FaultScope() { t_fault = previous_; }

double ReportFault(int code, std::string_view where) {
    if (t_fault != nullptr && t_fault->code == FORMULON_OK) {
        t_fault->code = code;
        t_fault->where.assign(where);
    }
    return kNaN;
}

double Add(double a, double b) { return Binary(a, b, a + b, "+"); }
double Subtract(double a, double b) { return Binary(a, b, a - b, "-"); }
double Multiply(double a, double b) { return Binary(a, b, a * b, "*"); }

double Divide(double a, double b) {
    if (Poisoned(a, b)) return ReportFault(FORMULON_INVALID_OP, OperatorLabel("/"));
    // 0/0 has no value at all and is an invalid operation; any other x/0 is a division by zero.
    if (b == 0) return ReportFault(a == 0 ? FORMULON_INVALID_OP : FORMULON_ZERO_DIVIDE, OperatorLabel("/"));
    return CheckedResult(a / b, "/");
}

double Power(double a, double b) {
    if (Poisoned(a, b)) return ReportFault(FORMULON_INVALID_OP, OperatorLabel("^"));
    double r = std::pow(a, b);
    // pow(0, -1) is inf, a division by zero; pow(10, 400) is an overflow; pow(-8, 0.5) is NaN,
    // which CheckedResult reports as invalid.
    if (std::isinf(r)) return ReportFault(a == 0 ? FORMULON_ZERO_DIVIDE : FORMULON_OVERFLOW, OperatorLabel("^"));
    return CheckedResult(r, "^");
}

// Neither can turn a finite value into inf or NaN, so they need no check.
double Negate(double a) { return -a; }
double Identity(double a) { return a; }

std::span<const Function> Functions() { return kFunctions; }

}  // namespace formulon
