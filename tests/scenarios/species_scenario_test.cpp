// The standard catalogue's species through the whole program in an individual campaign (Gravity Age unless
// said otherwise): what each species brings from the first stages reaches the later ones and the sheet -- free
// and forbidden skills, skipped stages, natural attacks, durability, movement, automatic perks and flaws, psionic
// energy, robot bodies -- and each species' notes block.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using Lines = std::vector<std::string>;

// The lines from the first one equal to `first`, `count` of them.
Lines lines_from(const Lines& sheet, const std::string& first, std::size_t count) {
    const auto start = std::find(sheet.begin(), sheet.end(), first);
    if (start == sheet.end() || sheet.end() - start < static_cast<std::ptrdiff_t>(count)) return {"<" + first + ">"};
    return {start, start + static_cast<std::ptrdiff_t>(count)};
}
// The block that starts with `expected.front()`, as long as `expected`.
Lines block(const Lines& sheet, const Lines& expected) { return lines_from(sheet, expected.front(), expected.size()); }
bool has_line(const Lines& sheet, const std::string& line) {
    return std::find(sheet.begin(), sheet.end(), line) != sheet.end();
}

const std::string strength_note = std::string(37, ' ') + "includes damage adjustment for strength";
const Lines campaign_restrictions = {
    "In this campaign, only humans and nonstandard races can be mutants.",
    "",
    "Optional rules 2A and 2B governed initial skill points.",
    "Optional rule 2C governed advancing skill costs.",
};
// Every species but the Human is asked no "Mutant? (Y/N) " while mutants must be human.
const Answers no_mutant_question = {};

// Str 14, Dex 10, Con 14, Int 10, Wil 10, Per 8, typed in.
const Answers weren_brawler = {"1", "6", "1", "2", "y", "6", "14", "10", "14", "10", "10", "8", "y"};
// Free skills kept, Brawl as the situation bonus, the briefing, the Brawler's package and its summary, approved.
const Answers brawler_skills = {"y", "8", "", "y", "", "0", "y"};

using SpeciesScenario = ScenarioTest;

// A robot is shown no starting points, and at level 1 without achievement points no message either.
const Answers robot_level_one = {"1", "0"};

TEST_F(SpeciesScenario, AWerenFightsWithClawsAndBuysOffItsTechnologyPenalty) {
    using namespace answers;
    // Level 6: the penalty eliminated for 8 points, the achievement menu left, its summary accepted; level-up
    // buying left; a Cutlass from the Age of Reason menu, where a Weren's weapons start.
    ScenarioRun run = run_scenario(join({title, individual_campaign, weren_brawler,
                                         hero_answers({.mutations = no_mutant_question,
                                                       .skills = brawler_skills,
                                                       .level = {"6", "0", "", "3", "0", "y"},
                                                       .level_up = {"", "0", "y"},
                                                       .weapons = {"1", "0"}}),
                                         accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.console().answers_left(), 0u);
    const int penalty = run.console().find_read("Weren have a penalty of 2 steps using high technology.");
    ASSERT_GE(penalty, 0);
    EXPECT_NE(run.console().screen_at_read(penalty).find("3. Eliminate penalty (costs 8 skill points)"),
              std::string::npos);
    EXPECT_GE(run.console().find_read("Age_of_Reason.  Choose weapon(s):"), penalty);

    const Lines sheet = read_lines("AshVarg.txt");
    // The package's Brawl rank 2 gives both the Brawl line and the claws, each with the strength note.
    const Lines attacks = {"Attacks: ",
                           "  Brawl:                16/ 8/ 4   d4+2s/d4+3s/d4+4s",
                           strength_note,
                           "  Claws:   16/ 8/ 4     d4+2w/d4+4w/d4+2m",
                           strength_note,
                           "",
                           std::string(37, ' ') + "unarmed combat modifier -d4 (brawl)",
                           "  Weapons:",
                           "    Name                           Type  Damage [O/G/A]",
                           "",
                           "    Cutlass             14/ 7/ 3   LI/O  d4+1w/d6+1w/d6+3w"};  // the package's Melee_Weapons
    EXPECT_EQ(block(sheet, attacks), attacks);
    // Constitution 14 and half of it again.
    const Lines durability = {"DURABILITY",
                              "Stun     21   _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _",
                              "Wound    21   _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _",
                              "Mortal   11   _ _ _ _ _ _ _ _ _ _ _",
                              "Fatigue  11   _ _ _ _ _ _ _ _ _ _ _",
                              ""};
    EXPECT_EQ(block(sheet, durability), durability);
    const Lines notes = {"Weren:",
                         "  -- durability uses 1.5 x constitution, round down",
                         "  -- huge maned tusked aliens",
                         "  -- natural camouflage",
                         "  -- +2 step die penalty on technology items",
                         "         This penalty may be removed by spending points.",
                         "         This weren has spent points to eliminate it.",
                         "",
                         "",
                         "This combat specialist chose a situation bonus",
                         "  (-d4 instead of +d0) in   Brawl.",
                         "",
                         "Check Player's Handbook for accuracy, range, etc. on weapons."};
    EXPECT_EQ(block(sheet, notes), notes);
}

// A Weren who leaves the penalty, a Sesheyan and a T'sa: their notes blocks, and the lines of the sheet their
// species changes, each after an otherwise plain run.
struct PlainSpeciesCase {
    const char* what;
    Answers foundation;  // from the hero question to the accepted abilities
    Answers skills;
    Answers level;
    std::string species_line;
    std::vector<Lines> blocks;  // runs of sheet lines, each found where its first line stands
    Lines notes;           // the species' own block, from its heading to the line before the next block
};

TEST_F(SpeciesScenario, EachSpeciesBlockAndTheSheetLinesItsSpeciesChanges) {
    using namespace answers;
    const Answers soldier_with_rifle = {"y", "11", "", "y", "", "0", "y"};
    const PlainSpeciesCase cases[] = {
        {"a Weren soldier who leaves the penalty, with 35 points left",
         {"1", "6", "1", "10", "y", "6", "14", "10", "14", "10", "10", "8", "y"},
         soldier_with_rifle,
         {"1", "0", "", "1"},
         "Species:         Weren",
         {{"Actions per round: 3"}},
         {"Weren:", "  -- durability uses 1.5 x constitution, round down", "  -- huge maned tusked aliens",
          "  -- natural camouflage", "  -- +2 step die penalty on technology items",
          "         This penalty may be removed by spending points.", "         This weren may do so in the future.",
          "", "", "This combat specialist chose a situation bonus"}},
        {"a Sesheyan soldier: the free zero-G perk, glide and fly from Strength + Dexterity 26",
         {"1", "4", "1", "10", "y", "6", "12", "14", "10", "10", "12", "8", "y"},
         soldier_with_rifle,
         level_one,
         "Species:         Sesheyan",
         {{"COMBAT MOVEMENT RATES", "Sprint:    26", "Run:       16", "Walk:       6", "Easy Swim:  3",
           "Swim:       6", "Glide:     26", "Fly:       52", ""},
          {"Perks:  ", "   Zero-G Tolerance (situational checks)", "", "Flaws:  None"}},
         {"Sesheyan:", "  -- flying aliens, not damaged by falls if wings free", "  -- free zero-G perk",
          "  -- night vision", "  -- penalties on all action in the light", "", "",
          "This combat specialist chose a situation bonus"}},
        {"a T'sa doctor: -1 step on action checks",
         {"1", "5", "4", "5", "y", "6", "8", "14", "10", "12", "10", "8", "y"},
         {"y", "", "n", "", "0", "y"},
         level_one,
         "Species:         T'sa",
         {{"ACTION CHECK SCORES:    Marginal 15+  Ordinary 14  Good 7  Amazing 3", "  Action Check Modifier: -d4"}},
         {"T'sa:", "  -- reptilian aliens", "  -- -1 step situation die on action checks", "  -- -1 step on jury rigging",
          "  -- natural body armor LI d4+1/HI d4/ En d4-1", "", campaign_restrictions.front()}},
    };
    for (const PlainSpeciesCase& k : cases) {
        TempDirectory dir;
        ScenarioRun run = run_scenario(join({title, individual_campaign, k.foundation,
                                             hero_answers({.mutations = no_mutant_question, .skills = k.skills,
                                                           .level = k.level}),
                                             accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << k.what;
        EXPECT_EQ(run.console().answers_left(), 0u) << k.what;
        const Lines sheet = read_lines("AshVarg.txt");
        EXPECT_TRUE(has_line(sheet, k.species_line)) << k.what;
        for (const Lines& part : k.blocks) EXPECT_EQ(block(sheet, part), part) << k.what;
    }
}

// A Xe'reen Free Agent (Explorer): no weapon, armour, cybergear or gear menu, the forbidden skills nowhere on the
// sheet, Primitive #3 taken, Swim free at rank 3, no Sprint or Run and tripled swim rates.
TEST_F(SpeciesScenario, AXereenSkipsTheToolStagesAndKeepsToItsOwnSkills) {
    using namespace answers;
    const Answers xereen_explorer = {"1", "11", "3", "3", "y", "6", "8", "12", "12", "10", "10", "8", "y"};
    ScenarioRun run = run_scenario(join({title, individual_campaign, xereen_explorer,
                                         hero_answers({.mutations = no_mutant_question, .skills = explorer_skills,
                                                       .weapons = {}, .armour = {}, .cybergear = {}, .gear = {}}),
                                         accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.console().answers_left(), 0u);
    for (const char* menu : {"Choose weapon(s):", "Choose armor:", "Do you want cybergear?", "Clothing and accessories:"})
        EXPECT_EQ(run.console().find_read(menu), -1) << menu;

    const Lines sheet = read_lines("AshVarg.txt");
    for (const char* forbidden : {"Armor_Operation", "Heavy_Weapons", "Melee_Weapons", "Ranged_Weapons_Modern",
                                  "Ranged_Weapons_Prim.", "Technical_Science", "Vehicle_Operation", "Business",
                                  "Demolitions", "Manipulation", "Computer_Science", "Security", "System_Operation",
                                  "    Powered_weapon", "Tactics", "Administration"}) {
        const std::string name = std::string(forbidden).starts_with(" ") ? forbidden : "  " + std::string(forbidden);
        EXPECT_FALSE(std::any_of(sheet.begin(), sheet.end(),
                                 [&](const std::string& l) { return l.starts_with(name + " "); }))
            << forbidden;
    }
    EXPECT_TRUE(has_line(sheet, "    Swim                       Rank  3   15/ 7/ 3"));
    const Lines defences_and_movement = {"Defenses:", "", "", "", "", "COMBAT MOVEMENT RATES", "Walk:       4",
                                         "Easy Swim:  6", "Swim:      12", ""};
    EXPECT_EQ(block(sheet, defences_and_movement), defences_and_movement);
    // No gear menu and no gear lines: ten empty lines stand for them.
    Lines equipment = {"EQUIPMENT: "};
    equipment.insert(equipment.end(), 10, "");
    equipment.push_back("Cybertech                    Notes");
    EXPECT_EQ(block(sheet, equipment), equipment);
    const Lines flaws = {"Flaws: ", "   Primitive #3 (+3 penalty to modern technology skills)", ""};
    EXPECT_EQ(block(sheet, flaws), flaws);
    const Lines notes = {"Xe'reen are otter-like, non-tool-using mammals.",
                         "  They locate things using sonic pulses.",
                         "  Natural attacks:",
                         "    Bite:        d6w/d4w/d4+2w",
                         "    Sonic pulse: d6w/d6+2s/d4w",
                         "This free agent chose a resistance modifier bonus",
                         "  for Intelligence (already applied.)",
                         campaign_restrictions.front()};
    EXPECT_EQ(block(sheet, notes), notes);
}

// A Fraal Mind Walker (Telepath) at level 5: ESP bought as the situation bonus, two psionic energy points bought
// as achievements on top of Will 14 and half of it again.
TEST_F(SpeciesScenario, AFraalMindwalkersEnergyAndSituationBonus) {
    using namespace answers;
    const Answers fraal_telepath = {"1", "2", "5", "8", "y", "6", "8", "10", "10", "12", "14", "10", "y"};
    // Free skills kept, ESP (its price shown and a pause), the briefing, the Telepath's package and its summary.
    const Answers telepath_skills = {"y", "2", "", "", "y", "", "0", "y"};
    ScenarioRun run = run_scenario(join({title, individual_campaign, fraal_telepath,
                                         hero_answers({.mutations = no_mutant_question, .skills = telepath_skills,
                                                       .level = {"5", "5", "", "38", "38", "0", "y"},
                                                       .level_up = {"", "0", "y"}}),
                                         accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.console().answers_left(), 0u);
    EXPECT_GE(run.console().find_read("38. Another Psionic Energy Point [3]"), 0);

    const Lines sheet = read_lines("AshVarg.txt");
    EXPECT_TRUE(has_line(sheet, "Psionic Energy Points: 23 " + [] {
        std::string boxes;
        for (int i = 0; i < 23; ++i) boxes += " _";
        return boxes;
    }()));
    EXPECT_TRUE(has_line(sheet, "  Another Psionic Energy Point x2 (applied)"));
    const Lines notes = {"Fraal:",
                         "  -- intellectual and peaceful rather than physical",
                         "  -- if psionic, get extra psionic power points",
                         "",
                         "",
                         "This mindwalker chose a situation bonus",
                         "  (-d4 instead of +d0) in ESP.",
                         ""};
    EXPECT_EQ(block(sheet, notes), notes);
}

// Two characters in one run: a Sesheyan soldier with a weapon, then a Riglia, who is asked no profession, sees no
// weapon, armour, cybergear or gear menu and inherits nothing of the Sesheyan.
TEST_F(SpeciesScenario, ARigliaAfterASesheyanInTheSameRun) {
    using namespace answers;
    const Answers sesheyan_soldier = {"1", "4", "1", "10", "y", "6", "12", "14", "10", "10", "12", "8", "y"};
    // The Riglia's career menu comes at once: Telepath.
    const Answers riglia_telepath = {"1", "10", "8", "y", "6", "6", "10", "6", "10", "14", "8", "y"};
    // Free skills kept, ESP (owned already, so nothing is bought), the briefing, the package and its summary.
    const Answers riglia_skills = {"y", "2", "", "y", "", "0", "y"};
    ScenarioRun run = run_scenario(join({title, individual_campaign, sesheyan_soldier,
                                         hero_answers({.mutations = no_mutant_question, .weapons = {"5", "0"}}),
                                         accept_proposed_file, {"y"}, riglia_telepath,
                                         hero_answers({.mutations = no_mutant_question, .skills = riglia_skills,
                                                       .weapons = {}, .armour = {}, .cybergear = {}, .gear = {},
                                                       .identity = {"Rig Eel", "Mira", "2"}}),
                                         accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.console().answers_left(), 0u);
    const int second = run.console().find_read("Do another?");
    ASSERT_GE(second, 0);
    EXPECT_EQ(run.console().find_read("Choose your profession", static_cast<std::size_t>(second)), -1);

    const Lines first = read_lines("AshVarg.txt");
    EXPECT_TRUE(has_line(first, "    Pistol_mass         14/ 7/ 3   En/G  d6w/d6+2w/d6m"));
    const Lines sheet = read_lines("RigEel.txt");
    EXPECT_TRUE(has_line(sheet, "Profession:      Mind Walker"));
    EXPECT_TRUE(has_line(sheet, "Career:          Telepath"));
    const Lines no_weapons_or_armour = {"  Weapons:", "", "", "", "", "", "Defenses:", "", "", "", "",
                                        "COMBAT MOVEMENT RATES", "Sprint:    16", "Run:       10", "Walk:       4",
                                        "Easy Swim:  2", "Swim:       4", ""};
    EXPECT_EQ(block(sheet, no_weapons_or_armour), no_weapons_or_armour);
    EXPECT_TRUE(has_line(sheet, "Psionic Energy Points: 14  _ _ _ _ _ _ _ _ _ _ _ _ _ _"));
    EXPECT_TRUE(has_line(sheet, "Perks:  None"));
    const Lines notes = {"Riglia are telepathic flying eels.",
                         "  Their natural attack is to flail, d4s/d4s\\+2s,d4w (LI/O)",
                         "  They prefer electrokinetics for d6+2s/d4s,d4+2w",
                         "  They cannot use gear made for humanoids except by telekinesis.",
                         "  They gain one less skill point per level than other races.",
                         "",
                         "This mindwalker chose a situation bonus",
                         "  (-d4 instead of +d0) in ESP.",
                         ""};
    EXPECT_EQ(block(sheet, notes), notes);
}

// A robot hero at level 1 in a Neutronite casing: the skill purchase gives Powered_armor (it has Armor_Operation
// free), the casing stands among the defences and halves its movement; two robot perks and an ordinary one, and
// the robot flaw Inferior Tech, which gives it a fatigue rating.
TEST_F(SpeciesScenario, ARobotHeroInANeutroniteCasingWithRobotPerks) {
    using namespace answers;
    const Answers robot_hero = {"1", "13", "y", "6", "10", "8", "12", "13", "5", "4", "y"};
    const Answers neutronite_light = {"23", "0", "y"};
    // The robot perk page: Detachable System and Memory Implants; back to the ordinary page for Heightened
    // Strength; the robot flaw page for Inferior Tech; the summary accepted.
    const Answers perks = {"43", "1", "7", "16", "13", "0", "54", "7", "0", "y"};
    const Answers robot_skills = {"y", "", "0", "y"};
    ScenarioRun run = run_scenario(join({title, individual_campaign, robot_hero, robot_level_one,
                                         neutronite_light, perks, robot_skills, no_weapons, no_gear, no_personality,
                                         {"Robbie", "Mira"}, accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.console().answers_left(), 0u);
    const int approval = run.console().find_read("   Powered_armor 1");
    ASSERT_GE(approval, 0);
    EXPECT_NE(run.console().screen_at_read(approval).find(" Armor_Operation"), std::string::npos);
    EXPECT_TRUE(run.session().character.robot_armoured);

    const Lines sheet = read_lines("Robbie.txt");
    const Lines body = {"Defenses:",
                        "  Casing:    vs. LI / HI / En",
                        "    Neutronite, light     2d4/2d4/d6+2",
                        "",
                        "",
                        "",
                        "",
                        "COMBAT MOVEMENT RATES",
                        "Sprint:     9",
                        "Run:        6",
                        "Walk:       2",
                        ""};
    EXPECT_EQ(block(sheet, body), body);
    const Lines armour_skills = {"  Armor_Operation                        11/ 5/ 2",
                                 "    Combat_armor               (Rank 0)  11/ 5/ 2",
                                 "    Powered_armor              Rank  1   12/ 6/ 3"};
    EXPECT_EQ(block(sheet, armour_skills), armour_skills);
    const Lines durability = {"DURABILITY",
                              "Stun     12   _ _ _ _ _ _ _ _ _ _ _ _",
                              "Wound    12   _ _ _ _ _ _ _ _ _ _ _ _",
                              "Mortal    6   _ _ _ _ _ _",
                              "Fatigue   6   _ _ _ _ _ _",
                              ""};
    EXPECT_EQ(block(sheet, durability), durability);
    const Lines perk_lines = {"Perks:  ",
                              "   Heightened Strength (applied)",
                              "   Detachable System (robot perk)",
                              "   Memory Implants (robot perk)",
                              "",
                              "Flaws: ",
                              "   Inferior Tech (robot flaw)",
                              ""};
    EXPECT_EQ(block(sheet, perk_lines), perk_lines);
}

// A supporting-cast robot, like all supporting cast, gets no initial purchase and no free skills: it buys its
// skills from a hundred points after the purchase stage, at the Information Age, from lists that hold only the
// skills a robot can use.
TEST_F(SpeciesScenario, ASupportingCastRobotBuysItsSkills) {
    using namespace answers;
    const Answers information_age_campaign = {"3", "3", "5", "0", "0"};
    const Answers supporting_robot = {"2", "13", "y", "6", "10", "1", "10", "7", "1", "1", "y"};
    const Answers good_processor = {"3", "0", "y"};
    // The (empty) free skills seen; the Constitution list looked at; Armor_Operation bought from the Strength list;
    // the summary accepted.
    const Answers robot_skills = {"y", "3", "1", "8", "0", "y"};
    ScenarioRun run = run_scenario(join({title, information_age_campaign, supporting_robot,
                                         good_processor, no_perks_or_flaws, robot_skills, no_weapons, no_gear,
                                         no_personality, {"Tin", "1"}, accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.console().answers_left(), 0u);
    EXPECT_GE(run.console().find_read("  8. Armor_Operation [7]"), 0);
    // Survival and Biokinesis are no skills for a robot: the Constitution list offers Movement and Stamina only.
    const int constitution = run.console().find_read("  8. Movement [3]");
    ASSERT_GE(constitution, 0);
    const std::string& list = run.console().screen_at_read(static_cast<std::size_t>(constitution));
    EXPECT_NE(list.find("  9. Stamina [3]"), std::string::npos);
    EXPECT_EQ(list.find("Survival"), std::string::npos);
    EXPECT_EQ(list.find("Biokinesis"), std::string::npos);

    const Lines sheet = read_lines("Tin.txt");
    const Lines skills = {"Skills: (* = career or recommended skill)", "",
                          "  Armor_Operation                        10/ 5/ 2", "", "Perks:  None"};
    EXPECT_EQ(block(sheet, skills), skills);
}

// What later stages buy reaches the lines a species changes: a Sesheyan's Flight raised to rank 4 at level-up
// lifts its glide by 5 (not its fly), and a T'sa's Action Check Bonus adds its step to the species' own.
TEST_F(SpeciesScenario, LaterPurchasesReachTheSpeciesLines) {
    using namespace answers;
    struct Case {
        const char* what;
        Answers foundation, skills, level, level_up;
        std::vector<Lines> blocks;
    };
    const Case cases[] = {
        {"a Sesheyan soldier at level 2 with Flight 3 from the initial purchase and a fourth rank after",
         {"1", "4", "1", "10", "y", "6", "12", "14", "10", "10", "12", "8", "y"},
         // The soldier's skills, then in the Dexterity list Flight three times.
         {"y", "11", "", "y", "", "2", "12", "12", "12", "0", "y"},
         {"2", "0", ""},
         {"", "2", "12", "0", "y"},
         {{"COMBAT MOVEMENT RATES", "Sprint:    26", "Run:       16", "Walk:       6", "Easy Swim:  3", "Swim:       6",
           "Glide:     31", "Fly:       52", ""},
          {"    Flight                     Rank  4   18/ 9/ 4"},
          {"Flight skill bonus to glide speed has been applied.", campaign_restrictions.front()}}},
        {"a T'sa doctor at level 5 with the Action Check Bonus",
         {"1", "5", "4", "5", "y", "6", "8", "14", "10", "12", "10", "8", "y"},
         {"y", "", "n", "", "0", "y"},
         {"5", "5", "", "1", "0", "y"},
         {"", "0", "y"},
         {{"ACTION CHECK SCORES:    Marginal 15+  Ordinary 14  Good 7  Amazing 3", "  Action Check Modifier: -d6"},
          {"ACHIEVEMENTS:", "  Action Check Bonus (applied)"}}},
    };
    for (const Case& k : cases) {
        TempDirectory dir;
        ScenarioRun run = run_scenario(join({title, individual_campaign, k.foundation,
                                             hero_answers({.mutations = no_mutant_question, .skills = k.skills,
                                                           .level = k.level, .level_up = k.level_up}),
                                             accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << k.what;
        EXPECT_EQ(run.console().answers_left(), 0u) << k.what;
        const Lines sheet = read_lines("AshVarg.txt");
        for (const Lines& part : k.blocks) EXPECT_EQ(block(sheet, part), part) << k.what;
    }
}

// Tech Op doctors of five more species: each species' notes block stands whole, directly before the campaign's
// restrictions (no empty line after the blocks that have none).
TEST_F(SpeciesScenario, TheNotesBlocksOfMoreSpecies) {
    using namespace answers;
    const Answers doctor_skills = {"y", "", "n", "", "0", "y"};
    struct Case {
        const char* what;
        Answers foundation;
        HeroStages stages;
        Lines notes;
    };
    const Case cases[] = {
        {"a Mechalus, who sees the implant list and the program menu",
         {"1", "3", "4", "5", "y", "6", "9", "10", "11", "12", "11", "8", "y"},
         {.mutations = no_mutant_question, .skills = doctor_skills, .cybergear = {"0", "y", "0", "y"}},
         {"Mechalus:", "  -- can merge mentally with computers", "  -- -1 step situation die bonus using computers",
          "  -- have two neural data slots", "  -- likely to have cybergear", "", campaign_restrictions.front()}},
        {"a Rakon",
         {"1", "7", "4", "5", "y", "6", "8", "10", "10", "12", "12", "8", "y"},
         {.mutations = no_mutant_question, .skills = doctor_skills},
         {"Rakon (\"Cairnlight\" magazine #68)", "  -- silicate based artist-explorers", "  -- immune to all poisons",
          "  -- -1 step on all creativity skills, surgery, hacking, juryrig",
          "  -- additional skill point required / level for Combat Spec skills", campaign_restrictions.front()}},
        {"a Bhruu, who sees no weapon or armour menu",
         {"1", "8", "4", "5", "y", "6", "14", "9", "14", "12", "10", "8", "y"},
         {.mutations = no_mutant_question, .skills = doctor_skills, .weapons = {}, .armour = {}},
         {"Bhruu are contemplative, buffalo-like sentients.", "  They possess natural attacks:",
          "     Charge:  2d4s/2d6s/d6w (must run 10 yards)", "     Trample: d4+2s/d4+1w/d6+2w",
          "     Tail:    d4w/d4w/1d6w", "  They have natural armor d6-11 (LI), d4-2 (HI), d4 (En)",
          "  +3 penalty on athletics, acrobatics", "  Harness required for vehicle operation, manipulation, etc.",
          campaign_restrictions.front()}},
        {"a Deepfallen",
         {"1", "9", "4", "5", "y", "6", "6", "10", "10", "12", "12", "6", "y"},
         {.mutations = no_mutant_question, .skills = doctor_skills},
         {"Deepfallen are aquatic humanoids.", "  They have several special attacks:",
          "    Mind blast (psi)  d4+1s/d4+2s/d6+2s", "    Sonic pulse       2d4s/d6+1sw/d4m",
          "    Poison needle     1w/d4-1w/d4w", "    Martial arts", campaign_restrictions.front()}},
        {"an Edanweir",
         {"1", "12", "4", "5", "y", "6", "8", "10", "10", "12", "12", "8", "y"},
         {.mutations = no_mutant_question, .skills = doctor_skills},
         {"Edanweir are aliens that resemble teddy bears.", "  All have natural Telepathy -- contact.",
          "  The program does not reflect this as a purchased skill.",
          "  They become violent if crowded among their own kind,", "  and self-destructive if completely isolated.",
          campaign_restrictions.front()}},
    };
    for (const Case& k : cases) {
        TempDirectory dir;
        ScenarioRun run = run_scenario(
            join({title, individual_campaign, k.foundation, hero_answers(k.stages), accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << k.what;
        EXPECT_EQ(run.console().answers_left(), 0u) << k.what;
        const Lines sheet = read_lines("AshVarg.txt");
        EXPECT_EQ(block(sheet, k.notes), k.notes) << k.what;
    }
}

// Gravitic propulsion lets a robot fly; a Neutronite casing halves its glide with the ground rates, not its fly.
TEST_F(SpeciesScenario, AGraviticRobotInNeutroniteGlidesAtHalfAndFliesAtFull) {
    using namespace answers;
    const Answers robot_hero = {"1", "13", "y", "6", "10", "8", "12", "13", "5", "4", "y"};
    const Answers neutronite_and_gravitic = {"23", "44", "0", "y"};
    const Answers robot_skills = {"y", "", "0", "y"};
    ScenarioRun run = run_scenario(join({title, individual_campaign, robot_hero, robot_level_one,
                                         neutronite_and_gravitic, no_perks_or_flaws, robot_skills, no_weapons,
                                         no_gear, no_personality, {"Robbie", "Mira"}, accept_proposed_file,
                                         no_more}));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.console().answers_left(), 0u);
    const Lines sheet = read_lines("Robbie.txt");
    // Strength 10 + Dexterity 8: sprint 18, run 12, walk 4, glide 18 halved; fly 2 x 18. No Swim rank, no swim.
    const Lines movement = {"COMBAT MOVEMENT RATES", "Sprint:     9", "Run:        6", "Walk:       2",
                            "Glide:      9", "Fly:       36", ""};
    EXPECT_EQ(block(sheet, movement), movement);
    EXPECT_TRUE(has_line(sheet, "  Gravitic"));
}

}  // namespace
