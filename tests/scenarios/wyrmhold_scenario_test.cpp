// Wyrmhold heroes in whole sessions: the fantasy races and the eight classes, from the species menu's keyword to
// the sheet, in an individual campaign with FX and without.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using WyrmholdScenario = ScenarioTest;

// The individual campaign with its FX level set through option 15 (none: the option left as it is, no FX).
Answers campaign_with_fx(const std::string& fx_level) {
    if (fx_level.empty()) return answers::individual_campaign;
    return {"3", "15", fx_level, "0", "0"};
}

// A hero of a Wyrmhold race and class, confirmed, whose abilities are typed in: 12 each, Personality 13 (a
// Paladin's least).
Answers wyrmhold_hero(const std::string& race, const std::string& fantasy_class) {
    return {"1", "WH", race, fantasy_class, "y", "6", "12", "12", "12", "12", "12", "13", "y"};
}

const std::string human = "1";
const std::string half_elf = "2";

std::vector<std::string>::const_iterator line_starting(const std::vector<std::string>& sheet, std::string_view text) {
    return std::find_if(sheet.begin(), sheet.end(), [text](const std::string& line) { return line.starts_with(text); });
}

// The lines of the sheet from the first one that starts with `first` up to the empty line after it.
std::vector<std::string> block_from(const std::vector<std::string>& sheet, std::string_view first) {
    auto start = line_starting(sheet, first);
    return {start, std::find(start, sheet.end(), "")};
}

TEST_F(WyrmholdScenario, AnArtThatComesWithTheClassEarnsFxEnergy) {
    using namespace answers;
    struct Case {
        const char* who;
        std::string fantasy_class;
        std::string fx_level;  // empty: no FX in the campaign
        Answers perks;
        Answers free_skills;  // the review of the free skills, with a sale or without
        bool asked_for_unlisted_fx;
        std::vector<std::string> fx_block;  // the lines before "Perks:  "; empty: the section opens with the perks
    };
    const Answers faith_then_no_perks = {"", "0", "0", "y"};
    const std::vector<Case> cases = {
        // Heroic FX: 10 points, halved for anyone but an Adept.
        {"a Cleric with her Faith_FX", "4", "2", faith_then_no_perks, {"y"}, true,
         {"FX energy points: _ _ _ _ _ ", ""}},
        // Super-heroic FX: 15 points, 8 when halved.
        {"a Wizard with his Arcane_Magic_FX", "6", "3", no_perks_or_flaws, {"y"}, true,
         {"FX energy points: _ _ _ _ _ _ _ _ ", ""}},
        // "Realistic" FX: 5 points, 3 when halved.
        {"a Wizard in a \"Realistic\" campaign", "6", "1", no_perks_or_flaws, {"y"}, true,
         {"FX energy points: _ _ _ ", ""}},
        // Faith_FX sold back (the seventh free skill) for 3 points: no FX skill is left.
        {"a Cleric who sells her Faith_FX", "4", "2", faith_then_no_perks, {"n", "7", "y"}, true, {}},
        {"a Thief, who has no art", "7", "2", no_perks_or_flaws, {"y"}, false, {}},
        {"a Cleric in a campaign without FX", "4", "", faith_then_no_perks, {"y"}, true, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.who);
        TempDirectory dir;
        // Free skills, the briefing, the class's package summary, no purchase, approved.
        const Answers skills = join({k.free_skills, {"", "", "0", "y"}});
        Answers level = level_one;
        if (k.asked_for_unlisted_fx) level.push_back("1");
        ScenarioRun run = run_scenario(join({title, campaign_with_fx(k.fx_level), wyrmhold_hero(half_elf, k.fantasy_class),
                                             hero_answers({.mutations = {},
                                                           .perks = k.perks,
                                                           .skills = skills,
                                                           .level = level,
                                                           .identity = {"Elwen", "Mira", "2"}}),
                                             accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.console().answers_left(), 0u);
        const std::vector<std::string> sheet = read_lines("Elwen.txt");
        const auto perks = line_starting(sheet, "Perks:  ");
        ASSERT_NE(perks, sheet.end());
        const auto energy = line_starting(sheet, "FX energy points: ");
        if (k.fx_block.empty()) {
            EXPECT_EQ(energy, sheet.end());
        } else {
            ASSERT_NE(energy, sheet.end());
            EXPECT_EQ((std::vector<std::string>{energy, perks}), k.fx_block);
        }
    }
}

TEST_F(WyrmholdScenario, TheEightClassesFromTheMenuToTheSheetAtLevelNine) {
    using namespace answers;
    struct Case {
        std::string fantasy_class;
        std::string name;
        Answers perks;          // the automatic Faith and Code of Honor each wait for Enter
        bool fighter;           // takes the combat situation bonus: Blade
        bool unlisted_fx;       // asked at level 9
        bool moral_withheld;    // sees only the upright moral attitudes
        std::vector<std::string> notes;  // the class's own lines, from their first up to the next empty line
        std::string rank_line;  // a class skill's line on the sheet, up to its rank
    };
    const Answers one_pause = {"", "0", "0", "y"};
    const Answers two_pauses = {"", "", "0", "0", "y"};
    const std::vector<Case> cases = {
        {"1", "Fighter", no_perks_or_flaws, true, false, false,
         {"This combat specialist chose a situation bonus", "  (-d4 instead of +d0) in   Blade."},
         "    Blade                      Rank  1"},
        {"2", "Paladin", two_pauses, false, true, true,
         {"Paladin:", "  -- Successful awareness check detects evil intent up to 20 meters",
          "  -- -1 bonus when resisting any kind of damage", "  -- -3 bonus when resisting disease",
          "  -- heals 1 wound box per level by laying on of hands, once daily",
          "You spent 1 skill points on unlisted FX."},
         "    Bludgeon                   Rank  1"},
        // The package's Track at rank 1, and a third of the level on top for level-up buying.
        {"3", "Ranger", one_pause, false, true, true,
         {"Ranger:", "  -- free ranks in Investigate - track", "  -- -2 bonus on all Investigate - track checks",
          "  -- -2 bonus fighting species enemy", "  -- -1 bonus for every 3 character levels handling animals",
          "  -- if light-armoed, no penalty for a weapon in each hand", "You spent 1 skill points on unlisted FX."},
         "    Track                      Rank  4"},
        {"4", "Cleric", one_pause, false, true, false, {}, "    Ordinary_miracles          (Rank 0)"},
        {"5", "Druid", no_perks_or_flaws, false, true, false,
         {"Druid:", "  -- -1 bonus for every 3 character levels to identify lifeforms",
          "You spent 1 skill points on unlisted FX."},
         "    Trailblazing               Rank  1"},
        {"6", "Wizard", no_perks_or_flaws, false, true, false, {}, "  Knowledge                              12/ 6/ 3 *"},
        {"7", "Thief", no_perks_or_flaws, false, false, false, {}, "    Climb                      Rank  1"},
        {"8", "Bard", no_perks_or_flaws, false, true, false,
         {"Bard:", "  -- After using \"Entertain\" successfully,", "       -1 bonus for every 3 level interacting",
          "  -- Inspire allies, pep talk; see rulebook", "You spent 1 skill points on unlisted FX."},
         "    Climb                      Rank  1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TempDirectory dir;
        // Free skills kept, (Blade as the Fighter's bonus,) the briefing, the package's summary, nothing more.
        const Answers skills = k.fighter ? Answers{"y", "5", "", "", "0", "y"} : Answers{"y", "", "", "0", "y"};
        // Level 9 without achievement points since; the achievement menu left at once and its summary accepted.
        Answers level = {"9", "0", ""};
        if (k.unlisted_fx) level.push_back("1");
        level.insert(level.end(), {"0", "y"});
        ScenarioRun run = run_scenario(join({title, campaign_with_fx("2"), wyrmhold_hero(human, k.fantasy_class),
                                             hero_answers({.perks = k.perks,
                                                           .skills = skills,
                                                           .level = level,
                                                           .level_up = {"", "0", "y"},
                                                           .identity = {"Hero", "Mira", "2"}}),
                                             accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.console().answers_left(), 0u);
        const ScreenConsole& con = run.console();
        // The class's package comes without a question.
        EXPECT_GE(con.find_read("Advanced Wyrmhold character class."), 0);
        EXPECT_EQ(con.find_read("Buy the skills package"), -1);
        EXPECT_EQ(con.find_read("How many points will you spend for your unlisted FX?") >= 0, k.unlisted_fx);
        const int moral = con.find_read("Choose moral attitude (pp. 121-122):");
        ASSERT_GE(moral, 0);
        const std::string& attitudes = con.screen_at_read(moral);
        EXPECT_EQ(attitudes.find(" 1. Anti-Authority") == std::string::npos, k.moral_withheld);
        EXPECT_EQ(attitudes.find("13. Worldly") == std::string::npos, k.moral_withheld);
        EXPECT_NE(attitudes.find("12. Virtuous"), std::string::npos);

        const std::vector<std::string> sheet = read_lines("Hero.txt");
        EXPECT_NE(line_starting(sheet, "Profession:      " + k.name), sheet.end());
        EXPECT_NE(std::find(sheet.begin(), sheet.end(), "Career:          WYRM class"), sheet.end());
        EXPECT_NE(line_starting(sheet, k.rank_line), sheet.end());
        if (k.notes.empty()) {
            EXPECT_EQ(line_starting(sheet, k.name + ":"), sheet.end());
        } else {
            EXPECT_EQ(block_from(sheet, k.notes.front()), k.notes);
        }
    }
}

TEST_F(WyrmholdScenario, AClericKeepsToHerFaithWhereOtherArtsAreOpen) {
    using namespace answers;
    // Nyxhollow FX opens Diabolism, Enochian, Hermeticism, Shamanism, Monotheism and Voodoo; a Thief, who has no art
    // yet, sees them in the FX group, a Cleric with her Faith_FX only the miracles.
    struct Case {
        const char* who;
        std::string fantasy_class;
        Answers perks;
        bool unlisted_fx;
        bool sees_other_arts;
    };
    const std::vector<Case> cases = {
        {"a Cleric", "4", {"", "0", "0", "y"}, true, false},
        {"a Thief", "7", no_perks_or_flaws, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.who);
        TempDirectory dir;
        // Free skills kept, the briefing, the package's summary; the FX group looked at and left; approved.
        const Answers skills = {"y", "", "", "7", "0", "y"};
        Answers level = level_one;
        if (k.unlisted_fx) level.push_back("1");
        ScenarioRun run = run_scenario(join({title, campaign_with_fx("4"), wyrmhold_hero(half_elf, k.fantasy_class),
                                             hero_answers({.mutations = {},
                                                           .perks = k.perks,
                                                           .skills = skills,
                                                           .level = level,
                                                           .identity = {"Elwen", "Mira", "2"}}),
                                             accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.console().answers_left(), 0u);
        const ScreenConsole& con = run.console();
        const int fx_group = con.find_read("7. FX", con.find_read("Advanced Wyrmhold character class.") + 1);
        ASSERT_GE(fx_group, 0);
        const std::string& screen = con.screen_at_read(fx_group + 1);
        for (const char* art : {"Diabolism", "Enochian", "Hermeticism", "Shamanism", "Monotheism", "Voodoo"})
            EXPECT_EQ(screen.find(art) != std::string::npos, k.sees_other_arts) << art;
        EXPECT_EQ(screen.find("  Ordinary_miracles 1 [") != std::string::npos, !k.sees_other_arts);
    }
}

TEST_F(WyrmholdScenario, AStartAgainAsksTheElfsChoiceAgainAndTakesBackTheRangersTrack) {
    using namespace answers;
    {
        SCOPED_TRACE("an Elf Fighter who rejects his skills");
        TempDirectory dir;
        // Melee_Weapons as the Elf's choice, Blade as the Fighter's bonus, the briefing, the package; rejected. Then
        // Ranged_Weapons_Prim. as the choice, the same bonus, and approved.
        const Answers skills = {"1", "y", "5", "", "", "0", "n", "2", "y", "5", "", "", "0", "y"};
        ScenarioRun run = run_scenario(join({title, campaign_with_fx("2"), wyrmhold_hero("3", "1"),
                                             hero_answers({.mutations = {}, .skills = skills,
                                                           .identity = {"Elwen", "Mira", "1"}}),
                                             accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.console().answers_left(), 0u);
        const ScreenConsole& con = run.console();
        const int second = con.find_read("Free for your elf...", con.find_read("Free for your elf...") + 1);
        ASSERT_GE(second, 0);
        const int review = con.find_read("This Elf character gets free skills...", second);
        ASSERT_GE(review, 0);
        EXPECT_NE(con.screen_at_read(review).find("Ranged_Weapons_Prim."), std::string::npos);
        EXPECT_EQ(con.screen_at_read(review).find("Melee_Weapons"), std::string::npos);
        const std::vector<std::string> sheet = read_lines("Elwen.txt");
        EXPECT_NE(std::find(sheet.begin(), sheet.end(), "  Ranged_Weapons_Prim.                   12/ 6/ 3"),
                  sheet.end());
        // Melee_Weapons now comes with the Blade of the situation bonus.
        EXPECT_NE(line_starting(sheet, "    Blade                      Rank  1   13/ 6/ 3 *"), sheet.end());
    }
    {
        SCOPED_TRACE("a Ranger who rejects her achievements at level 9");
        TempDirectory dir;
        // Level 9, the unlisted FX, the achievement menu left and its summary rejected; the same again, accepted.
        const Answers level = {"9", "0", "", "1", "0", "n", "9", "0", "", "1", "0", "y"};
        ScenarioRun run = run_scenario(join({title, campaign_with_fx("2"), wyrmhold_hero(human, "3"),
                                             hero_answers({.perks = {"", "0", "0", "y"},
                                                           .skills = {"y", "", "", "0", "y"},
                                                           .level = level,
                                                           .level_up = {"", "0", "y"},
                                                           .identity = {"Hero", "Mira", "2"}}),
                                             accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.console().answers_left(), 0u);
        // The package's rank and a third of the level once, not twice.
        const std::vector<std::string> sheet = read_lines("Hero.txt");
        EXPECT_NE(line_starting(sheet, "    Track                      Rank  4 "), sheet.end());
    }
}

}  // namespace
