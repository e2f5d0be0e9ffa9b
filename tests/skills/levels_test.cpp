#include <gtest/gtest.h>


#include "sheet/sheet_sections.h"
#include "skills/achievement_table.h"
#include "skills/skill_stages.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// A Human hero of the given profession with average abilities and points to spend.
struct LevelFixture {
    explicit LevelFixture(std::vector<std::string> answers, Profession profession = Profession::CombatSpec,
                          int skill_points = 20)
        : test(std::move(answers)) {
        Character& c = test.session.character;
        c.species = Species::Human;
        c.profession = profession;
        c.ability_max = {14, 14, 14, 14, 14, 14};
        c.abilities = {10, 10, 10, 10, 10, 10};
        c.skill_points = static_cast<i16>(skill_points);
    }
    Character& c() { return test.session.character; }
    void run() { choose_level_and_achievements(test.session); }
    std::string sheet_section() {
        SheetText out;
        write_achievements_section(test.session, out);
        return out.text();
    }
    TestSession test;
};

// Going from level n to n + 1 takes n + 5 points: 6 points reach level 2, 13 reach level 3, 21
// level 4, 30 level 5 and 40 level 6. The expected sums throughout these tests follow from this
// series.
TEST(LevelStage, LevelAndAchievementPointsBecomeSkillPoints) {
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        // to_level holds the points needed to reach the chosen level, and total adds those earned
        // since. For level 2 with 3 more, that is 6 and 9, and the skill points grow by the total:
        // 20 + 9 = 29.
        int points_before, points_after, to_level, total;
        bool fresh_start;
    };
    // A bad level repeats the level question alone, while a bad point count returns to the level,
    // so the last row answers both questions again after 7 exceeds the limit of 6. A fresh start
    // needs level 1 and no points since; 2 points at level 1 already clear it.
    const Case cases[] = {
        {"level 1 without points: a fresh start", {"1", "0", ""}, 20, 20, 0, 0, true},
        {"level 1 with points", {"1", "2", ""}, 20, 22, 0, 2, false},
        {"level 2 with 3 points since adds 9", {"2", "3", ""}, 20, 29, 6, 9, false},
        {"no points at all left", {"2", "0", ""}, 0, 6, 6, 6, false},
        {"a level out of range asks again", {"0", "41", "x", "2", "0", ""}, 20, 26, 6, 6, false},
        {"points out of range go back to the level", {"2", "7", "1", "0", ""}, 20, 20, 0, 0, true},
    };
    for (const Case& k : cases) {
        LevelFixture f(k.answers, Profession::CombatSpec, k.points_before);
        f.run();
        EXPECT_EQ(f.c().skill_points, k.points_after) << k.what;
        EXPECT_EQ(f.c().achievement_points_to_level, k.to_level) << k.what;
        EXPECT_EQ(f.c().achievement_points_total, k.total) << k.what;
        EXPECT_EQ(f.c().fresh_start, k.fresh_start) << k.what;
        // Unused answers mean that a question was skipped, which the character's values alone
        // might not reveal.
        EXPECT_EQ(f.test.console.answers_left(), 0u) << k.what;
    }
}

TEST(LevelStage, TheScreensSayWhatThePointsAre) {
    LevelFixture f({"2", "3", ""}, Profession::CombatSpec, 20);
    f.run();
    const ScreenConsole& con = f.test.console;
    EXPECT_EQ(trimmed(con.screen_at_read(0)), "Character level? (1-40)");
    // The upper limit is one short of the next level: from level 2 the next takes 7 points, so 0
    // to 6 may be entered.
    EXPECT_EQ(trimmed(con.screen_at_read(1)),
              "For simplicity, this program allows achievement\n  points to be spent at any time.\n\n"
              "Achievement points since earning level 2? (0-6):");
    EXPECT_EQ(trimmed(con.screen_at_read(2)),
              "You have saved 20 skill points.\nYou have 29 to spend or save now.\n\nPress \"Enter\"...");

    // At level 1 with nothing saved and nothing earned the wording changes: the question speaks of
    // starting adventuring, and the closing screen leaves out the line about points to spend.
    LevelFixture first({"1", "0", ""}, Profession::CombatSpec, 0);
    first.run();
    EXPECT_TRUE(contains(first.test.console.screen_at_read(1), "since starting adventuring? (0-5):"));
    EXPECT_TRUE(contains(first.test.console.screen_at_read(2), "You spent all your original skill points."));
    EXPECT_FALSE(contains(first.test.console.screen_at_read(2), "to spend or save now"));
}

// Level 5 takes 30 points and 2 more were earned, hence 32 added to the 99. A human at level 5
// would go on to the achievement menu; the robot's dialogue ends after the third answer.
TEST(LevelStage, ARobotAddsItsAchievementPointsAndStops) {
    LevelFixture f({"5", "2", ""}, Profession::None, 99);
    f.c().species = Species::Robot;
    f.run();
    EXPECT_EQ(f.c().skill_points, 99 + 32);
    EXPECT_EQ(f.c().level, 5);
    // The first 94 characters end just after "Robots do not", so the rest of that sentence is left
    // unchecked.
    EXPECT_EQ(f.test.console.screen_at_read(2).substr(0, 94),
              "32 achievement points are now added to this\n  robot's 99 starting skill points.\n\n"
              "Robots do not");
    EXPECT_EQ(f.test.console.answers_left(), 0u);
}

TEST(LevelStage, TechOpBonusAndRangerTrack) {
    struct Case {
        int level, bonus;
    };
    // The bonus adds level - 1, level - 5, level - 10, level - 15 and level - 20, counting only
    // positive terms. Level 6 gives 5 + 1 = 6, level 12 gives 11 + 7 + 2 = 20, and level 21 makes
    // all five terms count, for 54.
    for (const Case& k : {Case{1, 0}, Case{5, 4}, Case{6, 6}, Case{12, 20}, Case{21, 20 + 16 + 11 + 6 + 1}}) {
        // Level 3+ opens the achievement menu: leave it at once and accept.
        LevelFixture f({std::to_string(k.level), "0", "", "0", "y"}, Profession::TechOp, 20);
        f.run();
        EXPECT_EQ(f.c().tech_op_bonus, k.bonus) << "level " << k.level;
    }
    LevelFixture ranger({"7", "0", "", "0", "y"}, Profession::None, 20);
    ranger.c().fantasy_class = FantasyClass::Ranger;
    // The starting rank is 1 rather than 0 to show that the two ranks gained by level 7 are added
    // to what the hero already has. The Tech Op bonus must stay 0 for this class.
    ranger.c().skill_rank_at_creation[skill::Track] = 1;
    ranger.run();
    EXPECT_EQ(ranger.c().skill_rank_at_creation[skill::Track], 3);
    EXPECT_EQ(ranger.c().tech_op_bonus, 0);
}

TEST(LevelStage, GoingBackToTheLevelUndoesTheFirstPass) {
    // A Weren Ranger at level 7 buys off a step of the penalty and the Action Check Bonus, rejects the
    // summary, and starts again at level 1 leaving the penalty as it is.
    LevelFixture f({"7", "0", "", "2", "1", "0", "n", "1", "0", "", "1"}, Profession::None, 30);
    f.c().fantasy_class = FantasyClass::Ranger;
    f.c().species = Species::Weren;
    f.run();
    EXPECT_EQ(f.c().level, 1);
    // The 51 points for level 7 and the amounts spent in the first pass must both be reversed.
    // Keeping either would move the result away from the starting 30.
    EXPECT_EQ(f.c().skill_points, 30);
    EXPECT_EQ(f.c().skill_rank_at_creation[skill::Track], 0);
    EXPECT_EQ(f.c().achievements[benefit::Action_Check_Bonus], 0);
    // The penalty is back at two steps although the first pass bought one off, so the second pass
    // starts from the full penalty.
    EXPECT_EQ(f.c().weren_tech_penalty, 2);
    EXPECT_TRUE(f.c().fresh_start);
    EXPECT_EQ(f.test.console.answers_left(), 0u);
}

// One step costs 4 points and removing both costs 8. With 3 points even the cheaper choice is out
// of reach, so the question is not asked and the penalty is still set to 2.
TEST(LevelStage, WerenPenaltyStartsAtTwoSteps) {
    struct Case {
        const char* what;
        int level, points;
        std::vector<std::string> weren_answers;
        int penalty, points_after;
    };
    const Case cases[] = {
        {"too few points: no menu, still 2", 1, 3, {}, 2, 3},
        {"leave as is", 1, 10, {"1"}, 2, 10},
        {"reduce to 1 step", 1, 10, {"2"}, 1, 6},
        {"eliminate needs level 6: asks again", 1, 10, {"3", "x", "2"}, 1, 6},
        {"eliminate at level 6", 6, 10, {"3", "0", "y"}, 0, 10 + 40 - 8},
    };
    for (const Case& k : cases) {
        // The Weren answers come straight after the Enter that closes the points screen. Rows at
        // level 3 or above must also carry "0" and "y" for the achievement menu and its summary,
        // as the level 6 row does.
        std::vector<std::string> answers{std::to_string(k.level), "0", ""};
        answers.insert(answers.end(), k.weren_answers.begin(), k.weren_answers.end());
        LevelFixture f(answers, Profession::CombatSpec, k.points);
        f.c().species = Species::Weren;
        f.run();
        EXPECT_EQ(f.c().weren_tech_penalty, k.penalty) << k.what;
        EXPECT_EQ(f.c().skill_points, k.points_after) << k.what;
        EXPECT_EQ(f.test.console.answers_left(), 0u) << k.what;
    }
}

TEST(LevelStage, UnlistedFxAndLastResorts) {
    // The wizard has 20 + 13 = 33 points, which is the upper limit in the prompt. The answer 34 is
    // refused and asked again, then 5 is accepted, leaving 28.
    LevelFixture wizard({"3", "0", "", "34", "5", "0", "y"}, Profession::None, 20);
    wizard.c().fantasy_class = FantasyClass::Wizard;
    wizard.run();
    EXPECT_TRUE(contains(wizard.test.console.screen_at_read(3),
                         "How many points will you spend for your unlisted FX? (1-33):"));
    EXPECT_EQ(wizard.c().unlisted_fx_points, 5);
    EXPECT_EQ(wizard.c().skill_points, 28);

    // With FX but no points there is only a notice to dismiss, so the script holds a second empty
    // answer instead of an amount.
    LevelFixture broke({"1", "0", "", ""}, Profession::None, 0);
    broke.c().skill_rank_at_creation[skill::Super_power] = 1;
    broke.run();
    EXPECT_TRUE(contains(broke.test.console.screen_at_read(3), "You have no skill points to spend for FX right now."));
    EXPECT_EQ(broke.test.console.answers_left(), 0u);

    struct Case {
        int personality;
        Profession profession;
        Nation nation;
        int last_resorts;
    };
    // The values sit at the edges of the personality bands: 7 gives none and 8 gives one, 12 gives
    // two and 13 three. The last two rows differ only in nation, showing that Independent adds
    // one.
    const Case cases[] = {
        {7, Profession::CombatSpec, Nation::None, 0},      {8, Profession::CombatSpec, Nation::None, 1},
        {12, Profession::CombatSpec, Nation::None, 2},     {13, Profession::CombatSpec, Nation::None, 3},
        {15, Profession::CombatSpec, Nation::None, 4},     {10, Profession::FreeAgent, Nation::None, 2},
        {10, Profession::FreeAgent, Nation::Independent, 3},
    };
    for (const Case& k : cases) {
        LevelFixture f({"1", "0", ""}, k.profession, 20);
        f.c().abilities[static_cast<int>(Ability::Personality)] = static_cast<u8>(k.personality);
        f.c().nation = k.nation;
        f.run();
        EXPECT_EQ(f.c().last_resorts, k.last_resorts) << k.personality;
    }
}

// Entries show their cost in brackets. Dreth pays half, rounded up, so 10 becomes 5 and 3 becomes
// 2.
TEST(AchievementMenu, OffersFollowLevelPointsCountsAndPerks) {
    // What the menu shows at its first drawing for a hero with the given state.
    struct Case {
        const char* what;
        int level;
        Nation nation;
        std::string expected_entry;
        bool shown;
    };
    const Case cases[] = {
        {"Combat Spec at level 3", 3, Nation::None, " 1. Action Check Bonus [10]", true},
        {"Dreth halves", 5, Nation::Dreth, " 1. Action Check Bonus [5]", true},
        {"Dreth rounds up", 5, Nation::Dreth, "25. Fists of Iron [2]", true},
        {"minimum level", 5, Nation::None, " 3. Extra Action", false},
        {"an #2 needs its #1", 9, Nation::None, "10. Increase Strength #2", false},
        {"no FX in the campaign", 9, Nation::None, "37. Another FX Energy Point", false},
    };
    for (const Case& k : cases) {
        LevelFixture f({std::to_string(k.level), "0", "", "0", "y"}, Profession::CombatSpec, 40);
        f.c().nation = k.nation;
        f.run();
        const int menu = f.test.console.find_read("0. DONE");
        // A negative index means that no such screen was found. The assertion stops the test
        // before that index is used to fetch one.
        ASSERT_GE(menu, 0) << k.what;
        EXPECT_EQ(contains(f.test.console.screen_at_read(menu), k.expected_entry), k.shown) << k.what;
    }
    // Placement: entries above 18 stand in the second column, DONE and the points line below.
    LevelFixture f({"9", "0", "", "0", "y"}, Profession::CombatSpec, 40);
    f.run();
    const ScreenConsole& con = f.test.console;
    const int menu = con.find_read("0. DONE");
const std::string& screen_ = con.screen_at_read(menu);
    // Eighteen entries fill the first column, so entry 19 shares the row of entry 1. The points
    // line shows the 40 saved plus the 76 for level 9.
    EXPECT_EQ(row_of(screen_, 1), " 1. Action Check Bonus [10]             19. Wound Rating Increase [6]");
    EXPECT_EQ(row_of(screen_, 22), "0. DONE");
    EXPECT_EQ(row_of(screen_, 24), "You have 116 points to spend or save...");

    LevelFixture perk({"9", "0", "", "0", "y"}, Profession::CombatSpec, 40);
    perk.c().perks_taken[25] = true;  // Tough As Nails
    perk.c().flaws_taken[34] = true;  // Spineless #2
    perk.run();
    const std::string screen = perk.test.console.screen_at_read(perk.test.console.find_read("0. DONE"));
    EXPECT_FALSE(contains(screen, "Tough as Nails"));
    EXPECT_FALSE(contains(screen, "Willpower"));
    // Reflexes must remain, which shows that the perk and the flaw withdraw their own entries and
    // not the whole group.
    EXPECT_TRUE(contains(screen, "Reflexes [6]"));
}

TEST(AchievementMenu, CountsPairsAndAbilityCeilings) {
    // Monetary Award: once at levels 3 to 5, twice at 6 to 8.
    for (const auto& [level, times] : {std::pair{5, 1}, std::pair{6, 2}}) {
        // Entry 20 is chosen three times at both levels. The choices beyond the limit are refused
        // without ending the menu, so the following "0" and "y" still close it.
        LevelFixture f({std::to_string(level), "0", "", "20", "20", "20", "0", "y"}, Profession::CombatSpec, 40);
        f.run();
        EXPECT_EQ(f.c().achievements[benefit::Monetary_Award], times) << level;
    }
    // Fists of Iron closes Improved Fists of Iron.
    LevelFixture fists({"5", "0", "", "25", "26", "0", "y"}, Profession::CombatSpec, 40);
    fists.run();
    EXPECT_EQ(fists.c().achievements[benefit::Fists_of_Iron], 1);
    EXPECT_EQ(fists.c().achievements[benefit::Improved_Fists_of_Iron], 0);
    // Strength one below its maximum: #1 takes it there, #2 is withdrawn; a mutation lifts the ceiling.
    LevelFixture strong({"9", "0", "", "4", "10", "0", "y"}, Profession::CombatSpec, 60);
    strong.c().abilities[0] = 13;
    strong.run();
    EXPECT_EQ(strong.c().achievements[benefit::Increase_Strength_1], 1);
    EXPECT_EQ(strong.c().achievements[benefit::Increase_Strength_2], 0);
    EXPECT_EQ(strong.c().abilities[0], 14);
    LevelFixture mutant({"9", "0", "", "4", "10", "0", "y"}, Profession::CombatSpec, 60);
    mutant.c().abilities[0] = 13;
    mutant.c().mutation_ability_bonus[0] = 2;
    mutant.run();
    EXPECT_EQ(mutant.c().abilities[0], 15);
    // The two increases cost 10 and 20, taking Strength from 13 to 15, past the ordinary maximum
    // of 14. From 60 + 76 = 136 points, 106 remain.
    EXPECT_EQ(mutant.c().skill_points, 60 + 76 - 10 - 20);
}

TEST(AchievementMenu, ClosesUnderFourPointsAndSummarises) {
    // 13 points at level 3: Action Check Bonus (10) leaves 3, so the summary follows at once.
    LevelFixture f({"3", "0", "", "1", "y"}, Profession::CombatSpec, 0);
    f.c().skill_points = 0;
    f.run();
    const ScreenConsole& con = f.test.console;
    EXPECT_EQ(f.c().skill_points, 3);
    EXPECT_EQ(con.screen_at_read(4).substr(0, 18), "Action Check Bonus");
    EXPECT_TRUE(contains(con.screen_at_read(4), "Okay? (Y/N)"));
    EXPECT_EQ(con.answers_left(), 0u);

    // Counts in the summary; robots, supporting cast and heroes below level 3 see no menu.
    LevelFixture twice({"9", "0", "", "2", "2", "0", "x", "y"}, Profession::CombatSpec, 40);
    twice.run();
    const int summary = twice.test.console.find_read("Okay? (Y/N)");
    EXPECT_TRUE(contains(twice.test.console.screen_at_read(summary), "Action Check Increase x2"));
    EXPECT_EQ(twice.test.console.answers_left(), 0u);

    // The single answer goes to the Weren penalty question, reducing two steps to one. Level stays
    // 0 because the level question is skipped for the supporting cast.
    LevelFixture cast({"2"}, Profession::CombatSpec, 40);
    cast.c().supporting_cast = true;
    cast.c().species = Species::Weren;
    cast.run();
    EXPECT_EQ(cast.c().weren_tech_penalty, 1);
    EXPECT_EQ(cast.c().level, 0);
}

TEST(AchievementTable, CampaignAdjustments) {
    Character c;
    CampaignSettings campaign;
    campaign.fx_level = 1;
    EXPECT_EQ(achievement_table_for(c, campaign)[36].cells[2].cost, 20);
    campaign.fx_level = 3;
    EXPECT_EQ(achievement_table_for(c, campaign)[36].cells[2].cost, 5);
    const AchievementTable outside = achievement_table_for(c, campaign);
    EXPECT_EQ(outside[37].cells[0].cost, 6);
    EXPECT_EQ(outside[37].cells[0].min_level, 6);
    EXPECT_EQ(outside[37].cells[4].cost, 3);
    // The discount stays on this character, so it also applies to the table checks below.
    c.set_discount(Profession::Mindwalker);
    EXPECT_EQ(achievement_table_for(c, campaign)[37].cells[1].cost, 4);
    // The Nyxhollow campaign keeps the table's own row; the Nyxhollow rules switch elsewhere does not.
    campaign.nyxhollow_rules = true;
    EXPECT_EQ(achievement_table_for(c, campaign)[37].cells[1].min_level, 5);
    EXPECT_EQ(achievement_table_for(c, campaign)[37].cells[0].min_level, 6);
    campaign.campaign_kind = CampaignKind::Nyxhollow;
    campaign.nyxhollow_rules = false;
    EXPECT_EQ(achievement_table_for(c, campaign)[37].cells[1].min_level, 1);
    EXPECT_EQ(achievement_table_for(c, campaign)[37].cells[0].min_level, 1);
    EXPECT_EQ(achievement_table_for(c, campaign)[37].cells[4].cost, 6);

    // An Adept is grouped through a discount profession, here Free Agent, while the Cleric gets
    // its group from the fantasy class with no profession set.
    Character adept;
    adept.profession = Profession::Adept;
    adept.set_discount(Profession::Adept);
    adept.set_discount(Profession::FreeAgent);
    EXPECT_EQ(profession_group(adept), ProfessionGroup::FreeAgent);
    Character cleric;
    cleric.fantasy_class = FantasyClass::Cleric;
    EXPECT_EQ(profession_group(cleric), ProfessionGroup::Diplomat);
}

TEST(AchievementsSection, RemarksAndCounts) {
    LevelFixture f({});
    f.c().achievements[benefit::Action_Check_Increase] = 1;
    f.c().achievements[benefit::Fatigue_Rating_Increase] = 1;
    f.c().achievements[benefit::Monetary_Award] = 2;
    f.c().achievements[benefit::Danger_Sense] = 1;
    f.c().achievements[benefit::Fists_of_Iron] = 1;
    f.c().achievements[benefit::Observant] = 1;
    f.c().achievements[benefit::Acquire_Contact] = 2;
    // Counts are printed by kind of achievement, not by number held: Action Check Increase shows
    // x1 even for one, while Acquire Contact shows no count for two. The spacing and the six
    // closing blank lines are part of the expected text.
    EXPECT_EQ(f.sheet_section(),
              "ACHIEVEMENTS:\n"
              "  Action Check Increase x1 (applied)\n"
              "  Fatigue Rating Increase  (applied)\n"
              "  Monetary Award x2\n"
              "  Danger Sense (-2 bonus on all Awareness - intuition checks)\n"
              "  Fists of Iron (bonus on unarmed attacks)\n"
              "  Observant (-1 bonus on all Awareness - perception checks)\n"
              "  Acquire Contact\n"
              "\n\n\n\n\n\n");
    // The counts are still set here, so the empty result comes from the supporting cast flag
    // alone.
    f.c().supporting_cast = true;
    EXPECT_EQ(f.sheet_section(), "");
}

}  // namespace

namespace {

// A Weren Free Agent Spy with Intelligence 4 and 15 points buys three Heightened perks, which take his points
// below zero (to -15): the pause after the level says nothing of points saved, only what there is to spend
// with the 15 achievement points of level 3.
TEST(LevelStage, PointsBelowZeroAreNeitherSpentNorSaved) {
    ScenarioRun run = run_scenario({"", "3", "12", "n", "0", "0", "1", "6", "3", "13", "y", "6", "11", "11", "10", "4",
                                    "9", "8", "y", "", "16", "17", "18", "0", "y", "y", "", "n", "", "y", "4", "3",
                                    "2", ""});
    const ScreenConsole& con = run.console();
    const int level = con.find_read("Achievement points since");
    ASSERT_GE(level, 0);
    EXPECT_EQ(run.session().character.achievement_points_total, 15);
    EXPECT_EQ(trimmed(con.screen_at_read(level + 1)), "You have 0 to spend or save now.\n\nPress \"Enter\"...");
}

}  // namespace
