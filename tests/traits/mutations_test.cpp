#include "traits/mutations.h"

#include <gtest/gtest.h>


#include "sheet/sheet_sections.h"
#include "support/scenario.h"
#include "traits/trait_stages.h"
#include "support/screen_text.h"

namespace {

// Positions in the abilities array, which follows the order of the reduction menu: Strength,
// Dexterity, Constitution, Intelligence, Will, Personality. The menu number is one higher, so
// Intelligence is index 3 and answer 4.
constexpr int Con = 2, Int = 3;

// A screen row with a menu entry at column 1 and one at column 41.
std::string two_columns(std::string left, std::string_view right) {
    // Padding to 40 characters puts the right entry at column 41; a longer left entry would be
    // cut.
    left.resize(40, ' ');
    return left + std::string(right);
}

// A hero of an individual campaign (mutants: humans and special races) with every score 10.
struct MutationStage : ::testing::Test {
    std::unique_ptr<TestSession> test;
    // Points into the session that test owns, so it must be taken anew whenever start replaces
    // test. The helpers below need a start first.
    Session* s = nullptr;

    void start(std::vector<std::string> answers, std::vector<int> rolls = {}, Species species = Species::Human,
               std::string species_name = "Human") {
        test = std::make_unique<TestSession>(std::move(answers), std::move(rolls));
        s = &test->session;
        s->character.species = species;
        s->character.species_name = std::move(species_name);
        s->character.abilities = {10, 10, 10, 10, 10, 10};
        reset_mutations(s->character);
    }
    Character& c() { return s->character; }
    ScreenConsole& con() { return test->console; }
    const std::string& read(int n) { return con().screen_at_read(n); }
    // Runs the stage; every answer must have been used.
    void run() {
        choose_mutations(*s);
        EXPECT_EQ(con().answers_left(), 0u);
    }
    std::string sheet() {
        SheetText out;
        write_mutations_section(*s, out);
        return out.text();
    }
};

// ---------------------------------------------------------------------------------------------------------
// Who may be a mutant

TEST_F(MutationStage, ThePolicyAndTheRaceDecideWhetherTheQuestionIsPut) {
    struct Case {
        const char* what;
        int policy;
        Species species;
        int home_made_mutants;  // -1: not a special race
        bool asked;
    };
    const Case cases[] = {
        {"policy 2, Fraal: silent", 2, Species::Fraal, -1, false},
        {"policy 2, Human", 2, Species::Human, -1, true},
        {"policy 2, special race that may be mutant", 2, Species::None, 1, true},
        {"policy 2, special race without mutants", 2, Species::None, 0, false},
        {"policy 1, Human", 1, Species::Human, -1, false},
        {"policy 3, Fraal", 3, Species::Fraal, -1, true},
        {"policy 3, Robot", 3, Species::Robot, -1, false},
        {"policy 3, special race without mutants", 3, Species::None, 0, false},
    };
    for (const Case& k : cases) {
        // The single "n" shows whether the question was put: it is used up if so and left over if
        // not.
        start({"n"}, {}, k.species, "Someone");
        s->campaign.mutants_policy = static_cast<u8>(k.policy);
        if (k.home_made_mutants >= 0) {
            c().home_made_slot = 3;
            s->campaign.slot(3).name = "Someone";
            s->campaign.slot(3).mutants = static_cast<u8>(k.home_made_mutants);
        }
        choose_mutations(*s);
        EXPECT_EQ(con().answers_left(), k.asked ? 0u : 1u) << k.what;
        if (k.asked) {
            // The question and its line end fill row 1, and the other 24 line ends are the empty
            // rows of the 25-row screen.
            EXPECT_EQ(read(0), "Mutant? (Y/N)\n" + std::string(24, '\n')) << k.what;
        }
        // Neither a declined question nor a skipped one may leave the "Mutant" prefix or a plan
        // behind.
        EXPECT_EQ(c().species_name, "Someone") << k.what;
        EXPECT_EQ(c().mutation_plan, (std::array<u8, 6>{})) << k.what;
    }
    // A Sesheyan asked nothing still lives in low gravity, for the perks and flaws that follow.
    start({}, {}, Species::Sesheyan, "Sesheyan");
    // Cleared so that the flag checked below can only come from choose_mutations and not from the
    // set-up.
    c().environment_groups = 0;
    choose_mutations(*s);
    EXPECT_EQ(c().environment_groups, flag(EnvironmentGroup::Low_gravity));
}

TEST_F(MutationStage, AnAllMutantRaceGoesStraightToThePointsAndKeepsItsName) {
    // 1 point, 0 drawback points drawn as 1, one ordinary mutation (Night_Vision), one slight drawback.
    start({"1", "0", "17", "2", "y"}, {0}, Species::None, "Zorn");
    c().home_made_slot = 1;
    s->campaign.slot(1).name = "Zorn";
    // 2 makes every member a mutant, so no "y" is scripted; in the policy table above, 1 leads to
    // the question and 0 rules mutants out.
    s->campaign.slot(1).mutants = 2;
    run();
    EXPECT_EQ(row_of(read(0), 1), "Mutations...");
    EXPECT_EQ(c().species_name, "Zorn");
    EXPECT_FALSE(c().mutant_human);
    EXPECT_EQ(c().ordinary_mutations[ordinary_mutation::Night_Vision], 1);
    EXPECT_EQ(c().slight_drawbacks[slight_drawback::Light_Sensitivity], 1);
}

TEST_F(MutationStage, AMutantHumanGetsOnePrefixEvenAfterARejectedSummary) {
    // Two passes: the summary is rejected, the second pass says yes again.
    const std::vector<std::string> pass = {"y", "1", "1", "17", "2"};
    std::vector<std::string> answers = pass;
    answers.push_back("n");
    answers.insert(answers.end(), pass.begin(), pass.end());
    answers.push_back("y");
    start(answers);
    run();
    // A prefix added again in the second pass would give "Mutant Mutant Human".
    EXPECT_EQ(c().species_name, "Mutant Human");
    EXPECT_TRUE(c().mutant_human);
    // The second pass began afresh: one pick each, not two.
    EXPECT_EQ(c().ordinary_mutations[ordinary_mutation::Night_Vision], 1);
    EXPECT_EQ(c().slight_drawbacks[slight_drawback::Light_Sensitivity], 1);
}

TEST_F(MutationStage, DecliningAfterARejectedSummaryLeavesNoMutant) {
    // The first "n" rejects the summary, which leads back to the mutant question; the second "n"
    // declines that.
    start({"y", "1", "1", "17", "2", "n", "n"});
    run();
    EXPECT_EQ(c().species_name, "Human");
    EXPECT_FALSE(c().mutant_human);
    EXPECT_EQ(c().ordinary_mutations[ordinary_mutation::Night_Vision], 0);
    // The rejected pass had planned one mutation and one drawback, so the plan has to be cleared
    // and not just the picks.
    EXPECT_EQ(c().mutation_plan, (std::array<u8, 6>{}));
    EXPECT_EQ(sheet(), "");
}

TEST_F(MutationStage, TheNameWithPrefixIsCutToTwentyCharacters) {
    start({"maybe", "y", "1", "1", "17", "2", "y"}, {}, Species::Human, "Human (Independent)");
    run();
    EXPECT_EQ(read(1), "Mutant? (Y/N)\n" + std::string(24, '\n'));  // anything else asks afresh
    // The prefix adds 7 characters to the 19 of the name; cutting the 26 to 20 keeps the first 13
    // of the name.
    EXPECT_EQ(c().species_name, "Mutant Human (Indepe");
}

// ---------------------------------------------------------------------------------------------------------
// Points

TEST(DrawbackRange, FollowsTheMutationPointsAndTheThuldan) {
    struct Case {
        int points;
        bool thuldan;
        int min, max;
    };
    // The minimum is 1 up to 5 points and then points - 4, the maximum points + 3 but at most 6. A
    // Thuldan gets both one lower: 7 points give 3-6, and 2-5 for a Thuldan.
    const Case cases[] = {{1, false, 1, 4}, {2, false, 1, 5}, {3, false, 1, 6}, {5, false, 1, 6},
                          {6, false, 2, 6}, {7, false, 3, 6}, {1, true, 0, 3},  {7, true, 2, 5}};
    for (const Case& k : cases) {
        const DrawbackRange r = drawback_range(k.points, k.thuldan);
        // The message runs both values together: "71" is 7 points for a Thuldan.
        EXPECT_EQ(r.min, k.min) << k.points << k.thuldan;
        EXPECT_EQ(r.max, k.max) << k.points << k.thuldan;
    }
}

TEST_F(MutationStage, TheProgramDecidesThePointsWhenAskedTo) {
    // Mutation points 0: 1 + 2 = 3. Drawback points 0 for the range 1-6: 1 + (9 mod 5) = 5, never 6 itself.
    // "8" and "x" are no answers: the screens come again.
    start({"y", "8", "0", "x", "0", "1", "1", "17", "18", "19", "2", "3", "2", "y"}, {2, 9});
    run();
    EXPECT_EQ(c().mutation_points, 3);
    EXPECT_EQ(c().drawback_points, 5);
    EXPECT_EQ(read(1),
              "Mutations...\n\nI thought you would want to decide with your referee\n"
              "  whether your mutation was sporadic, engineered, or\n"
              "  inherited from parents in a mutant community.\n\n"
              "How many mutation points? (1-7, \"0\" lets program decide):\n" +
                  std::string(18, '\n'));
    EXPECT_EQ(row_of(read(2), 7), row_of(read(1), 7));  // redrawn after "8"
    // This title has one dot more than that of the mutation points screen.
    EXPECT_EQ(row_of(read(3), 1), "Mutations....");
    EXPECT_EQ(row_of(read(3), 3), "How many drawback points? (1-6, \"0\" lets program decide):");
    EXPECT_EQ(row_of(read(3), 4), "");  // a fresh screen, not the mutation lines below
}

TEST_F(MutationStage, AThuldanGetsFewerDrawbackPointsAndMayTakeNone) {
    // Here "0" is a real choice, since the range starts at 0. The scripted 5 would show if the
    // program drew instead: 5 mod 3 gives 2, not 0.
    start({"y", "1", "0", "17", "y"}, {5});
    c().nation = Nation::Thuldan;
    run();
    EXPECT_EQ(row_of(read(2), 3), "How many drawback points? (0-3):");
    EXPECT_EQ(row_of(read(2), 14), "Thuldan get fewer drawback points.");
    EXPECT_EQ(c().drawback_points, 0);
    // The plan counts ordinary, good and amazing mutations, then slight, moderate and extreme
    // drawbacks. This one is a single ordinary mutation.
    EXPECT_EQ(c().mutation_plan, (std::array<u8, 6>{1, 0, 0, 0, 0, 0}));
    // No drawback menu: the summary follows the one mutation.
    EXPECT_TRUE(contains(read(4), "  Night_Vision\n\nAre these mutations okay? (Y/N)"));
}

// ---------------------------------------------------------------------------------------------------------
// Combinations

TEST_F(MutationStage, ANyxhollowHeroIsNotOfferedTheAmazingOptions) {
    // 4 points: "3" is not shown and redraws; option 1 is two good mutations.
    start({"y", "4", "1", "3", "1", "1", "3", "2", "y"});
    s->campaign.campaign_kind = CampaignKind::Nyxhollow;
    run();
    const std::string& combos = read(3);
    EXPECT_TRUE(combos.starts_with("Choose mutations:\n\n1. 2 good\n2. 2 ordinary + 1 good\n\nEnter your choice:\n\n"));
    EXPECT_EQ(read(4), combos);
    EXPECT_EQ(c().mutation_plan, (std::array<u8, 6>{0, 2, 0, 1, 0, 0}));
}

TEST_F(MutationStage, SupportingCastInNyxhollowAndTheSixPointScreenOrder) {
    // Option 2 of the mutations, option 1 of the drawbacks, then Hyper_DEX, two ordinary mutations
    // and two slight drawbacks. 2 drawback points are the least that 6 mutation points allow.
    start({"y", "6", "2", "2", "1", "7", "15", "17", "2", "4", "y"});
    s->campaign.campaign_kind = CampaignKind::Nyxhollow;
    // Supporting cast gets the amazing options back in spite of the campaign kind. The options are
    // listed from 3 down to 1, but the answer is still the number shown.
    c().supporting_cast = true;
    run();
    EXPECT_TRUE(read(3).starts_with(
              "Choose mutations:\n\n3. 1 amazing + 1 good\n2. 1 amazing + 2 ordinary\n1. 2 good + 2 ordinary\n\n"
              "Enter your choice:\n"));
    EXPECT_EQ(c().mutation_plan, (std::array<u8, 6>{2, 0, 1, 2, 0, 0}));
    EXPECT_EQ(c().amazing_mutations[amazing_mutation::Hyper_DEX], 1);
    // Hyper_DEX raises Dexterity by 3; the ordinary picks bring Strength to 11.
    EXPECT_EQ(c().abilities, (std::array<u8, 6>{11, 13, 10, 10, 10, 10}));
}

TEST_F(MutationStage, DrawbackCombinationsSetThePlan) {
    // 3 mutation points: 1 good + 1 ordinary. 6 drawback points: option 3, 2 moderate + 2 slight.
    start({"y", "3", "6", "2", "3", "20", "17", "2", "3", "2", "4", "y"});
    run();
    EXPECT_TRUE(contains(read(4), "Choose drawbacks:\n\n1. 1 extreme + 1 moderate\n2. 1 extreme + 2 slight\n"
                                  "3. 2 moderate + 2 slight\n\nEnter your choice:"));
    // The two moderate and two slight drawbacks stand in reverse order of the option's text,
    // because the plan counts slight before moderate.
    EXPECT_EQ(c().mutation_plan, (std::array<u8, 6>{1, 1, 0, 2, 2, 0}));
}

// ---------------------------------------------------------------------------------------------------------
// The choosers

TEST_F(MutationStage, AChooserListsItsEntriesInTwoColumnsAndRedrawsOnBadInput) {
    // "0" and "21" lie just outside the 20 entries and "x" is no number: three refusals, so the
    // accepted "17" answers the fourth read.
    start({"0", "21", "x", "17"});
    choose_good_mutation(*s);
    const std::string& screen = read(0);
    EXPECT_EQ(row_of(screen, 1), "Choose a good mutation...");
    EXPECT_EQ(row_of(screen, 3), two_columns(" 1. Acid_Touch", "11. Enhanced_Reflexes"));
    // Each column holds ten entries from row 3 to row 12, so entry n of the left column is on row
    // n + 2.
    EXPECT_EQ(row_of(screen, 12), two_columns("10. Enhanced_PER", "20. Thermal_Vision"));
    EXPECT_EQ(row_of(screen, 24), "Enter your choice:");
    EXPECT_EQ(read(3), screen);
    EXPECT_EQ(c().good_mutations[good_mutation::Psionic_Power], 1);
    // Taken once, it is offered again as another one.
    start({"17"});
    c().good_mutations[good_mutation::Psionic_Power] = 1;
    choose_good_mutation(*s);
    EXPECT_EQ(row_of(read(0), 9), two_columns(" 7. Enhanced_Healing", "17. Psionic_Power (another)"));
    EXPECT_EQ(c().good_mutations[good_mutation::Psionic_Power], 2);
}

TEST_F(MutationStage, PsionicPowerIsWithheldWithoutOrdinaryPsionics) {
    // Under both policies "17" is refused because its entry is withheld, and "18" still means
    // Radiation_Tolerance: the numbers do not close up.
    for (int policy : {1, 4}) {
        start({"17", "18"});
        s->campaign.psionics_policy = static_cast<u8>(policy);
        choose_good_mutation(*s);
        EXPECT_FALSE(contains(read(0), "Psionic_Power")) << policy;
        EXPECT_EQ(c().good_mutations[good_mutation::Radiation_Tolerance], 1) << policy;
    }
}

TEST_F(MutationStage, AFamilyTakenHigherIsNotOfferedLower) {
    // Hyper_CON (amazing), then Increased_Metabolism (good), then an ordinary mutation.
    start({"6", "15", "19"});
    // The choosers are called from the highest kind down, as in the stage, since each pick limits
    // what the later menus offer.
    choose_amazing_mutation(*s);
    choose_good_mutation(*s);
    const std::string& good = read(1);
    EXPECT_FALSE(contains(good, "Enhanced_CON"));
    EXPECT_TRUE(contains(good, "Enhanced_DEX"));
    choose_ordinary_mutation(*s);
    const std::string& ordinary = read(2);
    EXPECT_FALSE(contains(ordinary, "Improved_CON"));
    // Withheld because of Increased_Metabolism, not Hyper_CON: both belong to the metabolism
    // family.
    EXPECT_FALSE(contains(ordinary, "Adrenal_Control"));
    EXPECT_TRUE(contains(ordinary, "Improved_DEX"));
    // The families are recorded at the pick itself; no effects have been applied here.
    EXPECT_TRUE(holds(c(), MutationFamily::Constitution));
    EXPECT_TRUE(holds(c(), MutationFamily::Metabolism));
}

TEST_F(MutationStage, HyperImmunityWithholdsTheImmunityDrawbacksButNotDeadlyImmunity) {
    start({"10", "1", "8", "2", "1"});
    choose_amazing_mutation(*s);
    choose_extreme_drawback(*s);
    EXPECT_EQ(row_of(read(1), 3), " 1. Deadly_Immunity");
    choose_moderate_drawback(*s);  // "8" (Wild_Immunity) is not offered: redrawn
    // Entry 8 belongs on row 10. A withheld entry leaves its row empty and the others keep their
    // places.
    EXPECT_EQ(row_of(read(2), 10), "");
    EXPECT_EQ(read(3), read(2));
    EXPECT_EQ(c().moderate_drawbacks[moderate_drawback::Wild_Immunity], 0);
    choose_good_mutation(*s);
    EXPECT_FALSE(contains(read(4), "Enhanced_Immunity"));
    // The slight drawbacks without Weak_Immunity, and the ordinary mutations without Improved_Immunity.
    start({"10", "19", "8", "2"});
    // Setting the families directly stands in for earlier picks and leaves all mutation counts at
    // zero.
    c().mutation_families = flag(MutationFamily::Immunity) | flag(MutationFamily::Reflexes);
    choose_ordinary_mutation(*s);
    choose_slight_drawback(*s);
    EXPECT_FALSE(contains(read(0), "Improved_Immunity"));
    EXPECT_FALSE(contains(read(0), "Improved_Reflexes"));
    EXPECT_FALSE(contains(read(2), "Weak_Immunity"));
    EXPECT_EQ(read(3), read(2));
    EXPECT_EQ(c().ordinary_mutations[ordinary_mutation::Improved_Immunity], 0);
}

TEST_F(MutationStage, SlowReflexesIsWithheldByTheReflexesFamily) {
    // "5" is the withheld Slow_Reflexes and redraws; "2" is taken.
    start({"5", "2"});
    c().mutation_families = flag(MutationFamily::Reflexes);
    choose_moderate_drawback(*s);
    EXPECT_FALSE(contains(read(0), "Slow_Reflexes"));
    EXPECT_EQ(c().moderate_drawbacks[moderate_drawback::Inefficient_Metabolism], 1);
}

TEST_F(MutationStage, ThreeAdaptationsUseTheirGroupsAndLeaveTheSensitivitiesTheRest) {
    // Arid (1), Cold (2), then Hot is gone with Cold: Thick Atmosphere is 4. Then a slight sensitivity.
    start({"1", "1", "1", "2", "1", "3", "4", "17", "1", "3"});
    for (int k = 0; k < 3; ++k) choose_ordinary_mutation(*s);
    EXPECT_EQ(read(1), "Adapt to what environment?\n\n1. Arid Climate\n2. Cold Climate\n3. Hot Climate\n"
                       "4. Thick Atmosphere\n5. Thin Atmosphere\n\nEnter your choice:\n" +
                           std::string(16, '\n'));
    EXPECT_EQ(read(5), "Adapt to what environment?\n\n4. Thick Atmosphere\n5. Thin Atmosphere\n\nEnter your choice:\n" +
                           std::string(19, '\n'));
    EXPECT_EQ(read(6), read(5));  // 3 (Hot Climate) is of a used group
    EXPECT_EQ(c().ordinary_mutations[ordinary_mutation::Adaptation_Environment], 3);
    // The environments are joined in the order they were chosen, while the count above grows by
    // one for each.
    EXPECT_EQ(c().adaptation_text, "Arid Climate, Cold Climate, Thick Atmosphere");

    choose_ordinary_mutation(*s);
    EXPECT_FALSE(contains(read(7), "Adaptation_Environment"));  // no longer offered
    choose_slight_drawback(*s);
    const std::string& menu = read(9);
    // Arid is used, and Cold has used up Hot as well. This menu has its own numbers: 3 is High
    // Gravity here but Hot Climate among the adaptations.
    EXPECT_EQ(menu, "Sensitive to what environment?\n\n3. High Gravity\n5. Low Gravity\n6. Water\n\n"
                    "Enter your choice:\n" + std::string(18, '\n'));
    EXPECT_EQ(c().slight_sensitivity_text, "High Gravity");

    EXPECT_EQ(sheet(), "");  // no plan: nothing on the sheet
    // Three adaptations and Night_Vision make 4 ordinary mutations, with 1 slight drawback. The
    // calls to single choosers left the plan empty, and without it the section writes nothing.
    c().mutation_plan = {4, 0, 0, 1, 0, 0};
    EXPECT_EQ(sheet(),
              "\nOrdinary mutations:\n"
              "  Adaptation_Environment x3 Arid Climate, Cold Climate, Thick Atmosphere"
              " (2 off penalties, -2 on endurance checks here)\n"
              "  Night_Vision (-2 bonus seeing in relative darkness)\n"
              "\nSlight drawbacks:\n"
              "  Environmental_Sensitivity_Slight  High Gravity\n");
}

TEST_F(MutationStage, SensitivitiesRepeatUntilEveryGroupIsUsed) {
    // Sesheyan: Low gravity is used from the start. Arid, Cold (takes Hot), High Gravity, Water.
    start({"1", "1", "1", "2", "1", "3", "1", "6", "2"}, {}, Species::Sesheyan, "Sesheyan");
    for (int k = 0; k < 4; ++k) choose_slight_drawback(*s);
    EXPECT_FALSE(contains(read(1), "Low Gravity"));
    EXPECT_EQ(c().slight_sensitivity_text, "Arid Climate, Cold Climate, High Gravity, Water");
    // Every group is used: the sensitivity is no longer offered.
    choose_slight_drawback(*s);
    // Entry 1 would stand on row 3; its row stays empty and Light_Sensitivity remains number 2.
    EXPECT_EQ(row_of(read(8), 3), "");
    EXPECT_EQ(row_of(read(8), 4), " 2. Light_Sensitivity");
    EXPECT_EQ(c().slight_drawbacks[slight_drawback::Environmental_Sensitivity_Slight], 4);
}

TEST_F(MutationStage, GravityAdaptationAndDamageSusceptibilities) {
    // "2" opens the gravity menu, which refuses "3" and takes "2". Then come moderate drawback 6
    // with High Impact and extreme drawback 3 with Low Impact.
    start({"2", "3", "2", "6", "2", "3", "3"});
    choose_ordinary_mutation(*s);
    EXPECT_EQ(read(1), "1. Adapted for High Gravity\n2. Adapted for Low Gravity\n\nEnter your choice (1-2):\n" +
                           std::string(21, '\n'));
    // The text is stored with its leading blanks and parentheses, ready to follow the mutation's
    // name.
    EXPECT_EQ(c().gravity_text, "  (for Low Gravity)");
    EXPECT_TRUE(holds(c(), EnvironmentGroup::Low_gravity));
    choose_moderate_drawback(*s);
    EXPECT_EQ(read(4), "Sensitive to what kind of damage?\n\n1. Energy\n2. High Impact\n3. Low Impact\n\n"
                       "Enter your choice:\n" + std::string(18, '\n'));
    choose_extreme_drawback(*s);
    // High Impact went to the moderate drawback, so the severe one leaves it out, and Low Impact
    // keeps its number 3.
    EXPECT_EQ(read(6), "High sensitive to what kind of damage?\n\n1. Energy\n3. Low Impact\n\nEnter your choice:\n" +
                           std::string(19, '\n'));
    EXPECT_EQ(c().moderate_damage_text, "High Impact");
    EXPECT_EQ(c().severe_damage_text, "Low Impact");
    // A Sesheyan lives in low gravity already: only high gravity is offered.
    start({"2", "2", "1"}, {}, Species::Sesheyan, "Sesheyan");
    choose_ordinary_mutation(*s);
    EXPECT_EQ(row_of(read(1), 1), "1. Adapted for High Gravity");
    EXPECT_EQ(row_of(read(1), 2), "");
    EXPECT_EQ(c().gravity_text, "  (for High Gravity)");
}

// ---------------------------------------------------------------------------------------------------------
// Summary and effects

TEST_F(MutationStage, AWholeMutantFromQuestionToEffects) {
    // 7 points: 1 amazing + 1 good + 1 ordinary: Hyper_CON, Increased_Metabolism, Adaptation_Gravity (high).
    // 6 drawback points: 1 extreme + 1 moderate: Reduced_Ability_Score_Severe, Susceptibility_to_Damage (High
    // Impact). The summary is confirmed after one bad answer; Constitution cannot be reduced, so "3" redraws and
    // Strength is taken.
    start({"y", "7", "6", "3", "1", "6", "15", "2", "1", "5", "6", "2", "ok", "y", "3", "1"});
    run();
    // Searching for the summary spares counting the menus before it. The assertion stops the test
    // if it is missing, before -1 could be used as an index.
    const int summary = con().find_read("Are these mutations okay?");
    ASSERT_GE(summary, 0);
    EXPECT_EQ(read(summary), "  Hyper_CON\n  Increased_Metabolism\n  Adaptation_Gravity   (for High Gravity)\n"
                             "  Reduced_Ability_Score_Severe\n  Susceptibility_to_Damage  High Impact\n\n"
                             "Are these mutations okay? (Y/N)\n" + std::string(18, '\n'));
    EXPECT_EQ(read(summary + 1), read(summary));
    const std::string& reduce = read(summary + 2);
    // The reduction is asked only after the summary is confirmed. Constitution at 13 could lose 3,
    // but it is withheld because Hyper_CON has just raised it, and its row stays empty.
    EXPECT_EQ(reduce, "Choose ability to reduce by 3...\n\n1. Strength (10)\n2. Dexterity (10)\n\n"
                      "4. Intelligence (10)\n5. Will (10)\n6. Personality (10)\n\nEnter your choice:\n" +
                          std::string(15, '\n'));
    EXPECT_EQ(read(summary + 3), reduce);
    EXPECT_EQ(c().abilities, (std::array<u8, 6>{7, 10, 13, 10, 10, 10}));
    // Only the gain from Hyper_CON is recorded here; the 3 points taken from Strength are not.
    EXPECT_EQ(c().mutation_ability_bonus, (std::array<i16, 6>{0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(c().species_name, "Mutant Human");
    EXPECT_TRUE(c().mutant_human);
    EXPECT_EQ(sheet(),
              "\nOrdinary mutations:\n"
              "  Adaptation_Gravity   (for High Gravity) (str & dex effects)\n"
              "\nGood mutations:\n"
              "  Increased_Metabolism (can boost to get -2 on many physical checks)\n"
              "\nAmazing mutations:\n"
              "  Hyper_CON (3 points already added)\n"
              "\nOrdinary drawbacks:\n"
              "  Susceptibility_to_Damage  High Impact\n"
              "\nExtreme drawbacks:\n"
              "  Reduced_Ability_Score_Severe (already subtracted)\n");
}

TEST_F(MutationStage, AbilityMutationsRaiseTheScoresAndDermalPlatingCostsDexterity) {
    // With no answers scripted, any question would throw: these effects must apply without asking.
    start({});
    c().ordinary_mutations[ordinary_mutation::Improved_WIL] = 1;
    c().good_mutations[good_mutation::Enhanced_PER] = 1;
    c().amazing_mutations[amazing_mutation::Dermal_Plating] = 1;
    apply_mutation_effects(*s);
    // The ordinary mutation adds 1 to Will, the good one 2 to Personality, and the plating takes 1
    // from Dexterity.
    EXPECT_EQ(c().abilities, (std::array<u8, 6>{10, 9, 10, 10, 11, 12}));
    // The loss of Dexterity does not count as a negative bonus.
    EXPECT_EQ(c().mutation_ability_bonus, (std::array<i16, 6>{0, 0, 0, 0, 1, 2}));
}

TEST_F(MutationStage, ReductionsRunSlightToSevere) {
    // The same ability may be reduced each time: Intelligence goes from 10 to 9, 7 and 4, so the
    // third menu shows 7.
    start({"4", "4", "4"});
    c().slight_drawbacks[slight_drawback::Reduced_Ability_Score_Slight] = 1;
    c().moderate_drawbacks[moderate_drawback::Reduced_Ability_Score_Moderate] = 1;
    c().extreme_drawbacks[extreme_drawback::Reduced_Ability_Score_Severe] = 1;
    apply_mutation_effects(*s);
    EXPECT_EQ(row_of(read(0), 1), "Choose ability to reduce by 1...");
    EXPECT_EQ(row_of(read(1), 1), "Choose ability to reduce by 2...");
    EXPECT_EQ(row_of(read(2), 6), "4. Intelligence (7)");
    EXPECT_EQ(c().abilities[Int], 4);
}

TEST_F(MutationStage, AReductionIsOfferedOnlyWhenTheScoreStaysAboveZero) {
    start({"1", "3"});
    // Losing 3 would bring Strength and Will to 0 and Personality below it. Dexterity would keep 1
    // but has another point to lose to the plating. Intelligence would keep 2 but its family is
    // held. That leaves Constitution, from 4 to 1.
    c().abilities = {3, 4, 4, 5, 3, 2};
    c().mutation_families = flag(MutationFamily::Intelligence);
    c().amazing_mutations[amazing_mutation::Dermal_Plating] = 1;  // Dexterity will lose one more
    reduce_ability(*s, 3);
    EXPECT_EQ(read(0), "Choose ability to reduce by 3...\n\n\n\n3. Constitution (4)\n\n\n\n\nEnter your choice:\n" +
                           std::string(15, '\n'));
    EXPECT_EQ(read(1), read(0));  // Strength is not offered
    EXPECT_EQ(c().abilities[Con], 1);
    // Nothing left to reduce: nothing is asked and nothing changes.
    start({"1"});
    // No score is above 3, so none could lose 3 and stay above zero. The unused answer proves that
    // no menu was shown.
    c().abilities = {3, 3, 2, 3, 1, 3};
    reduce_ability(*s, 3);
    EXPECT_EQ(con().answers_left(), 1u);
    EXPECT_EQ(c().abilities, (std::array<u8, 6>{3, 3, 2, 3, 1, 3}));
}

// ---------------------------------------------------------------------------------------------------------
// The sheet

TEST_F(MutationStage, TheSheetSectionNamesThePsionicSkillsAndTheReferee) {
    start({});
    // A nonzero count in the plan opens a section, while the counts after the names come from the
    // mutation arrays: the plan has 1 extreme drawback, yet the line shows x2.
    c().mutation_plan = {1, 2, 0, 1, 1, 1};
    c().ordinary_mutations[ordinary_mutation::Dermal_Reinforcement] = 1;
    c().good_mutations[good_mutation::Psionic_Power] = 2;
    c().psionic_mutation_skills = {skill::Levitation, skill::Pyrokinetics};
    // This and the physical change below each add a referee paragraph at the end, the physical
    // change first although it is listed later.
    c().slight_drawbacks[slight_drawback::Temporary_Weakness_Slight] = 1;
    c().moderate_drawbacks[moderate_drawback::Minor_Physical_Change] = 1;
    c().extreme_drawbacks[extreme_drawback::Environmental_Sensitivity_Severe] = 2;
    c().severe_sensitivity_text = "Water, Arid Climate";
    const std::string expected =
        "\nOrdinary mutations:\n"
        "  Dermal_Reinforcement (d4+1 LI / d4 HI / d4-1 En)\n"
        "\nGood mutations:\n"
        "  Psionic_Power x2 (  Levitation,   Pyrokinetics )\n"  // the specialties' names as stored
        "\nSlight drawbacks:\n"
        "  Temporary_Weakness_Slight\n"
        "\nOrdinary drawbacks:\n"
        "  Minor_Physical_Change\n"
        "\nExtreme drawbacks:\n"
        "  Environmental_Sensitivity_Severe x2  Water, Arid Climate\n"
        "\nWork out details of your physical change with your referee.\n\n"
        "\nWork out details of your temporary weakness with your referee.\n\n";
    EXPECT_EQ(sheet(), expected);
    // Without chosen psionic skills the parentheses stay.
    c().psionic_mutation_skills = {};
    EXPECT_TRUE(contains(sheet(), "  Psionic_Power x2 ( )\n"));
}

TEST_F(MutationStage, EndOfInputInTheStageIsLeftToTheRunFlow) {
    // The answers reach the question for drawback points, where the console has nothing left to
    // give.
    start({"y", "3"});
    EXPECT_THROW(choose_mutations(*s), InputEnded);
}

}  // namespace
