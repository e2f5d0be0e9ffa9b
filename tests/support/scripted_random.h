// A random source that gives the values a test scripts, in order (0 once they run out).
#pragma once

#include <deque>
#include <vector>

#include "shell/random_source.h"

class ScriptedRandom final : public CopyableRandomSource<ScriptedRandom> {
public:
    explicit ScriptedRandom(std::vector<int> values = {}) : values_(values.begin(), values.end()) {}
    void seed_from_clock() override { ++seeded_; }
    int below(int n) override {
        if (values_.empty() || n <= 1) return 0;
        const int v = values_.front();
        values_.pop_front();
        return v % n;
    }
    int times_seeded() const { return seeded_; }

private:
    std::deque<int> values_;
    int seeded_ = 0;
};
