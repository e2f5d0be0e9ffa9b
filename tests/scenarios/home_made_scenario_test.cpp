// Heroes of a campaign's own ("special") race through the built program: the race's ability range in the
// ability stage, its free broad skills, its built-in nanocomputer, its flying and its notes on the sheet, and
// the male-and-female question asked once per run.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using Lines = std::vector<std::string>;
using HomeMadeScenario = ScenarioTest;

// Individual campaign, options left; slot 1 named Vashti, described on two lines, Dexterity 4 to 16,
// Personality 7 to 12, "May be mutants", "Cybergear like a Mechalus", "Most are psionic", able to fly.
const Answers define_vashti = {"3", "0", "1", "Vashti", "2", "Tall folk of the ridge", "Winged, hollow-boned", "",
                               "4", "4", "16", "8", "7", "12", "9", "2", "10", "3", "11", "3", "12", "0", "0"};
// A Vashti Combat Spec Soldier hero; 60 points from Str 11, Dex 4, Con 9, Int 4, Wil 4, Per 7: Dex and Int
// +8, Will +5.
const Answers vashti_soldier_hero = {"1", "14", "1", "10", "y", "1", "2", "8", "4", "8", "5", "5", "y"};
// A race built in like a Mechalus sees the implant list and the program menu, both left at once.
const Answers builtin_cybergear_only = {"0", "y", "0", "y"};

// The lines from the first one equal to `first`, `count` of them.
Lines lines_from(const Lines& sheet, const std::string& first, std::size_t count) {
    const auto start = std::find(sheet.begin(), sheet.end(), first);
    if (start == sheet.end() || sheet.end() - start < static_cast<std::ptrdiff_t>(count)) return {"<" + first + ">"};
    return {start, start + static_cast<std::ptrdiff_t>(count)};
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST_F(HomeMadeScenario, AFlyingRaceWithItsOwnNanocomputerOnTheSheet) {
    using namespace answers;
    struct Case {
        const char* what;
        Answers earlier_run;  // a run that only sets the campaign up, its input ending at the first question after
        Answers setup;
    };
    const Case cases[] = {
        {"the race defined in this run", {}, define_vashti},
        {"the race defined in the run before, read from the campaign files", join({title, define_vashti}),
         individual_campaign},
    };
    for (const Case& c : cases) {
        TempDirectory own;
        if (!c.earlier_run.empty()) {
            ProcessRun earlier = run_executable(c.earlier_run);
            ASSERT_NE(earlier.err.find("input ended before the character was finished"), std::string::npos)
                << c.what << earlier.err;
        }
        ProcessRun run = run_executable(join(
            {title, c.setup, vashti_soldier_hero,
             hero_answers({.cybergear = builtin_cybergear_only, .identity = {"Ash Varga", "Mira", "y", "1"}}),
             accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << c.what << run.err;
        // The race's minimum is the Personality the hero starts from, its maximum bounds the Dexterity raise.
        EXPECT_NE(run.out.find("You have 21 ability points remaining."), std::string::npos) << c.what;
        EXPECT_NE(run.out.find("\x1b[9;1H6. Personality   7"), std::string::npos) << c.what;
        EXPECT_NE(run.out.find("Increase Dexterity by how many points? (0-12) "), std::string::npos) << c.what;
        EXPECT_NE(run.out.find("Does the Vashti species exist as male and female? (Y/N) "), std::string::npos)
            << c.what;

        const Lines sheet = read_lines("AshVarg.txt");
        EXPECT_EQ(lines_from(sheet, "Species:         Vashti", 2),
                  (Lines{"Species:         Vashti", "Gender:          Male"}))
            << c.what;
        EXPECT_EQ(lines_from(sheet, "COMBAT MOVEMENT RATES", 9),
                  (Lines{"COMBAT MOVEMENT RATES", "Sprint:    22", "Run:       14", "Walk:       4", "Easy Swim:  2",
                         "Swim:       4", "Glide:     22", "Fly:       44", ""}))
            << c.what;
        // The six free broad skills are the race's: each is owned.
        for (const char* broad : {"  Athletics                              11/ 5/ 2",
                                  "  Vehicle_Operation                      12/ 6/ 3",
                                  "  Stamina                                 9/ 4/ 2",
                                  "  Knowledge                              12/ 6/ 3",
                                  "  Awareness                               9/ 4/ 2 *",
                                  "  Interaction                             7/ 3/ 1"})
            EXPECT_NE(std::find(sheet.begin(), sheet.end(), broad), sheet.end()) << c.what << broad;
        // Will 9: five cykosis boxes. Constitution 9 and 4 more for cybergear like a Mechalus: tolerance 13.
        EXPECT_EQ(lines_from(sheet, "Cybertech                    Notes", 7),
                  (Lines{"Cybertech                    Notes", "  Nanocomputer, Good", "  Data_slot_passive, Ordinary",
                         "  Reflex, Ordinary", "", "  Cykosis:  _ _ _ _ _", "  Cyber Tolerance 6/4/3"}))
            << c.what;
        EXPECT_EQ(lines_from(sheet, "Vashti: Modify this sheet as necessary.", 9),
                  (Lines{"Vashti: Modify this sheet as necessary.", "     Tall folk of the ridge",
                         "     Winged, hollow-boned", "     ", "     ", "  Vashti heroes may bring mutations.",
                         "  Vashti heroes have their own nanocomputer.", "  Vashti heroes usually possess psionics.",
                         ""}))
            << c.what;
    }
}

TEST_F(HomeMadeScenario, TheMaleAndFemaleQuestionIsAskedOncePerRun) {
    using namespace answers;
    struct Case {
        const char* what;
        Answers first_identity, second_identity;
        const char* first_gender;
        const char* second_gender;
    };
    const Case cases[] = {
        {"no: neither hero has a gender", {"Ash Varga", "Mira", "n"}, {"Bo Rell", "Tam"}, "Special", "Special"},
        {"yes: the second hero is only asked which", {"Ash Varga", "Mira", "y", "1"}, {"Bo Rell", "Tam", "2"}, "Male",
         "Female"},
    };
    for (const Case& c : cases) {
        TempDirectory own;
        const HeroStages rest = {.cybergear = builtin_cybergear_only};
        HeroStages first = rest, second = rest;
        first.identity = c.first_identity;
        second.identity = c.second_identity;
        ProcessRun run = run_executable(join({title, define_vashti, vashti_soldier_hero, hero_answers(first),
                                              accept_proposed_file, {"y"}, vashti_soldier_hero, hero_answers(second),
                                              accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << c.what << run.err;
        EXPECT_EQ(occurrences(run.out, "Does the Vashti species exist as male and female? (Y/N) "), 1u) << c.what;
        EXPECT_EQ(lines_from(read_lines("AshVarg.txt"), "Species:         Vashti", 2)[1],
                  std::string("Gender:          ") + c.first_gender)
            << c.what;
        EXPECT_EQ(lines_from(read_lines("BoRell.txt"), "Species:         Vashti", 2)[1],
                  std::string("Gender:          ") + c.second_gender)
            << c.what;
    }
}

TEST_F(HomeMadeScenario, TheRaceDecidesWhetherAHeroIsAskedToBeAMutant) {
    using namespace answers;
    // A race of the default range: its soldier spends 60 points as a Human soldier does.
    // The mutant's four points as a Human soldier spends them, without the answer to "Mutant? (Y/N) ".
    const Answers four_points = {"4", "2", "2", "2", "13", "1", "1", "7", "4", "y", "6"};
    struct Case {
        const char* what;
        Answers mutants_setting;  // editor answers for the mutants line
        Answers mutations;
        std::size_t questions;
        const char* species;
        const char* note;
    };
    const Case cases[] = {
        {"No mutants: not asked, no mutation", {}, {}, 0, "Vashti", "  Vashti heroes may not bring mutations."},
        {"May be mutants: asked, and a yes names him a mutant", {"9", "2"}, join({{"y"}, four_points}), 1,
         "Mutant Vashti", "  Mutant Vashti heroes may bring mutations."},
        {"All are mutants: not asked, a mutant without the word", {"9", "3"}, four_points, 0, "Vashti",
         "  Vashti heroes usually bring mutations."},
    };
    for (const Case& c : cases) {
        TempDirectory own;
        const Answers define = join({{"3", "0", "1", "Vashti"}, c.mutants_setting, {"0", "0"}});
        ProcessRun run = run_executable(join({title, define, {"1", "14", "1", "10", "y"}, soldier_assigns_60_points,
                                              hero_answers({.mutations = c.mutations,
                                                            .identity = {"Ash Varga", "Mira", "y", "1"}}),
                                              accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << c.what << run.err;
        EXPECT_EQ(occurrences(run.out, "Mutant? (Y/N) "), c.questions) << c.what;
        const Lines sheet = read_lines("AshVarg.txt");
        EXPECT_EQ(lines_from(sheet, std::string("Species:         ") + c.species, 1).front(),
                  std::string("Species:         ") + c.species)
            << c.what;
        EXPECT_EQ(std::find(sheet.begin(), sheet.end(), "Ordinary mutations:") != sheet.end(), !c.mutations.empty())
            << c.what;
        EXPECT_NE(std::find(sheet.begin(), sheet.end(), c.note), sheet.end()) << c.what;
    }
}

TEST_F(HomeMadeScenario, SupportingCastOfAFlyingRaceInEachCampaignKind) {
    using namespace answers;
    // Slot 1 named Vashti, "Cybergear like a Mechalus", able to fly; then a supporting Diplomat (Clergy) of the
    // race, keeping the starting scores, asked neither a nation nor the male-and-female question.
    const Answers race = {"1", "Vashti", "10", "3", "12", "0", "0"};
    const Answers supporting_vashti_diplomat = {"2", "14", "2", "3", "y", "1", "0", "y"};
    struct Case {
        const char* what;
        Answers campaign;
    };
    const Case cases[] = {
        {"an individual campaign", {"3", "0"}},
        {"an Orrenvast campaign", {"2", "0"}},
    };
    for (const Case& c : cases) {
        TempDirectory own;
        ProcessRun run = run_executable(
            join({title, c.campaign, race, supporting_vashti_diplomat,
                  supporting_answers({.cybergear = builtin_cybergear_only, .identity = {"Kessa", "2"}}),
                  accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << c.what << run.err;
        EXPECT_EQ(run.out.find("Orrenvast Nation:"), std::string::npos) << c.what;
        EXPECT_EQ(run.out.find("exist as male and female"), std::string::npos) << c.what;
        const Lines sheet = read_lines("Kessa.txt");
        ASSERT_GE(sheet.size(), 4u) << c.what;
        EXPECT_EQ(sheet[3], "Kessa  Vashti  Female  Diplomat  Clergy") << c.what;
        EXPECT_EQ(lines_from(sheet, "Glide:      8", 2), (Lines{"Glide:      8", "Fly:       16"})) << c.what;
        // Supporting cast: the implants without the heading, and no notes block.
        EXPECT_EQ(lines_from(sheet, "  Nanocomputer, Good", 3),
                  (Lines{"  Nanocomputer, Good", "  Data_slot_passive, Ordinary", "  Reflex, Ordinary"}))
            << c.what;
        EXPECT_EQ(std::find(sheet.begin(), sheet.end(), "Vashti: Modify this sheet as necessary."), sheet.end())
            << c.what;
    }
}

// Below the later eras only Mechalus (and Sandmen) have the cybertech block, but a race with cybergear like a
// Mechalus gets the same built-in implants there: they are written too.
TEST_F(HomeMadeScenario, BuiltInImplantsOfARaceLikeAMechalusAreWrittenAtProgressLevelFive) {
    using namespace answers;
    // Progress level 5; slot 1 named Vashti with "Cybergear like a Mechalus".
    const Answers define = {"3", "3", "5", "0", "1", "Vashti", "10", "3", "0", "0"};
    // At this level the implants go straight to the review; the program menu is left.
    const Answers implants_reviewed = {"y", "0", "y"};
    ProcessRun run = run_executable(join({title, define, {"1", "14", "1", "10", "y"}, soldier_assigns_60_points,
                                          hero_answers({.mutations = {},
                                                        .cybergear = implants_reviewed,
                                                        .identity = {"Ash Varga", "Mira", "y", "1"}}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Lines sheet = read_lines("AshVarg.txt");
    // Will 12: six cykosis boxes.
    EXPECT_EQ(lines_from(sheet, "Cybertech                    Notes", 6),
              (Lines{"Cybertech                    Notes", "  Nanocomputer, Good", "  Data_slot_passive, Ordinary",
                     "  Reflex, Ordinary", "", "  Cykosis:  _ _ _ _ _ _"}));
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), "  Vashti heroes have their own nanocomputer."), sheet.end());
}

}  // namespace
