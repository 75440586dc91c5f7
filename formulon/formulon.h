/*
 * Formulon: evaluates formulas with functions and named physical constants.
 *
 * The whole binary interface of libFormulon.so. Every export has C linkage
 * and the platform's C calling convention; callers look them up by name.
 *
 * Texts in both directions are NUL-terminated code page 932 (Windows
 * Shift_JIS). Returned texts belong to the library: constant captions,
 * insert texts and the version live as long as the library is loaded; the
 * message of FormulonLastError lives until the next FormulonEval on the same
 * thread. Copy them at once.
 *
 * Formulas: numbers (1.5, .5, 1.5e-3), + - * / ^ (^ binds right to left and
 * tighter than a sign, so -2^2 is -4), parentheses, the full-width forms of
 * these characters and × ÷ −, the functions sqrt exp ln log (base 10) log10
 * log2 sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh abs, and
 * the named constants listed by GetConstNum / GetConstName / GetConstVal
 * (π is pi).
 *
 * Evaluation is reentrant: each thread has its own last error.
 */
#ifndef FORMULON_H
#define FORMULON_H

#include <stdint.h>

#if defined(__GNUC__)
#define FORMULON_API __attribute__((visibility("default")))
#else
#define FORMULON_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Kinds of the last error of FormulonEval. */
enum FormulonErrorCode {
    FORMULON_OK = 0,
    FORMULON_FUNCTION_ERROR = 1, /* a malformed formula; the message tells where */
    FORMULON_ZERO_DIVIDE = 2,    /* 1/0, ln(0), 0^-1 */
    FORMULON_OVERFLOW = 3,       /* a result or number beyond the double range */
    FORMULON_INVALID_OP = 4,     /* 0/0, sqrt(-1), ln(-1), asin(2) */
    FORMULON_CONVERT_ERROR = 5   /* bytes that are not code page 932 */
};

/* The value of the formula. On an error the result is NaN and
 * FormulonLastError tells the kind; a null formula is a function error.
 * Never returns an infinity. */
FORMULON_API double FormulonEval(const char* formula);

/* The kind of the last FormulonEval's error on this thread (FORMULON_OK
 * after a success). When message is not null it receives a Japanese text
 * for the user ("" for FORMULON_OK). */
FORMULON_API int32_t FormulonLastError(const char** message);

/* The number of named constants. */
FORMULON_API int32_t GetConstNum(void);

/* The menu caption of constant index (0 to GetConstNum()-1), or null for an
 * index outside that range. */
FORMULON_API const char* GetConstName(int32_t index);

/* The text that stands for constant index inside a formula, or null for an
 * index outside the range. */
FORMULON_API const char* GetConstVal(int32_t index);

/* The version, for example "1.0.0 (muparser 2.3.3)". */
FORMULON_API const char* GetVersion(void);

/* The types of the exports, for callers that look them up at run time. */
typedef double (*FormulonEvalFunction)(const char*);
typedef int32_t (*FormulonLastErrorFunction)(const char**);
typedef int32_t (*GetConstNumFunction)(void);
typedef const char* (*GetConstTextFunction)(int32_t);
typedef const char* (*GetVersionFunction)(void);

#ifdef __cplusplus
}
#endif

#endif /* FORMULON_H */
