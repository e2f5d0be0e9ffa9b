// Cybergear and robots through the built program: a Mechalus hero fits an implant and loads a program, a
// robot hero builds its body; both sheets show what was chosen.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cyber/robot_parts.h"
#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

// A Mechalus Tech Op (Doctor) hero who types in Str 9, Dex 10, Con 11, Int 12, Wil 11, Per 8.
const Answers mechalus_doctor_hero = {"1", "3", "4", "5", "y", "6", "9", "10", "11", "12", "11", "8", "y"};
// The Doctor's initial purchase: free skills kept, the briefing, the package declined, its summary, approved.
const Answers doctor_skills = {"y", "", "n", "", "0", "y"};
// BattleKlaw Ordinary, free for a Mechalus; the review; Melee Weapons Ordinary; the summary.
const Answers battleklaw_and_melee_program = {"1", "1", "0", "y", "2", "1", "0", "y"};
// A robot hero who types in Str 10, Dex 8, Con 12, Int 13 (its first processor), Wil 5, Per 4.
const Answers robot_hero = {"1", "13", "y", "6", "10", "8", "12", "13", "5", "4", "y"};
// Parts that cost nothing or give points back: Marginal processor, Wheels, Telepres. Link, Muscle wire,
// 51 cm to 1 m, Standard casing, Claw, Video; then done and the list accepted.
const Answers robot_body = {"1", "47", "34", "7", "30", "27", "39", "61", "0", "y"};

// The lines from the first one equal to `first`, `count` of them.
std::vector<std::string> lines_from(const std::vector<std::string>& sheet, const std::string& first,
                                    std::size_t count) {
    const auto start = std::find(sheet.begin(), sheet.end(), first);
    if (start == sheet.end() || sheet.end() - start < static_cast<std::ptrdiff_t>(count)) return {"<" + first + ">"};
    return {start, start + static_cast<std::ptrdiff_t>(count)};
}

using CyberScenario = ScenarioTest;

TEST_F(CyberScenario, AMechalusHeroFitsABattleKlawAndLoadsAProgram) {
    using namespace answers;
    ProcessRun run = run_executable(join({title, individual_campaign, mechalus_doctor_hero,
                                          hero_answers({.mutations = {}, .skills = doctor_skills,
                                                        .cybergear = battleklaw_and_melee_program}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\x1b[19;41H35. Accelerator[0] (A&E)"), std::string::npos);
    EXPECT_NE(run.out.find("Consitution (may take [15] more), gear limit choices."), std::string::npos);
    EXPECT_EQ(run.out.find("All cost 10 skill points"), std::string::npos);
    std::vector<std::string> expected = {
        "Cybertech                    Notes",
        "  BattleKlaw, Ordinary   d4w/d4+1w/d4+2w",
        "  All mechalus have good nanocomputer equivalent.",
        "  All mechalus have 2 data slots.",
        "  All mechalus have equivalent of a reflex device.",
        "  Melee Weapons Enhancement Program -- Ordinary",
        "",
        "  Cykosis:  _ _ _ _ _ _",
        "  Cyber Tolerance 7/4/4",
        "",
    };
    expected.insert(expected.end(), 10, "");
    expected.push_back("Adventure log:");
    EXPECT_EQ(lines_from(read_lines("AshVarg.txt"), expected.front(), expected.size()), expected);
}

TEST_F(CyberScenario, ARobotHeroBuildsItsBody) {
    using namespace answers;
    // Level 2 with 3 points since: 9 more points before the body is built.
    const Answers level_two = {"2", "3", ""};
    // The robot's initial purchase: free skills kept, the briefing, no purchases, approved.
    const Answers robot_skills = {"y", "", "0", "y"};
    // A robot sees no armour menu (the weapons are followed by the seven gear menus), and is asked for no gender.
    const Answers robbie_identity = {"Robbie", "Mira"};
    ScenarioRun run = run_scenario(join({title, individual_campaign, robot_hero, level_two, robot_body,
                                         no_perks_or_flaws, robot_skills, no_weapons, no_gear,
                                         no_personality, robbie_identity, accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.console().answers_left(), 0u);
    EXPECT_GE(run.console().find_read("  robot's 69 starting skill points."), 0);
    // The cybergear stage asks a robot nothing: the gear follows the armour.
    const int list = run.console().find_read("Okay? (Y/N)");
    ASSERT_GE(list, 0);
    EXPECT_GE(run.console().find_read("Is Robbie.txt okay for Robbie's sheet? (Y/N)", list), list + 1);

    const Character& c = run.session().character;
    EXPECT_EQ(c.robot_processor, part::Marginal_processor);
    EXPECT_EQ(c.robot_casing, part::Standard_casing);
    EXPECT_FALSE(c.robot_armoured);
    EXPECT_EQ(c.robot_rank_ceiling, 2);

    const std::vector<std::string> sheet = read_lines("Robbie.txt");
    // The processor's Intelligence, not the 13 typed in.
    EXPECT_NE(std::find_if(sheet.begin(), sheet.end(),
                           [](const std::string& line) { return line.starts_with("Intelligence   12       6"); }),
              sheet.end());
    // The robot's statistics follow its body: a Marginal processor at the Gravity Age, the Standard casing.
    const std::vector<std::string> statistics = {
        "Actions per round: 1",
        "",
        "ACTION CHECK SCORES:    Marginal 11+  Ordinary 10  Good 5  Amazing 2",
        "  Action Check Modifier: +d6",
        "",
        "Attacks: ",
        "  Unarmed [untrained]:    5/ 2/ 1   See Dataware Table D23",
        "                                     unarmed combat modifier +d4",
    };
    EXPECT_EQ(lines_from(sheet, statistics.front(), statistics.size()), statistics);
    const std::vector<std::string> casing = {
        "Defenses:",
        "  Casing:    vs. LI / HI / En",
        "    Standard casing     d4-2/d4-2/d4-3",
    };
    EXPECT_EQ(lines_from(sheet, casing.front(), casing.size()), casing);
    const std::vector<std::string> durability = {
        "DURABILITY",
        "Stun     12   _ _ _ _ _ _ _ _ _ _ _ _",
        "Wound    12   _ _ _ _ _ _ _ _ _ _ _ _",
        "Mortal    6   _ _ _ _ _ _",  // no fatigue for a robot
        "",
    };
    EXPECT_EQ(lines_from(sheet, durability.front(), durability.size()), durability);
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), "Level:           2"), sheet.end());
    const std::vector<std::string> expected = {
        "Robot Parts:",
        "",
        "  Marginal 6,roc.",
        "  Muscle wire",
        "  Standard casing",
        "  51 cm to 1 m",
        "  Telepres. Link",
        "  Claw",
        "  Wheels",
        "  Video",
        "",
        "Adventure log:",  // no cybertech for a robot
    };
    EXPECT_EQ(lines_from(sheet, expected.front(), expected.size()), expected);
}

}  // namespace
