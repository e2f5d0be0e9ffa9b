// A plain hero through the built program: the combat statistics its sheet works out from the abilities and the
// profession, from the ability table to the durability block.
#include <algorithm>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using DerivedStatsScenario = ScenarioTest;

TEST_F(DerivedStatsScenario, APlainSoldiersCombatStatistics) {
    using namespace answers;
    // Strength 11, Dexterity 12, Constitution 9, Intelligence 12, Will 12, Personality 4; no skills, perks or gear.
    ProcessRun run = run_executable(join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points, hero_rest,
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    const auto table = std::find(sheet.begin(), sheet.end(), "ABILITY      Score  Untrained   Res.Mod.");
    ASSERT_NE(table, sheet.end());
    const std::string unarmed_modifier = std::string(37, ' ') + "unarmed combat modifier +d4";
    const std::vector<std::string> expected = {
        "ABILITY      Score  Untrained   Res.Mod.",
        "Strength       11       5         +1 step    Damage Adjustment +1",
        "Dexterity      12       6         +1 step ",
        "Constitution    9       4",
        "Intelligence   12       6         +1 step ",
        "Will           12       6         +1 step ",
        "Personality     4       2",
        "",
        "Actions per round: 2",
        "",
        "ACTION CHECK SCORES:    Marginal 16+  Ordinary 15  Good 7  Amazing 3",
        "  Action Check Modifier: +d0",
        "",
        "Attacks: ",
        "  Unarmed [untrained]:    5/ 2/ 1   d4+1s/d4+2s/d4+3s",
        unarmed_modifier,
        "  Weapons:",
        "", "", "", "", "",
        "Defenses:",
        "  Armor:",
        "", "", "",
        "",
        "COMBAT MOVEMENT RATES",
        "Sprint:    22",
        "Run:       14",
        "Walk:       4",
        "Easy Swim:  2",
        "Swim:       4",
        "",
        "DURABILITY",
        "Stun      9   _ _ _ _ _ _ _ _ _",
        "Wound     9   _ _ _ _ _ _ _ _ _",
        "Mortal    5   _ _ _ _ _",
        "Fatigue   5   _ _ _ _ _",
        "",
    };
    const std::size_t first = static_cast<std::size_t>(table - sheet.begin());
    ASSERT_GE(sheet.size(), first + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sheet[first + i], expected[i]) << "line " << first + i + 1;
    // A soldier with no psionic skill and no psionic profession has no psionic energy line.
    for (const std::string& line : sheet) EXPECT_EQ(line.rfind("Psionic Energy", 0), std::string::npos) << line;
}

}  // namespace
