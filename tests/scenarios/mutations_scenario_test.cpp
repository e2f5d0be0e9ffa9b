// A mutant hero through the built program: the question, the points, the picks and the summary on screen,
// the prefix, the changed scores and the mutations section on the sheet.
#include <algorithm>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

// Mutant; 4 mutation points (2 ordinary + 1 good), 2 drawback points (1 moderate): Enhanced_STR,
// Adaptation_Environment (Arid Climate), Improved_DEX, Reduced_Ability_Score_Moderate; confirmed; Personality
// loses the 2 points.
const Answers mutant_with_four_points = {"y", "4", "2", "2", "2", "13", "1", "1", "7", "4", "y", "6"};

using MutationsScenario = ScenarioTest;

TEST_F(MutationsScenario, AMutantHumanSoldierWithPerksFlawsAndTheirEffectsOnTheSheet) {
    using namespace answers;
    // Observant bought; Phobia #1 taken.
    const Answers perks_and_flaws = {"19", "0", "22", "0", "y"};
    ProcessRun run = run_executable(
        join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
              hero_answers({.mutations = mutant_with_four_points, .perks = perks_and_flaws}), accept_proposed_file,
              no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Mutant? (Y/N) "), std::string::npos);
    EXPECT_NE(run.out.find("How many drawback points? (1-6, \"0\" lets program decide): "), std::string::npos);
    EXPECT_NE(run.out.find("  Enhanced_STR\n  Adaptation_Environment Arid Climate\n  Improved_DEX\n"
                           "  Reduced_Ability_Score_Moderate\n\nAre these mutations okay? (Y/N) "),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Choose ability to reduce by 2..."), std::string::npos);

    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    ASSERT_GE(sheet.size(), 24u);
    EXPECT_EQ(sheet[8], "Species:         Mutant Human");
    // Soldier scores 11, 12, 9, 12, 12, 4 with the mutations' changes.
    EXPECT_TRUE(sheet[17].starts_with("Strength       13       6")) << sheet[17];
    EXPECT_TRUE(sheet[18].starts_with("Dexterity      13       6")) << sheet[18];
    EXPECT_TRUE(sheet[19].starts_with("Constitution    9       4")) << sheet[19];
    EXPECT_TRUE(sheet[22].starts_with("Personality     2       1")) << sheet[22];

    const auto heading = std::find(sheet.begin(), sheet.end(), "Ordinary mutations:");
    ASSERT_NE(heading, sheet.end());
    ASSERT_GE(sheet.end() - heading, 7);
    EXPECT_EQ(*(heading - 1), "");
    const std::vector<std::string> section(heading, heading + 7);
    const std::vector<std::string> expected = {
        "Ordinary mutations:",
        "  Adaptation_Environment Arid Climate (2 off penalties, -2 on endurance checks here)",
        "  Improved_DEX (1 point already added)",
        "",
        "Good mutations:",
        "  Enhanced_STR (2 points already added)",
        "",
    };
    EXPECT_EQ(section, expected);
    const auto drawbacks = std::find(heading, sheet.end(), "Ordinary drawbacks:");
    ASSERT_NE(drawbacks, sheet.end());
    EXPECT_EQ(drawbacks - heading, 7);
    ASSERT_NE(drawbacks + 1, sheet.end());
    EXPECT_EQ(*(drawbacks + 1), "  Reduced_Ability_Score_Moderate (already subtracted)");

    // The derived blocks follow the changed scores: Strength and Dexterity 13 give +2 steps, the damage
    // adjustment +2, the action check (13 + 12) / 2 + 3 for a Combat Spec, movement from 26, durability from 9.
    EXPECT_EQ(sheet[17], "Strength       13       6         +2 steps   Damage Adjustment +2");
    EXPECT_EQ(sheet[18], "Dexterity      13       6         +2 steps");
    const auto check = std::find(sheet.begin(), sheet.end(), "ACTION CHECK SCORES:    Marginal 16+  Ordinary 15  Good 7  Amazing 3");
    EXPECT_NE(check, sheet.end());
    const auto sprint = std::find(sheet.begin(), sheet.end(), "COMBAT MOVEMENT RATES");
    ASSERT_LT(sprint + 1, sheet.end());
    EXPECT_EQ(*(sprint + 1), "Sprint:    26");
    const auto durability = std::find(sheet.begin(), sheet.end(), "DURABILITY");
    ASSERT_LT(durability + 1, sheet.end());
    EXPECT_EQ(*(durability + 1), "Stun      9   _ _ _ _ _ _ _ _ _");
    // The perk and the flaw with their remarks.
    const auto perks = std::find(sheet.begin(), sheet.end(), "Perks:  ");
    ASSERT_LE(perks + 5, sheet.end());
    EXPECT_EQ(std::vector<std::string>(perks, perks + 5),
              (std::vector<std::string>{"Perks:  ", "   Observant (-1 bonus on all Awareness - perception checks)", "",
                                        "Flaws: ", "   Phobia #1 (+1 penalty on all actions when triggered)"}));
}

}  // namespace
