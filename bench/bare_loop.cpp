// The floor for streaming conversions: parse each line with strtold,
// multiply, print with one correctly rounded 18-digit conversion and a
// general rendering. No engine, no checks.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main() {
    static char line[256];
    static char out[1 << 16];
    size_t used = 0;
    const long double factor = 1.0L / 0.3048L;
    while (std::fgets(line, sizeof line, stdin)) {
        long double v = std::strtold(line, nullptr) * factor;
        char digits[48];
        std::snprintf(digits, sizeof digits, "%.17Le", v);
        used += std::snprintf(out + used, sizeof out - used, "%.15Lg\n", v);
        if (used > sizeof out - 128) {
            std::fwrite(out, 1, used, stdout);
            used = 0;
        }
    }
    std::fwrite(out, 1, used, stdout);
}
