// Combat Spec heroes through the built program: the situation bonus and the career hint, the unarmed skills bought
// at the first purchase and at level-up, and weapons and armour, followed onto the sheet.
#include <algorithm>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using CombatScenario = ScenarioTest;

std::vector<std::string> lines_from(const std::vector<std::string>& sheet, const std::string& first, std::size_t count) {
    const auto start = std::find(sheet.begin(), sheet.end(), first);
    if (start == sheet.end()) return {};
    const auto available = static_cast<std::size_t>(sheet.end() - start);
    return {start, start + static_cast<std::ptrdiff_t>(std::min(count, available))};
}

// A Combat Spec of each career: the hint under the situation bonus menu is the career's, and careers without one
// get none.
TEST_F(CombatScenario, TheSituationBonusHintFollowsTheCareer) {
    using namespace answers;
    struct Case {
        std::string career_number;
        std::string hint;  // empty: no hint at all
    };
    const std::vector<Case> cases = {
        {"1", "You probably want 10, 11 or 12."},
        {"2", "You probably want 8.   Brawl."},
        {"3", "You probably want 10, 11 or 12."},
        {"4", "You probably want 3 or 4, heavy weapons."},
        {"5", "You probably want 3 or 4, heavy weapons."},
        {"6", "You probably want 10, 11 or 12."},
        {"7", "You probably want 9.   Power_martial_arts or 6.   Bludgeon."},
        {"8", ""},
        {"9", ""},
        {"10", "You probably want 10, 11 or 12."},
        {"11", ""},
    };
    // Free skills kept, Rifle as the bonus, the briefing, the package declined, its summary, no purchases, approved.
    const Answers skills = {"y", "11", "", "n", "", "0", "y"};
    for (const Case& k : cases) {
        TempDirectory own;
        const Answers hero = {"1", "1", "1", k.career_number, "y"};
        ProcessRun run = run_executable(join({title, individual_campaign, hero, soldier_assigns_60_points,
                                              hero_answers({.skills = skills}), accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << k.career_number << run.err;
        if (k.hint.empty())
            EXPECT_EQ(run.out.find("You probably want"), std::string::npos) << k.career_number;
        else
            EXPECT_NE(run.out.find(k.hint), std::string::npos) << k.career_number;
        const std::vector<std::string> sheet = read_lines("AshVarg.txt");
        const std::vector<std::string> note = {"This combat specialist chose a situation bonus",
                                               "  (-d4 instead of +d0) in   Rifle."};
        EXPECT_EQ(lines_from(sheet, note[0], 2), note) << k.career_number;
    }
}

// A Martial Artist taking power martial arts as the bonus, the package, Brawl at the first purchase, more power
// martial arts, Brawl, Defensive_martial_arts and Dodge at level 3, a gravmace, a power cestus and a body tank.
TEST_F(CombatScenario, AMartialArtistsUnarmedSkillsReachEverySheetLineTheyFeed) {
    using namespace answers;
    const Answers martial_artist = {"1", "1", "1", "7", "y"};
    // Free skills kept, Power_martial_arts as the bonus, the briefing, the package (which takes it to rank 2) and
    // its summary; in the Strength list Brawl (rank 1) and Power_martial_arts (rank 3); done, approved.
    const Answers skills = {"y", "9", "", "y", "", "17", "18", "0", "y"};
    const Answers level_three = {"3", "0", ""};
    // No achievement, its review accepted, the points pause; Strength list: Power_martial_arts to 5, Brawl to 2;
    // Dexterity list: Defensive_martial_arts to 4, Dodge to 2; done, accepted.
    const Answers level_up = {"0", "y", "", "1", "18", "18", "17", "2", "9", "9", "9", "9", "10", "0", "y"};
    const Answers weapons = {"2", "1", "0"};  // Power_cestus, Gravmace
    const Answers armour = {"1", "0"};        // Body_tank
    ProcessRun run = run_executable(join({title, individual_campaign, martial_artist, soldier_assigns_60_points,
                                          hero_answers({.skills = skills, .level = level_three,
                                                        .level_up = level_up, .weapons = weapons,
                                                        .armour = armour}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    const std::string note_column(37, ' ');
    const std::string strength_note = note_column + "includes damage adjustment for strength";
    // Strength step +1, power martial arts rank 5 and defensive martial arts rank 4 each +1 more.
    const std::vector<std::string> abilities = {
        "Strength       11       5         +3 steps   Damage Adjustment +1",
        "Dexterity      12       6         +1 step ",
    };
    EXPECT_EQ(lines_from(sheet, abilities[0], abilities.size()), abilities);
    const std::vector<std::string> combat = {
        "Attacks: ",
        "  Power Martial Arts:   16/ 8/ 4   d6+1s/d6+3s/d4+1w",
        strength_note,
        "",
        "  Brawl:                13/ 6/ 3   d4+1s/d4+2s/d4+3s",
        strength_note,
        "  Defensive martial arts:   15/ 7/ 3   d4+1s/d4+2s/d4+3s",
        strength_note,
        "",
        note_column + "unarmed combat modifier -d4 (power martial arts",
        "  Weapons:",
        "    Name                           Type  Damage [O/G/A]",
        "",
        // Powered_weapon untrained under a trained Melee_Weapons; Brawl rank 2 on Strength 11.
        "    Gravmace            11/ 5/ 2   LI/O  d8+2s/d6+2w/d8+2w",
        "    Power_cestus        13/ 6/ 3   LI/O  d4+2s/d4w/d4+1w",
        "", "", "", "", "",
        "Defenses:",
        "  Dodge",
        "  Defensive martial arts",
        "  Armor:",
        "    Name                         Type  LI / HI / En",
        "",
        // Powered_armor with no Armor_Operation at all.
        "    Body_tank           can't use   G   2d4+1/2d4+1/2d4",
    };
    EXPECT_EQ(lines_from(sheet, combat[0], combat.size()), combat);
    const std::vector<std::string> knockout = {
        "Power martial arts rank 5 Amazing success requires",
        "  opponent Stamina - endurance check at penalty +1 or be knocked out.",
        "",
        "This combat specialist chose a situation bonus",
        "  (-d4 instead of +d0) in   Power_martial_arts.",
        "",
        "Power martial arts bonus to strength resistance has been applied.",
        "Defensive martial arts bonus to strength resistance has been applied.",
        "Check Player's Handbook for accuracy, range, etc. on weapons.",
        "Check Player's Handbook for more on your armor.",
    };
    EXPECT_EQ(lines_from(sheet, knockout[0], knockout.size()), knockout);
}

// A Soldier who takes Rifle, rejects the purchase and takes Pistol on the second attempt: the note names the
// second choice, and the Soldier's package, no longer skipping Rifle, buys it. The guns' scores follow.
TEST_F(CombatScenario, ASecondAttemptsSituationBonusIsTheOneOnTheSheet) {
    using namespace answers;
    // First attempt: Rifle, the package, rejected. Second: Pistol, the package, approved.
    const Answers skills = {"y", "11", "", "y", "", "0", "n", "y", "10", "", "y", "", "0", "y"};
    const Answers weapons = {"4", "7", "11", "0"};  // Pistol_laser, Rifle_laser, SMG_laser
    ProcessRun run = run_executable(join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
                                          hero_answers({.skills = skills, .weapons = weapons}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    const std::vector<std::string> guns = {
        "    Pistol_laser        13/ 6/ 3   En/O  d4+1w/d6+1w/d4m",
        "    Rifle_laser         13/ 6/ 3   En/O  d6+1w/d6+3w/d4+1m",
        "    SMG_laser           12/ 6/ 3   En/O  d6w/d6+2w/d4m",
    };
    EXPECT_EQ(lines_from(sheet, guns[0], guns.size()), guns);
    const std::vector<std::string> skill_lines = {
        "  Ranged_Weapons_Modern                  12/ 6/ 3 *",
        "    Pistol                     Rank  1   13/ 6/ 3",
        "    Rifle                      Rank  1   13/ 6/ 3 *",
    };
    EXPECT_EQ(lines_from(sheet, skill_lines[0], skill_lines.size()), skill_lines);
    const std::vector<std::string> note = {"This combat specialist chose a situation bonus",
                                           "  (-d4 instead of +d0) in   Pistol."};
    EXPECT_EQ(lines_from(sheet, note[0], 2), note);
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), note[0]), 1);
}

// A Xe'reen Brawler, who may take only Brawl or power martial arts as the bonus and has no weapons or armour:
// Brawl to rank 7 and power martial arts at level 4, each on its attack line, the brawl modifier and knockout note.
TEST_F(CombatScenario, AXereenBrawlersBrawlGivesTheBrawlModifierAndKnockoutNote) {
    using namespace answers;
    const Answers xereen_brawler = {"1", "11", "1", "2", "y"};
    // Xe'reen start Str 11, Dex 8, Con 9, Int 4, Will 6, Per 4: Int +8, Will +6, Dex +4.
    const Answers abilities = {"1", "4", "8", "5", "6", "2", "4", "y"};
    const Answers skills = {"y", "8", "", "y", "", "0", "y"};  // Brawl, the package (rank 2)
    const Answers level_four = {"4", "0", ""};
    // Strength list: Brawl 3 to 7, which closes its row, then Power_martial_arts on the freed number.
    const Answers level_up = {"0", "y", "", "1", "9", "9", "9", "9", "9", "9", "0", "y"};
    ProcessRun run = run_executable(join({title, individual_campaign, xereen_brawler, abilities,
                                          hero_answers({.mutations = {}, .skills = skills, .level = level_four,
                                                        .level_up = level_up, .weapons = {}, .armour = {},
                                                        .cybergear = {}, .gear = {}}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n 8.   Brawl\n 9.   Power_martial_arts\n"), std::string::npos);
    EXPECT_EQ(run.out.find("11.   Rifle"), std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    const std::string note_column(37, ' ');
    const std::string strength_note = note_column + "includes damage adjustment for strength";
    const std::vector<std::string> combat = {
        "Attacks: ",
        "  Power Martial Arts:   12/ 6/ 3   d6+1s/d6+3s/d4+1w",
        strength_note,
        "",
        "  Brawl:                18/ 9/ 4   d4+1s/d4+2s/d4+3s",
        strength_note,
        "",
        note_column + "unarmed combat modifier -d4 (brawl)",
        "  Weapons:",
        "", "", "", "", "",
        "Defenses:",
        "",
    };
    EXPECT_EQ(lines_from(sheet, combat[0], combat.size()), combat);
    const std::vector<std::string> notes = {
        "This combat specialist chose a situation bonus",
        "  (-d4 instead of +d0) in   Brawl.",
        "",
        "Brawl rank 7 Amazing success requires opponent to check",
        "  Stamina - endurance at penalty +1 or be knocked out.",
    };
    EXPECT_EQ(lines_from(sheet, notes[0], notes.size()), notes);
    EXPECT_EQ(std::find(sheet.begin(), sheet.end(), "Power martial arts rank 1 Amazing success requires"), sheet.end());
}

// A Weren Brawler: claws scored on the Brawl rank, and the weapons menu of the Age of Reason, a cutlass under the
// package's Melee_Weapons and an untrained musket, listed in catalogue order.
TEST_F(CombatScenario, AWerenBrawlersClawsAndAgeOfReasonWeapons) {
    using namespace answers;
    const Answers weren_brawler = {"1", "6", "1", "2", "y"};
    const Answers skills = {"y", "8", "", "y", "", "0", "y"};  // Brawl, the package (rank 2)
    const Answers tech_penalty_kept = {"1"};
    const Answers weapons = {"1", "5", "0"};  // Cutlass, Musket_flintlock
    ProcessRun run = run_executable(join({title, individual_campaign, weren_brawler, soldier_assigns_60_points,
                                          hero_answers({.mutations = {}, .skills = skills,
                                                        .level_up = tech_penalty_kept, .weapons = weapons}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Age_of_Reason.  Choose weapon(s): "), std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    const std::string note_column(37, ' ');
    const std::string strength_note = note_column + "includes damage adjustment for strength";
    const std::vector<std::string> combat = {
        "Attacks: ",
        "  Brawl:                13/ 6/ 3   d4+1s/d4+2s/d4+3s",
        strength_note,
        "  Claws:   13/ 6/ 3     d4+1w/d4+3w/d4+1m",
        strength_note,
        "",
        note_column + "unarmed combat modifier -d4 (brawl)",
        "  Weapons:",
        "    Name                           Type  Damage [O/G/A]",
        "",
        "    Musket_flintlock     6/ 3/ 1   HI/O  d6+1w/d6+3w/d6+1m",
        "    Cutlass             11/ 5/ 2   LI/O  d4+1w/d6+1w/d6+3w",
    };
    EXPECT_EQ(lines_from(sheet, combat[0], combat.size()), combat);
    const std::vector<std::string> notes = {
        "         This weren may do so in the future.",
        "",
        "",
        "This combat specialist chose a situation bonus",
        "  (-d4 instead of +d0) in   Brawl.",
        "",
        "Check Player's Handbook for accuracy, range, etc. on weapons.",
    };
    EXPECT_EQ(lines_from(sheet, notes[0], notes.size()), notes);
}

// A Free Agent Explorer of Strength 10 (no damage adjustment) who buys Unarmed_Attack and Defensive_martial_arts
// and puts the resistance bonus on Strength: the two unarmed entries each on a line of their own, without notes.
TEST_F(CombatScenario, AnExplorersDefensiveArtAndTrainedFistsWithoutDamageAdjustment) {
    using namespace answers;
    const Answers explorer = {"1", "1", "3", "3", "y"};
    const Answers typed_in = {"6", "10", "12", "12", "12", "12", "10", "y"};
    // Free skills kept, the briefing, the package declined, its summary; Strength list: Unarmed_Attack; Dexterity
    // list: Acrobatics, then Defensive_martial_arts; done, approved; the resistance bonus on Strength.
    const Answers skills = {"y", "", "n", "", "1", "15", "2", "8", "9", "0", "y", "1"};
    ProcessRun run = run_executable(join({title, individual_campaign, explorer, typed_in,
                                          hero_answers({.skills = skills}), accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    EXPECT_EQ(lines_from(sheet, "Strength       10       5         +1 step    Damage Adjustment 0", 1).size(), 1u);
    const std::vector<std::string> combat = {
        "Attacks: ",
        "  Defensive martial arts:   11/ 5/ 2   d4s/d4+1s/d4+2s",
        "  Unarmed [trained]:   10/ 5/ 2   d4s/d4+1s/d4+2s",
        std::string(37, ' ') + "unarmed combat modifier +d0",
        "  Weapons:",
        "", "", "", "", "",
        "Defenses:",
        "  Defensive martial arts",
        "  Armor:",
    };
    EXPECT_EQ(lines_from(sheet, combat[0], combat.size()), combat);
    EXPECT_EQ(std::find(sheet.begin(), sheet.end(), "This combat specialist chose a situation bonus"), sheet.end());
    EXPECT_EQ(std::find(sheet.begin(), sheet.end(),
                        "Defensive martial arts bonus to strength resistance has been applied."),
              sheet.end());
}

// Level 8 heroes who raise their combat skills past the ranks where the dice and the notes change.
TEST_F(CombatScenario, HighRanksBoughtAtLevelEightChangeTheDiceAndTheNotes) {
    using namespace answers;
    const std::string strength_note = std::string(37, ' ') + "includes damage adjustment for strength";
    struct Case {
        std::string label;
        std::string career_number;
        Answers skills;
        Answers level_up;
        Answers weapons;
        std::vector<std::vector<std::string>> line_groups;  // each found on the sheet as consecutive lines
    };
    const Answers level_eight = {"8", "0", ""};
    const std::vector<Case> cases = {
        {"a Brawler with Brawl 8 and power martial arts 7",
         "2",
         {"y", "8", "", "y", "", "0", "y"},
         // Strength list: Brawl 3 to 8, Power_martial_arts 1 to 7.
         {"0", "y", "", "1", "17", "17", "17", "17", "17", "17", "18", "18", "18", "18", "18", "18", "18", "0", "y"},
         no_weapons,
         {{"Strength       11       5         +2 steps   Damage Adjustment +1"},
          {"Attacks: ", "  Power Martial Arts:   18/ 9/ 4   d6+3s/d4+1w/d4+3w", strength_note, "",
           "  Brawl:                19/ 9/ 4   d6+1s/d6+3s/d6+1w", strength_note, "",
           std::string(37, ' ') + "unarmed combat modifier -d4 (brawl)"},
          {"Power martial arts rank 7 Amazing success requires",
           "  opponent Stamina - endurance check at penalty +2 or be knocked out.", "",
           "This combat specialist chose a situation bonus", "  (-d4 instead of +d0) in   Brawl.", "",
           "Power martial arts bonus to strength resistance has been applied.",
           "Brawl rank 8 Amazing success requires opponent to check",
           "  Stamina - endurance at penalty +2 or be knocked out."}}},
        {"a Soldier with Pistol 6 and Rifle 3",
         "10",
         soldier_skills,
         // Dexterity list: Pistol 1 to 6, Rifle 2 to 3.
         {"0", "y", "", "2", "10", "10", "10", "10", "10", "10", "11", "11", "0", "y"},
         {"4", "7", "0"},  // Pistol_laser, Rifle_laser
         {{"    Pistol_laser        18/ 9/ 4   En/O  d4+1w/d6+1w/d4m",
           "    Rifle_laser         15/ 7/ 3   En/O  d6+1w/d6+3w/d4+1m"},
          {"This combat specialist chose a situation bonus", "  (-d4 instead of +d0) in   Rifle.", "",
           "  Pistol rank 6 gives distance precision.", "  Rifle rank 3 gives distance precision.",
           "  Pistol rank 6 gives double shots.",
           "Check Player's Handbook for accuracy, range, etc. on weapons."}}},
    };
    for (const Case& k : cases) {
        TempDirectory own;
        const Answers hero = {"1", "1", "1", k.career_number, "y"};
        ProcessRun run = run_executable(join({title, individual_campaign, hero, soldier_assigns_60_points,
                                              hero_answers({.skills = k.skills, .level = level_eight,
                                                            .level_up = k.level_up, .weapons = k.weapons}),
                                              accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << k.label << run.err;
        const std::vector<std::string> sheet = read_lines("AshVarg.txt");
        for (const std::vector<std::string>& group : k.line_groups)
            EXPECT_EQ(lines_from(sheet, group[0], group.size()), group) << k.label;
    }
}

// A supporting-cast Brawler is asked for the situation bonus too, and its Brawl rank comes from it and the points;
// the attack block is a hero's, and a supporting-cast sheet has no notes.
TEST_F(CombatScenario, ASupportingCastBrawlerTakesTheBonusWithoutNotes) {
    using namespace answers;
    const Answers supporting_brawler = {"2", "1", "1", "2", "y"};
    const Answers assigns_points = {"1", "2", "8", "4", "8", "5", "8", "0", "y"};
    const Answers skills = {"y", "8"};                                 // free skills kept, Brawl
    const Answers brawl_bought = {"1", "15", "15", "15", "0", "y"};  // Brawl 2 to 4
    ProcessRun run = run_executable(join({title, individual_campaign, supporting_brawler, assigns_points,
                                          supporting_answers({.mutations = no_mutations, .skills = skills,
                                                              .level_up = brawl_bought,
                                                              .identity = {"Bo", "1"}}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("You probably want 8.   Brawl."), std::string::npos);
    const std::vector<std::string> sheet = read_lines("Bo.txt");
    const std::string note_column(37, ' ');
    const std::vector<std::string> combat = {
        "Attacks: ",
        "  Brawl:                15/ 7/ 3   d4+1s/d4+2s/d4+3s",
        note_column + "includes damage adjustment for strength",
        "",
        note_column + "unarmed combat modifier -d4 (brawl)",
    };
    EXPECT_EQ(lines_from(sheet, combat[0], combat.size()), combat);
    EXPECT_EQ(lines_from(sheet, "    Brawl                      Rank  4   15/ 7/ 3 *", 1).size(), 1u);
    for (const std::string& line : sheet) {
        EXPECT_EQ(line.find("situation bonus"), std::string::npos) << line;
        EXPECT_EQ(line.find("Amazing success"), std::string::npos) << line;
    }
}

// The campaign's age decides which bonuses a Soldier is offered and whether the hint is shown at all.
TEST_F(CombatScenario, TheCampaignsAgeClosesBonusesAndTheHint) {
    using namespace answers;
    struct Case {
        std::string age;
        bool rifle_offered;
        bool hint;
    };
    const std::vector<Case> cases = {{"3", false, false}, {"4", true, true}};
    // Free skills kept, Blade as the bonus, the briefing, the package declined, its summary, nothing, approved.
    const Answers skills = {"y", "5", "", "n", "", "0", "y"};
    for (const Case& k : cases) {
        TempDirectory own;
        const Answers campaign = {"3", "3", k.age, "0", "0"};
        ProcessRun run = run_executable(join({title, campaign, human_soldier_hero, soldier_assigns_60_points,
                                              hero_answers({.skills = skills}), accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << k.age << run.err;
        EXPECT_NE(run.out.find(" 5.   Blade\n 6.   Bludgeon\n"), std::string::npos) << k.age;
        EXPECT_EQ(run.out.find("11.   Rifle") != std::string::npos, k.rifle_offered) << k.age;
        EXPECT_EQ(run.out.find("You probably want 10, 11 or 12.") != std::string::npos, k.hint) << k.age;
        const std::vector<std::string> sheet = read_lines("AshVarg.txt");
        const std::vector<std::string> note = {"This combat specialist chose a situation bonus",
                                               "  (-d4 instead of +d0) in   Blade."};
        EXPECT_EQ(lines_from(sheet, note[0], 2), note) << k.age;
        EXPECT_EQ(lines_from(sheet, "    Blade                      Rank  1   12/ 6/ 3", 1).size(), 1u) << k.age;
    }
}

// A Bhruu Combat Spec without a career: no hint and no package, power martial arts on Strength 16, and neither
// weapons nor armour (the stages are skipped and the armour line left out).
TEST_F(CombatScenario, ABhruuWithoutACareerFightsWithPowerMartialArtsAlone) {
    using namespace answers;
    const Answers bhruu = {"1", "8", "1", "0", "y"};
    // Bhruu start Str 11, Dex 4, Con 9, Int 4, Will 6, Per 4: Int +8, Will +6, Str +5, Con +3.
    const Answers abilities = {"1", "4", "8", "5", "6", "1", "5", "3", "3", "y"};
    const Answers skills = {"y", "9", "", "0", "y"};  // free skills kept, Power_martial_arts, briefing, approved
    ProcessRun run = run_executable(join({title, individual_campaign, bhruu, abilities,
                                          hero_answers({.mutations = {}, .skills = skills, .weapons = {},
                                                        .armour = {}}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("You probably want"), std::string::npos);
    EXPECT_EQ(run.out.find("Buy the skills package"), std::string::npos);
    EXPECT_EQ(run.out.find("Choose weapon(s)"), std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    const std::string note_column(37, ' ');
    const std::vector<std::string> combat = {
        "Strength       16       8         +3 steps   Damage Adjustment +3",
        "Dexterity       4       2         -1 step ",
    };
    EXPECT_EQ(lines_from(sheet, combat[0], combat.size()), combat);
    const std::vector<std::string> attacks = {
        "Attacks: ",
        "  Power Martial Arts:   17/ 8/ 4   d6+3s/d6+5s/d4+3w",
        note_column + "includes damage adjustment for strength",
        "",
        "",
        note_column + "unarmed combat modifier -d4 (power martial arts",
        "  Weapons:",
        "", "", "", "", "",
        "Defenses:",
        "",
    };
    EXPECT_EQ(lines_from(sheet, attacks[0], attacks.size()), attacks);
    const std::vector<std::string> notes = {
        "  Harness required for vehicle operation, manipulation, etc.",
        "",
        "This combat specialist chose a situation bonus",
        "  (-d4 instead of +d0) in   Power_martial_arts.",
        "",
    };
    EXPECT_EQ(lines_from(sheet, notes[0], notes.size()), notes);
}

}  // namespace
