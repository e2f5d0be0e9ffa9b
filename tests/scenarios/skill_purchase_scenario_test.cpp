// A hero's skills through the whole program: the starting points, the combat situation bonus, the package, one
// purchase turn and the approval list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using SkillPurchaseScenario = ScenarioTest;

// Splits the screen text at newlines and returns at most count rows, without their newline
// characters. Fewer come back when the text ends early, so indexing the result with [23]
// presupposes a screen of at least 24 rows. Empty text still gives one empty row.
std::vector<std::string> first_rows(const std::string& screen, std::size_t count) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (rows.size() < count) {
        const std::size_t end = screen.find('\n', start);
        // On the last row end is npos, so the length is huge and substr clamps it to the rest of
        // the text. The row has to be stored before the break, or an unterminated last line, such
        // as a prompt, would be lost.
        rows.push_back(screen.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return rows;
}

TEST_F(SkillPurchaseScenario, ASoldierTakesRifleBuysHisPackageAndOneMoreSkill) {
    using namespace answers;
    // Free skills kept, Rifle, the briefing, the package and its summary, Combat_armor from the Strength list
    // the Soldier's package opens on, done, approved.
    const Answers skills = {"y", "11", "", "y", "", "8", "0", "y"};
    ScenarioRun run = run_scenario(join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
                                         hero_answers({.skills = skills}), accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    const ScreenConsole& con = run.console();
    const int start = con.find_read("  your character starts with 71 skill points.");
    // Fatal, because start is where the next search begins.
    ASSERT_GE(start, 0);
    // The perk and flaw menus come between the starting points and the initial purchase.
    const int free_skills = con.find_read("This Human character gets free skills...", start);
    // From here on, free_skills + n is the read that takes skills[n]: +1 takes "11", +3 the "y"
    // for the package, +5 the "8" and +7 the final "y". Adding or removing an answer shifts every
    // later offset.
    ASSERT_GT(free_skills, start);
    EXPECT_NE(con.screen_at_read(free_skills + 1).find("11.   Rifle\n12.   SMG"), std::string::npos);
    EXPECT_NE(con.screen_at_read(free_skills + 1).find("\n\nYou probably want 10, 11 or 12.\n\nEnter your choice:"),
              std::string::npos);
    // The points add up: 71 - 5 - 3 = 63. Rows are compared exactly, including the double space
    // before Rifle.
    const std::vector<std::string> briefing = {
        "As a Human with intelligence 12,",
        "  you may purchase up to 7 broad skills.",
        "Rules 2A & 2B are in effect.",
        "",
        "You already spent 5 points for Ranged_Weapons_Modern.",
        "  This is your first broad skill.",
        "Next, you spent 3 points for  Rifle.",
        "  This is your first specialty skill.",
        "",
        "You now have 63 skill points.",
    };
    EXPECT_EQ(first_rows(con.screen_at_read(free_skills + 2), briefing.size()), briefing);
    EXPECT_EQ(first_rows(con.screen_at_read(free_skills + 3), 1)[0], "Buy the skills package for your Soldier? (Y/N)");
    const std::vector<std::string> purchase = {
        "",
        "Armor_Operation",
        "  8.   Combat_armor 1 [2]",
        "  9.   Powered_armor 1 [3]",
        "Athletics",
        " 10.   Climb 1 [2]",
    };
    // Nine rows less the three skipped below leave the six in purchase.
    std::vector<std::string> shown = first_rows(con.screen_at_read(free_skills + 5), 9);
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 3, shown.end()), purchase);
    // Read after "8" has been answered, so the package and Combat_armor together took 63 - 44 = 19
    // points.
    EXPECT_EQ(first_rows(con.screen_at_read(free_skills + 6), 24)[23],
              "3 broad skills, 44 skill points remain.  Enter your choice (0-16):");
    // Leading stars and spaces count: Rifle carries a star, while Combat_armor, picked from the
    // menu, does not.
    const std::vector<std::string> approval = {
        "*Armor_Operation", "   Combat_armor 1", " Athletics",          "*Ranged_Weapons_Modern", "*  Rifle 1",
        " Vehicle_Operation", " Stamina",        "*Survival",           " Knowledge",            "*Tactics",
        "*  Infantry_tactics 1", "*Awareness",    " Interaction",
    };
    const std::string& okay = con.screen_at_read(free_skills + 7);
    EXPECT_EQ(first_rows(okay, approval.size()), approval);
    EXPECT_EQ(first_rows(okay, 24)[23], "Okay? (Y/N)");
    // The stored character must agree with the screens, with the same 44 points left.
    const Character& c = run.session().character;
    EXPECT_EQ(c.skill_points, 44);
    EXPECT_EQ(c.skill_rank_at_creation[skill::Combat_armor], 1);
    EXPECT_EQ(c.level, 1);
}

}  // namespace
