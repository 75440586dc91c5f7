#include "extended_values.hpp"

#include <mpfr.h>

#include <cmath>
#include <cstring>
#include <string>

namespace tanikon::reference {

namespace {

// The extended value nearest to a decimal text.
long double NearestTo(const std::string& text) {
    mpfr_t v;
    mpfr_init2(v, 256);
    mpfr_strtofr(v, text.c_str(), nullptr, 10, MPFR_RNDN);
    long double result = mpfr_get_ld(v, MPFR_RNDN);
    mpfr_clear(v);
    return result;
}

}  // namespace

long double ExtendedFromFields(bool negative, unsigned biasedExponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::uint16_t top = static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | (biasedExponent & 0x7fffu));
    std::memcpy(bytes + 8, &top, 2);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

std::uint64_t ExtendedValues::Bits(int count) {
    std::uint64_t r = random_();
    return count >= 64 ? r : r & ((std::uint64_t{1} << count) - 1);
}

long double ExtendedValues::WithRandomSign(long double v) {
    return (random_() & 1) ? -v : v;
}

long double ExtendedValues::Next() {
    Kind kind = static_cast<Kind>(turn_++ % kKinds);
    return Next(kind);
}

long double ExtendedValues::Next(Kind kind) {
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    switch (kind) {
        case AnyBits: {
            unsigned exponent = 1 + static_cast<unsigned>(random_() % 32766);
            return ExtendedFromFields(random_() & 1, exponent, kIntegerBit | Bits(63));
        }
        case Denormal: {
            // Denormals, and the smallest normals beside them.
            unsigned exponent = static_cast<unsigned>(random_() % 4);
            std::uint64_t significand = Bits(1 + static_cast<int>(random_() % 63));
            if (exponent != 0) significand |= kIntegerBit;
            return ExtendedFromFields(random_() & 1, exponent, significand);
        }
        case NearPowerOfTen: {
            int k = -4950 + static_cast<int>(random_() % (4932 + 4950 + 1));
            long double v = NearestTo("1e" + std::to_string(k));
            // At the power, or one to three steps below or one above it.
            switch (random_() % 5) {
                case 0: break;
                case 4: v = std::nextafter(v, HUGE_VALL); break;
                default:
                    for (int i = static_cast<int>(random_() % 4); i > 0; --i) v = std::nextafter(v, 0.0L);
            }
            if (std::isinf(v)) v = std::nextafter(v, 0.0L);
            return WithRandomSign(v);
        }
        case DyadicTie: {
            // r / 2^f with r odd ends in a 5 at place f after the point; with
            // r * 5^f below 10^19 every such place is within the 19 digits.
            int f = 1 + static_cast<int>(random_() % 26);
            unsigned __int128 limit = 1;
            for (int i = 0; i < 19; ++i) limit *= 10;
            for (int i = 0; i < f; ++i) limit /= 5;
            int width = 0;
            while (width < 64 && (static_cast<unsigned __int128>(1) << width) < limit) ++width;
            std::uint64_t r;
            do {
                r = Bits(1 + static_cast<int>(random_() % width)) | 1;
            } while (r >= limit);
            return WithRandomSign(std::ldexp(static_cast<long double>(r), -f));
        }
        case IntegerTie: {
            // S * 10^t with S ending in 5: exact while S * 5^t fits 64 bits.
            for (;;) {
                int length = 1 + static_cast<int>(random_() % 19);
                std::uint64_t s = 0;
                for (int i = 1; i < length; ++i) s = s * 10 + random_() % 10;
                s = s * 10 + 5;
                int t = static_cast<int>(random_() % 28);
                unsigned __int128 scaled = s;
                for (int i = 0; i < t && scaled >> 64 == 0; ++i) scaled *= 5;
                if (scaled >> 64 != 0) continue;
                return WithRandomSign(
                    std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(scaled)), t));
            }
        }
        case EverydayBits: {
            // Any significand from 2^-45 to 2^167, a little past the
            // integer digits' range on both sides.
            unsigned exponent = 16383 - 45 + static_cast<unsigned>(random_() % 212);
            return ExtendedFromFields(random_() & 1, exponent, kIntegerBit | Bits(63));
        }
        case ShortDecimal:
        case EverydayDecimal:
        case kKinds: {
            // Up to 19 significant digits, often ending in 5, at any exponent
            // or at the everyday ones.
            int length = 1 + static_cast<int>(random_() % 19);
            std::string text;
            for (int i = 0; i < length; ++i) text += static_cast<char>('0' + random_() % 10);
            if (text[0] == '0') text[0] = '1';
            if (random_() & 1) text.back() = '5';
            text = text.substr(0, 1) + "." + text.substr(1);  // insert() trips a false GCC 12 warning
            int k = kind == EverydayDecimal ? -13 + static_cast<int>(random_() % 64)
                                            : -4950 + static_cast<int>(random_() % (4931 + 4950 + 1));
            long double v = NearestTo(text + "e" + std::to_string(k));
            if (std::isinf(v)) v = std::nextafter(v, 0.0L);
            return WithRandomSign(v);
        }
    }
    return 0;
}

}  // namespace tanikon::reference
