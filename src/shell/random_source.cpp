#include "shell/random_source.h"

#include <chrono>

int uniform_below(std::mt19937& engine, int n) {
    if (n <= 1) return 0;
    const std::uint64_t range = std::uint64_t{1} << 32;
    const std::uint64_t span = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = range - range % span;
    for (;;) {
        const std::uint64_t draw = engine();
        if (draw < limit) return static_cast<int>(draw % span);
    }
}

ClockRandom::ClockRandom()
    : seed_(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

void ClockRandom::seed_from_clock() { engine_.seed(seed_); }

int ClockRandom::below(int n) { return uniform_below(engine_, n); }
