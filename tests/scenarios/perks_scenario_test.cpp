// Perks and flaws in whole sessions: bought, rejected and bought again, and shown on the sheet; the Hatire's
// Faith-Plus followed by a Borealin in the same run.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using PerksScenario = ScenarioTest;

// The sheet's lines from "Perks:  " up to the empty line that ends the flaws.
std::vector<std::string> perks_block(const std::vector<std::string>& sheet) {
    auto starts = [](std::string_view text) {
        return [text](const std::string& line) { return line.rfind(text, 0) == 0; };
    };
    auto start = std::find_if(sheet.begin(), sheet.end(), starts("Perks:"));
    auto flaws = std::find_if(start, sheet.end(), starts("Flaws:"));
    auto end = std::find(flaws, sheet.end(), "");
    return {start, end};
}

TEST_F(PerksScenario, AHeroBuysPerksAndFlawsChangesHisMindAndBuysThemAgain) {
    using namespace answers;
    const Answers perks_and_flaws = {
        "13", "3", "99", "0",   // Heightened Strength, Celebrity, no such perk, done
        "12", "40", "19", "0",  // Infamy #1 (gone with Celebrity), Competitive #2, Old Injury #1, done
        "n",                    // start again
        "13", "3", "0", "40", "19", "0", "y",
    };
    ProcessRun run = run_executable(join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
                                          hero_answers({.perks = perks_and_flaws}), accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Perks and flaws:\n\n  Celebrity\n  Heightened Strength\n\n  Old Injury #1\n  Competitive #2\n"
                           "\nOkay? (Y/N) "),
              std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    // Heightened Strength raised Strength from 11 to 12 once, although it was bought twice.
    EXPECT_NE(std::find_if(sheet.begin(), sheet.end(),
                           [](const std::string& line) { return line.starts_with("Strength       12       6 "); }),
              sheet.end());
    EXPECT_EQ(perks_block(sheet), (std::vector<std::string>{
                                      "Perks:  ",
                                      "   Celebrity (situational checks)",
                                      "   Heightened Strength (applied)",
                                      "",
                                      "Flaws: ",
                                      "   Old Injury #1 (1 point of wound damaged when triggered)",
                                      "   Competitive #2",
                                  }));
}

TEST_F(PerksScenario, AHatireBuysFaithPlusAndTheBorealinAfterHerSeesFaith) {
    using namespace answers;
    // Orrenvast; a Human of a nation as a Free Agent Explorer, who assigns 60 points.
    const Answers orrenvast = {"2", "0", "0"};
    auto human_of = [](std::string nation) { return Answers{"1", "1", nation, "3", "3", "y"}; };
    const Answers assigns_60_points = {"1", "1", "10", "3", "10", "4", "4", "y"};
    // The free Faith, then Faith-Plus bought; the Borealin's Obsessed #2.
    const Answers hatire_perks = {"", "6", "0", "0", "y"};
    const Answers borealin_flaw = {"", "0", "0", "y"};
    ScenarioRun run = run_scenario(
        join({title, orrenvast, human_of("3"), assigns_60_points,
              hero_answers({.perks = hatire_perks, .skills = explorer_skills}), accept_proposed_file, {"y"},
              human_of("2"), assigns_60_points,
              hero_answers({.perks = borealin_flaw, .skills = explorer_skills, .identity = {"Bo Real", "Mira", "2"}}),
              accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    const ScreenConsole& con = run.console();
    const int hatire = con.find_read("You automatically take the Faith perk for free.");
    ASSERT_GE(hatire, 0);
    EXPECT_NE(con.screen_at_read(hatire + 1).find(" 6. Faith-Plus [5]"), std::string::npos);
    const int borealin = con.find_read("You automatically take the Obsessed_moderate flaw for 4 points.", hatire);
    ASSERT_GE(borealin, 0);
    EXPECT_NE(con.screen_at_read(borealin + 1).find(" 6. Faith [5]"), std::string::npos);

    EXPECT_EQ(perks_block(read_lines("AshVarg.txt")),
              (std::vector<std::string>{"Perks:  ", "   Faith-Plus (beyond the basic Hatire free faith perk.", "",
                                        "Flaws:  None"}));
    EXPECT_EQ(perks_block(read_lines("BoReal.txt")),
              (std::vector<std::string>{"Perks:  None", "", "Flaws: ",
                                        "   Obsessed #2 (+2 penalty on all actions when triggered)"}));
}

}  // namespace
