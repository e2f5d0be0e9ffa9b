/*
 * Checks how a character's six ability scores are limited, started and finally chosen. The first
 * tests call the raise, roll and starting-score functions directly with small tables. The later
 * ones run determine_abilities on a TestSession, which supplies scripted answers and, where
 * needed, scripted rolls. The stage leaves its results in the character's abilities and
 * ability_max, while the virtual console keeps the screen as it stood at each read. Answers, rolls
 * and character settings must be in place before the stage starts, because reading past the last
 * answer throws InputEnded.
 */
#include "foundation/ability_scores.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// Positions in an AbilityRow, whose order is Strength, Dexterity, Constitution, Intelligence,
// Will, Personality.
constexpr int Str = 0, Int = 3, Per = 5;
constexpr AbilityRow human_max{14, 14, 14, 14, 14, 14};

// ---------------------------------------------------------------------------------------------------------
// The raise rules

TEST(RaiseRules, AllowanceFollowsTheHighScoreCounters) {
    struct Case {
        const char* what;
        int score, maximum;
        HighScores counts;
        int remaining, allowance;
    };
    // HighScores lists the number of 14s, 13s and 12s in that order; all zero means nothing is
    // held back. The allowance is the smallest of the points remaining, the room below the maximum
    // and the room below the cap the counts set. One 14 caps the others at 13, so 11 may gain 2.
    // Three 13s, two 14s or four 12s cap at 11, so 4 may gain 7. A 12 under a cap of 11 gets 0,
    // not -1.
    const Case cases[] = {
        {"no limits: up to the maximum", 4, 14, {}, 36, 10},
        {"cut by the points remaining", 4, 14, {}, 3, 3},
        {"a 14 exists: an 11 may reach 13", 11, 14, {1, 0, 0}, 36, 2},
        {"a 14 exists, maximum below 14", 4, 13, {1, 0, 0}, 36, 9},
        {"three 13s: a 12 may not rise", 12, 14, {0, 3, 0}, 36, 0},
        {"three 13s: no further 12 or 13", 4, 14, {0, 3, 0}, 36, 7},
        {"two 14s: no further 12", 4, 14, {2, 0, 0}, 36, 7},
        {"four 12s: no further 12", 4, 14, {0, 0, 4}, 36, 7},
        {"four 12s, maximum 11", 4, 11, {0, 0, 4}, 36, 7},
        {"a 14 may still rise to the maximum", 14, 16, {1, 2, 3}, 36, 2},
        {"nothing left", 4, 14, {}, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(raise_allowance(c.score, c.maximum, c.counts, c.remaining), c.allowance) << c.what;
}

TEST(RaiseRules, RaisableUnlessAtMaximumOrHeldByTheLimits) {
    struct Case {
        const char* what;
        int score, maximum;
        HighScores counts;
        bool raisable;
    };
    // The counts include the score being asked about: the 13 beside a 14 is itself the one 13 in
    // {1, 1, 0}. It may not rise because its next step would be a second 14. A 12 beside a 14 is
    // stopped only once two 13s exist, since its next step would be a third.
    const Case cases[] = {
        {"below the maximum", 10, 14, {}, true},
        {"at the maximum", 14, 14, {}, false},
        {"a 13 while a 14 exists", 13, 14, {1, 1, 0}, false},
        {"a 13 without a 14", 13, 14, {0, 2, 0}, true},
        {"a 12 while a 14 and two 13s exist", 12, 14, {1, 2, 1}, false},
        {"a 12 while a 14 and one 13 exist", 12, 14, {1, 1, 1}, true},
        {"limits off", 13, 14, {}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(raisable(c.score, c.maximum, c.counts), c.raisable) << c.what;
}

TEST(RaiseRules, MessagesTurnDownATooHighTarget) {
    const std::string four_12 = "That would give you four scores of 12.  Please try again.";
    const std::string three_13 = "That would give you three scores of 13.  Please try again.";
    const std::string two_14 = "That would give you two 14+ scores.  Please try again.";
    struct Case {
        int score, target;
        HighScores counts;
        std::string message;
    };
    // An empty message means the target is accepted. The counts are those before the raise, so a
    // third 12 on record makes 11 to 12 the fourth. A 14 going to 15 passes because it is already
    // the one counted high score, while 10 to 15 would add a second.
    const Case cases[] = {
        {11, 12, {0, 0, 3}, four_12},
        {11, 12, {0, 0, 2}, ""},
        {12, 12, {0, 0, 4}, ""},  // an increase of 0 keeps the 12 it had
        {10, 13, {0, 2, 0}, three_13},
        {10, 13, {0, 1, 0}, ""},
        {12, 14, {1, 0, 0}, two_14},
        {10, 15, {1, 0, 0}, two_14},
        {14, 15, {1, 0, 0}, ""},
        {11, 12, {1, 2, 3}, four_12},  // the checks run in order: the 12 is tested first
        {10, 14, {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(high_score_message(c.score, c.target, c.counts), c.message)
            << c.score << " -> " << c.target;
}

TEST(RollRules, TheLimitsAllowOne14TwoThirteensAndThreeTwelves) {
    EXPECT_FALSE(breaks_high_score_limits(count_for_rolling({14, 13, 13, 12, 12, 12})));
    EXPECT_TRUE(breaks_high_score_limits(count_for_rolling({14, 14, 4, 4, 4, 4})));
    EXPECT_TRUE(breaks_high_score_limits(count_for_rolling({13, 13, 13, 4, 4, 4})));
    EXPECT_TRUE(breaks_high_score_limits(count_for_rolling({12, 12, 12, 12, 4, 4})));
    // The raise loop only asks whether any score is above 13.
    EXPECT_EQ(count_for_raising({14, 16, 13, 12, 12, 4}).c14, 1);
}

// ---------------------------------------------------------------------------------------------------------
// Starting scores

TEST(StartingAbilities, SpeciesNationAndProfessionReplaceTheFours) {
    struct Case {
        const char* what;
        Species species;
        Nation nation;
        Profession profession;
        FantasyClass fantasy_class;
        AbilityRow expected;
    };
    using P = Profession;
    using F = FantasyClass;
    // A profession's value replaces the species value even when it is lower, as with Strength 11
    // for the Bhruu. It also replaces a nation's bonus: the Orion Diplomat has Personality 11, not
    // 5 or 12. A Mindwalker's Constitution of 9 is skipped for Rakon and Riglia. Species may start
    // below 4, as the Sandman does with Will 2.
    const Case cases[] = {
        {"Human", Species::Human, Nation::None, P::Adept, F::None, {4, 4, 4, 4, 4, 4}},
        {"Borealin Human", Species::Human, Nation::Borealin, P::None, F::None, {4, 4, 4, 5, 4, 4}},
        {"Orion Human", Species::Human, Nation::Orion, P::None, F::None, {4, 4, 4, 4, 4, 5}},
        {"Orion Human Diplomat", Species::Human, Nation::Orion, P::Diplomat, F::None, {4, 4, 4, 4, 9, 11}},
        {"Bhruu Combat Spec: 11 below the Bhruu 12", Species::Bhruu, Nation::None, P::CombatSpec, F::None,
         {11, 4, 9, 4, 6, 4}},
        {"Deepfallen Combat Spec", Species::Deepfallen, Nation::None, P::CombatSpec, F::None, {11, 7, 9, 8, 9, 3}},
        {"Rakon Mindwalker keeps Con 6", Species::Rakon, Nation::None, P::Mindwalker, F::None, {4, 4, 6, 9, 11, 4}},
        {"Riglia Mindwalker keeps Con 4", Species::Riglia, Nation::None, P::Mindwalker, F::None, {4, 8, 4, 9, 11, 4}},
        {"Weren Mindwalker", Species::Weren, Nation::None, P::Mindwalker, F::None, {9, 4, 9, 9, 11, 4}},
        {"Sandman", Species::Sandman, Nation::None, P::None, F::None, {5, 4, 6, 6, 2, 3}},
        {"Halfling Bard", Species::Halfling, Nation::None, P::None, F::Bard, {4, 11, 6, 11, 4, 12}},
    };
    for (const Case& c : cases) {
        Character ch;
        ch.species = c.species;
        ch.nation = c.nation;
        ch.profession = c.profession;
        ch.fantasy_class = c.fantasy_class;
        EXPECT_EQ(starting_abilities(ch, CampaignSettings{}), c.expected) << c.what;
    }
}

TEST(StartingAbilities, RobotTakesItsEraRowAndItsIntelligenceMaximum) {
    Character robot;
    robot.species = Species::Robot;
    robot.ability_max = {16, 8, 16, 9, 8, 6};
    CampaignSettings campaign;
    campaign.progress_level = 6;
    // Only Intelligence comes from ability_max, here 9; the other maxima, such as Strength 16,
    // play no part. The remaining five scores are the row for level 6.
    EXPECT_EQ(starting_abilities(robot, campaign), (AbilityRow{5, 3, 5, 9, 2, 2}));
}

TEST(StartingAbilities, HomeMadeSpeciesBringsItsMinimaUnderTheProfession) {
    CampaignSettings campaign;
    // The Paladin sets Strength 11, Constitution 9, Intelligence 9 and Personality 13 over these
    // minima. Dexterity 8 and Will 5 are left as the species gives them.
    campaign.slot(3).ability_min = {9, 8, 7, 6, 5, 4};
    Character ch;
    ch.home_made_slot = 3;
    ch.fantasy_class = FantasyClass::Paladin;
    EXPECT_EQ(starting_abilities(ch, campaign), (AbilityRow{11, 8, 9, 9, 5, 13}));
}

// ---------------------------------------------------------------------------------------------------------
// The stage on the virtual screen: a Human hero under the pre-release limits unless a test says otherwise.

class AbilityStage : public ::testing::Test {
protected:
    // Clearing unlimited_high_abilities is what puts a hero under the limits. Tests that build
    // their own TestSession do not get these settings and must set species, maxima and limits
    // themselves.
    AbilityStage() {
        Character& c = ch();
        c.species = Species::Human;
        c.species_name = "Human";
        c.career_name = "Soldier";
        c.ability_max = human_max;
        t.session.campaign.unlimited_high_abilities = false;
    }
    Character& ch() { return t.session.character; }
    void answers(const std::vector<std::string>& lines) { t.console.add_answers(lines); }
    // Replaces the session's random source, so it must be called before the stage runs. A value is
    // added to the lowest score: for a Human, 0 gives 4 and 10 gives 14.
    void rolls(std::vector<int> values) { t.random = ScriptedRandom(std::move(values)); }
    // Both ways of getting the number of answers wrong fail the test: too few throw InputEnded,
    // and too many are caught by the check here.
    void run() {
        determine_abilities(t.session);
        EXPECT_EQ(t.console.answers_left(), 0u) << "the stage ended before all answers were read";
    }
    // Runs until the scripted answers are used up.
    void run_until_input_ends() { EXPECT_THROW(determine_abilities(t.session), InputEnded); }
    // Counts reads from 0. The read that finds no answer left is recorded too, so a test without
    // answers can still look at the first screen.
    const std::string& screen(std::size_t read) const { return t.console.screen_at_read(read); }
    // The maxima go into both the campaign slot and the character, because the stage takes the
    // limits from the character's own ability_max. The minima are set in the slot alone.
    void use_home_made_species(const AbilityRow& min, const AbilityRow& max) {
        t.session.campaign.slot(1).name = "Glimmerkin";
        t.session.campaign.slot(1).ability_min = min;
        t.session.campaign.slot(1).ability_max = max;
        ch().species = Species::None;
        ch().home_made_slot = 1;
        ch().species_name = "Glimmerkin";
        ch().ability_max = max;
    }

    // GoogleTest builds a new fixture for every test, so answers, rolls and scores do not carry
    // over from one test to the next.
    TestSession t;
};

TEST_F(AbilityStage, MethodOneOffersTheNationsAndRobotsPointTotals) {
    struct Case {
        Species species;
        Nation nation;
        std::string first_option;
    };
    // Solar adds two points to the Human 60, Borealin and Orion add one, and Thuldan adds none. A
    // robot has 50.
    const Case cases[] = {
        {Species::Human, Nation::None, "1.  Assign 60 points among the abilities"},
        {Species::Human, Nation::Solar, "1.  Assign 62 points among the abilities"},
        {Species::Human, Nation::Borealin, "1.  Assign 61 points among the abilities"},
        {Species::Human, Nation::Orion, "1.  Assign 61 points among the abilities"},
        {Species::Human, Nation::Thuldan, "1.  Assign 60 points among the abilities"},
        {Species::Robot, Nation::None, "1.  Assign 50 points among the abilities"},
    };
    for (const Case& c : cases) {
        TestSession test;
        test.session.character.species = c.species;
        test.session.character.nation = c.nation;
        // With no answers the stage stops at its first read, which is the method menu, so screen 0
        // is the one to check.
        EXPECT_THROW(determine_abilities(test.session), InputEnded);
        EXPECT_EQ(row_of(test.console.screen_at_read(0), 3), c.first_option);
    }
}

TEST_F(AbilityStage, MethodMenuShowsTheSixMethods) {
    run_until_input_ends();
    // The screen text runs on with empty rows to the bottom. The menu itself has at most one empty
    // row in a place, so the first three line ends in a row mark where it stops.
    EXPECT_EQ(screen(0).substr(0, screen(0).find("\n\n\n")),
              "How will you determine abilities?\n"
              "\n"
              "1.  Assign 60 points among the abilities\n"
              "2.  Assign some other number of points among the abilities\n"
              "3.  Generate randomly\n"
              "4.  Generate randomly -- roll each x2, take better\n"
              "5.  Generate randomly -- roll each x2, take roll closer to 9\n"
              "6.  Input directly\n"
              "\n"
              "Enter your choice:");
}

TEST_F(AbilityStage, RobotHasNoOptionTwoAndItsFirstProcessorIsFree) {
    ch().species = Species::Robot;
    ch().species_name = "Robot";
    ch().ability_max = {18, 12, 18, 13, 10, 8};
    t.session.campaign.progress_level = 7;
    // The 2 is refused, 1 takes the 50 points, then Strength is raised by 15 and Constitution is
    // chosen. That leaves 33 - 15 = 18 points, enough for the full 15 from 3 to the maximum of 18,
    // so the prompt shows the maximum at work and not the points.
    answers({"2", "1", "1", "15", "3"});
    run_until_input_ends();

    EXPECT_EQ(row_of(screen(0), 4), "");
    EXPECT_EQ(row_of(screen(1), 1), "How will you determine abilities?") << "2 shows the menu again";
    // Level 7 starts 3, 5, 3, (13), 3, 3: 50 - 17 points; no limits for a robot.
    const std::string raise = screen(2);
    // The points left are 50 - (3 + 5 + 3 + 3 + 3) = 33. Intelligence 13 is not charged, and since
    // it is already at its maximum it stands in the right-hand column without a number to choose.
    EXPECT_EQ(row_of(raise, 1), "You have 33 ability points remaining.");
    EXPECT_EQ(row_of(raise, 4), "1. Strength      3");
    EXPECT_EQ(row_of(raise, 7), std::string(39, ' ') + "Intelligence 13 (first processor)");
    // A robot hero is not held to the limits: beside a Strength of 18, Constitution may still pass 13.
    EXPECT_TRUE(contains(t.console.screens().back(), "Increase Constitution by how many points? (0-15)"));
}

TEST_F(AbilityStage, ChosenPointsOutsideFortyEightToSeventyTwoReturnToTheMenu) {
    struct Case {
        std::string answer;
        std::string next_screen_top;
    };
    // Both ends of the range are accepted. Six starting scores of 4 cost 24, so 48 leaves 24
    // points and 72 leaves 48.
    const Case cases[] = {
        {"47", "How will you determine abilities?"},
        {"73", "How will you determine abilities?"},
        {"x", "How will you determine abilities?"},
        {"48", "You have 24 ability points remaining."},
        {"72", "You have 48 ability points remaining."},
    };
    for (const Case& c : cases) {
        TestSession test({"2", c.answer});
        test.session.character.species = Species::Human;
        test.session.character.ability_max = human_max;
        EXPECT_THROW(determine_abilities(test.session), InputEnded);
        // Two line ends under the answer "2", then the question.
        EXPECT_EQ(row_of(test.console.screen_at_read(1), 11), "");
        EXPECT_EQ(row_of(test.console.screen_at_read(1), 12), "");
        EXPECT_EQ(row_of(test.console.screen_at_read(1), 13), "How many points (48-72)?");
        EXPECT_EQ(row_of(test.console.screen_at_read(2), 1), c.next_screen_top) << c.answer;
    }
}

TEST_F(AbilityStage, HeroIsHeldToOne14TwoThirteensAndThreeTwelves) {
    // The total of 72 leaves 48 points to spend. Strength, Dexterity and Constitution take 10 + 9
    // + 9, leaving 20, and the refused 13 costs nothing. Intelligence and Will take 8 each, and
    // the last 4 go to Personality, which ends the raising without a further choice. The empty
    // answer is for the pause after the message.
    answers({"2", "72",
             "1", "10",  // Strength 14
             "2", "9",   // Dexterity 13
             "3", "9",   // Constitution 13
             "4", "9",   // Intelligence 13 would be the third 13
             "",
             "4", "8",   // Intelligence 12
             "5", "8",   // Will 12
             "6", "4",   // Personality 8: no points left
             "y"});
    run();
    EXPECT_EQ(ch().abilities, (AbilityRow{14, 13, 13, 12, 12, 8}));
    for (const char* prompt_and_answer : {"Enter your choice: 2\n", "How many points (48-72)? 72\n",
                                          "Increase Dexterity by how many points? (0-9) 9\n", "Okay? (Y/N) y\n"})
        EXPECT_TRUE(contains(t.console.transcript(), prompt_and_answer)) << prompt_and_answer;

    // Reads: 0 menu, 1 total, then raise screen and increase prompt in turn; 10 is the message's pause.
    EXPECT_EQ(row_of(screen(2), 13), "Enter your choice:");
    EXPECT_EQ(row_of(screen(3), 15), "Increase Strength by how many points? (0-10)");
    EXPECT_TRUE(contains(screen(5), "Increase Dexterity by how many points? (0-9)")) << "a 14 caps the rest at 13";
    // The message: an empty line under the answer, the message, an empty line and the pause.
    const int message = 10;
    EXPECT_EQ(row_of(screen(message), 15), "Increase Intelligence by how many points? (0-9) 9");
    EXPECT_EQ(row_of(screen(message), 16), "");
    EXPECT_EQ(row_of(screen(message), 17), "That would give you three scores of 13.  Please try again.");
    EXPECT_EQ(row_of(screen(message), 18), "");
    EXPECT_EQ(row_of(screen(message), 19), "Press \"Enter\"...");
    EXPECT_EQ(row_of(screen(message + 1), 7), "4. Intelligence  4") << "the refused raise changed nothing";
    // With a 14 and two 13s, the 13s and the new 12 are no longer offered.
    const std::string after_twelve = screen(message + 3);
    EXPECT_EQ(row_of(after_twelve, 1), "You have 12 ability points remaining.");
    EXPECT_EQ(row_of(after_twelve, 5), std::string(39, ' ') + "Dexterity    13");
    EXPECT_EQ(row_of(after_twelve, 7), std::string(39, ' ') + "Intelligence 12");
    EXPECT_EQ(row_of(after_twelve, 8), "5. Will          4");

    const std::string approval = t.console.screens().back();
    EXPECT_EQ(row_of(approval, 1), "Strength     14");
    EXPECT_EQ(row_of(approval, 6), "Personality   8");
    EXPECT_EQ(row_of(approval, 8), "Okay? (Y/N)");
}

TEST_F(AbilityStage, WithoutTheLimitsASecondAbilityMayPass13) {
    for (const bool supporting_cast : {false, true}) {
        TestSession test({"1", "1", "10", "2"});
        test.session.character.species = Species::Human;
        test.session.character.ability_max = human_max;
        test.session.character.supporting_cast = supporting_cast;
        // The two switches are set opposite to each other, so each pass lifts the limits by one of
        // them alone. With the limits on, the prompt would offer 9, since Strength 14 would hold
        // Dexterity to 13.
        test.session.campaign.unlimited_high_abilities = !supporting_cast;
        EXPECT_THROW(determine_abilities(test.session), InputEnded);
        EXPECT_TRUE(contains(test.console.screens().back(), "Increase Dexterity by how many points? (0-10)"))
            << "supporting cast " << supporting_cast;
    }
}

TEST_F(AbilityStage, SupportingCastMayBeDoneAtOnce) {
    ch().supporting_cast = true;
    // The 0 works at the first raise screen, before any point is spent. Read 0 is the method menu,
    // so the raise screen is read 1.
    answers({"1", "0", "y"});
    run();
    EXPECT_EQ(ch().abilities, (AbilityRow{4, 4, 4, 4, 4, 4}));
    const std::string raise = screen(1);
    EXPECT_EQ(row_of(raise, 1), "Which ability will you raise?     " "  Supporting cast.");
    EXPECT_EQ(row_of(raise, 2), std::string(34, ' ') + "  Spend as many / few points as you like.");
    EXPECT_EQ(row_of(raise, 11), "0. DONE");
    EXPECT_FALSE(contains(raise, "ability points remaining"));
}

// Supporting cast has 255 points whatever the total: four abilities raised by 10 each take more than a hero's 60.
TEST_F(AbilityStage, SupportingCastSpendsBeyondAHerosPoints) {
    ch().supporting_cast = true;
    // Four raises of 10 over starting scores of 24 come to 64, past the 60 offered in the menu.
    // The 0 after ability 5 is an increase of nothing and returns to the raise screen; the next 0
    // is DONE.
    answers({"1", "1", "10", "2", "10", "3", "10", "4", "10", "5", "0", "0", "y"});
    run();
    EXPECT_EQ(ch().abilities, (AbilityRow{14, 14, 14, 14, 4, 4}));
    EXPECT_TRUE(contains(t.console.transcript(), "Increase Intelligence by how many points? (0-10) 10\n"));
    EXPECT_TRUE(contains(t.console.transcript(), "Increase Will by how many points? (0-10) 0\n"));
}

TEST_F(AbilityStage, HeroIgnoresZeroAtTheAbilityChoice) {
    answers({"1", "0"});
    run_until_input_ends();
    // Read 1 is the raise screen that got the 0 and read 2 is the same screen asked again, still
    // with 60 - 24 = 36 points.
    EXPECT_EQ(row_of(screen(2), 1), "You have 36 ability points remaining.");
}

TEST_F(AbilityStage, StartingScoresAboveTheTotalShowZeroAndAnIncreaseOfZeroFinishes) {
    ch().fantasy_class = FantasyClass::Ranger;  // starts 11, 4, 11, 11, 11, 4: 52 points
    // 48 - 52 would be -4, which is shown as 0. The raise screen still appears, so an ability must
    // be chosen and given its only possible increase, 0; the stage then finds no points left and
    // goes on to the approval.
    answers({"2", "48", "5", "0", "y"});
    run();
    EXPECT_EQ(row_of(screen(2), 1), "You have 0 ability points remaining.");
    EXPECT_TRUE(contains(screen(3), "Increase Will by how many points? (0-0)"));
    EXPECT_EQ(ch().abilities, (AbilityRow{11, 4, 11, 11, 11, 4}));
}

TEST_F(AbilityStage, NoAtTheApprovalStartsAgainWithTheSameTotal) {
    answers({"2", "48", "1", "10", "2", "9", "3", "5", "x", "n"});
    run_until_input_ends();
    // The raises use 10 + 9 + 5, all 24 points, so the approval follows at once. The last three
    // reads are the approval answered with x, the approval answered with n, and the raise screen
    // where the input ends. A refusal returns there with the total of 48 kept, not to the method
    // menu.
    const std::size_t approval = t.console.screens().size() - 3;
    EXPECT_TRUE(contains(screen(approval), "Okay? (Y/N)"));
    EXPECT_EQ(screen(approval + 1), screen(approval)) << "an answer other than y or n asks again";
    EXPECT_EQ(row_of(screen(approval + 2), 1), "You have 24 ability points remaining.");
    EXPECT_EQ(row_of(screen(approval + 2), 4), "1. Strength      4");
}

// A starting score above the species maximum lifts the maximum, as random generation does, so the ability
// counts as already at its maximum in every method.
TEST_F(AbilityStage, StartingScoreAboveTheMaximumLiftsTheMaximum) {
    use_home_made_species({4, 4, 4, 4, 4, 4}, {11, 11, 11, 11, 11, 11});
    ch().fantasy_class = FantasyClass::Paladin;  // Personality 13 against 11
    // 72 - 50 = 22 points; the others reach their maxima with 18, and there is nothing left to raise.
    answers({"2", "72", "2", "7", "3", "2", "4", "2", "5", "7", "y"});
    run();
    EXPECT_EQ(ch().abilities, (AbilityRow{11, 11, 11, 11, 11, 13}));
    EXPECT_EQ(ch().ability_max[Per], 13);
    EXPECT_EQ(row_of(screen(2), 9), std::string(39, ' ') + "Personality  13");
}

TEST_F(AbilityStage, DirectInputAcceptsAStartingScoreAboveTheSpeciesMaximum) {
    ch().species = Species::Deepfallen;
    ch().species_name = "Deepfallen";
    ch().profession = Profession::CombatSpec;
    ch().ability_max = {10, 14, 14, 14, 15, 13};
    // Six scores follow the method. Strength starts at 11 over a species maximum of 10, so without
    // the lifted maximum its range would be 11 to 10 and no answer could fit.
    answers({"6", "11", "7", "9", "8", "9", "3", "y"});
    run();
    EXPECT_TRUE(contains(screen(1), "  Input strength (11-11):"));
    EXPECT_EQ(ch().abilities, (AbilityRow{11, 7, 9, 8, 9, 3}));
    EXPECT_EQ(ch().ability_max[Str], 11);
}

// A legal home-made species whose maxima leave a hero with points, one 11 to raise and three 12s: the only
// possible raise would make a fourth 12, so the assignment finishes instead of asking for ever.
TEST_F(AbilityStage, AssignmentFinishesWhenTheLimitsBlockEveryRaise) {
    use_home_made_species({4, 4, 4, 4, 4, 4}, {12, 12, 12, 12, 11, 11});
    // The raises use 3 x 8 + 3 x 7 = 45 of the 48 points, so 3 remain when the stage goes to the
    // approval. Will and Personality are at their maximum of 11, which leaves Intelligence as the
    // single 11 with room above it.
    answers({"2", "72", "1", "8", "2", "8", "3", "8", "4", "7", "5", "7", "6", "7", "y"});
    run();
    EXPECT_EQ(ch().abilities, (AbilityRow{12, 12, 12, 11, 11, 11}));
    EXPECT_TRUE(contains(t.console.screens().back(), "Okay? (Y/N)"));
}

TEST_F(AbilityStage, DamagedHomeMadeRangesStillFinishEveryMethod) {
    struct Case {
        std::vector<std::string> answers;
    };
    // The starting scores add up to 817, far over 60. Most maxima lie below their minimum and are
    // lifted to it; Will alone has room, from 200 to 255, so it is the one ability the first case
    // can choose. In the last case the answers repeat the minima.
    const Case cases[] = {
        {{"1", "5", "0", "y"}},  // no points left: Will (200 of 255) takes an increase of 0
        {{"3", "y"}},
        {{"6", "200", "17", "200", "200", "200", "0", "y"}},
    };
    for (const Case& c : cases) {
        TestSession test(c.answers);
        test.session.campaign.unlimited_high_abilities = false;
        test.session.campaign.slot(2).name = "Broken";
        test.session.campaign.slot(2).ability_min = {200, 17, 200, 200, 200, 0};
        test.session.campaign.slot(2).ability_max = {0, 16, 0, 3, 255, 0};
        test.session.character.home_made_slot = 2;
        test.session.character.ability_max = {0, 16, 0, 3, 255, 0};
        determine_abilities(test.session);
        const AbilityRow& scores = test.session.character.abilities;
        // Strength can only be 200 once its maximum of 0 is lifted, so all three methods must
        // agree on it. Personality starts at 0 with a maximum of 0, and its maximum must stay as
        // it is.
        EXPECT_EQ(scores[Str], 200) << c.answers[0];
        EXPECT_EQ(test.session.character.ability_max[Per], 0) << c.answers[0];
        EXPECT_EQ(test.console.answers_left(), 0u) << c.answers[0];
    }
}

TEST_F(AbilityStage, RollMethodsKeepTheRightRoll) {
    struct Case {
        const char* what;
        std::string method;
        std::vector<int> per_ability;  // values below 11: the score is 4 plus the value
        int expected;
    };
    // Method 4 keeps the higher roll. Method 5 keeps the one nearer to 9, and on a tie the second:
    // 8 and 10 are both one away, so the order of the rolls decides. With 12 and 7 the distances
    // are 3 and 2, so 7 stays.
    const Case cases[] = {
        {"one roll", "3", {7}, 11},
        {"better of two", "4", {5, 3}, 9},
        {"better of two, second", "4", {3, 5}, 9},
        {"closer to 9: 8 and 10 keep 10", "5", {4, 6}, 10},
        {"closer to 9: 10 and 8 keep 8", "5", {6, 4}, 8},
        {"closer to 9: 12 and 7 keep 7", "5", {8, 3}, 7},
        {"closer to 9: 9 and 14 keep 9", "5", {5, 10}, 9},
    };
    for (const Case& c : cases) {
        std::vector<int> values;
        // Repeating the group per ability fixes the order of drawing: both rolls for one ability
        // come before those of the next. Drawing a whole set twice would pair 5 with 5 and 3 with
        // 3 and give uneven scores.
        for (int a = 0; a < ability_count; ++a) values.insert(values.end(), c.per_ability.begin(), c.per_ability.end());
        TestSession test({c.method, "y"}, values);
        test.session.character.species = Species::Human;
        test.session.character.ability_max = human_max;
        determine_abilities(test.session);
        // The casts are needed because the braces refuse to narrow an int that is not a constant.
        EXPECT_EQ(test.session.character.abilities,
                  (AbilityRow{AbilityRow::value_type(c.expected), AbilityRow::value_type(c.expected),
                              AbilityRow::value_type(c.expected), AbilityRow::value_type(c.expected),
                              AbilityRow::value_type(c.expected), AbilityRow::value_type(c.expected)}))
            << c.what;
    }
}

TEST_F(AbilityStage, OnlyALimitedHeroRollsASetWithTwo14sAgain) {
    struct Case {
        const char* what;
        bool supporting_cast, unlimited;
        AbilityRow expected;
    };
    const Case cases[] = {
        {"limited hero", false, false, {5, 5, 5, 5, 5, 5}},
        {"unlimited campaign", false, true, {14, 14, 4, 4, 4, 4}},
        {"supporting cast", true, false, {14, 14, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        // The first six values give 14, 14, 4, 4, 4, 4 and the next six give all 5s. Seeing 5s
        // therefore means that the first set was thrown away and a second one drawn.
        TestSession test({"3", "y"}, {10, 10, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
        test.session.character.species = Species::Human;
        test.session.character.ability_max = human_max;
        test.session.character.supporting_cast = c.supporting_cast;
        test.session.campaign.unlimited_high_abilities = c.unlimited;
        determine_abilities(test.session);
        EXPECT_EQ(test.session.character.abilities, c.expected) << c.what;
    }
}

TEST_F(AbilityStage, TheTwentiethRollStandsWhateverItHolds) {
    // The twentieth set breaks the limits as well, so it is kept for its place in the count and
    // not for its scores. If a further set were drawn, the final 1s would turn all scores into 5.
    std::vector<int> values(19 * ability_count, 10);               // nineteen sets of six 14s
    values.insert(values.end(), {10, 10, 0, 0, 0, 0});             // the twentieth: two 14s
    values.insert(values.end(), ability_count, 1);                  // never drawn
    rolls(values);
    answers({"3", "y"});
    run();
    EXPECT_EQ(ch().abilities, (AbilityRow{14, 14, 4, 4, 4, 4}));
}

TEST_F(AbilityStage, AnyOtherAnswerShowsTheSameRollAndNoRollsAgain) {
    rolls({1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    // The x shows the approval again without drawing, and the n draws the second six values, which
    // give 4 + 2 = 6. Had the x drawn them, the n would have found no scripted values left.
    answers({"3", "x", "n", "y"});
    run();
    EXPECT_EQ(screen(1),
              "Human Soldier\n\nStrength      5\nDexterity     5\nConstitution  5\nIntelligence  5\n"
              "Will          5\nPersonality   5\n\nOkay? (Y/N)\n" + std::string(15, '\n'));
    EXPECT_EQ(screen(2), screen(1));
    EXPECT_EQ(ch().abilities, (AbilityRow{6, 6, 6, 6, 6, 6}));
}

TEST_F(AbilityStage, DirectInputAsksAgainUntilAScoreFitsTheRange) {
    ch().nation = Nation::Borealin;
    ch().ability_max[Int] = 15;
    // Strength takes four reads before 14 fits. The next five answers complete the first set, and
    // n then starts the input again from Strength, without going back to the method menu. The
    // second set is the one that is kept.
    answers({"6", "3", "15", "x", "14",  // Strength: below, above, no number, then 14
             "4", "5", "5", "6", "7", "n",
             "4", "4", "4", "15", "4", "4", "y"});
    run();
    for (std::size_t read = 1; read <= 4; ++read)
        EXPECT_EQ(row_of(screen(read), 3), "  Input strength (4-14):") << read;
    EXPECT_EQ(row_of(screen(1), 1), "Human Soldier");
    // Reads 1 to 4 are Strength, 5 Dexterity and 6 Constitution, so 7 is Intelligence. Its range
    // starts at 5 because of the Borealin bonus and ends at the 15 set above.
    EXPECT_TRUE(contains(screen(7), "  Input intelligence (5-15):"));
    EXPECT_EQ(ch().abilities, (AbilityRow{4, 4, 4, 15, 4, 4}));
}

}  // namespace
