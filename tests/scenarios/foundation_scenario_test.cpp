// A hero's foundation through the built program: the sheet's header, identity block and ability rows.
#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using FoundationScenario = ScenarioTest;

// The scores typed in must use up the whole allowance: 11 + 12 + 9 + 12 + 12 + 4 = 60. The
// Untrained column is half the score rounded down, so Strength 11 gives 5 and Constitution 9 gives
// 4.
TEST_F(FoundationScenario, AHumanSoldierWhoAssignsHisSixtyPoints) {
    using namespace answers;
    // The answer groups are joined in the order the program asks its questions, so a prompt added
    // or moved shifts every answer after it.
    ProcessRun run = run_executable(join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points, starting_points_seen, soldier_skills,
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("1.  Assign 60 points among the abilities"), std::string::npos);
    const std::vector<std::string> sheet = read_lines("name.txt");
    const std::vector<std::string> expected = {
        "                KORVESSAN",
        "        Science Fiction Roleplaying",
        "            Character Template",
        "",
        "Hero's Name:     name",
        "Player:          ",
        "Setting:         ? (Progress Level 7)",
        "Gamemaster:      ?",
        "Species:         Human",
        "Gender:          Special",
        "Profession:      Combat Spec",
        "Career:          Soldier",
        "Level:           1",  // the initial skill purchase starts every character at level 1
        "",
        "Last Resorts:    0 (starting, maximum)",
        "",
        "ABILITY      Score  Untrained   Res.Mod.",
        "Strength       11       5",
        "Dexterity      12       6",
        "Constitution    9       4",
        "Intelligence   12       6",
        "Will           12       6",
        "Personality     4       2",
        "",
    };
    // Stops the test on a short sheet, because the loop indexes it by the 24 expected lines and
    // the checks after it count back from its end.
    ASSERT_GE(sheet.size(), expected.size());
    // Only the top of the sheet is compared; the message counts lines from 1, as an editor does.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(sheet[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(sheet.back(), "");
    // Counted from the end, so the length of the sections in between doesn't matter.
    EXPECT_EQ(sheet[sheet.size() - 3], "     HAPPY ADVENTURING!");
}

TEST_F(FoundationScenario, AnOrrenvastHumanOfANationGetsItsNameAndItsPoints) {
    using namespace answers;
    // Orrenvast campaign; a Solar Human Free Agent (Explorer) assigns 62 points.
    ScenarioRun run = run_scenario(join({title, {"2", "0", "0"}, {"1", "1", "11", "3", "3", "y"},
                                         {"1", "1", "10", "3", "10", "4", "6", "y"}, starting_points_seen, explorer_skills,
                                         accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    EXPECT_GE(run.console().find_read("1.  Assign 62 points among the abilities"), 0);
    const std::vector<std::string> sheet = read_lines("name.txt");
    // The indexes are zero-based and match the positions in the first test's expected list, so a
    // line added to the header moves all four.
    EXPECT_EQ(sheet[6], "Setting:         Orrenvast (Progress Level 7)");
    EXPECT_EQ(sheet[8], "Species:         Human (Solar)");
    EXPECT_EQ(sheet[10], "Profession:      Free Agent");
    EXPECT_EQ(sheet[11], "Career:          Explorer");
}

}  // namespace
