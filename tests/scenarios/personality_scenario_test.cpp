// Whole heroes through the built program, one in each kind of campaign: every stage from the title screen to
// the personality, the name and the sheet. Each sheet is compared line by line with the one kept beside this
// file in sheets/, which was checked by hand against the game's rules.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using Lines = std::vector<std::string>;

// With KORVESSAN_UPDATE_SHEETS set, the sheets made are written over the kept copies instead, for a review of
// the differences (git diff) after a change that rightly alters them.
void expect_sheet(const std::string& file, const std::string& expected_file) {
    if (std::getenv("KORVESSAN_UPDATE_SHEETS")) {
        write_file(std::string(KORVESSAN_SHEETS_DIR) + "/" + expected_file, read_file(file));
        return;
    }
    const Lines sheet = read_lines(file);
    const Lines expected = read_lines(std::string(KORVESSAN_SHEETS_DIR) + "/" + expected_file);
    ASSERT_FALSE(expected.empty()) << expected_file;
    for (std::size_t i = 0; i < std::min(sheet.size(), expected.size()); ++i)
        EXPECT_EQ(sheet[i], expected[i]) << file << " line " << i + 1;
    EXPECT_EQ(sheet.size(), expected.size()) << file;
    EXPECT_EQ(read_file(file), read_file(std::string(KORVESSAN_SHEETS_DIR) + "/" + expected_file)) << file;
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

using PersonalityScenario = ScenarioTest;

TEST_F(PersonalityScenario, ANyxhollowGreyNamedDrWhoJr) {
    using namespace answers;
    const Answers nyxhollow_campaign = {"1", "0", "0"};
    // A Grey Tech Op, a Grey Technician ("1" is no answer to the career question), who puts 19 points into
    // Strength, Constitution and Personality. No mutation question in a no-mutants campaign.
    const Answers grey_technician = {"1", "2", "4", "1", "y", "y"};
    const Answers grey_assigns_points = {"1", "1", "5", "3", "5", "6", "9", "y"};
    const HeroStages grey{
        .mutations = {},
        .perks = {"11", "0", "0", "y"},                     // Good Luck
        .skills = {"y", "", "y", "", "0", "y"},             // free skills, the package, nothing more
        .level = {"4", "3", "", "2", "0", "y"},             // level 4, 3 points since; Action Check Increase
        .level_up = {"", "4", "14", "16", "0", "y"},        // Deduce and Extra_language_1, Intelligence list
        .named_specialties = {"Martian", "y"},
        .weapons = {"5", "0"},                              // Pistol_9mm of the Information Age
        .armour = {"2", "0"},                               // Battle_vest
        .cybergear = {},                                    // none in this campaign
        .gear = {"3", "0", "1", "0", "0", "0", "0", "0", "0"},  // boots, a cellular phone
        // Moral attitude: no number, then out of range, then Honorable; traits Curious and (after Curious
        // again, no longer offered) Quiet; motivation Helping Others.
        .personality = {"x", "14", "8", "9", "9", "38", "7"},
        // An empty name is asked again; gender 3 is no answer.
        .identity = {"", "Dr. Who, Jr.", "Tess", "3", "2"},
    };
    ProcessRun run = run_executable(join({title, nyxhollow_campaign, grey_technician, grey_assigns_points,
                                          hero_answers(grey), accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Is DrWho.txt okay for Dr. Who, Jr.'s sheet? (Y/N) "), std::string::npos);
    EXPECT_NE(run.out.find("Dr. Who, Jr. now resides in file DrWho.txt."), std::string::npos);
    EXPECT_NE(run.out.find("Your level 4 tech op gets a 3 skill point bonus."), std::string::npos);
    EXPECT_EQ(count_of(run.out, "Choose moral attitude (pp. 121-122): "), 3u);
    EXPECT_EQ(count_of(run.out, "Choose another, \"0\" exits: "), 2u);
    EXPECT_EQ(count_of(run.out, "Choose name: "), 2u);
    EXPECT_EQ(count_of(run.out, "1. Male   2. Female   Choose: "), 2u);
    expect_sheet("DrWho.txt", "DrWho.txt");
}

TEST_F(PersonalityScenario, AnOrrenvastBorealinEngineer) {
    using namespace answers;
    const Answers orrenvast_campaign = {"2", "0", "0"};
    // A Borealin Human Tech Op Engineer with 25 points for Strength, Constitution and Will.
    const Answers borealin_engineer = {"1", "1", "2", "4", "6", "y"};
    const Answers borealin_assigns_points = {"1", "1", "8", "3", "8", "5", "9", "y"};
    const HeroStages engineer{
        // A mutant: Adaptation_Environment (Arid), Improved_DEX, Enhanced_STR; Personality reduced by 2.
        .mutations = {"y", "4", "2", "2", "2", "13", "1", "1", "7", "4", "y", "6"},
        .starting_points = {"", ""},                        // the points, then the Borealin's Obsessed #2
        .skills = {"y", "", "y", "", "34", "0", "y"},       // the package and Robotics
        .level = {"2", "2", ""},
        .level_up = {"", "4", "34", "0", "y"},              // a second rank of Robotics
        .weapons = {"3", "0"},                              // Pistol_15mm_sabot
        .armour = {"4", "0"},                               // Cerametal_armor
        .cybergear = {"3", "1", "0", "y"},                  // an Ordinary BioWatch
        .gear = {"20", "0", "0", "0", "0", "0", "0", "0"},  // a watch
        // Just; Logical, then Illogical (its opposite, withheld) and Precise; Yearn to Learn.
        .personality = {"9", "30", "25", "37", "15"},
        .identity = {"Kel Arno", "", "1"},                  // no player named
    };
    ProcessRun run = run_executable(join({title, orrenvast_campaign, borealin_engineer, borealin_assigns_points,
                                          hero_answers(engineer), accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, "Choose another, \"0\" exits: "), 2u);
    EXPECT_NE(run.out.find("Kel Arno now resides in file KelArno.txt."), std::string::npos);
    expect_sheet("KelArno.txt", "KelArno.txt");
}

TEST_F(PersonalityScenario, TwoHeroesOfAnIndividualCampaignsSpecialRace) {
    using namespace answers;
    const Answers define_zorn = {"3", "0", "1", "Zorn", "0", "0"};
    // A Zorn Tech Op Hacker with 24 points for Strength, Constitution and Will.
    const Answers zorn_hacker = {"1", "14", "4", "7", "y"};
    const Answers zorn_assigns_points = {"1", "1", "8", "3", "8", "5", "8", "y"};
    const HeroStages first{
        .mutations = {},
        .perks = {"3", "0", "19", "0", "y"},          // Celebrity; Old Injury #1
        .skills = {"y", "", "y", "", "17", "0", "y"},  // the package and Extra_language_1
        .level = {"3", "4", "", "20", "0", "y"},       // level 3, 4 points since; a Monetary Award
        .level_up = {"", "0", "y"},                    // nothing more bought
        .named_specialties = {"Zornish", "y"},
        .weapons = {"4", "0"},                         // Pistol_laser
        // Conformist, no traits, All for Love.
        .personality = {"3", "0", "1"},
        // "maybe" asks the male-and-female question again; yes, so the gender is asked.
        .identity = {"Vir Ossian", "Ana", "maybe", "y", "1"},
    };
    // The second Zorn of the run is asked for a gender at once.
    const HeroStages second{
        .mutations = {},
        .skills = {"y", "", "n", "", "0", "y"},
        .identity = {"Zed", "", "2"},
    };
    ProcessRun run = run_executable(join({title, define_zorn, zorn_hacker, zorn_assigns_points, hero_answers(first),
                                          accept_proposed_file, {"y"}, zorn_hacker, zorn_assigns_points,
                                          hero_answers(second), accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, "Does the Zorn species exist as male and female? (Y/N) "), 2u);
    EXPECT_NE(run.out.find("Is VirOssi.txt okay for Vir Ossian's sheet? (Y/N) "), std::string::npos);
    expect_sheet("VirOssi.txt", "VirOssi.txt");

    const Lines zed = read_lines("Zed.txt");
    ASSERT_GE(zed.size(), 10u);
    EXPECT_EQ(zed[4], "Hero's Name:     Zed");
    EXPECT_EQ(zed[9], "Gender:          Female");
}

}  // namespace
