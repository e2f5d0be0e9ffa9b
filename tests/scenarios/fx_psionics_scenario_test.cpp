// Heroes above level 1 who buy FX or use psionics, in individual campaigns: super powers and their discount in
// the initial purchase and in level-up buying, the FX energy points by FX level, the Guide to FX's limit on
// ranks, the unlisted FX; Mindwalkers, an Adept who buys at a mindwalker's cost, and psionic talents with their
// disciplines, their focus and their psionic energy, from the menus to the sheet.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using FxPsionicsScenario = ScenarioTest;

// The individual campaign with its FX level set through option 15 and the Guide to FX turned on through 16.
Answers campaign_with_fx(const std::string& fx_level, bool guide_to_fx) {
    Answers a = {"3", "15", fx_level};
    if (guide_to_fx) a.push_back("16");
    a.insert(a.end(), {"0", "0"});
    return a;
}

// A Human hero, a Mindwalker Telepath or an Adept, confirmed, whose abilities are typed in: Str, Dex, Con 10,
// Int and Will 12, Per 10.
const Answers typed_in_abilities = {"6", "10", "10", "10", "12", "12", "10", "y"};
const Answers human_telepath = {"1", "1", "5", "8", "y"};
const Answers human_adept = {"1", "1", "6", "y"};

// The soldier's initial purchase, the FX group opened after the package; `fx` holds the FX purchases, a super
// power's with the answer its discount message waits for.
Answers soldier_buys_fx(const Answers& fx) {
    return join({{"y", "11", "", "y", "", "7"}, fx, {"0", "y"}});
}

// Level L with no achievement points since, the pause that shows the points saved.
Answers level(const std::string& l) { return {l, "0", ""}; }
// Level-up buying: the points seen, the group menu left with 0, the summary accepted.
const Answers level_up_seen_nothing_bought = {"", "0", "y"};

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::vector<std::string>::const_iterator line_starting(const std::vector<std::string>& sheet, std::string_view text) {
    return std::find_if(sheet.begin(), sheet.end(), [text](const std::string& line) { return line.starts_with(text); });
}

bool has_line(const std::vector<std::string>& sheet, std::string_view line) {
    return std::find(sheet.begin(), sheet.end(), line) != sheet.end();
}

// The lines of the sheet from the first one that starts with `first` up to the empty line after it.
std::vector<std::string> block_from(const std::vector<std::string>& sheet, std::string_view first) {
    auto start = line_starting(sheet, first);
    return {start, std::find(start, sheet.end(), "")};
}

const std::string discount_message =
    "You will receive a discount of -1 for this\n  broad skill and its specialties.\n\nPress \"Enter\"...";

TEST_F(FxPsionicsScenario, TheFirstSuperPowerIsDiscountedInTheInitialPurchaseAndTheSecondInLevelUpIsNot) {
    using namespace answers;
    // Heroic FX with the Guide: Brick (24 on the FX list, 9 points) bought with 46 points left, the point given
    // back; at level 3, one Another FX Energy Point; in level-up buying Body_armor to rank 6 (six times the first
    // entry) and Energy_FX, the second power.
    const Answers level_up = {"", "7", "9", "9", "9", "9", "9", "9", "15", "0", "y"};
    ProcessRun run = run_executable(join(
        {title, campaign_with_fx("2", true), human_soldier_hero, soldier_assigns_60_points,
         hero_answers({.skills = soldier_buys_fx({"24", ""}), .level = join({level("3"), {"37", "0", "y"}}),
                       .level_up = level_up}),
         accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(occurrences(run.out, discount_message), 1u);
    EXPECT_NE(run.out.find("2 broad skills, 38 skill points remain."), std::string::npos);
    // The power's specialties keep their price for a character who is no Adept.
    EXPECT_NE(run.out.find("  9.   Body_armor 1 [3]"), std::string::npos);
    EXPECT_NE(run.out.find("37. Another FX Energy Point [10]"), std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    EXPECT_TRUE(has_line(sheet, "FX (Heroic)"));
    EXPECT_TRUE(has_line(sheet, "  Brick                                 (-1 to cost)"));
    EXPECT_TRUE(has_line(sheet, "    Body_armor                 Rank  6   15/ 7/ 3"));
    EXPECT_TRUE(has_line(sheet, "    Impact_conversion          (Rank 0)  --------"));
    // The second power, no discount mark.
    EXPECT_TRUE(has_line(sheet, "  Energy_FX                            "));
    // Heroic: 10 points, 5 for one who is no Adept, and the one bought.
    EXPECT_EQ(block_from(sheet, "FX energy points: "), (std::vector<std::string>{"FX energy points: _ _ _ _ _ _ "}));
    EXPECT_TRUE(has_line(sheet, "  Another FX Energy Point x1 (applied)"));
}

TEST_F(FxPsionicsScenario, AFirstSuperPowerBoughtInLevelUpIsDiscountedAgainAfterARestart) {
    using namespace answers;
    // No FX in the initial purchase; at level 3 Brick is bought, the purchases rejected, and Brick bought again.
    const Answers level_up = {"", "7", "24", "", "0", "n", "", "7", "24", "", "0", "y"};
    ProcessRun run = run_executable(join({title, campaign_with_fx("2", true), human_soldier_hero,
                                          soldier_assigns_60_points,
                                          hero_answers({.level = join({level("3"), {"0", "y"}}), .level_up = level_up}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(occurrences(run.out, discount_message), 2u);
    EXPECT_EQ(occurrences(run.out, "You now have 59 skill points."), 2u);
    // 59 − 9 + 1, both times: the restart took back the point, the price and the discount.
    EXPECT_EQ(occurrences(run.out, "51 skill points remain."), 2u);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    EXPECT_TRUE(has_line(sheet, "  Brick                                 (-1 to cost)"));
    EXPECT_TRUE(has_line(sheet, "    Body_armor                 (Rank 0)  --------"));
    EXPECT_EQ(block_from(sheet, "FX energy points: "), (std::vector<std::string>{"FX energy points: _ _ _ _ _ "}));
}

TEST_F(FxPsionicsScenario, ARejectedFirstSuperPowerLeavesNoFxBehind) {
    using namespace answers;
    // At level 3 Brick is bought, the purchases rejected, and nothing bought after the restart.
    const Answers level_up = {"", "7", "24", "", "0", "n", "", "0", "y"};
    ProcessRun run = run_executable(join({title, campaign_with_fx("2", true), human_soldier_hero,
                                          soldier_assigns_60_points,
                                          hero_answers({.level = join({level("3"), {"0", "y"}}), .level_up = level_up}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(occurrences(run.out, discount_message), 1u);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    // Neither the power nor its specialties, nor FX energy: the section opens with the perks.
    EXPECT_EQ(line_starting(sheet, "  Brick"), sheet.end());
    EXPECT_EQ(line_starting(sheet, "    Body_armor"), sheet.end());
    EXPECT_EQ(line_starting(sheet, "FX energy points: "), sheet.end());
    EXPECT_TRUE(has_line(sheet, "FX (Heroic)"));
}

TEST_F(FxPsionicsScenario, AnotherFxEnergyPointWithoutFxSkillsByFxLevel) {
    using namespace answers;
    struct Case {
        std::string fx_level;
        std::string offer;    // the benefit's line in the achievement menu
        std::string heading;  // the FX heading of the skills
        std::string boxes;    // the FX energy line: half the level's points, and the one bought
    };
    const std::vector<Case> cases = {
        {"1", "37. Another FX Energy Point [20]", "FX (\"Realistic\")", "FX energy points: _ _ _ _ "},
        {"2", "37. Another FX Energy Point [10]", "FX (Heroic)", "FX energy points: _ _ _ _ _ _ "},
        {"3", "37. Another FX Energy Point [5]", "FX (Super-heroic)", "FX energy points: _ _ _ _ _ _ _ _ _ "},
        {"4", "37. Another FX Energy Point [10]", "FX (Nyxhollow)", "FX energy points: _ _ _ _ _ _ _ _ _ "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("FX level " + c.fx_level);
        TempDirectory own_dir;
        ProcessRun run = run_executable(
            join({title, campaign_with_fx(c.fx_level, false), human_soldier_hero, soldier_assigns_60_points,
                  hero_answers({.level = join({level("3"), {"37", "0", "y"}}),
                                .level_up = level_up_seen_nothing_bought}),
                  accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.offer), std::string::npos);
        const std::vector<std::string> sheet = read_lines("AshVarg.txt");
        EXPECT_TRUE(has_line(sheet, c.heading));
        EXPECT_EQ(block_from(sheet, "FX energy points: "),
                  (std::vector<std::string>{c.boxes, "  Talk with your referee about getting FX skills."}));
    }
}

TEST_F(FxPsionicsScenario, WithTheGuideTwoFxSkillsAtRankSixStopTheOthersAtRankThreeExceptForAnAdept) {
    using namespace answers;
    // Brick with Body_armor and Invulnerability at rank 3 in the initial purchase; at level 6, in level-up
    // buying, Body_armor (9) to rank 6, then Impact_conversion (10) from rank 0 to rank 6.
    const Answers fx = {"24", "", "9", "9", "9", "10", "10", "10"};
    const Answers level_up = {"", "7", "9", "9", "9", "10", "10", "10", "10", "10", "10", "0", "y"};
    struct Case {
        const char* who;
        Answers hero;  // from the hero question to the ability scores
        Answers skills;
        std::string brick_before;  // Impact_conversion at rank 5, beside Invulnerability at rank 3
        std::string brick_after;  // the Brick entries once the second FX skill has reached rank 6
        std::vector<std::string> sheet_lines;
    };
    const std::vector<Case> cases = {
        // Only the specialties below rank 3 are left.
        {"a Combat Spec", join({human_soldier_hero, soldier_assigns_60_points}), soldier_buys_fx(fx),
         " 10.   Impact_conversion 6 [4]\x1b[9;1H 11.   Invulnerability 4 [3]",
         "Brick\x1b[7;1H  9.   Life_support 1 [3]\x1b[8;1H 10.   Super_constitution 1 [4]"
         "\x1b[9;1H 11.   Super_strength 1 [4]\x1b[10;1H 12. Chi [11]",
         {"    Body_armor                 Rank  6   15/ 7/ 3", "    Impact_conversion          Rank  6   15/ 7/ 3",
          "    Invulnerability            Rank  3   12/ 6/ 3"}},
        // An Adept (buying at a mindwalker's cost) keeps raising them; the list opens on FX.
        {"an Adept", join({human_adept, typed_in_abilities}), join({{"5", "y", ""}, fx, {"0", "y"}}),
         " 10.   Impact_conversion 6 [3]\x1b[9;1H 11.   Invulnerability 4 [2]",
         "Brick\x1b[7;1H  9.   Body_armor 7 [2]\x1b[8;1H 10.   Impact_conversion 7 [3]"
         "\x1b[9;1H 11.   Invulnerability 4 [2]\x1b[10;1H 12.   Life_support 1 [2]",
         {"    Body_armor                 Rank  6   16/ 8/ 4", "    Impact_conversion          Rank  6   16/ 8/ 4",
          "    Invulnerability            Rank  3   13/ 6/ 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        TempDirectory own_dir;
        ProcessRun run = run_executable(
            join({title, campaign_with_fx("2", true), c.hero,
                  hero_answers({.skills = c.skills, .level = join({level("6"), {"0", "y"}}), .level_up = level_up}),
                  accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        // Before the second rank 6, Invulnerability at rank 3 may still rise.
        EXPECT_NE(run.out.find(c.brick_before), std::string::npos);
        EXPECT_NE(run.out.find(c.brick_after), std::string::npos);
        const std::vector<std::string> sheet = read_lines("AshVarg.txt");
        for (const std::string& line : c.sheet_lines) EXPECT_TRUE(has_line(sheet, line)) << line;
    }
}

TEST_F(FxPsionicsScenario, ASuperPowerHeroSetsPointsAsideForUnlistedFx) {
    using namespace answers;
    // Super-heroic FX: Super_power (31 on the FX list, 12 points); at level 3, 5 points for unlisted FX.
    ProcessRun run = run_executable(join(
        {title, campaign_with_fx("3", true), human_soldier_hero, soldier_assigns_60_points,
         hero_answers({.skills = soldier_buys_fx({"31", ""}), .level = join({level("3"), {"5", "0", "y"}}),
                       .level_up = level_up_seen_nothing_bought}),
         accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(occurrences(run.out, discount_message), 1u);
    // 46 − 12 + 1 saved, and the achievement points added before the question.
    EXPECT_NE(run.out.find("You have saved 35 skill points.\nYou have 48 to spend or save now."), std::string::npos);
    EXPECT_NE(run.out.find("How many points will you spend for your unlisted FX? (1-48): "), std::string::npos);
    EXPECT_NE(run.out.find("You have 43 points to spend or save..."), std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    EXPECT_TRUE(has_line(sheet, "FX (Super-heroic)"));
    EXPECT_TRUE(has_line(sheet, "  Super_power                             4/ 2/ 1 (-1 to cost)"));
    EXPECT_EQ(block_from(sheet, "FX energy points: "),
              (std::vector<std::string>{"FX energy points: _ _ _ _ _ _ _ _ "}));
    auto spent = line_starting(sheet, "You spent 5 skill points on unlisted FX.");
    ASSERT_NE(spent, sheet.end());
    EXPECT_EQ(std::count(spent + 1, spent + 11, ""), 10);
}

TEST_F(FxPsionicsScenario, AMindwalkerTakesSixPsionicEnergyPointsAndHisSituationBonusReachesTheNotes) {
    using namespace answers;
    // Standard psionics with the Mindwalking supplement (the defaults), no FX. The Telepath's situation bonus in
    // Telepathy, the package; at level 3 Another Psionic Energy Point asked for seven times.
    const Answers skills = {"y", "5", "", "", "y", "", "0", "y"};
    const Answers achievements = {"38", "38", "38", "38", "38", "38", "38", "0", "y"};
    ProcessRun run = run_executable(join({title, individual_campaign, human_telepath, typed_in_abilities,
                                          hero_answers({.skills = skills, .level = join({level("3"), achievements}),
                                                        .level_up = level_up_seen_nothing_bought}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("You spent 5 points for Telepathy.\n  This is your first broad skill."), std::string::npos);
    // A mindwalker pays 3 for the point outside the Nyxhollow campaign, and may take it six times.
    EXPECT_NE(run.out.find("38. Another Psionic Energy Point [3]"), std::string::npos);
    EXPECT_NE(run.out.find("You have 38 points to spend or save..."), std::string::npos);
    EXPECT_EQ(run.out.find("You have 35 points to spend or save..."), std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    // Will 12 for a mindwalker, and the six points.
    EXPECT_TRUE(has_line(sheet, "Psionic Energy Points: 18  _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"));
    EXPECT_TRUE(has_line(sheet, "  Another Psionic Energy Point x6 (applied)"));
    auto note = line_starting(sheet, "This mindwalker chose a situation bonus");
    ASSERT_NE(note, sheet.end());
    EXPECT_EQ(*(note + 1), "  (-d4 instead of +d0) in Telepathy.");
}

TEST_F(FxPsionicsScenario, AnAdeptWithTheMindwalkerDiscountBuysPowersAndPsionics) {
    using namespace answers;
    // Heroic FX with the Guide; the Adept buys at a mindwalker's cost (secondary profession 5), starts in the FX
    // group, buys Brick (24), then Telepathy (18 in the Personality list) and Contact; at level 3 Another Psionic
    // Energy Point asked for four times.
    const Answers skills = {"5", "y", "", "24", "", "6", "18", "18", "0", "y"};
    const Answers achievements = {"38", "38", "38", "38", "0", "y"};
    ProcessRun run = run_executable(join({title, campaign_with_fx("2", true), human_adept, typed_in_abilities,
                                          hero_answers({.skills = skills, .level = join({level("3"), achievements}),
                                                        .level_up = level_up_seen_nothing_bought}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(occurrences(run.out, discount_message), 1u);
    // The Adept's own power and its specialties cost one less once the first power has fixed it.
    EXPECT_NE(run.out.find("  9.   Body_armor 1 [2]"), std::string::npos);
    EXPECT_NE(run.out.find("6 broad skills, 63 skill points remain."), std::string::npos);
    // A mindwalker's price for the discipline: its base.
    EXPECT_NE(run.out.find(" 18. Telepathy [5]"), std::string::npos);
    // The mindwalker group's price, but only three points for one who is no mindwalker by profession.
    EXPECT_NE(run.out.find("38. Another Psionic Energy Point [3]"), std::string::npos);
    EXPECT_NE(run.out.find("You have 59 points to spend or save..."), std::string::npos);
    EXPECT_EQ(run.out.find("You have 56 points to spend or save..."), std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    // A discipline, but a mindwalker's discount: no psionic-talent mark.
    auto profession = line_starting(sheet, "Profession:      ");
    ASSERT_NE(profession, sheet.end());
    EXPECT_EQ(*profession, "Profession:      Adept");
    EXPECT_EQ(*(profession + 1), "  Secondary:     Mindwalker");
    // Half of Will 12, and the three points.
    EXPECT_TRUE(has_line(sheet, "Psionic Energy Points: 9  _ _ _ _ _ _ _ _ _"));
    EXPECT_TRUE(has_line(sheet, "  Brick                                 (-1 to cost)"));
    // Heroic: the full 10 points for an Adept.
    EXPECT_EQ(block_from(sheet, "FX energy points: "),
              (std::vector<std::string>{"FX energy points: _ _ _ _ _ _ _ _ _ _ "}));
    EXPECT_TRUE(has_line(sheet, "Mark off any FX points for abilities made permanent."));
    EXPECT_EQ(line_starting(sheet, "This mindwalker chose a situation bonus"), sheet.end());
}

TEST_F(FxPsionicsScenario, APsionicTalentWithSuperiorTalentOwnsTwoDisciplines) {
    using namespace answers;
    // The soldier takes the psi perk Superior Talent #2 (psi page 44, entry 16); buys Telepathy (18 in the
    // Personality list) and ESP (29 in the Intelligence list), then looks at the Constitution list.
    const Answers perks = {"44", "16", "0", "0", "y"};
    const Answers skills = {"y", "11", "", "y", "", "6", "18", "4", "29", "3", "0", "y"};
    ProcessRun run = run_executable(join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
                                          hero_answers({.perks = perks, .skills = skills}), accept_proposed_file,
                                          no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    // One more than the base for one who is no mindwalker.
    EXPECT_NE(run.out.find(" 18. Telepathy [6]"), std::string::npos);
    EXPECT_NE(run.out.find(" 29. ESP [6]"), std::string::npos);
    // With two disciplines owned, Biokinesis is no longer listed.
    EXPECT_NE(run.out.find("1 broad skill, 29 skill points remain.  Enter your choice (0-11): "), std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    EXPECT_TRUE(has_line(sheet, "Profession:      Combat Spec/Psionic Talent"));
    EXPECT_TRUE(has_line(sheet, "   Superior Talent #2 (\"Mindwalking\" book) "));
    EXPECT_TRUE(has_line(sheet, "  ESP                                    12/ 6/ 3"));
    EXPECT_TRUE(has_line(sheet, "  Telepathy                               4/ 2/ 1"));
    // Half of Will 12.
    EXPECT_TRUE(has_line(sheet, "Psionic Energy Points: 6  _ _ _ _ _ _"));
}

TEST_F(FxPsionicsScenario, APsionicTalentsFocusHoldsTheOtherSpecialtiesAtRankThree) {
    using namespace answers;
    // Telepathy with Contact at rank 3 and Mind_wipe at rank 1; no third specialty may be opened. At level 3 the
    // focus is the first specialty raised to rank 4.
    const Answers skills = {"y", "11", "", "y", "", "6", "18", "18", "18", "18", "24", "0", "y"};
    struct Case {
        const char* focus;
        Answers purchases;  // in the Personality list of level-up buying
        std::string after;  // the Telepathy entries once the focus is set
        std::vector<std::string> sheet_lines;
    };
    const std::vector<Case> cases = {
        {"Contact", {"18", "19", "19"}, "Telepathy\x1b[17;1H 18.   Contact 5 [4]\x1b[1;1H0. DONE",
         {"    Contact                    Rank  4    8/ 4/ 2", "    Mind_wipe                  Rank  3    7/ 3/ 1"}},
        {"Mind_wipe", {"19", "19", "19", "18"}, "Telepathy\x1b[17;1H 18.   Mind_wipe 6 [5]\x1b[1;1H0. DONE",
         {"    Contact                    Rank  3    7/ 3/ 1", "    Mind_wipe                  Rank  5    9/ 4/ 2"}},
        // Contact made the focus, the purchases rejected: the restart forgets the focus with the ranks.
        {"Mind_wipe after a rejected Contact", {"18", "0", "n", "", "6", "19", "19", "19"},
         "Telepathy\x1b[17;1H 18.   Mind_wipe 5 [5]\x1b[1;1H0. DONE",
         {"    Contact                    Rank  3    7/ 3/ 1", "    Mind_wipe                  Rank  4    8/ 4/ 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        TempDirectory own_dir;
        const Answers level_up = join({{"", "6"}, c.purchases, {"0", "y"}});
        ProcessRun run = run_executable(
            join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
                  hero_answers({.skills = skills, .level = join({level("3"), {"0", "y"}}), .level_up = level_up}),
                  accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        // Two specialties opened: the others are not offered, in the initial purchase or at level-up.
        EXPECT_NE(run.out.find("Telepathy\x1b[17;1H 18.   Mind_wipe 2 [5]\x1b[1;1H0. DONE"), std::string::npos);
        EXPECT_NE(run.out.find("Telepathy\x1b[17;1H 18.   Contact 4 [4]\x1b[18;1H 19.   Mind_wipe 2 [5]\x1b[1;1H"),
                  std::string::npos);
        EXPECT_NE(run.out.find(c.after), std::string::npos);
        const std::vector<std::string> sheet = read_lines("AshVarg.txt");
        for (const std::string& line : c.sheet_lines) EXPECT_TRUE(has_line(sheet, line)) << line;
    }
}

TEST_F(FxPsionicsScenario, ThePsionicsPolicyDecidesTheMindwalkerTheDisciplinesTheEnergyAndTheNote) {
    using namespace answers;
    struct Case {
        std::string policy;
        bool mindwalker_offered;
        bool psi_perks_offered;
        bool telepathy_listed;  // in the Human soldier's Personality list, at one more than its base
        std::string energy;     // the psionic energy line; empty: none
        std::string note;       // the campaign's psionics line in the notes; empty: none
    };
    const std::vector<Case> cases = {
        {"1", false, false, false, "", "This is a no-psionics campaign."},
        {"2", false, true, false, "", "In this campaign, only fraal/grey and nonstandard races can have psionics."},
        {"3", true, true, true, "", ""},
        // Anybody may have psionics: the energy line is written for everyone, half of Will 12.
        {"4", true, true, true, "Psionic Energy Points: 6  _ _ _ _ _ _",
         "In this campaign, anybody can learn psionics freely."},
    };
    const Answers skills = {"y", "11", "", "y", "", "6", "0", "y"};
    for (const Case& c : cases) {
        SCOPED_TRACE("psionics policy " + c.policy);
        TempDirectory own_dir;
        ProcessRun run = run_executable(join({title, {"3", "6", c.policy, "0", "0"}, human_soldier_hero,
                                              soldier_assigns_60_points, hero_answers({.skills = skills}),
                                              accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.find(" 5. Mind Walker") != std::string::npos, c.mindwalker_offered);
        EXPECT_EQ(run.out.find("44. Psi perks") != std::string::npos, c.psi_perks_offered);
        EXPECT_EQ(run.out.find(" 18. Telepathy [6]") != std::string::npos, c.telepathy_listed);
        const std::vector<std::string> sheet = read_lines("AshVarg.txt");
        auto energy = line_starting(sheet, "Psionic Energy Points: ");
        if (c.energy.empty()) {
            EXPECT_EQ(energy, sheet.end());
        } else {
            ASSERT_NE(energy, sheet.end());
            EXPECT_EQ(*energy, c.energy);
        }
        for (const char* line : {"This is a no-psionics campaign.",
                                 "In this campaign, only fraal/grey and nonstandard races can have psionics.",
                                 "In this campaign, anybody can learn psionics freely."}) {
            EXPECT_EQ(has_line(sheet, line), c.note == line) << line;
        }
    }
}

TEST_F(FxPsionicsScenario, APsiPerkOrFlawChangesTheMindwalkersEnergy) {
    using namespace answers;
    struct Case {
        Answers perks;  // the perk and flaw menus and their summary
        std::string energy;
        std::string perk_or_flaw_line;
    };
    const std::vector<Case> cases = {
        // The psi perk page (44), Increased Energy (4): Will 12 and 3.
        {{"44", "4", "0", "0", "y"}, "Psionic Energy Points: 15  _ _ _ _ _ _ _ _ _ _ _ _ _ _ _",
         "   Increased Energy (\"Mindwalking\" book) (+3 psionic energy points, added already)"},
        // The psi flaw page (55): Reduced Energy (13) takes 3, Exhausting Psi (1) leaves none.
        {{"0", "55", "13", "0", "y"}, "Psionic Energy Points: 9  _ _ _ _ _ _ _ _ _",
         "   Reduced Energy (\"Mindwalking\" book)"},
        {{"0", "55", "1", "0", "y"}, "Psionic Energy Points: 0 ", "   Exhausting Psi (\"Mindwalking\" book)"},
    };
    const Answers skills = {"y", "5", "", "", "y", "", "0", "y"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perk_or_flaw_line);
        TempDirectory own_dir;
        ProcessRun run = run_executable(join({title, individual_campaign, human_telepath, typed_in_abilities,
                                              hero_answers({.perks = c.perks, .skills = skills}),
                                              accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> sheet = read_lines("AshVarg.txt");
        EXPECT_TRUE(has_line(sheet, c.energy));
        EXPECT_TRUE(has_line(sheet, c.perk_or_flaw_line));
    }
}

TEST_F(FxPsionicsScenario, AnArtKeepsTheHeroToItselfInLevelUpAndOnTheSheet) {
    using namespace answers;
    // Hermeticism (11 on the FX list, 9 points) in the initial purchase; at level 3 the FX list is opened.
    ProcessRun run = run_executable(join({title, campaign_with_fx("2", true), human_soldier_hero,
                                          soldier_assigns_60_points,
                                          hero_answers({.skills = soldier_buys_fx({"11"}),
                                                        .level = join({level("3"), {"0", "y"}}),
                                                        .level_up = {"", "7", "0", "y"}}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(occurrences(run.out, discount_message), 0u);
    // No other FX broad skill, art or power, is offered.
    EXPECT_NE(run.out.find("\x1b[5;1HHermeticism\x1b[6;1H  8.   Daedalus_improved 1 [4]"), std::string::npos);
    EXPECT_NE(run.out.find("\x1b[12;1H 14.   Transmutation 1 [4]\x1b[1;1H0. DONE"), std::string::npos);
    EXPECT_NE(run.out.find("50 skill points remain.  Enter your choice (0-14): "), std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    // The closed FX are left out although all skills are listed.
    EXPECT_EQ(block_from(sheet, "FX (Heroic)"),
              (std::vector<std::string>{"FX (Heroic)", "  Hermeticism                          ",
                                        "    Daedalus_improved          (Rank 0)  --------",
                                        "    Glamour                    (Rank 0)  --------",
                                        "    Homunculus                 (Rank 0)  --------",
                                        "    Ligature                   (Rank 0)  --------",
                                        "    Shapechanging              (Rank 0)  --------",
                                        "    Sleep_of_Morpheus          (Rank 0)  --------",
                                        "    Transmutation              (Rank 0)  --------"}));
    EXPECT_EQ(block_from(sheet, "FX energy points: "), (std::vector<std::string>{"FX energy points: _ _ _ _ _ "}));
}

TEST_F(FxPsionicsScenario, AFraalDiplomatsFreeTelepathyMakesHerAPsionicTalent) {
    using namespace answers;
    // A Fraal Diplomat Administrator, abilities typed in (Will 12), Combat Specialist as secondary profession;
    // the free skills kept, the package declined, the Intelligence list looked at.
    const Answers fraal_diplomat = {"1", "2", "2", "1", "y", "6", "8", "10", "10", "12", "12", "12", "y"};
    const Answers skills = {"1", "y", "", "n", "", "4", "0", "y"};
    ProcessRun run = run_executable(join({title, individual_campaign, fraal_diplomat,
                                          hero_answers({.mutations = {}, .skills = skills}), accept_proposed_file,
                                          no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    // Telepathy is her one discipline: ESP is not on sale.
    EXPECT_NE(run.out.find("7 broad skills, 66 skill points remain.  Enter your choice (0-26): "), std::string::npos);
    EXPECT_EQ(run.out.find(". ESP ["), std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    EXPECT_TRUE(has_line(sheet, "Profession:      Diplomat/Psionic Talent"));
    EXPECT_TRUE(has_line(sheet, "  Secondary:     Combat Specialist"));
    // A Fraal who is no mindwalker: her Will.
    EXPECT_TRUE(has_line(sheet, "Psionic Energy Points: 12  _ _ _ _ _ _ _ _ _ _ _ _"));
    EXPECT_TRUE(has_line(sheet, "  Telepathy                              12/ 6/ 3"));
}

TEST_F(FxPsionicsScenario, SuperiorTalentNumberOneOpensFourSpecialtiesOfTheDiscipline) {
    using namespace answers;
    // The psi perk Superior Talent #1 (psi page 44, entry 15); Telepathy (18 in the Personality list), then its
    // last four specialties from the bottom of the list up: Tire, Suggest, Psychic_projection, Psychic_armor.
    const Answers perks = {"44", "15", "0", "0", "y"};
    const Answers skills = {"y", "11", "", "y", "", "6", "18", "31", "30", "29", "28", "0", "y"};
    ProcessRun run = run_executable(join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
                                          hero_answers({.perks = perks, .skills = skills}), accept_proposed_file,
                                          no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    // The four are the only ones left on sale.
    EXPECT_NE(run.out.find("Telepathy\x1b[17;1H 18.   Psychic_armor 2 [3]\x1b[18;1H 19.   Psychic_projection 2 [4]"
                           "\x1b[19;1H 20.   Suggest 2 [4]\x1b[20;1H 21.   Tire 2 [4]\x1b[1;1H0. DONE"),
              std::string::npos);
    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    EXPECT_TRUE(has_line(sheet, "   Superior Talent #1 (\"Mindwalking\" book) "));
    EXPECT_TRUE(has_line(sheet, "    Tire                       Rank  1    5/ 2/ 1"));
}

TEST_F(FxPsionicsScenario, AnotherPsionicEnergyPointByGroupAndLevel) {
    using namespace answers;
    // Outside the Nyxhollow campaign the point costs 6 from level 6 for a Combat Spec, and 4 from level 5 for a
    // Diplomat who buys at a mindwalker's cost.
    const Answers human_diplomat = {"1", "1", "2", "1", "y", "6", "10", "10", "10", "12", "12", "12", "y"};
    const Answers diplomat_skills = {"4", "y", "", "n", "", "0", "y"};
    struct Case {
        const char* who;
        Answers hero;  // from the hero question to the ability scores
        Answers skills;
        std::string level;
        std::string price;
        bool offered;
    };
    const std::vector<Case> cases = {
        {"a Combat Spec at level 5", join({human_soldier_hero, soldier_assigns_60_points}), soldier_skills, "5",
         "[6]", false},
        {"a Combat Spec at level 6", join({human_soldier_hero, soldier_assigns_60_points}), soldier_skills, "6",
         "[6]", true},
        {"a Diplomat with the mindwalker's cost at level 4", human_diplomat, diplomat_skills, "4", "[4]", false},
        {"a Diplomat with the mindwalker's cost at level 5", human_diplomat, diplomat_skills, "5", "[4]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        TempDirectory own_dir;
        ProcessRun run = run_executable(
            join({title, individual_campaign, c.hero,
                  hero_answers({.skills = c.skills, .level = join({level(c.level), {"0", "y"}}),
                                .level_up = level_up_seen_nothing_bought}),
                  accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("points to spend or save..."), std::string::npos);
        EXPECT_EQ(run.out.find("38. Another Psionic Energy Point " + c.price) != std::string::npos, c.offered);
        EXPECT_EQ(run.out.find("38. Another Psionic Energy Point") != std::string::npos, c.offered);
    }
}

TEST_F(FxPsionicsScenario, SupportingCastTakesAFirstSuperPowerFromItsHundredPoints) {
    using namespace answers;
    // A Human supporting-cast Diplomat, abilities typed in, Combat Specialist as secondary profession; Brick bought
    // from the hundred points.
    const Answers human_diplomat = {"2", "1", "2", "1", "y", "6", "10", "10", "10", "12", "12", "12", "y"};
    ProcessRun run = run_executable(join({title, campaign_with_fx("2", true), human_diplomat,
                                          supporting_answers({.mutations = {"n"},
                                                              .level_up = {"7", "24", "", "0", "y"},
                                                              .identity = {"Kessa", "2"}}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(occurrences(run.out, discount_message), 1u);
    const std::vector<std::string> sheet = read_lines("Kessa.txt");
    // No FX heading for supporting cast, but the power, its discount and its energy.
    EXPECT_EQ(line_starting(sheet, "FX ("), sheet.end());
    EXPECT_TRUE(has_line(sheet, "  Brick                                 (-1 to cost)"));
    EXPECT_EQ(block_from(sheet, "FX energy points: "), (std::vector<std::string>{"FX energy points: _ _ _ _ _ "}));
}

}  // namespace
