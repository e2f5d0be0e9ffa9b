// The program's source of chance: ability rolls and random mutations draw from it.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed_from_clock() = 0;
    // A uniform integer in 0 .. n-1 (0 when n is 1 or less).
    virtual int below(int n) = 0;
};

class ClockRandom final : public RandomSource {
public:
    ClockRandom() = default;
    // A fixed seed replaces the clock, so that every roll of the run can be made again.
    explicit ClockRandom(std::uint32_t fixed_seed) : fixed_seed_(fixed_seed) {}
    void seed_from_clock() override;
    int below(int n) override;

private:
    std::mt19937 engine_{};
    std::optional<std::uint32_t> fixed_seed_;
};
