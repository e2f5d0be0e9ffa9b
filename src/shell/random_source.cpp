/*
 * Draws uniform integers from one engine, whose default sequence repeats on each run until
 * seed_from_clock applies the fixed or clock seed.
 */
#include "shell/random_source.h"

#include <chrono>

void ClockRandom::seed_from_clock() {
    if (fixed_seed_) {
        engine_.seed(*fixed_seed_);
        return;
    }
    engine_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

int ClockRandom::below(int n) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}
