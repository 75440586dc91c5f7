#pragma once
// The arithmetic behind every operator and function of a formula. Each
// operation checks its own result, so 1/0, 0/0, sqrt(-1) and exp(1000) are
// reported with their kind instead of travelling on as inf or NaN. A failed
// operation records the first fault of the evaluation and returns NaN;
// operations that meet a NaN or inf operand just pass NaN on.
#include <span>
#include <string>
#include <string_view>

namespace formulon {

struct Fault {
    int code = 0;       // a FormulonErrorCode
    std::string where;  // what failed, for the message: 演算「/」, 関数「ln」
};

// Makes the operations running on this thread report into fault while the
// scope lives. The parser offers no user data for its operator callbacks.
class FaultScope {
public:
    explicit FaultScope(Fault& fault);
    ~FaultScope();
    FaultScope(const FaultScope&) = delete;
    FaultScope& operator=(const FaultScope&) = delete;

private:
    Fault* previous_;
};

// Records a fault unless one is recorded already; returns NaN.
double ReportFault(int code, std::string_view where);

double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);
double Power(double a, double b);
double Negate(double a);
double Identity(double a);

struct Function {
    const char* name;
    double (*callback)(double);
};

// sqrt exp ln log (base 10) log10 log2 sin cos tan asin acos atan sinh cosh
// tanh asinh acosh atanh abs
std::span<const Function> Functions();

}  // namespace formulon
