// The few multiple-precision operations the chains use, over the browser's
// long double (IEEE quad, 113 bits), where no MPFR is built: wide enough
// that a chain's remainders keep every digit they show.
#pragma once
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

typedef long mpfr_prec_t;
typedef enum { MPFR_RNDN, MPFR_RNDZ, MPFR_RNDU, MPFR_RNDD } mpfr_rnd_t;
struct wide_value { long double v; };
// A one-element array decays to a pointer, so calls written for mpfr_t pass it as mpfr_ptr.
typedef wide_value mpfr_t[1];
typedef wide_value* mpfr_ptr;
typedef const wide_value* mpfr_srcptr;

// The precision is ignored; every value is one long double.
inline void mpfr_init2(mpfr_ptr x, mpfr_prec_t) { x->v = 0; }
inline void mpfr_clear(mpfr_ptr) {}
inline void mpfr_set_zero(mpfr_ptr x, int sign) { x->v = sign < 0 ? -0.0L : 0.0L; }
inline int mpfr_set_ld(mpfr_ptr x, long double v, mpfr_rnd_t) { x->v = v; return 0; }
inline long double mpfr_get_ld(mpfr_srcptr x, mpfr_rnd_t) { return x->v; }
// Each rounding mode picks its std function; RNDN uses nearbyint, which under the default rounding
// mode turns 2.5 into 2.
inline long mpfr_get_si(mpfr_srcptr x, mpfr_rnd_t r) {
    return static_cast<long>(r == MPFR_RNDD ? std::floor(x->v) : r == MPFR_RNDU ? std::ceil(x->v)
                             : r == MPFR_RNDZ ? std::trunc(x->v) : std::nearbyint(x->v));
}
inline int mpfr_zero_p(mpfr_srcptr x) { return x->v == 0; }
inline int mpfr_sgn(mpfr_srcptr x) { return (x->v > 0) - (x->v < 0); }
inline int mpfr_cmp(mpfr_srcptr a, mpfr_srcptr b) { return (a->v > b->v) - (a->v < b->v); }
// These ignore the rounding mode: each is a single long double operation.
inline int mpfr_add_ui(mpfr_ptr o, mpfr_srcptr a, unsigned long b, mpfr_rnd_t) { o->v = a->v + b; return 0; }
inline int mpfr_sub(mpfr_ptr o, mpfr_srcptr a, mpfr_srcptr b, mpfr_rnd_t) { o->v = a->v - b->v; return 0; }
inline int mpfr_mul(mpfr_ptr o, mpfr_srcptr a, mpfr_srcptr b, mpfr_rnd_t) { o->v = a->v * b->v; return 0; }
inline int mpfr_div(mpfr_ptr o, mpfr_srcptr a, mpfr_srcptr b, mpfr_rnd_t) { o->v = a->v / b->v; return 0; }
inline int mpfr_ui_div(mpfr_ptr o, unsigned long a, mpfr_srcptr b, mpfr_rnd_t) { o->v = a / b->v; return 0; }
// Computed by squaring: for 10^5, e is 101 in binary, so r picks up 10 and then 10^4, giving 10^5.
inline int mpfr_ui_pow_ui(mpfr_ptr o, unsigned long a, unsigned long e, mpfr_rnd_t) {
    long double r = 1, base = a;
    for (; e; e >>= 1, base *= base)
        if (e & 1) r *= base;
    o->v = r;
    return 0;
}
// std::round takes halves away from zero, so 2.5 gives 3 here but 2 from mpfr_get_si with RNDN.
inline int mpfr_round(mpfr_ptr o, mpfr_srcptr a) { o->v = std::round(a->v); return 0; }
inline int mpfr_floor(mpfr_ptr o, mpfr_srcptr a) { o->v = std::floor(a->v); return 0; }
// The long double overload goes to log10l, which long_double_math.cpp supplies.
inline int mpfr_log10(mpfr_ptr o, mpfr_srcptr a, mpfr_rnd_t) { o->v = std::log10(a->v); return 0; }
// Only "%.0Rf", a whole number, is asked for.
inline int mpfr_asprintf(char** out, const char*, mpfr_srcptr x) {
    // A first snprintf measures the text, the buffer gets one more byte for the terminator, and a
    // second fills it; the format argument is not read, and the caller frees the text with
    // mpfr_free_str.
    const int n = std::snprintf(nullptr, 0, "%.0Lf", x->v);
    *out = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
    if (!*out) return -1;
    return std::snprintf(*out, static_cast<size_t>(n) + 1, "%.0Lf", x->v);
}
inline void mpfr_free_str(char* s) { std::free(s); }
