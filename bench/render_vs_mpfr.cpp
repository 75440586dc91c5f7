// RenderNumber against the MPFR reference over many random extended values,
// each in the four styles with 0 to 20 digits (84 renderings a value).
//   render_vs_mpfr [values=10000000] [seed=1] [threads=2]
// Prints every difference and a summary; exits 1 when there is one.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "extended_values.hpp"
#include "render_reference.hpp"

int main(int argc, char** argv) {
    const long values = argc > 1 ? std::atol(argv[1]) : 10000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const int threads = argc > 3 ? std::atoi(argv[3]) : 2;

    std::atomic<long> done{0};
    std::atomic<long> differences{0};
    std::mutex output;
    const auto start = std::chrono::steady_clock::now();
    auto work = [&](int part) {
        // Each thread its own stream of values, all from the one seed.
        tanikon::reference::ExtendedValues generator(seed * 1000 + static_cast<std::uint64_t>(part));
        std::mt19937_64 random(seed * 1000 + static_cast<std::uint64_t>(part));
        for (long i = part; i < values; i += threads) {
            long double x = generator.Next();
            differences += tanikon::reference::CompareRenderings(x, random, [&](const auto& d) {
                std::lock_guard<std::mutex> lock(output);
                std::printf("%La style %d precision %d digits %d: ours %s, reference %s\n", d.value,
                            static_cast<int>(d.style), d.precision, d.digits, d.ours.c_str(),
                            d.expected.c_str());
            });
            long n = ++done;
            if (n % 100000 == 0) {
                std::lock_guard<std::mutex> lock(output);
                double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::fprintf(stderr, "%ld values, %ld differences, %.0f s\n", n, differences.load(), seconds);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int part = 0; part < threads; ++part) pool.emplace_back(work, part);
    for (std::thread& t : pool) t.join();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld values, %ld renderings, %ld differences, %.0f s\n", done.load(), done.load() * 84,
                differences.load(), seconds);
    return differences == 0 ? 0 : 1;
}
