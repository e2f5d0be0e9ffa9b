// The combat statistics of the sheet: the score step table and its texts, actions and action check, the unarmed
// attack block, defences and robot casing, movement, durability and psionic energy.
#include <string>

#include <gtest/gtest.h>

#include "rules/skill_ids.h"
#include "sheet/derived_stats.h"
#include "sheet/sheet_sections.h"
#include "support/scenario.h"

namespace {

// The second line of an attack entry and the modifier line both start at column 37, so the padding
// is kept once and shared by the expected texts below.
const std::string blanks37(37, ' ');
// The note opens with a line break, because it continues a damage text, and closes with one. Where
// an expected block adds another "\n" after it, the sheet shows an empty line.
const std::string strength_note = "\n" + blanks37 + "includes damage adjustment for strength\n";

class DerivedStatsTest : public ::testing::Test {
public:
    TestSession test;
    Session& s = test.session;
    Character& c = test.session.character;
    CampaignSettings& campaign = test.session.campaign;

    // GoogleTest builds a new fixture for every test, so this sets the baseline once per test.
    // Tests that loop over cases call fresh() again themselves when a case may leave values
    // behind.
    void SetUp() override { fresh(); }

    // A new record and campaign: an ordinary Human Tech Op with every ability at 10.
    void fresh() {
        // Assigning through the references overwrites the session's own character and campaign in
        // place. The references stay valid, and ranks, mutations, perks and flags from an earlier
        // case are gone.
        c = Character{};
        campaign = CampaignSettings{};
        c.species = Species::Human;
        c.profession = Profession::TechOp;
        // The order is Strength, Dexterity, Constitution, Intelligence, Will, Personality. Tests
        // below index the array directly, so abilities[2] is Constitution and abilities[4] is
        // Will.
        c.abilities = {10, 10, 10, 10, 10, 10};
    }

    // Takes plain ints so that calls stay readable. The casts are needed because braces reject a
    // narrowing conversion, and a value above 255 would wrap.
    void abilities(int str, int dex, int con, int intl, int wil, int per) {
        c.abilities = {static_cast<u8>(str), static_cast<u8>(dex), static_cast<u8>(con),
                       static_cast<u8>(intl), static_cast<u8>(wil), static_cast<u8>(per)};
    }

    // Turns the current character into a robot without clearing it: abilities, achievements and
    // ranks set earlier survive. It also writes the casing, so a test that wants another casing
    // must set it after this call.
    void robot(int progress_level, int processor) {
        c.species = Species::Robot;
        c.profession = Profession::None;
        campaign.progress_level = static_cast<ProgressLevel>(progress_level);
        c.robot_processor = static_cast<u8>(processor);
        c.robot_casing = part::Standard_casing;
    }

    template <typename Writer>
    std::string written(Writer writer) {
        SheetText out;
        writer(s, out);
        return out.text();
    }

    std::string modifiers(Ability a) {
        SheetText out;
        write_ability_modifiers(s, out, a);
        return out.text();
    }
    std::string actions() { return written(write_actions_and_action_check); }
    std::string attacks() { return written(write_attacks); }
    std::string defenses() { return written(write_defenses); }
    std::string casing() { return written(write_robot_casing); }
    std::string movement() { return written(write_movement_rates); }
    std::string durability() { return written(write_durability); }
    std::string psionic() { return written(write_psionic_energy); }
};

// ---- Steps and their texts ---------------------------------------------------------------------------------

TEST(AbilityStep, ScoreTable) {
    // The pairs sit on both edges of the bands. Everything up to 6 gives -1, 7 to 10 gives 0, then
    // each two points add a step until 19, where the step stops at 5 even for a score of 99.
    const int expected[][2]{{0, -1}, {6, -1}, {7, 0}, {10, 0}, {11, 1}, {12, 1}, {13, 2}, {14, 2}, {15, 3},
                            {16, 3}, {17, 4}, {18, 4}, {19, 5}, {25, 5}, {99, 5}};
    for (const auto& [score, step] : expected) EXPECT_EQ(ability_step(score), step) << score;
}

TEST(AbilityStep, MartialArtsBonus) {
    // One bonus step per four full ranks, capped at 3: rank 7 gives 7 / 4 = 1, rank 12 gives 3,
    // and rank 20 would give 5 but stays at 3.
    const int expected[][2]{{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {11, 2}, {12, 3}, {20, 3}};
    for (const auto& [rank, bonus] : expected) EXPECT_EQ(martial_arts_bonus(rank), bonus) << rank;
}

TEST(StepText, HeroAndSupportingCastForms) {
    struct Case {
        int value;
        const char* hero;
        const char* supporting;
    };
    const Case cases[]{
        {-3, "         -3 steps", "  [-3]"}, {-2, "         -2 steps", "  [-2]"}, {-1, "         -1 step ", "  [-1]"},
        {0, "          -      ", "  [-]"},   {1, "         +1 step ", "  [+1]"},  {2, "         +2 steps", "  [+2]"},
        {9, "         +9 steps", "  [+9]"},  {100, "         ", "  "},          {-100, "         ", "  "},
    };
    for (const Case& k : cases) {
        SheetText hero, supporting;
        write_step_text(hero, k.value, false);
        write_step_text(supporting, k.value, true);
        EXPECT_EQ(hero.text(), k.hero) << k.value;
        EXPECT_EQ(supporting.text(), k.supporting) << k.value;
    }
}

TEST(StepText, SignedValues) {
    for (const auto& [value, text] : {std::pair{3, "+3"}, {0, ""}, {-2, "-2"}}) {
        SheetText out;
        write_signed(out, value);
        EXPECT_EQ(out.text(), text);
    }
}

// ---- Resistance modifiers ----------------------------------------------------------------------------------

TEST_F(DerivedStatsTest, ResistanceModifiersAddBonusesPerksAchievementsFlawsAndMartialArts) {
    struct Case {
        const char* what;
        Ability ability;
        // A plain function pointer, so the lambdas in the table cannot capture. The parameter c
        // hides the fixture's member of the same name.
        void (*set)(Character&);
        int expected;  // with every ability at 10 (step 0) unless set changes it
    };
    // The Free Agent and Concordan fields hold which resistance is raised, not by how much. In
    // these cases 1 is Strength, 2 Dexterity, 3 Intelligence and 4 Will, and each field that
    // matches adds one step. The numbers therefore differ from the positions in the abilities
    // array.
    const Case cases[]{
        {"Strength 19, power 12, defensive 4", Ability::Strength,
         [](Character& c) {
             // Strength 19 is step 5, rank 12 in power martial arts adds 3 and rank 4 in defensive
             // martial arts adds 1, so 5 + 3 + 1 = 9. The cap of 5 applies to the ability step,
             // not to the sum.
             c.abilities[0] = 19;
             c.skill_rank[skill::Power_martial_arts] = 12;
             c.skill_rank[skill::Defensive_martial_arts] = 4;
         },
         9},
        {"Free Agent and Concordan bonuses on Strength", Ability::Strength,
         [](Character& c) { c.free_agent_resistance_bonus = c.concordan_resistance_bonus = 1; }, 2},
        {"a bonus on another ability", Ability::Strength, [](Character& c) { c.free_agent_resistance_bonus = 2; }, 0},
        {"Tough As Nails perk and achievement count once", Ability::Strength,
         [](Character& c) {
             // The perk and two achievements together still give 1, not 2 or 3: having either one
             // is what counts, and the achievement's number is not added.
             c.perks_taken[perk::Tough_As_Nails] = true;
             c.achievements[benefit::Tough_as_Nails] = 2;
         },
         1},
        {"both bonuses on Dexterity", Ability::Dexterity,
         [](Character& c) { c.free_agent_resistance_bonus = c.concordan_resistance_bonus = 2; }, 2},
        {"Reflexes achievement and Dodge 8", Ability::Dexterity,
         [](Character& c) {
             // The achievement adds 1 and Dodge 8 adds 8 / 4 = 2, so Dexterity 10 ends at 3.
             c.achievements[benefit::Reflexes] = 1;
             c.skill_rank[skill::Dodge] = 8;
         },
         3},
        {"Reflexes perk", Ability::Dexterity, [](Character& c) { c.perks_taken[perk::Reflexes] = true; }, 1},
        {"Intelligence bonus and Deduce 5", Ability::Intelligence,
         [](Character& c) {
             // The value 3 points at Intelligence and adds 1, and Deduce 5 adds another 1 by the
             // same four-rank rule as the martial arts.
             c.concordan_resistance_bonus = 3;
             c.skill_rank[skill::Deduce] = 5;
         },
         2},
        {"Will 6 with Spineless #2", Ability::Will,
         [](Character& c) {
             // Will 6 is already step -1 and this flaw takes off 2 more, giving -3. A modifier may
             // thus fall below the lowest ability step.
             c.abilities[4] = 6;
             c.flaws_taken[flaw::Spineless_2] = true;
         },
         -3},
        {"Spineless #1 and #3 add up", Ability::Will,
         [](Character& c) { c.flaws_taken[flaw::Spineless_1] = c.flaws_taken[flaw::Spineless_3] = true; }, -4},
        {"Willpower, a Will bonus and Mental_resolve 12", Ability::Will,
         [](Character& c) {
             // The perk gives 1, the bonus field set to 4 selects Will and gives 1, and rank 12 in
             // Mental_resolve gives 3, for a total of 5.
             c.perks_taken[perk::Willpower] = true;
             c.free_agent_resistance_bonus = 4;
             c.skill_rank[skill::Mental_resolve] = 12;
         },
         5},
        {"Willpower achievement", Ability::Will, [](Character& c) { c.achievements[benefit::Willpower] = 1; }, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // All cases share one character, so the reset must come before set(); otherwise the ranks
        // and flaws of earlier rows would add to the later sums.
        fresh();
        k.set(c);
        EXPECT_EQ(resistance_modifier(c, k.ability), k.expected);
    }
    // Constitution and Personality have no resistance modifier, which is kept distinct from a
    // modifier of 0: a 0 is written on the sheet as a dash, while these two rows get no text.
    EXPECT_EQ(resistance_modifier(c, Ability::Constitution), std::nullopt);
    EXPECT_EQ(resistance_modifier(c, Ability::Personality), std::nullopt);
}

TEST_F(DerivedStatsTest, AbilityRowTextsAndTheDamageAdjustment) {
    struct Case {
        bool supporting;
        int strength;
        const char* strength_text;
    };
    // The same step shows up twice in each text, first in the form of the step table and then as a
    // signed number. With Strength 17 both are +4; with Strength 10 the first is a dash and the
    // second a plain 0.
    const Case cases[]{
        {false, 10, "          -         Damage Adjustment 0"},
        {false, 5, "         -1 step    Damage Adjustment -1"},
        {false, 17, "         +4 steps   Damage Adjustment +4"},
        {true, 10, "  [-]   Damage Adjustment 0"},
        {true, 12, "  [+1]   Damage Adjustment +1"},
    };
    // No reset is needed here, because every case overwrites both fields it depends on.
    for (const Case& k : cases) {
        c.supporting_cast = k.supporting;
        c.abilities[0] = static_cast<u8>(k.strength);
        EXPECT_EQ(modifiers(Ability::Strength), k.strength_text);
    }
    // The damage adjustment is the bare Strength step: resistance additions do not reach it.
    c.supporting_cast = false;
    c.abilities[0] = 10;
    c.skill_rank[skill::Power_martial_arts] = 12;
    // Rank 12 lifts the resistance from 0 to +3 steps while the adjustment beside it stays 0.
    // Reusing the resistance modifier for damage would break this line.
    EXPECT_EQ(modifiers(Ability::Strength), "         +3 steps   Damage Adjustment 0");
    EXPECT_EQ(modifiers(Ability::Constitution), "");
    EXPECT_EQ(modifiers(Ability::Personality), "");
    c.abilities[4] = 6;
    c.flaws_taken[flaw::Spineless_2] = true;
    // The Will row ends right after the step text; the damage adjustment belongs to the Strength
    // row. The power martial arts rank left over from above does not reach Will.
    EXPECT_EQ(modifiers(Ability::Will), "         -3 steps");
    c.supporting_cast = true;
    EXPECT_EQ(modifiers(Ability::Will), "  [-3]");
}

// ---- Actions and action check ------------------------------------------------------------------------------

TEST_F(DerivedStatsTest, ActionsPerRoundFromConstitutionAndWill) {
    // What counts is the sum of Constitution and Will. The rows lie on each side of the limits: 15
    // gives 1 action, 16 and 23 give 2, 24 and 31 give 3, and 32 or more gives 4 up to the tested
    // 40.
    const int expected[][3]{{5, 10, 1}, {8, 8, 2}, {13, 10, 2}, {12, 12, 3}, {16, 15, 3}, {16, 16, 4}, {20, 20, 4}};
    for (const auto& [con, wil, actions] : expected) {
        c.abilities[2] = static_cast<u8>(con);
        c.abilities[4] = static_cast<u8>(wil);
        EXPECT_EQ(actions_per_round(s), actions) << con << "+" << wil;
    }
}

TEST_F(DerivedStatsTest, RobotActionsByEraProcessorAndDexterityClass) {
    struct Case {
        int progress_level, processor, dexterity, actions;
    };
    // Each row is progress level, processor, Dexterity and the expected actions. Dexterity alone
    // can change the result: at level 6 with processor 4, Dexterity 1 gives 2 actions and 16 gives
    // 4. At level 5 with processor 1, both 5 and 16 give 1.
    const Case cases[]{
        {5, 1, 5, 1},  {5, 1, 16, 1}, {5, 2, 16, 2}, {5, 3, 6, 2},   {5, 4, 11, 3}, {6, 1, 11, 2}, {6, 2, 10, 2},
        {6, 3, 6, 3},  {6, 4, 1, 2},  {6, 4, 16, 4}, {7, 3, 1, 2},   {7, 1, 16, 3}, {8, 4, 11, 4}, {8, 2, 15, 3},
        {8, 3, 20, 4},
        // Dexterity 0 falls into "any other value", the fourth class.
        {6, 2, 0, 3},
        // A robot whose hardware stage never ran reads as an Ordinary processor.
        {6, 0, 11, 3},
    };
    // Constitution and Will stay at 10 throughout, which would give a non-robot 2 actions in every
    // row. Results from 1 to 4 therefore show that a robot takes its actions from the three values
    // of the case instead.
    for (const Case& k : cases) {
        robot(k.progress_level, k.processor);
        c.abilities[1] = static_cast<u8>(k.dexterity);
        EXPECT_EQ(actions_per_round(s), k.actions) << k.progress_level << "/" << k.processor << "/" << k.dexterity;
    }
}

TEST_F(DerivedStatsTest, ExtraActionAchievementsAddActions) {
    // Constitution + Will 20: 2 actions, for a robot too (Ordinary processor at progress level 7, Dexterity 10).
    c.achievements[benefit::Extra_Action] = 2;
    // The two achievements are added to the 2 actions from the table, giving 4.
    EXPECT_EQ(actions_per_round(s), 4);
    // robot() leaves achievements alone, so the same two extra actions are added again on the
    // robot's path.
    robot(7, 2);
    EXPECT_EQ(actions_per_round(s), 4);
}

TEST_F(DerivedStatsTest, AcceleratorQualitiesOneAndThree) {
    // Dexterity and Intelligence 10 for a Tech Op: 10 + 1.
    EXPECT_EQ(action_check_score(c), 11);
    // Quality 1 raises the score by 2, from 11 to 13, and leaves the actions at 2.
    c.cybergear[implant::Accelerator] = 1;
    EXPECT_EQ(action_check_score(c), 13);
    EXPECT_EQ(actions_per_round(s), 2);
    // Quality 3 replaces quality 1 instead of adding to it. The score is 11 + 4 = 15, not 17, and
    // this quality also brings 2 more actions.
    c.cybergear[implant::Accelerator] = 3;
    EXPECT_EQ(action_check_score(c), 15);
    EXPECT_EQ(actions_per_round(s), 4);
}

TEST_F(DerivedStatsTest, ActionCheckLinesOfAFreeAgent) {
    c.profession = Profession::FreeAgent;
    // Dexterity 12 and Intelligence 9 average 10.5, which is cut to 10, and a Free Agent adds 2,
    // so the Ordinary score is 12. Marginal starts one above it, Good is half of it and Amazing a
    // quarter.
    abilities(10, 12, 10, 9, 10, 10);
    EXPECT_EQ(actions(), "Actions per round: 2\n\n"
                         "ACTION CHECK SCORES:    Marginal 13+  Ordinary 12  Good 6  Amazing 3\n"
                         "  Action Check Modifier: +d0\n\n");
}

TEST_F(DerivedStatsTest, ActionCheckBonusOfEachProfessionAndClass) {
    struct Case {
        Profession profession;
        FantasyClass fantasy_class;
        int bonus;
    };
    // In this table a fantasy class is paired with Profession::None alone, so each row tests one
    // source of the bonus. The last row has neither and shows the bare average of 10.
    const Case cases[]{
        {Profession::CombatSpec, FantasyClass::None, 3}, {Profession::FreeAgent, FantasyClass::None, 2},
        {Profession::Diplomat, FantasyClass::None, 1},   {Profession::TechOp, FantasyClass::None, 1},
        {Profession::Mindwalker, FantasyClass::None, 1}, {Profession::Adept, FantasyClass::None, 1},
        {Profession::None, FantasyClass::Fighter, 3},    {Profession::None, FantasyClass::Paladin, 3},
        {Profession::None, FantasyClass::Ranger, 3},     {Profession::None, FantasyClass::Thief, 2},
        {Profession::None, FantasyClass::Bard, 2},       {Profession::None, FantasyClass::Cleric, 1},
        {Profession::None, FantasyClass::Druid, 1},      {Profession::None, FantasyClass::Wizard, 1},
        {Profession::None, FantasyClass::None, 0},
    };
    // Dexterity and Intelligence keep their 10 through the loop, and every row sets both fields,
    // so no reset is needed. A row placed after the last one would change the start of the check
    // below.
    for (const Case& k : cases) {
        c.profession = k.profession;
        c.fantasy_class = k.fantasy_class;
        EXPECT_EQ(action_check_score(c), 10 + k.bonus)
            << static_cast<int>(k.profession) << "/" << static_cast<int>(k.fantasy_class);
    }
    // The loop ends with no profession and no class, so the score here is 10 plus 3 for the three
    // achievements. Unlike the Tough_as_Nails achievement, this one counts every time it is taken.
    c.achievements[benefit::Action_Check_Increase] = 3;
    EXPECT_EQ(action_check_score(c), 13);
}

TEST_F(DerivedStatsTest, ActionCheckModifierAndItsDie) {
    struct Case {
        const char* what;
        // Takes the fixture and not just the character, because the robot cases need robot(),
        // which also changes the campaign's progress level.
        void (*set)(DerivedStatsTest&);
        const char* die;
    };
    // Negative steps print as "-d" and positive ones as "+d". The contributions are summed before
    // the die is looked up: a Marginal robot at level 5 is at step 4 (+d12), Slow_Reflexes alone
    // is step 1 (+d4), and together they make step 5, which is +d20.
    const Case cases[]{
        {"nothing", [](DerivedStatsTest&) {}, "+d0"},
        {"a T'sa with Hyper_Reflexes",
         [](DerivedStatsTest& t) {
             t.c.species = Species::Tsa;
             t.c.amazing_mutations[amazing_mutation::Hyper_Reflexes] = 1;
         },
         "-d12"},
        {"Improved_Reflexes and the Action Check Bonus achievement",
         [](DerivedStatsTest& t) {
             t.c.ordinary_mutations[ordinary_mutation::Improved_Reflexes] = 1;
             t.c.achievements[benefit::Action_Check_Bonus] = 2;
         },
         "-d6"},
        {"Enhanced_Reflexes", [](DerivedStatsTest& t) { t.c.good_mutations[good_mutation::Enhanced_Reflexes] = 1; },
         "-d6"},
        {"Slow_Reflexes", [](DerivedStatsTest& t) { t.c.moderate_drawbacks[moderate_drawback::Slow_Reflexes] = 1; },
         "+d4"},
        {"a Marginal robot at progress level 5", [](DerivedStatsTest& t) { t.robot(5, 1); }, "+d12"},
        {"an Ordinary robot at progress level 6", [](DerivedStatsTest& t) { t.robot(6, 2); }, "+d6"},
        {"an Amazing robot at progress level 8", [](DerivedStatsTest& t) { t.robot(8, 4); }, "-d6"},
        {"a Marginal robot at 5 with Slow_Reflexes",
         [](DerivedStatsTest& t) {
             t.robot(5, 1);
             t.c.moderate_drawbacks[moderate_drawback::Slow_Reflexes] = 1;
         },
         "+d20"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        k.set(*this);
        const std::string text = actions();
        // Searches for the modifier line instead of comparing the block, because actions and
        // scores differ between a Human and the robots. The line breaks in the search text make
        // sure the die ends the line.
        EXPECT_NE(text.find("  Action Check Modifier: " + std::string(k.die) + "\n\n"), std::string::npos) << text;
    }
}

TEST(ActionCheckDie, EveryStep) {
    // The array starts at step -6, so step + 6 is the index: step 0 is element 6, "+d0". Moving an
    // entry here without shifting the loop bounds would pair every later step with the wrong die.
    const char* dice[]{"-2d20", "-d20", "-d12", "-d8", "-d6", "-d4", "+d0", "+d4", "+d6", "+d8", "+d12", "+d20"};
    for (int step = -6; step <= 5; ++step) EXPECT_STREQ(action_check_die(step), dice[step + 6]);
    // Outside -6 to 5 the result must be an empty string and not a null pointer; EXPECT_STREQ
    // tells the two apart.
    EXPECT_STREQ(action_check_die(-7), "");
    EXPECT_STREQ(action_check_die(6), "");
}

// ---- Attacks -----------------------------------------------------------------------------------------------

TEST_F(DerivedStatsTest, AttackBlocks) {
    struct Case {
        const char* what;
        void (*set)(Character&);
        // A std::string, unlike the texts in other tables, because the blocks are joined at run
        // time from literals, strength_note and modifier.
        std::string block;
    };
    // Every block ends with this line and a die. It is +d4 as long as none of Brawl, Defensive or
    // Power martial arts is known, even with Unarmed_Attack, and +d0 once one of them is, unless a
    // specialty applies.
    const std::string modifier = blanks37 + "unarmed combat modifier ";
    // The three scores are the full score, its half and its quarter, rounded down. An untrained
    // character starts from half of Strength: 10 gives 5, 2 and 1. For Brawl and both martial arts
    // the full score is Strength plus rank, so Brawl 1 with Strength 10 gives 11, 5 and 2.
    const Case cases[]{
        {"untrained, Strength 10", [](Character&) {},
         "Attacks: \n  Unarmed [untrained]:    5/ 2/ 1   d4s/d4+1s/d4+2s\n" + modifier + "+d4\n"},
        {"trained, Strength 5",
         [](Character& c) {
             // Training lifts the score from half of Strength to all of it, but the rank is not
             // added: Strength 5 and rank 1 give 5, not 6. The step of -1 lowers each damage by
             // one, and this entry carries no strength note.
             c.abilities[0] = 5;
             c.skill_rank[skill::Unarmed_Attack] = 1;
         },
         "Attacks: \n  Unarmed [trained]:    5/ 2/ 1   d4-1s/d4s/d4+1s\n" + modifier + "+d4\n"},
        {"Brawl 1 and Defensive 1 without damage adjustment: two lines",
         [](Character& c) { c.skill_rank[skill::Brawl] = c.skill_rank[skill::Defensive_martial_arts] = 1; },
         "Attacks: \n"
         "  Brawl:                11/ 5/ 2   d4s/d4+1s/d4+2s\n"
         "  Defensive martial arts:   11/ 5/ 2   d4s/d4+1s/d4+2s\n" +
             modifier + "+d0\n"},
        {"Brawl and Defensive with a damage adjustment",
         [](Character& c) {
             // Strength 12 gives a damage step of 1. Brawl 8 scores 20 and has moved from d4 to d6
             // damage; Defensive scores 14. Both entries carry the note, and the extra "\n" after
             // the second leaves an empty line before the modifier.
             c.abilities[0] = 12;
             c.skill_rank[skill::Brawl] = 8;
             c.skill_rank[skill::Defensive_martial_arts] = 2;
         },
         "Attacks: \n"
         "  Brawl:                20/10/ 5   d6+1s/d6+3s/d6+1w" +
             strength_note + "  Defensive martial arts:   14/ 7/ 3   d4+1s/d4+2s/d4+3s" + strength_note + "\n" +
             modifier + "+d0\n"},
        {"Defensive only: the unarmed entry follows on its own line",
         [](Character& c) { c.skill_rank[skill::Defensive_martial_arts] = 3; },
         "Attacks: \n"
         "  Defensive martial arts:   13/ 6/ 3   d4s/d4+1s/d4+2s\n"
         "  Unarmed [untrained]:    5/ 2/ 1   d4s/d4+1s/d4+2s\n" +
             modifier + "+d0\n"},
        {"Power martial arts below 7, Strength 5",
         [](Character& c) {
             // Strength 5 lowers all three damages by one: d6s, d6+2s and d4w become d6-1s, d6+1s
             // and d4-1w. The note appears for a negative adjustment as well as a positive one.
             c.abilities[0] = 5;
             c.skill_rank[skill::Power_martial_arts] = 3;
         },
         "Attacks: \n  Power Martial Arts:    8/ 4/ 2   d6-1s/d6+1s/d4-1w" + strength_note + "\n\n" + modifier +
             "+d0\n"},
        {"Power martial arts 7, Strength 10",
         [](Character& c) { c.skill_rank[skill::Power_martial_arts] = 7; },
         "Attacks: \n  Power Martial Arts:   17/ 8/ 4   d6+2s/d4w/d4+2w\n\n" + modifier + "+d0\n"},
        {"Power martial arts and Brawl, specialty Power_martial_arts",
         [](Character& c) {
             // Power martial arts is written before Brawl, with scores 10 + 2 = 12 and 10 + 1 =
             // 11. Since another entry follows, no empty line appears after it, unlike in the two
             // cases above.
             c.skill_rank[skill::Power_martial_arts] = 2;
             c.skill_rank[skill::Brawl] = 1;
             c.combat_specialty = skill::Power_martial_arts;
         },
         "Attacks: \n"
         "  Power Martial Arts:   12/ 6/ 3   d6s/d6+2s/d4w\n"
         "  Brawl:                11/ 5/ 2   d4s/d4+1s/d4+2s\n" +
             modifier + "-d4 (power martial arts\n"},
        {"Brawl specialist", 
         [](Character& c) {
             // The specialty improves the modifier from +d0 to -d4 and names the skill behind it.
             // The score and damage of the Brawl entry do not change.
             c.skill_rank[skill::Brawl] = 2;
             c.combat_specialty = skill::Brawl;
         },
         "Attacks: \n  Brawl:                12/ 6/ 3   d4s/d4+1s/d4+2s\n" + modifier + "-d4 (brawl)\n"},
        {"Brawl specialty without the skill",
         [](Character& c) {
             // A specialty counts only with ranks in the skill: with Brawl at 0 the modifier stays
             // at the +d0 that Defensive brings. The unarmed entry is written because neither
             // Brawl nor Power martial arts is known.
             c.skill_rank[skill::Defensive_martial_arts] = 1;
             c.combat_specialty = skill::Brawl;
         },
         "Attacks: \n"
         "  Defensive martial arts:   11/ 5/ 2   d4s/d4+1s/d4+2s\n"
         "  Unarmed [untrained]:    5/ 2/ 1   d4s/d4+1s/d4+2s\n" +
             modifier + "+d0\n"},
        {"a Weren brawler with claws",
         [](Character& c) {
             // Strength 13 gives a damage step of 2, added to every damage. Claws reuse the Brawl
             // scores, 13 + 3 = 16, 8 and 4, but have their own damage: d4w, d4+2w and d4m become
             // d4+2w, d4+4w and d4+2m.
             c.species = Species::Weren;
             c.abilities[0] = 13;
             c.skill_rank[skill::Brawl] = 3;
             c.skill_rank[skill::Power_martial_arts] = 1;
         },
         "Attacks: \n"
         "  Power Martial Arts:   14/ 7/ 3   d6+2s/d6+4s/d4+2w" +
             strength_note +
             "\n"
             "  Brawl:                16/ 8/ 4   d4+2s/d4+3s/d4+4s" +
             strength_note + "  Claws:   16/ 8/ 4     d4+2w/d4+4w/d4+2m" + strength_note + "\n" + modifier + "+d0\n"},
        {"a Weren claws without damage adjustment",
         [](Character& c) {
             // With an adjustment of 0 both strength notes disappear, and the claws entry moves to
             // the line directly below Brawl. This case also shows the claws' unadjusted damage.
             c.species = Species::Weren;
             c.skill_rank[skill::Brawl] = 1;
         },
         "Attacks: \n  Brawl:                11/ 5/ 2   d4s/d4+1s/d4+2s\n  Claws:   11/ 5/ 2     d4w/d4+2w/d4m\n" +
             modifier + "+d0\n"},
        {"a Weren without Brawl has no claws", [](Character& c) { c.species = Species::Weren; },
         "Attacks: \n  Unarmed [untrained]:    5/ 2/ 1   d4s/d4+1s/d4+2s\n" + modifier + "+d4\n"},
        {"a robot and a BattleKlaw",
         [](Character& c) {
             // A robot's damage is replaced by a reference to a table, while the scores are still
             // worked out from Strength: 10, 5 and 2. The BattleKlaw adds a line of its own and
             // leaves the modifier at +d4.
             c.species = Species::Robot;
             c.skill_rank[skill::Unarmed_Attack] = 2;
             c.cybergear[implant::BattleKlaw] = 2;
         },
         "Attacks: \n  Unarmed [trained]:   10/ 5/ 2   See Dataware Table D23\n    BattleKlaw:  Special\n" + modifier +
             "+d4\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        k.set(c);
        EXPECT_EQ(attacks(), k.block);
    }
}

// ---- Defences and casing -----------------------------------------------------------------------------------

TEST_F(DerivedStatsTest, DefenceLines) {
    // Without any defence the heading and an empty armor line remain.
    EXPECT_EQ(defenses(), "Defenses:\n  Armor:\n");
    // From here the settings pile up on one character, so the single comparison below also fixes
    // the order of the lines: skills, mutations, natural armor, then the armor line.
    c.skill_rank[skill::Dodge] = 1;
    c.skill_rank[skill::Defensive_martial_arts] = 2;
    c.ordinary_mutations[ordinary_mutation::Dermal_Reinforcement] = 1;
    c.good_mutations[good_mutation::Dermal_Armor] = 1;
    c.amazing_mutations[amazing_mutation::Dermal_Plating] = 1;
    c.species = Species::Kinori;
    EXPECT_EQ(defenses(), "Defenses:\n"
                          "  Dodge\n"
                          "  Defensive martial arts\n"
                          " Dermal reinforcement mutation: LI d4+1 / HI d4-1 / En d4-1\n"
                          " Dermal armor mutation:         LI d6+1 / HI d4+1 / En d4+1\n"
                          " Dermal plating mutation:       LI d8+2 / HI d6+2 / En d6+2\n"
                          " natural armor d4(LI)/d4(HI)/d4(En)\n"
                          "  Armor:\n");
    // These four species get no armor line, so nothing but the heading is left.
    for (Species no_armour : {Species::Robot, Species::Bhruu, Species::Xereen, Species::Riglia}) {
        // Clears the ranks and mutations set above as well as those of the previous species;
        // otherwise their lines would show up here.
        c = Character{};
        c.species = no_armour;
        EXPECT_EQ(defenses(), "Defenses:\n") << static_cast<int>(no_armour);
    }
}

TEST_F(DerivedStatsTest, RobotCasingLines) {
    struct Case {
        int casing;
        const char* lines;
    };
    // The stored number selects both the name and the ratings. For no casing, the heading also
    // drops its "vs. LI / HI / En" columns, as there is nothing to list under them.
    const Case cases[]{
        {part::Ablative, "  Casing:    vs. LI / HI / En\n    Ablative     d4/d4/d4+4\n"},
        {17, "  Casing:    vs. LI / HI / En\n    Deflector     as deflection harness\n"},
        {part::Neutronite_heavy, "  Casing:    vs. LI / HI / En\n    Neutronite, heavy     2d6+1/2d6+1/2d6\n"},
        {part::No_casing, "  Casing:\n    No casing     None\n"},
        {26, "  Casing:    vs. LI / HI / En\n    Photocell     d4-2/d4-2/d4; meets power needs\n"},
        {part::Standard_casing, "  Casing:    vs. LI / HI / En\n    Standard casing     d4-2/d4-2/d4-3\n"},
        // No casing recorded (the hardware stage never ran): the stage's default, no casing.
        {0, "  Casing:\n    No casing     None\n"},
    };
    for (const Case& k : cases) {
        robot(7, 2);
        // Has to follow robot(), which has just set the standard casing.
        c.robot_casing = static_cast<u8>(k.casing);
        EXPECT_EQ(casing(), k.lines) << k.casing;
    }
    // The character is still the robot of the last case, so it is the supporting cast flag alone
    // that empties the section.
    c.supporting_cast = true;
    EXPECT_EQ(casing(), "");
    c = Character{};
    // A non-robot gets no section at all, not even the "No casing" line that a robot with an unset
    // casing gets.
    c.species = Species::Human;
    EXPECT_EQ(casing(), "");
}

// ---- Movement ----------------------------------------------------------------------------------------------

TEST_F(DerivedStatsTest, MovementTableByBase) {
    struct Case {
        int base, sprint, run, walk, easy_swim, swim, glide;
    };
    // In these rows sprint is the base rounded down to an even number and held between 6 and 32: 7
    // gives 6, 11 gives 10 and 60 gives 32. Swim equals walk, easy swim is half of it, and glide
    // equals sprint while there are no Flight ranks.
    const Case cases[]{
        {2, 6, 4, 2, 1, 2, 6},       {7, 6, 4, 2, 1, 2, 6},       {8, 8, 6, 2, 1, 2, 8},
        {11, 10, 6, 2, 1, 2, 10},    {13, 12, 8, 2, 1, 2, 12},    {14, 14, 10, 4, 2, 4, 14},
        {17, 16, 10, 4, 2, 4, 16},   {18, 18, 12, 4, 2, 4, 18},   {21, 20, 12, 4, 2, 4, 20},
        {23, 22, 14, 4, 2, 4, 22},   {24, 24, 16, 6, 3, 6, 24},   {27, 26, 16, 6, 3, 6, 26},
        {29, 28, 18, 6, 3, 6, 28},   {30, 30, 20, 8, 4, 8, 30},   {32, 32, 22, 8, 4, 8, 32},
        {60, 32, 22, 8, 4, 8, 32},
    };
    for (const Case& k : cases) {
        // The base is Strength plus Dexterity. Subtracting the rounded half keeps odd sums exact:
        // 7 splits into 3 and 4.
        c.abilities[0] = static_cast<u8>(k.base / 2);
        c.abilities[1] = static_cast<u8>(k.base - k.base / 2);
        // The character is a Human, yet glide and fly are filled in too. movement_rates computes
        // every rate; which of them reach the sheet is settled when the block is written.
        const MovementRates m = movement_rates(s);
        EXPECT_EQ(m.sprint, k.sprint) << k.base;
        EXPECT_EQ(m.run, k.run) << k.base;
        EXPECT_EQ(m.walk, k.walk) << k.base;
        EXPECT_EQ(m.easy_swim, k.easy_swim) << k.base;
        EXPECT_EQ(m.swim, k.swim) << k.base;
        EXPECT_EQ(m.glide, k.glide) << k.base;
        EXPECT_EQ(m.fly, 2 * k.glide) << k.base;
    }
}

TEST_F(DerivedStatsTest, MovementBlocks) {
    struct Case {
        const char* what;
        void (*set)(DerivedStatsTest&);
        const char* block;
    };
    // With all abilities at 10 the base is 20, which gives 20, 12 and 4. The Xe'reen row drops
    // Sprint and Run and triples both swimming rates, from 2 and 4 to 6 and 12.
    const Case cases[]{
        {"a Human, base 20", [](DerivedStatsTest&) {},
         "\nCOMBAT MOVEMENT RATES\nSprint:    20\nRun:       12\nWalk:       4\nEasy Swim:  2\nSwim:       4\n\n"},
        {"a Xe'reen", [](DerivedStatsTest& t) { t.c.species = Species::Xereen; },
         "\nCOMBAT MOVEMENT RATES\nWalk:       4\nEasy Swim:  6\nSwim:      12\n\n"},
        {"a Sesheyan with Flight 4",
         [](DerivedStatsTest& t) {
             // Flight 4 adds 5 to the glide of 20. Fly stays at twice the glide before that bonus,
             // 40.
             t.c.species = Species::Sesheyan;
             t.c.skill_rank[skill::Flight] = 4;
         },
         "\nCOMBAT MOVEMENT RATES\nSprint:    20\nRun:       12\nWalk:       4\nEasy Swim:  2\nSwim:       4\n"
         "Glide:     25\nFly:       40\n\n"},
        {"a Mothman", [](DerivedStatsTest& t) { t.c.species = Species::Mothman; },
         "\nCOMBAT MOVEMENT RATES\nSprint:    20\nRun:       12\nWalk:       4\nEasy Swim:  2\nSwim:       4\n"
         "Glide:     20\nFly:       40\n\n"},
        {"the Flight mutation", [](DerivedStatsTest& t) { t.c.amazing_mutations[amazing_mutation::Flight] = 1; },
         "\nCOMBAT MOVEMENT RATES\nSprint:    20\nRun:       12\nWalk:       4\nEasy Swim:  2\nSwim:       4\n"
         "Glide:     20\nFly:       40\n\n"},
        {"a home-made species that flies",
         [](DerivedStatsTest& t) {
             // A home-made species is marked by Species::None together with a slot number; whether
             // it flies is read from that slot in the campaign.
             t.c.species = Species::None;
             t.c.home_made_slot = 3;
             t.campaign.slot(3).can_fly = true;
         },
         "\nCOMBAT MOVEMENT RATES\nSprint:    20\nRun:       12\nWalk:       4\nEasy Swim:  2\nSwim:       4\n"
         "Glide:     20\nFly:       40\n\n"},
        {"a home-made species that does not fly",
         [](DerivedStatsTest& t) {
             // Another slot can fly, but not the character's own. A lookup that used the wrong
             // slot, or accepted one that flies anywhere, would add the two flight lines here.
             t.c.species = Species::None;
             t.c.home_made_slot = 3;
             t.campaign.slot(4).can_fly = true;
         },
         "\nCOMBAT MOVEMENT RATES\nSprint:    20\nRun:       12\nWalk:       4\nEasy Swim:  2\nSwim:       4\n\n"},
        {"a robot without Swim", [](DerivedStatsTest& t) { t.robot(7, 2); },
         "\nCOMBAT MOVEMENT RATES\nSprint:    20\nRun:       12\nWalk:       4\n\n"},
        {"a robot of light alloy that swims",
         [](DerivedStatsTest& t) {
             // The alloy raises the base from 20 to 24 before the table is read, so Run and Walk
             // move to the next band as well, 16 and 6. A rank in Swim is what gives a robot its
             // two swimming lines.
             t.robot(7, 2);
             t.c.robot_perks_taken[robot_perk::Lightweight_Alloy] = true;
             t.c.skill_rank[skill::Swim] = 1;
         },
         "\nCOMBAT MOVEMENT RATES\nSprint:    24\nRun:       16\nWalk:       6\nEasy Swim:  3\nSwim:       6\n\n"},
        {"a gravitic robot in neutronite",
         [](DerivedStatsTest& t) {
             // The heavy casing brings the ground rates down to those of base 10. Glide is 10 plus
             // 2 for Flight 3, while Fly remains 40. Gravitic propulsion is what makes the two
             // flight lines appear, and without Swim there are no swimming lines.
             t.robot(7, 2);
             t.c.robot_casing = part::Neutronite_moderate;
             t.c.robot_parts[part::Gravitic_propulsion] = true;
             t.c.skill_rank[skill::Flight] = 3;
         },
         "\nCOMBAT MOVEMENT RATES\nSprint:    10\nRun:        6\nWalk:       2\nGlide:     12\nFly:       40\n\n"},
        {"Gravitic propulsion means nothing to a non-robot",
         [](DerivedStatsTest& t) { t.c.robot_parts[part::Gravitic_propulsion] = true; },
         "\nCOMBAT MOVEMENT RATES\nSprint:    20\nRun:       12\nWalk:       4\nEasy Swim:  2\nSwim:       4\n\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        k.set(*this);
        EXPECT_EQ(movement(), k.block);
    }
}

TEST_F(DerivedStatsTest, FlightRanksRaiseTheGlideOnly) {
    // Indexed by rank. Every four full ranks add 5, and the rank just before the next four adds 2
    // more: rank 7 gives 5 + 2 = 7, rank 8 gives 10 and rank 11 gives 12.
    const int bonus[]{0, 0, 0, 2, 5, 5, 5, 7, 10, 10, 10, 12, 15, 15};
    for (int rank = 0; rank <= 13; ++rank) {
        c.skill_rank[skill::Flight] = static_cast<i16>(rank);
        const MovementRates m = movement_rates(s);
        EXPECT_EQ(m.glide, 20 + bonus[rank]) << rank;
        // Fly is twice the base glide of 20 at every rank, so computing it from the raised glide
        // would fail from rank 3 on.
        EXPECT_EQ(m.fly, 40) << rank;
    }
}

// ---- Durability --------------------------------------------------------------------------------------------

TEST_F(DerivedStatsTest, DurabilityRatings) {
    struct Case {
        const char* what;
        void (*set)(Character&);
        int stun, wound, mortal, fatigue;
    };
    // Mortal and fatigue are half of Constitution rounded up, so 9 still gives 5. For the implants
    // the number is the quality, 1 Ordinary to 3 Amazing, and a higher one reaches further down
    // the ratings: CK_skinweave adds 2 to stun, from Good also 1 to wound, and at Amazing 1 to
    // mortal. None of them touches fatigue.
    const Case cases[]{
        {"Constitution 10", [](Character&) {}, 10, 10, 5, 5},
        {"Constitution 9", [](Character& c) { c.abilities[2] = 9; }, 9, 9, 5, 5},
        {"a Weren with Constitution 11",
         [](Character& c) {
             // A Weren counts Constitution one and a half times, rounded down: 11 gives 16. Mortal
             // and fatigue are half of that 16, not of the original 11.
             c.species = Species::Weren;
             c.abilities[2] = 11;
         },
         16, 16, 8, 8},
        {"a Sasquatch with Constitution 12",
         [](Character& c) {
             // The same factor applies to a Sasquatch: 12 gives 18, and half of that is 9.
             c.species = Species::Sasquatch;
             c.abilities[2] = 12;
         },
         18, 18, 9, 9},
        {"achievements",
         [](Character& c) {
             // Each achievement raises its own rating by the number of times it was taken. Wound
             // 12 does not feed back into mortal, which is 5 + 3 = 8.
             c.achievements[benefit::Stun_Rating_Increase] = 1;
             c.achievements[benefit::Wound_Rating_Increase] = 2;
             c.achievements[benefit::Mortal_Rating_Increase] = 3;
             c.achievements[benefit::Fatigue_Rating_Increase] = 4;
         },
         11, 12, 8, 9},
        {"CK_skinweave Ordinary", [](Character& c) { c.cybergear[implant::CK_skinweave] = 1; }, 12, 10, 5, 5},
        {"CK_skinweave Good", [](Character& c) { c.cybergear[implant::CK_skinweave] = 2; }, 12, 11, 5, 5},
        {"CK_skinweave Amazing", [](Character& c) { c.cybergear[implant::CK_skinweave] = 3; }, 12, 11, 6, 5},
        {"Exoskeleton Good", [](Character& c) { c.cybergear[implant::Exoskeleton] = 2; }, 12, 12, 5, 5},
        {"Exoskeleton Amazing", [](Character& c) { c.cybergear[implant::Exoskeleton] = 3; }, 12, 12, 7, 5},
        {"Endoskeleton Ordinary", [](Character& c) { c.cybergear[implant::Endoskeleton] = 1; }, 13, 10, 5, 5},
        {"Endoskeleton Amazing", [](Character& c) { c.cybergear[implant::Endoskeleton] = 3; }, 13, 13, 8, 5},
        {"durability mutations",
         [](Character& c) {
             // The three mutations add up instead of the strongest one winning: stun, wound and
             // mortal each rise by 3 in total, and fatigue stays at 5.
             c.ordinary_mutations[ordinary_mutation::Improved_Durability] = 1;
             c.good_mutations[good_mutation::Enhanced_Durability] = 1;
             c.amazing_mutations[amazing_mutation::Hyper_Durability] = 1;
         },
         13, 13, 8, 5},
        {"Vigor perks",
         [](Character& c) {
             // Three separate perks, of which the last raises two ratings at once, so all four
             // values go up by 1.
             c.perks_taken[perk::Vigor_stun] = true;
             c.perks_taken[perk::Vigor_wound] = true;
             c.perks_taken[perk::Vigor_mortal_fatigue] = true;
         },
         11, 11, 6, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        k.set(c);
        const DurabilityRatings d = durability_ratings(c);
        EXPECT_EQ(d.stun, k.stun);
        EXPECT_EQ(d.wound, k.wound);
        EXPECT_EQ(d.mortal, k.mortal);
        EXPECT_EQ(d.fatigue, k.fatigue);
    }
}

TEST_F(DerivedStatsTest, DurabilityBlockAndTheRobotsFatigue) {
    // A low Constitution keeps the text short. Each rating is followed by one box per point, so 4
    // gives four marks and its half, 2, gives two.
    c.abilities[2] = 4;
    EXPECT_EQ(durability(), "DURABILITY\n"
                            "Stun      4   _ _ _ _\n"
                            "Wound     4   _ _ _ _\n"
                            "Mortal    2   _ _\n"
                            "Fatigue   2   _ _\n"
                            "\n");
    // Constitution stays at 4, and the first three lines are the same as before. For a robot the
    // fatigue line is left out entirely instead of showing a 0.
    robot(7, 2);
    EXPECT_EQ(durability(), "DURABILITY\nStun      4   _ _ _ _\nWound     4   _ _ _ _\nMortal    2   _ _\n\n");
    // This flaw brings the fatigue line back, with the value any character of Constitution 4 has.
    // The closing line breaks in the search text show that it is again the last line of the block.
    c.robot_flaws_taken[robot_flaw::Inferior_Tech] = true;
    EXPECT_NE(durability().find("Fatigue   2   _ _\n\n"), std::string::npos);
}

// ---- Psionic energy ----------------------------------------------------------------------------------------

TEST_F(DerivedStatsTest, PsionicEnergyPoints) {
    struct Case {
        const char* what;
        void (*set)(DerivedStatsTest&);
        const char* line;  // empty: no line
    };
    // Any one source is enough for the line: a psionic skill, the mutation, campaign policy 4 or a
    // Mindwalker discount. All of these give half of Will rounded up, so 11 gives 6, followed by
    // one mark per point.
    const Case cases[]{
        {"no psionics", [](DerivedStatsTest&) {}, ""},
        {"ESP, Will 11", [](DerivedStatsTest& t) { t.c.skill_rank[skill::ESP] = 1; },
         "Psionic Energy Points: 6  _ _ _ _ _ _\n\n"},
        {"Biokinesis", [](DerivedStatsTest& t) { t.c.skill_rank[skill::Biokinesis] = 1; },
         "Psionic Energy Points: 6  _ _ _ _ _ _\n\n"},
        {"Telepathy", [](DerivedStatsTest& t) { t.c.skill_rank[skill::Telepathy] = 1; },
         "Psionic Energy Points: 6  _ _ _ _ _ _\n\n"},
        {"Psychoportation", [](DerivedStatsTest& t) { t.c.skill_rank[skill::Psychoportation] = 1; },
         "Psionic Energy Points: 6  _ _ _ _ _ _\n\n"},
        {"Psionic_Power", [](DerivedStatsTest& t) { t.c.good_mutations[good_mutation::Psionic_Power] = 1; },
         "Psionic Energy Points: 6  _ _ _ _ _ _\n\n"},
        {"psionics commonplace", [](DerivedStatsTest& t) { t.campaign.psionics_policy = 4; },
         "Psionic Energy Points: 6  _ _ _ _ _ _\n\n"},
        {"a secondary Mindwalker", [](DerivedStatsTest& t) { t.c.set_discount(Profession::Mindwalker); },
         "Psionic Energy Points: 6  _ _ _ _ _ _\n\n"},
        {"a Mindwalker",
         [](DerivedStatsTest& t) {
             // As a full profession, Mindwalker gives all of Will, 11. The discount alone, in the
             // case above, gives just the half.
             t.c.profession = Profession::Mindwalker;
             t.c.set_discount(Profession::Mindwalker);
         },
         "Psionic Energy Points: 11  _ _ _ _ _ _ _ _ _ _ _\n\n"},
        {"a Fraal", [](DerivedStatsTest& t) {
             // A Fraal with one psionic skill gets all of Will as well, without being a
             // Mindwalker.
             t.c.species = Species::Fraal;
             t.c.skill_rank[skill::Telepathy] = 1;
         },
         "Psionic Energy Points: 11  _ _ _ _ _ _ _ _ _ _ _\n\n"},
        {"a Grey Mindwalker",
         [](DerivedStatsTest& t) {
             // Species and profession together give one and a half times Will, here rounded up:
             // 16.5 becomes 17. The Weren's durability rounds the same factor down.
             t.c.species = Species::Grey;
             t.c.profession = Profession::Mindwalker;
             t.c.set_discount(Profession::Mindwalker);
         },
         "Psionic Energy Points: 17  _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _\n\n"},
        {"Increased Energy and two achievements",
         [](DerivedStatsTest& t) {
             // Half of Will is 6, the two achievements add 2 and the perk the remaining 3, which
             // makes 11.
             t.c.skill_rank[skill::ESP] = 1;
             t.c.psi_perks_taken[psi_perk::Increased_Energy] = true;
             t.c.achievements[benefit::Another_Psionic_Energy_Point] = 2;
         },
         "Psionic Energy Points: 11  _ _ _ _ _ _ _ _ _ _ _\n\n"},
        {"Reduced Energy leaves at least 1",
         [](DerivedStatsTest& t) {
             // Will 4 gives 2 points before the flaw, and the result is held at 1, so the line
             // does not vanish or show a 0.
             t.c.skill_rank[skill::ESP] = 1;
             t.c.abilities[4] = 4;
             t.c.psi_flaws_taken[psi_flaw::Reduced_Energy] = true;
         },
         "Psionic Energy Points: 1  _\n\n"},
        {"Exhausting Psi leaves none but the achievements",
         [](DerivedStatsTest& t) {
             // The flaw wipes out both the 6 points from Will and the perk's share. The
             // achievement is added after that, which is why 1 is left.
             t.c.skill_rank[skill::ESP] = 1;
             t.c.psi_perks_taken[psi_perk::Increased_Energy] = true;
             t.c.psi_flaws_taken[psi_flaw::Exhausting_Psi] = true;
             t.c.achievements[benefit::Another_Psionic_Energy_Point] = 1;
         },
         "Psionic Energy Points: 1  _\n\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        // Set before set() runs, so that a case can still choose its own Will, as the Reduced
        // Energy case does with 4.
        c.abilities[4] = 11;
        k.set(*this);
        EXPECT_EQ(psionic(), k.line);
    }
}

TEST_F(DerivedStatsTest, DeriveStatsGathersTheValuesOfOneSheet) {
    // The abilities are chosen so that the results differ: Constitution 9 plus Will 12 is 21, for
    // 2 actions; Dexterity and Intelligence average 12, plus 3 for a Combat Spec is 15; and
    // Strength plus Dexterity is 24, the sprint rate.
    abilities(12, 12, 9, 12, 12, 4);
    c.profession = Profession::CombatSpec;
    const DerivedStats d = derive_stats(s);
    // The array is indexed like the abilities, so 0 is Strength and 3 is Intelligence. A score of
    // 12 is step 1 in both.
    EXPECT_EQ(d.resistance_modifier[0], 1);
    EXPECT_EQ(d.resistance_modifier[3], 1);
    EXPECT_EQ(d.damage_adjustment, 1);
    EXPECT_EQ(d.actions_per_round, 2);
    EXPECT_EQ(d.action_check_score, 15);
    EXPECT_EQ(d.action_check_modifier, 0);
    EXPECT_EQ(d.movement.sprint, 24);
    EXPECT_EQ(d.durability.stun, 9);
    // Without any psionic source the value is absent rather than 0, matching the empty text
    // checked in the test above.
    EXPECT_EQ(d.psionic_energy, std::nullopt);
}

}  // namespace
