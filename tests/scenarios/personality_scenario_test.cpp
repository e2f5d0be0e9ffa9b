// Whole heroes through the built program, one in each kind of campaign: every stage from the title screen to
// the personality, the name and the sheet, whose every line is checked.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using Lines = std::vector<std::string>;

Lines concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A hero's sheet with no skills, weapons, armour or gear: the identity and ability rows given, the empty blocks
// of the later stages, the notes given, and the closing lines.
Lines hero_sheet(const Lines& identity_and_abilities, bool tech_op, bool cybertech_block, const Lines& notes) {
    Lines middle = {"  Weapons:"};
    middle.insert(middle.end(), 11, "");  // weapons, defences, skills, perks and the line before the totals
    middle.insert(middle.end(), {"Initial skill points: 0", "Achievement points to reach level 0: 0",
                                 "Achievement points since reaching level 0: 0", "Total achievement points earned: 0"});
    if (tech_op) middle.push_back("Tech op bonus skill points: 0");
    middle.insert(middle.end(), {"Unspent points at this time: 0", "", "PERSONAL DATA:", "",
                                 "  Age:      Height:       Weight:", "", "  Appearance:", "", "", "  Allegiance:", "",
                                 "  Social Status:", "", "  Contacts:", "", "", "  Enemies:", "", "  Wealth:", "",
                                 "EQUIPMENT: "});
    if (cybertech_block) {
        middle.push_back("Cybertech                    Notes");
        middle.insert(middle.end(), 10, "");
    }
    middle.push_back("Adventure log:");
    middle.insert(middle.end(), 10, "");
    const Lines closing = {"",
                           "Optional rules 2A and 2B governed initial skill points.",
                           "Optional rule 2C governed advancing skill costs.",
                           "",
                           "     HAPPY ADVENTURING!",
                           "",
                           ""};
    return concat({identity_and_abilities, middle, notes, closing});
}

void expect_sheet(const std::string& file, const Lines& expected) {
    const Lines sheet = read_lines(file);
    for (std::size_t i = 0; i < std::min(sheet.size(), expected.size()); ++i)
        EXPECT_EQ(sheet[i], expected[i]) << file << " line " << i + 1;
    EXPECT_EQ(sheet.size(), expected.size()) << file;
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

using PersonalityScenario = ScenarioTest;

// The initial skill purchases of these Tech Ops.
const Answers grey_skills = {"y", "", "n", "", "0", "y"};
const Answers engineer_skills = {"y", "", "n", "", "0", "y"};
const Answers hacker_skills = {"y", "", "n", "", "0", "y"};

TEST_F(PersonalityScenario, ANyxhollowGreyNamedDrWhoJr) {
    using namespace answers;
    const Answers nyxhollow_campaign = {"1", "0", "0"};
    // A Grey Tech Op, a Grey Technician ("1" is no answer to the career question), who puts 19 points into
    // Strength, Constitution and Personality.
    const Answers grey_technician = {"1", "2", "4", "1", "y", "y"};
    const Answers grey_assigns_points = {"1", "1", "5", "3", "5", "6", "9", "y"};
    // Moral attitude: no number, then out of range, then Honorable; traits Curious and (after Curious again,
    // no longer offered) Quiet; motivation Helping Others.
    const Answers personality = {"x", "14", "8", "9", "9", "38", "7"};
    // An empty name is asked again; gender 3 is no answer.
    const Answers identity = {"", "Dr. Who, Jr.", "Tess", "3", "2"};
    ProcessRun run = run_executable(join({title, nyxhollow_campaign, grey_technician, grey_assigns_points,
                                          hero_answers({.mutations = {}, .skills = grey_skills, .personality = personality,
                                                        .identity = identity}), accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Is DrWho.txt okay for Dr. Who, Jr.'s sheet? (Y/N) "), std::string::npos);
    EXPECT_NE(run.out.find("Dr. Who, Jr. now resides in file DrWho.txt."), std::string::npos);
    EXPECT_EQ(count_of(run.out, "Choose moral attitude (pp. 121-122): "), 3u);
    EXPECT_EQ(count_of(run.out, "Choose another, \"0\" exits: "), 2u);
    EXPECT_EQ(count_of(run.out, "Choose name: "), 2u);
    EXPECT_EQ(count_of(run.out, "1. Male   2. Female   Choose: "), 2u);

    const Lines identity_and_abilities = {
        "                KORVESSAN",
        "        Science Fiction Roleplaying",
        "            Character Template",
        "",
        "Hero's Name:     Dr. Who, Jr.",
        "Player:          Tess",
        "Setting:         Nyxhollow (Progress Level 5)",
        "Gamemaster:      ?",
        "Species:         Grey",
        "Gender:          Female",
        "Profession:      Tech Op",
        "Career:          Grey Technician",
        "Level:           0",
        "Moral Attitude:  Honorable",
        "Motivation:      Helping Others",
        "Character:       Curious, Quiet",
        "Last Resorts:    0 (starting, maximum)",
        "",
        "ABILITY      Score  Untrained   Res.Mod.",
        "Strength        9       4",
        "Dexterity       9       4",
        "Constitution    9       4",
        "Intelligence   11       5",
        "Will            9       4",
        "Personality    13       6",
        "",
    };
    const Lines notes = {
        "Fraal:",
        "  -- intellectual and peaceful rather than physical",
        "  -- if psionic, get extra psionic power points",
        "",
        "This is a no-mutants campaign.",
        "This is a no-cybergear campaign.",
        "There are no professional mindwalkers in this campaign.",
    };
    expect_sheet("DrWho.txt", hero_sheet(identity_and_abilities, true, false, notes));
}

TEST_F(PersonalityScenario, AnOrrenvastBorealinEngineer) {
    using namespace answers;
    const Answers orrenvast_campaign = {"2", "0", "0"};
    // A Borealin Human Tech Op Engineer with 25 points for Strength, Constitution and Will.
    const Answers borealin_engineer = {"1", "1", "2", "4", "6", "y"};
    const Answers borealin_assigns_points = {"1", "1", "8", "3", "8", "5", "9", "y"};
    // Just; Logical, then Illogical (its opposite, withheld) and Precise; Yearn to Learn.
    const Answers personality = {"9", "30", "25", "37", "15"};
    const Answers identity = {"Kel Arno", "", "1"};  // no player named
    ProcessRun run = run_executable(join({title, orrenvast_campaign, borealin_engineer, borealin_assigns_points,
                                          hero_answers({.skills = engineer_skills, .personality = personality, .identity = identity}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, "Choose another, \"0\" exits: "), 2u);
    EXPECT_NE(run.out.find("Kel Arno now resides in file KelArno.txt."), std::string::npos);

    const Lines identity_and_abilities = {
        "                KORVESSAN",
        "        Science Fiction Roleplaying",
        "            Character Template",
        "",
        "Hero's Name:     Kel Arno",
        "Player:          ",
        "Setting:         Orrenvast (Progress Level 7)",
        "Gamemaster:      ?",
        "Species:         Human (Borealin)",
        "Gender:          Male",
        "Profession:      Tech Op",
        "Career:          Engineer",
        "Level:           0",
        "Moral Attitude:  Just",
        "Motivation:      Yearn to Learn",
        "Character:       Logical, Precise",
        "Last Resorts:    0 (starting, maximum)",
        "",
        "ABILITY      Score  Untrained   Res.Mod.",
        "Strength       12       6",
        "Dexterity       9       4",
        "Constitution   12       6",
        "Intelligence   11       5",
        "Will           13       6",
        "Personality     4       2",
        "",
    };
    const Lines notes = {
        "The Borealin intelligence bonus has been applied.",
        "In this campaign, only humans and nonstandard races can be mutants.",
    };
    expect_sheet("KelArno.txt", hero_sheet(identity_and_abilities, true, true, notes));
}

TEST_F(PersonalityScenario, TwoHeroesOfAnIndividualCampaignsSpecialRace) {
    using namespace answers;
    const Answers define_zorn = {"3", "0", "1", "Zorn", "0", "0"};
    // A Zorn Tech Op Hacker with 24 points for Strength, Constitution and Will.
    const Answers zorn_hacker = {"1", "14", "4", "7", "y"};
    const Answers zorn_assigns_points = {"1", "1", "8", "3", "8", "5", "8", "y"};
    // Conformist, no traits, All for Love.
    const Answers first_personality = {"3", "0", "1"};
    // "maybe" asks the male-and-female question again; yes, so the gender is asked.
    const Answers first_identity = {"Vir Ossian", "Ana", "maybe", "y", "1"};
    // The second Zorn of the run is asked for a gender at once.
    const Answers second_identity = {"Zed", "", "2"};
    ProcessRun run = run_executable(join({title, define_zorn, zorn_hacker, zorn_assigns_points,
                                          hero_answers({.mutations = {}, .skills = hacker_skills,
                                                        .personality = first_personality, .identity = first_identity}), accept_proposed_file, {"y"}, zorn_hacker, zorn_assigns_points,
                                          hero_answers({.mutations = {}, .skills = hacker_skills, .identity = second_identity}), accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, "Does the Zorn species exist as male and female? (Y/N) "), 2u);
    EXPECT_NE(run.out.find("Is VirOssi.txt okay for Vir Ossian's sheet? (Y/N) "), std::string::npos);

    const Lines identity_and_abilities = {
        "                KORVESSAN",
        "        Science Fiction Roleplaying",
        "            Character Template",
        "",
        "Hero's Name:     Vir Ossian",
        "Player:          Ana",
        "Setting:         ? (Progress Level 7)",
        "Gamemaster:      ?",
        "Species:         Zorn",
        "Gender:          Male",
        "Profession:      Tech Op",
        "Career:          Hacker",
        "Level:           0",
        "Moral Attitude:  Conformist",
        "Motivation:      All for Love",
        "",
        "Last Resorts:    0 (starting, maximum)",
        "",
        "ABILITY      Score  Untrained   Res.Mod.",
        "Strength       12       6",
        "Dexterity       9       4",
        "Constitution   12       6",
        "Intelligence   11       5",
        "Will           12       6",
        "Personality     4       2",
        "",
    };
    const Lines notes = {
        "Zorn: Modify this sheet as necessary.",
        "     Description: ",
        "     ",
        "     ",
        "     ",
        "  Zorn heroes may not bring mutations.",
        "  Zorn heroes may use cybergear.",
        "  Zorn heroes may possess psionics.",
        "",
        "In this campaign, only humans and nonstandard races can be mutants.",
    };
    expect_sheet("VirOssi.txt", hero_sheet(identity_and_abilities, true, true, notes));

    const Lines second = read_lines("Zed.txt");
    ASSERT_GE(second.size(), 10u);
    EXPECT_EQ(second[4], "Hero's Name:     Zed");
    EXPECT_EQ(second[9], "Gender:          Female");
}

}  // namespace
