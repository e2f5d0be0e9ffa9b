// A hero's skills through the built program: the package, a few purchases and a named language, and the skills
// section of the sheet in a campaign that lists every skill.
#include <algorithm>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using SkillsSheetScenario = ScenarioTest;

// The sheet lines from the first line equal to `from` up to (not including) the first later line equal to `to`.
std::vector<std::string> stretch(const std::vector<std::string>& sheet, const std::string& from, const std::string& to) {
    // The match is on the whole line, scores and padding included. When no line equals `from`,
    // start is the end of the sheet, the second search has nothing to scan and the result is
    // empty, so a comparison with a non-empty list fails instead of reading out of range.
    const auto start = std::find(sheet.begin(), sheet.end(), from);
    // The search begins at start itself, so `from` and `to` must differ, or the stretch is empty.
    // When `to` is absent the stretch runs to the end of the sheet, and the surplus lines make the
    // comparison fail.
    const auto end = std::find(start, sheet.end(), to);
    // The two iterators pick the vector's range constructor, so the caller gets its own copy of
    // the lines.
    return {start, end};
}

// Runs one hero through the program, then checks the console text for the purchases and the
// written sheet for their effect. Whole stretches of the sheet are compared, so an extra, missing
// or moved line fails as surely as a wrong score.
TEST_F(SkillsSheetScenario, ASoldierWithHisPackageAFewSkillsAndANamedLanguage) {
    using namespace answers;
    // The answers are joined in the order the program asks for them. A block left out or misplaced
    // would hand its successors to the wrong questions.
    ProcessRun run = run_executable(join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
                                          starting_points_seen, soldier_buys_a_few_skills, names_one_language,
                                          accept_proposed_file, no_more}));
    // An assertion and not an expectation: after a failed run the sheet checks below would only
    // add noise. The error output is printed with the failure.
    ASSERT_EQ(run.status, 0) << run.err;
    // One search spans both messages, so the advice must stand on the line directly after the
    // purchase.
    EXPECT_NE(run.out.find("You spent 2 points for   Infantry_tactics 1.\nConsider more combat skills."),
              std::string::npos);
    // The console writes the language with spaces and its rank in brackets, while the sheet has
    // Extra_language_1 and Rank  1, so this text vouches for the console alone.
    EXPECT_NE(run.out.find("Extra language 1 (Rank 1)"), std::string::npos);
    // Read only once the run has succeeded; every check below works on these lines.
    const std::vector<std::string> sheet = read_lines("name.txt");

    // Str 11, Dex 12: the package's Armor_Operation and Ranged_Weapons_Modern are career skills, Rifle the
    // combat situation bonus; Athletics and Vehicle_Operation are free; Jump and Combat_armor bought.
    EXPECT_EQ(stretch(sheet, "Skills: (* = career or recommended skill)", "CONSTITUTION SKILLS (9)"),
              (std::vector<std::string>{
                  "Skills: (* = career or recommended skill)",
                  "",
                  "",
                  "STRENGTH SKILLS (11)",
                  "  Armor_Operation                        11/ 5/ 2 *",
                  "    Combat_armor               Rank  1   12/ 6/ 3",
                  "    Powered_armor              (Rank 0)  --------",
                  "  Athletics                              11/ 5/ 2",
                  "    Climb                      (Rank 0)  11/ 5/ 2",
                  "    Jump                       Rank  1   12/ 6/ 3",
                  "    Throw                      (Rank 0)  11/ 5/ 2",
                  "    Athletics_special_1        (Rank 0)  11/ 5/ 2",
                  "  Heavy_Weapons              Untrained    5/ 2/ 1",
                  "    Direct_fire              Untrained    5/ 2/ 1",
                  "    Indirect_fire            Untrained    5/ 2/ 1",
                  "  Melee_Weapons              Untrained    5/ 2/ 1",
                  "    Blade                    Untrained    5/ 2/ 1",
                  "    Bludgeon                 Untrained    5/ 2/ 1",
                  "    Powered_weapon           Untrained    5/ 2/ 1",
                  "  Unarmed_Attack             Untrained    5/ 2/ 1",
                  "    Brawl                    Untrained    5/ 2/ 1",
                  "    Power_martial_arts       Untrained   --------",
                  "",
                  "DEXTERITY SKILLS (12)",
                  "  Acrobatics                 Untrained    6/ 3/ 1 *",
                  "    Daredevil                Untrained    6/ 3/ 1 *",
                  "    Defensive_martial_arts   Untrained   --------",
                  "    Dodge                    Untrained    6/ 3/ 1",
                  "    Fall                     Untrained    6/ 3/ 1",
                  "    Flight                   Untrained    6/ 3/ 1",
                  "    Zero-g_training          Untrained   --------",
                  "    Acrobatics_special_1     Untrained   --------",
                  "  Manipulation               Untrained    6/ 3/ 1",
                  "    Lockpick                 Untrained    6/ 3/ 1",
                  "    Pickpocket               Untrained    6/ 3/ 1",
                  "    Prestidigitation         Untrained    6/ 3/ 1",
                  "  Ranged_Weapons_Modern                  12/ 6/ 3 *",
                  "    Pistol                     (Rank 0)  12/ 6/ 3",
                  "    Rifle                      Rank  1   13/ 6/ 3 *",
                  "    SMG                        (Rank 0)  12/ 6/ 3",
                  "  Ranged_Weapons_Prim.       Untrained    6/ 3/ 1",
                  "    Bow                      Untrained    6/ 3/ 1",
                  "    Crossbow                 Untrained    6/ 3/ 1",
                  "    Flintlock                Untrained    6/ 3/ 1",
                  "    Sling                    Untrained    6/ 3/ 1",
                  "  Stealth                    Untrained    6/ 3/ 1",
                  "    Hide                     Untrained    6/ 3/ 1",
                  "    Shadow                   Untrained    6/ 3/ 1",
                  "    Sneak                    Untrained    6/ 3/ 1",
                  "  Vehicle_Operation                      12/ 6/ 3",
                  "    Air_vehicle                (Rank 0)  --------",
                  "    Land_vehicle               (Rank 0)  12/ 6/ 3",
                  "    Space_vehicle              (Rank 0)  --------",
                  "    Water_vehicle              (Rank 0)  12/ 6/ 3",
                  "",
              }));
    // Int 12: the free Knowledge with the named language; the next language of the chain, nothing after it.
    EXPECT_EQ(stretch(sheet, "  Knowledge                              12/ 6/ 3", "  Law                        Untrained    6/ 3/ 1"),
              (std::vector<std::string>{
                  "  Knowledge                              12/ 6/ 3",
                  "    Computer_operations        (Rank 0)  --------",
                  "    Deduce                     (Rank 0)  12/ 6/ 3",
                  "    First_aid                  (Rank 0)  --------",
                  "    Extra_language_1           Rank  1   13/ 6/ 3 (Ranathi)",
                  "    Extra_language_2           (Rank 0)  --------",
                  "    Knowledge_special_1        (Rank 0)  12/ 6/ 3",
                  "    Psionics_knowledge         (Rank 0)  12/ 6/ 3",
              }));
    // Scores are full, half and quarter, rounded down: 12 gives 12/6/3, and one rank makes
    // Infantry_tactics 13/6/3. An untrained skill starts from half, so the closing
    // Technical_Science line reads 6/3/1. That line must match exactly too, or the stretch would
    // run on.
    EXPECT_EQ(stretch(sheet, "  Tactics                                12/ 6/ 3 *", "  Technical_Science          Untrained    6/ 3/ 1"),
              (std::vector<std::string>{
                  "  Tactics                                12/ 6/ 3 *",
                  "    Infantry_tactics           Rank  1   13/ 6/ 3 *",
                  "    Space_tactics              (Rank 0)  12/ 6/ 3",
                  "    Vehicle_tactics            (Rank 0)  12/ 6/ 3",
              }));
    // The Xenomedicine chain shows its first member only; psionics the soldier never touched are left out.
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "    Xenomedicine_specific_   Untrained   --------"), 1);
    // A prefix is enough here, as the line must be missing whatever its scores. The two leading
    // spaces are the indent of a broad skill; specialties have four.
    EXPECT_EQ(std::count_if(sheet.begin(), sheet.end(), [](const std::string& l) { return l.starts_with("  ESP"); }), 0);
    // The heading carries the ability score, so this fails on a wrong Personality as well as on a
    // missing or repeated section.
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "PERSONALITY SKILLS (4)"), 1);
}

}  // namespace
