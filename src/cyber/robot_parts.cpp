#include "cyber/robot_parts.h"

namespace {

struct ChassisRange {
    int chassis, lowest, highest;
};
// The Constitution each chassis size needs; the largest has no upper bound.
constexpr std::array<ChassisRange, 6> chassis_ranges{{
    {part::Under_10_cm, 3, 8},
    {part::From_11_to_50_cm, 4, 11},
    {part::From_51_cm_to_1_m, 5, 12},
    {part::From_1_m_to_2_m, 6, 14},
    {part::From_2_m_to_3_m, 7, 15},
    {part::Over_3_m, 8, 255},
}};

constexpr int lowest_middle_constitution = 6, highest_middle_constitution = 14;

// Rank ceiling / Intelligence by processor (Marginal .. Amazing) and progress level 5..8.
constexpr ProgressLevel first_processor_era = 5, last_processor_era = 8;
constexpr std::array<std::array<ProcessorEffect, 4>, 4> processor_table{{
    //  PL 5      PL 6      PL 7      PL 8
    {{{0, 6}, {1, 8}, {2, 12}, {5, 12}}},    // Marginal 6,roc.
    {{{1, 7}, {3, 9}, {5, 13}, {8, 14}}},    // Ordinary Proc.
    {{{3, 8}, {5, 10}, {8, 14}, {12, 15}}},  // Good Processor
    {{{5, 9}, {7, 11}, {11, 15}, {12, 16}}}, // Amazing Proc.
}};

}  // namespace

bool chassis_fits(int chassis, int constitution) {
    for (const ChassisRange& range : chassis_ranges)
        if (range.chassis == chassis) return constitution >= range.lowest && constitution <= range.highest;
    return false;
}

bool chassis_must_come_first(int constitution) {
    return constitution < lowest_middle_constitution || constitution > highest_middle_constitution;
}

std::optional<ProcessorEffect> processor_effect(int processor, ProgressLevel level) {
    if (processor < part::Marginal_processor || processor > part::Amazing_processor) return std::nullopt;
    // A damaged campaign file may bring in a later era than the game knows: it counts as the last one.
    if (level < first_processor_era) return std::nullopt;
    if (level > last_processor_era) level = last_processor_era;
    return processor_table[processor - 1][level - first_processor_era];
}
