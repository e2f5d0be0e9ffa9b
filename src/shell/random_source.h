// The program's source of chance: ability rolls and random mutations draw from it.
#pragma once

#include <cstdint>
#include <memory>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed_from_clock() = 0;
    // A uniform integer in 0 .. n-1 (0 when n is 1 or less).
    virtual int below(int n) = 0;
    // The seed the run's rolls follow from (0 where no seed stands behind them).
    virtual std::uint32_t seed() const { return 0; }
    // A copy of the source as it stands, and the source set back to such a copy, so that a stretch of the run
    // can be made again with the same draws.
    virtual std::unique_ptr<RandomSource> copy() const = 0;
    virtual void restore(const RandomSource& saved) = 0;
};

// copy and restore for a source whose whole state is its value.
template <typename Source>
class CopyableRandomSource : public RandomSource {
public:
    std::unique_ptr<RandomSource> copy() const override {
        return std::make_unique<Source>(static_cast<const Source&>(*this));
    }
    void restore(const RandomSource& saved) override {
        static_cast<Source&>(*this) = dynamic_cast<const Source&>(saved);
    }
};

// A uniform integer in 0 .. n-1 from the engine, the same on every compiler and library (the standard fixes
// mt19937's output, but not the way a distribution reduces it to a range): draws in the top, incomplete stretch
// of the 32-bit range are thrown away, the rest reduced by the remainder.
int uniform_below(std::mt19937& engine, int n);

class ClockRandom final : public CopyableRandomSource<ClockRandom> {
public:
    // The seed is taken from the clock once, at the start of the run, and kept, so that any run can be made again.
    ClockRandom();
    // A fixed seed replaces the clock, so that every roll of the run can be made again.
    explicit ClockRandom(std::uint32_t fixed_seed) : seed_(fixed_seed) {}
    void seed_from_clock() override;
    int below(int n) override;
    std::uint32_t seed() const override { return seed_; }

private:
    std::mt19937 engine_{};
    std::uint32_t seed_;
};
