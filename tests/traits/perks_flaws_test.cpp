// The perk and flaw stage on the virtual screen: the automatic perks and flaws, the pages and their entries,
// costs, count limits, exclusions, the summary and its restart; and the perks, flaws and FX section of the sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/sheet_sections.h"
#include "support/scenario.h"
#include "traits/perk_tables.h"
#include "traits/perks_flaws.h"
#include "traits/trait_stages.h"
#include "support/screen_text.h"

namespace {

// Plain substring search over the whole screen text, so a match on any row counts and the column
// is not checked. Tests that care about position use row_of with columns() instead.
bool shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

// A screen row holding texts at the given columns.
std::string columns(std::initializer_list<std::pair<int, std::string>> texts) {
    // Columns count from 1, so a text for column 28 starts after 27 characters. The texts must
    // come in rising column order without overlap: resize also shortens, so a column inside text
    // already placed would cut that text off.
    std::string row;
    for (const auto& [column, text] : texts) {
        // Pads with blanks up to the wanted column. " 1. Alien Artifact [8]" is 22 characters
        // long, so a next text at column 28 resizes the row to 27 and puts 5 blanks between them.
        row.resize(static_cast<std::size_t>(column - 1), ' ');
        row += text;
    }
    return row;
}

// Fixture holding one scripted session. Tests put answers in the console, run the stage, then
// check the character and the screens recorded at each read. Read 0 is the first prompt of the
// session, and later runs within one test go on counting from there.
class PerkStage : public ::testing::Test {
protected:
    // Must stay the first member: the references below are bound to parts of it, and members are
    // initialized in the order of their declaration.
    TestSession test;
    Session& s = test.session;
    Character& c = s.character;
    CampaignSettings& campaign = s.campaign;
    ScreenConsole& con = test.console;

    PerkStage() { hero(); }

    // A Human Combat Spec hero with 20 skill points in an individual campaign of progress level 7.
    void hero() {
        // Assigns through the reference, so the session keeps the same character object with fresh
        // contents. Nothing here touches the campaign: settings a test has changed survive a
        // second hero() and must be set again where the next case needs others.
        c = Character{};
        c.species = Species::Human;
        c.profession = Profession::CombatSpec;
        c.set_discount(Profession::CombatSpec);
        // Each score lies below its maximum of 14, so no heightened perk is held back for this
        // hero. The test of the maximum replaces these scores with its own.
        c.abilities = {11, 12, 9, 12, 12, 4};
        c.ability_max = {14, 14, 14, 14, 14, 14};
        c.skill_points = 20;
        c.level = 1;
    }

    // Runs the stage on the answers; every answer must be used.
    void run(const std::vector<std::string>& answers) {
        // The number of answers is part of each test. One too few makes the stage throw
        // InputEnded, and one too many fails the check below, so a menu that ends too early or too
        // late is noticed even where no screen is examined.
        con.add_answers(answers);
        choose_perks_and_flaws(s);
        EXPECT_EQ(con.answers_left(), 0u);
    }

    // The screen at the first read that shows the text, or "" when none does.
    std::string screen_with(const std::string& text, std::size_t from = 0) const {
        const int read = con.find_read(text, from);
        return read < 0 ? std::string() : con.screen_at_read(static_cast<std::size_t>(read));
    }
};

// ---- Pages ---------------------------------------------------------------------------------------------------

TEST_F(PerkStage, OrdinaryPerkPageInThreeColumnsWithThePageSwitches) {
    campaign.campaign_kind = CampaignKind::Nyxhollow;
    campaign.nyxhollow_rules = true;
    campaign.guide_to_fx = true;
    // The shortest full pass: "0" leaves the perk page (read 0), "0" leaves the flaw page (read 1)
    // and "y" accepts the summary (read 2).
    run({"0", "0", "y"});
    const std::string page = con.screen_at_read(0);
    EXPECT_EQ(row_of(page, 1), "You have 20 skill points.  Buy perks (pp. 103-107)?");
    // An entry's row follows from its number: 1 to 19 stand on row n + 2, 20 to 38 on row n - 17,
    // and from 39 on row n - 36. Entry 42 thus lands on row 6. The page switches do not follow
    // this: 44 is on row 10 and 45 on row 11.
    EXPECT_EQ(row_of(page, 3), columns({{1, " 1. Alien Artifact [8]"}, {28, "20. Photo Memory [3]"},
                                        {54, "39. Second Sight [3]"}}));
    EXPECT_EQ(row_of(page, 6), columns({{1, " 4. Concentration [3]"}, {28, "23. Reflexes [4]"},
                                        {54, "42. Well Travelled [4]"}}));
    // Names are cut to 17 characters; in a Nyxhollow campaign Zero-G Tolerance (30) and 32..34 are missing.
    EXPECT_EQ(row_of(page, 17), "15. Heightened Consti [10]");
    // Entry 30 would share this row. A withdrawn entry leaves its place blank and the later ones
    // do not move up, so the number typed for a perk is the same for every character.
    EXPECT_EQ(row_of(page, 13), "11. Good Luck [3]");
    EXPECT_EQ(row_of(page, 14), columns({{1, "12. Great Looks [3]"}, {28, "31. Animal Friend [4]"}}));
    EXPECT_EQ(row_of(page, 21), columns({{1, "19. Observant [3]"}, {28, "38. Networked [2]"}}));
    // "43. Robot perks" stands on row 9 for robots only.
    EXPECT_EQ(row_of(page, 9), columns({{1, " 7. Filthy Rich [6]"}, {28, "26. Vigor (stun) [2]"}}));
    EXPECT_EQ(row_of(page, 10), columns({{1, " 8. Fists of Iron [2]"}, {28, "27. Vigor (wound) [3]"},
                                         {54, "44. Psi perks"}}));
    EXPECT_EQ(row_of(page, 11), columns({{1, " 9. Improved Fists of [5]"}, {28, "28. Vigor (mortal, fa [4]"},
                                         {54, "45. FX perks"}}));
    EXPECT_EQ(row_of(page, 24), "Choose your perks (0 to finish):");
}

TEST_F(PerkStage, OrdinaryFlawPageInThreeColumnsWithTheStarmechNote) {
    campaign.nyxhollow_rules = true;
    campaign.guide_to_fx = true;
    c.nation = Nation::Starmech;
    run({"0", "0", "y"});
    const std::string page = con.screen_at_read(1);
    EXPECT_EQ(row_of(page, 1), "You have 20 skill points.  Gain more (pp. 107-109)?");
    // The flaw page has 18 rows to a column, against 19 on the perk page, and its second column
    // starts at 27 instead of 28. Entry 33 therefore stands on row 33 - 16 = 17, and entry 51 on
    // row 51 - 34 = 17. The switches keep to this too: 56 is on row 22.
    EXPECT_EQ(row_of(page, 3), columns({{1, " 1. Alien Artifact [5]"}, {27, "19. Old Injury #1 [2]"},
                                        {54, "37. Temper #2 [4]"}}));
    // A Starmech's Oblivious and Obsessed count double.
    EXPECT_EQ(row_of(page, 17), columns({{1, "15. Oblivious [8]"}, {27, "33. Spineless #1 [2]"},
                                         {54, "51. Rampant Paranoia [2]"}}));
    EXPECT_EQ(row_of(page, 18), columns({{1, "16. Obsessed #1 [4]"}, {27, "34. Spineless #2 [4]"},
                                         {54, "52. Rebellious [2]"}}));
    EXPECT_EQ(row_of(page, 19), columns({{1, "17. Obsessed #2 [8]"}, {27, "35. Spineless #3 [6]"},
                                         {54, "53. Wild Psi Talent [6]"}}));
    EXPECT_EQ(row_of(page, 20), columns({{1, "18. Obsessed #3 [12]"}, {27, "36. Temper #1 [2]"}}));
    EXPECT_EQ(row_of(page, 21), "");  // no robot, no primary Mindwalker
    EXPECT_EQ(row_of(page, 22), columns({{54, "56. FX flaws"}}));
    EXPECT_EQ(row_of(page, 23), "Many Starmech are oblivious and/or obsessed.");
    EXPECT_EQ(row_of(page, 24), "Choose your flaws (0 to finish):");
}

TEST_F(PerkStage, StarmechGainsDoublePointsForOblivious) {
    c.nation = Nation::Starmech;
    run({"0", "15", "0", "y"});
    // 20 + 8: Oblivious is normally worth 4, and the Starmech is credited with the doubled value
    // that the page displays.
    EXPECT_EQ(c.skill_points, 28);
    EXPECT_TRUE(c.flaws_taken[flaw::Oblivious]);
}

TEST_F(PerkStage, WithoutNyxhollowRulesTheNyxhollowPerksAndFlawsAreMissing) {
    campaign.nyxhollow_rules = false;
    run({"0", "0", "y"});
    const std::string perks_page = con.screen_at_read(0);
    // Entry 34 is present because the campaign is not of the Nyxhollow kind, which would remove 32
    // to 34. The rules switch governs the entries from 35 on, so the two settings act on different
    // parts of the list.
    EXPECT_TRUE(shows(perks_page, "34. Gearhead [4]"));
    EXPECT_FALSE(shows(perks_page, "35. "));
    EXPECT_FALSE(shows(perks_page, "40. "));
    const std::string flaws_page = con.screen_at_read(1);
    EXPECT_TRUE(shows(flaws_page, "45. Dilettante [5]"));
    EXPECT_FALSE(shows(flaws_page, "46. "));
    EXPECT_FALSE(shows(flaws_page, "53. "));
}

TEST_F(PerkStage, SuperiorTalentOnlyForNonMindwalkersOfANyxhollowCampaign) {
    struct Case {
        CampaignKind kind;
        Profession profession;
        bool offered;
    };
    // The three cases separate the conditions. The rules are on in each of them, so the last case
    // shows that the rules alone do not offer the talent: the campaign kind must match as well,
    // and a Mindwalker is refused even then.
    const Case cases[]{
        {CampaignKind::Nyxhollow, Profession::CombatSpec, true},
        {CampaignKind::Nyxhollow, Profession::Mindwalker, false},
        {CampaignKind::Individual, Profession::CombatSpec, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.profession));
        hero();
        campaign.nyxhollow_rules = true;
        campaign.campaign_kind = k.kind;
        c.profession = k.profession;
        con.add_answers({"0", "0", "y"});
        // The console keeps the screens of earlier cases, so the count before the run is the index
        // of this case's first screen. Reading screen 0 here would test the first case three
        // times.
        const std::size_t first = con.screens().size();
        choose_perks_and_flaws(s);
        // The full names end in "(4 pt)" and "(6 pt)", but the cut to 17 characters falls right
        // after the bracket. The number and the price tell the two entries apart.
        EXPECT_EQ(shows(con.screen_at_read(first), "40. Superior Talent ( [4]"), k.offered);
        EXPECT_EQ(shows(con.screen_at_read(first), "41. Superior Talent ( [6]"), k.offered);
    }
}

TEST_F(PerkStage, PsiAndFxPagesAndTheirWayBack) {
    campaign.guide_to_fx = true;
    // To the psi page, buy Increased Energy, back, to the FX page, buy FX Mentor, "0" to the flaws.
    run({"44", "4", "17", "45", "4", "0", "0", "y"});
    const std::string psi = con.screen_at_read(1);
    EXPECT_EQ(row_of(psi, 1), "You have 20 skill points.  Buy psi perks?");
    EXPECT_EQ(row_of(psi, 3), " 1. Fast Recovery #1 [3]");
    EXPECT_EQ(row_of(psi, 18), "16. Superior Talent # [5]");
    EXPECT_EQ(row_of(psi, 20), "17. Ordinary perks");
    EXPECT_EQ(row_of(psi, 24), "Choose your perks (0 to finish):");
    // Read 4, because the psi page was read twice (the purchase and "17") and the ordinary page
    // once more for "45". The 15 points are 20 less the 5 for Increased Energy, so the points line
    // is shared by the perk pages.
    const std::string fx = con.screen_at_read(4);
    EXPECT_EQ(row_of(fx, 1), "You have 15 skill points.  Buy FX perks?");
    EXPECT_EQ(row_of(fx, 7), " 5. Rapid FX recovery [5]");
    EXPECT_EQ(row_of(fx, 20), "17. Ordinary perks");
    EXPECT_TRUE(c.psi_perks_taken[psi_perk::Increased_Energy]);
    EXPECT_TRUE(c.fx_perks_taken[fx_perk::FX_Mentor]);
    // Purchases from different pages add up in one count. Moving between pages is free: "44", "17"
    // and "45" changed neither the count nor the points.
    EXPECT_EQ(c.perk_count, 2);
    EXPECT_EQ(c.skill_points, 11);
    // Reduced Energy is shut out by Increased Energy.
    EXPECT_FALSE(c.psi_flaws_offered[psi_flaw::Reduced_Energy]);
}

TEST_F(PerkStage, PageSwitchesWhoseConditionFailsRedraw) {
    campaign.psionics_policy = 1;
    campaign.guide_to_fx = false;
    // Not a robot: 43; no psionics: 44; no Guide to FX: 45 and 56; not a Mindwalker: 55.
    run({"43", "44", "45", "46", "x", "0", "54", "55", "56", "57", "0", "y"});
    for (std::size_t read = 0; read < 6; ++read) {
        EXPECT_EQ(row_of(con.screen_at_read(read), 1), "You have 20 skill points.  Buy perks (pp. 103-107)?");
        EXPECT_FALSE(shows(con.screen_at_read(read), "Psi perks"));
    }
    for (std::size_t read = 6; read < 11; ++read)
        EXPECT_EQ(row_of(con.screen_at_read(read), 1), "You have 20 skill points.  Gain more (pp. 107-109)?");
    EXPECT_EQ(c.perk_count, 0);
    EXPECT_EQ(c.flaw_count, 0);
    EXPECT_EQ(c.skill_points, 20);
}

TEST_F(PerkStage, FxFlawPageOnlyForAdepts) {
    campaign.guide_to_fx = true;
    c.profession = Profession::Adept;
    // hero() has already set the Combat Spec discount. It is cleared before the new one is set so
    // that the Adept cannot carry both.
    c.profession_discount = {};
    c.set_discount(Profession::Adept);
    // Inhibited FX Recovery #3 (5 points) shuts out its two other grades.
    run({"0", "56", "4", "0", "y"});
    const std::string fx = con.screen_at_read(2);
    EXPECT_EQ(row_of(fx, 1), "You have 20 skill points.  Gain more? (from \"Guide to FX\")");
    // Names on this page may run to 23 characters, not 17. "Inhibited FX Recovery #1" has 24, so
    // the grade digit is lost and the points in brackets have to identify the entry.
    EXPECT_EQ(row_of(fx, 4), " 2. Inhibited FX Recovery # [1]");
    EXPECT_EQ(row_of(fx, 18), "23. Ordinary flaws");
    EXPECT_EQ(c.skill_points, 25);
    EXPECT_FALSE(c.fx_flaws_offered[fx_flaw::Inhibited_FX_Recovery_1pt]);
    EXPECT_FALSE(c.fx_flaws_offered[fx_flaw::Inhibited_FX_Recovery_3pt]);
    // The exclusion covers the grades of one family only; a neighbouring flaw must remain on
    // offer.
    EXPECT_TRUE(c.fx_flaws_offered[fx_flaw::FX_Susceptibility_1]);
}

TEST_F(PerkStage, FxFlawSwitchIsShownWithTheGuideButLeadsNowhereForOthers) {
    campaign.guide_to_fx = true;
    run({"0", "56", "0", "y"});
    EXPECT_EQ(row_of(con.screen_at_read(1), 22), columns({{54, "56. FX flaws"}}));
    // Showing the switch depends on the Guide to FX, while following it also needs an Adept. For
    // this hero the number counts as a bad answer, and read 2 is the ordinary page once more with
    // unchanged points.
    EXPECT_EQ(row_of(con.screen_at_read(2), 1), "You have 20 skill points.  Gain more (pp. 107-109)?");
}

TEST_F(PerkStage, PsiFlawPageForAPrimaryMindwalkerInTwoColumns) {
    c.profession = Profession::Mindwalker;
    run({"0", "55", "23", "55", "0", "y"});
    const std::string psi = con.screen_at_read(2);
    EXPECT_EQ(row_of(psi, 1), "You have 20 skill points.  Gain more? (from \"Mindwalking\")");
    // Twelve rows to a column here: entries 1 to 12 stand on row n + 2 and 13 to 22 on row n - 10,
    // so 22 lands on row 12. The way back, 23, has its own row 18.
    EXPECT_EQ(row_of(psi, 3), columns({{1, " 1. Exhausting Psi [6]"}, {41, "13. Reduced Energy [5]"}}));
    EXPECT_EQ(row_of(psi, 6), columns({{1, " 4. Hobbled #3 [8]"}, {41, "16. Representative Gestures [2]"}}));
    EXPECT_EQ(row_of(psi, 12), columns({{1, "10. Mental Block #3 [6]"}, {41, "22. Wild Psi Talent [6]"}}));
    EXPECT_EQ(row_of(psi, 14), "12. Painful Psi [4]");
    EXPECT_EQ(row_of(psi, 18), "23. Ordinary flaws");
    // "23" went back to the ordinary page, "55" to the psi page again.
    EXPECT_TRUE(shows(con.screen_at_read(3), "55. Psi flaws"));
    EXPECT_TRUE(shows(con.screen_at_read(4), "Gain more? (from \"Mindwalking\")"));
}

// ---- Automatic perks and flaws -------------------------------------------------------------------------------

TEST_F(PerkStage, ClericStartsWithACountedFaithAndTwoMorePerksEndThePerkMenus) {
    c.profession = Profession::None;
    c.fantasy_class = FantasyClass::Cleric;
    // The empty answer confirms the message about Faith. Only two perks are bought and no "0"
    // follows them: the automatic Faith is counted, so the limit of three is reached and the next
    // answer already belongs to the flaw page.
    run({"", "1", "2", "0", "y"});
    const std::string message = con.screen_at_read(0);
    EXPECT_EQ(row_of(message, 1), "You automatically take the Faith perk for 5 points.");
    EXPECT_EQ(row_of(message, 3), "  Press \"Enter\"...");
    EXPECT_EQ(row_of(con.screen_at_read(1), 1), "You have 15 skill points.  Buy perks (pp. 103-107)?");
    // A perk that was given is withdrawn from the menu like one that was bought, so it cannot be
    // taken twice.
    EXPECT_FALSE(shows(con.screen_at_read(1), " 6. Faith"));
    // After Alien Artifact and Ambidextrous the count is 3: the flaw page follows.
    EXPECT_EQ(row_of(con.screen_at_read(3), 1), "You have 3 skill points.  Gain more (pp. 107-109)?");
    EXPECT_EQ(c.perk_count, 3);
    const std::string summary = con.screen_at_read(4);
    // The list follows the order of the table, not the order of taking: Faith came first but is
    // entry 6, behind 1 and 2. The empty flaw group still leaves its blank line.
    EXPECT_EQ(summary.substr(0, summary.find("Okay?")),
              "Perks and flaws:\n\n  Alien Artifact\n  Ambidextrous\n  Faith\n\n\n");
}

TEST_F(PerkStage, PaladinTakesFaithAndCodeOfHonorAlsoAsSupportingCast) {
    c.supporting_cast = true;
    c.profession = Profession::None;
    c.fantasy_class = FantasyClass::Paladin;
    // Two empty answers for the two messages, then Alien Artifact. Supporting cast has the same
    // menus and count limits, but buying does not move its points, while the automatic perk and
    // flaw of the class do.
    run({"", "", "1", "0", "0", "y"});
    EXPECT_EQ(row_of(con.screen_at_read(1), 1), "You automatically take the Code of Honor flaw for 3 points.");
    // 100 - 5 + 3; the perk bought costs supporting cast nothing, and no points line is shown.
    EXPECT_EQ(c.skill_points, 98);
    EXPECT_EQ(row_of(con.screen_at_read(2), 1), "");
    EXPECT_EQ(c.flaw_count, 1);
    EXPECT_TRUE(c.flaws_taken[flaw::Code_of_Honor]);
    EXPECT_TRUE(c.perks_taken[perk::Alien_Artifact]);
}

TEST_F(PerkStage, HatireSeesFaithPlusAndTheNextCharacterPlainFaith) {
    c.nation = Nation::Hatire;
    // Faith-Plus is the same entry 6 as Faith, taken a second time. The free Faith must therefore
    // leave the entry on offer, unlike the Cleric's.
    run({"", "6", "0", "0", "y"});
    const std::string message = con.screen_at_read(0);
    EXPECT_EQ(row_of(message, 1), "You automatically take the Faith perk for free.");
    EXPECT_EQ(row_of(message, 2), "  You can get increased benefits by taking it again.");
    EXPECT_EQ(row_of(message, 4), "  Press \"Enter\"...");
    EXPECT_TRUE(shows(con.screen_at_read(1), " 6. Faith-Plus [5]"));
    EXPECT_TRUE(shows(con.screen_at_read(4), "Perks and flaws:\n\n  Faith-Plus\n"));
    // The free Faith counts as one perk and Faith-Plus as the second, so a Hatire has one choice
    // fewer. Only the second one costs its 5 points: 20 - 5 = 15.
    EXPECT_EQ(c.perk_count, 2);
    EXPECT_EQ(c.skill_points, 15);

    // A second character in the same session checks that the changed name of entry 6 does not
    // outlive the Hatire. The stage has to put "Faith" back before it builds the next menu.
    hero();
    c.nation = Nation::Orion;
    const std::size_t next = con.screens().size();
    run({"0", "0", "y"});
    EXPECT_TRUE(shows(con.screen_at_read(next), " 6. Faith [5]"));
    EXPECT_EQ(c.perk_count, 0);
}

TEST_F(PerkStage, RigunmorChoosesFilthyRichOrSixPoints) {
    c.nation = Nation::Rigunmor;
    // "x" and "3" are refused, and "2" takes the points. The "7" then goes to the perk page, where
    // it is a bad answer: Filthy Rich is withdrawn whichever way the question was answered, so a
    // Rigunmor cannot take the points and buy the perk as well.
    run({"x", "3", "2", "7", "0", "0", "y"});
    const std::string question = con.screen_at_read(0);
    // The 12 is the length of "Your choice:", so the comparison ends with the prompt and ignores
    // what follows it on the screen.
    EXPECT_EQ(question.substr(0, question.find("Your choice:") + 12),
              "Which do you want for your Rigunmor?\n\n1. Filthy rich\n2. Six more skill points\n\nYour choice:");
    EXPECT_EQ(con.screen_at_read(2), question);  // "x" and "3" asked again
    EXPECT_EQ(c.skill_points, 26);
    EXPECT_FALSE(shows(con.screen_at_read(3), " 7. Filthy Rich"));
    EXPECT_FALSE(c.perks_taken[perk::Filthy_Rich]);  // "7" bought nothing
    EXPECT_EQ(c.perk_count, 0);

    hero();
    c.nation = Nation::Rigunmor;
    run({"1", "0", "0", "y"});
    EXPECT_TRUE(c.perks_taken[perk::Filthy_Rich]);
    // Taken but not counted: the free perk uses up none of the three choices and costs no points.
    // The sheet must therefore look at the taken flags and not just at the count.
    EXPECT_EQ(c.perk_count, 0);
    EXPECT_EQ(c.skill_points, 20);
    // A free Filthy Rich shuts out Dirt Poor like a bought one.
    EXPECT_FALSE(c.flaws_offered[flaw::Dirt_Poor]);
}

TEST_F(PerkStage, BorealinAfterAStarmechTakesObsessedModerateAtItsNormalPoints) {
    c.nation = Nation::Starmech;
    run({"0", "17", "0", "y"});  // Obsessed #2 at the Starmech's 8 points
    EXPECT_EQ(c.skill_points, 28);

    // Checks that the doubled Starmech points do not carry over to the next character in the
    // session. Otherwise the Borealin would gain 8 and end at 28 instead of 20 + 4 = 24.
    hero();
    c.nation = Nation::Borealin;
    const std::size_t first = con.screens().size();
    run({"", "0", "0", "y"});
    EXPECT_EQ(row_of(con.screen_at_read(first), 1), "You automatically take the Obsessed_moderate flaw for 4 points.");
    EXPECT_EQ(c.skill_points, 24);
    EXPECT_EQ(c.flaw_count, 1);
    // Read first is the message, first + 1 the perk page and first + 2 the flaw page. The given
    // grade has removed its two sisters too, hence no "Obsessed" anywhere on it.
    const std::string flaws_page = con.screen_at_read(first + 2);
    EXPECT_FALSE(shows(flaws_page, "Obsessed"));
    EXPECT_FALSE(shows(flaws_page, "Many Starmech"));

    // Supporting cast gets the flaw and its message, but not its points.
    hero();
    c.nation = Nation::Borealin;
    c.supporting_cast = true;
    run({"", "0", "0", "y"});
    // This differs from the Paladin, whose class flaw adds its 3 points to supporting cast as
    // well. The national flaw leaves the 100 alone.
    EXPECT_EQ(c.skill_points, 100);
    EXPECT_TRUE(c.flaws_taken[flaw::Obsessed_2]);
}

TEST_F(PerkStage, SpeciesFlawsAndTheSesheyanPerkAreFreeAndUncounted) {
    struct Case {
        Species species;
        bool supporting;
        // Table entries are numbered from 1, which leaves 0 free to mean that no flaw is expected.
        int flaw;  // 0: none
        std::vector<int> other_grades;
    };
    const Case cases[]{
        {Species::Xereen, false, flaw::Primitive_3, {flaw::Primitive_1, flaw::Primitive_2}},
        {Species::Mothman, false, flaw::Primitive_2, {flaw::Primitive_1, flaw::Primitive_3}},
        {Species::Sandman, false, flaw::Powerful_Enemy_2, {flaw::Powerful_Enemy_1, flaw::Powerful_Enemy_3}},
        {Species::Sandman, true, 0, {}},
        {Species::Sesheyan, false, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.species));
        hero();
        c.species = k.species;
        c.supporting_cast = k.supporting;
        const i16 points = k.supporting ? 100 : 20;
        // The answers contain no empty one, so these gifts must come without a message to confirm.
        // A message would swallow the first "0" and the run would end short of input.
        run({"0", "0", "y"});
        EXPECT_EQ(c.skill_points, points);
        EXPECT_EQ(c.flaw_count, 0);
        EXPECT_EQ(c.perk_count, 0);
        int flaws_taken = 0;
        // Counts the taken flags across the whole table, so a species that received some further
        // flaw by mistake would fail, not just one that lacks its own.
        for (int n = 1; n <= static_cast<int>(flaw_entries); ++n) flaws_taken += c.flaws_taken[n];
        EXPECT_EQ(flaws_taken, k.flaw ? 1 : 0);
        if (k.flaw) {
            EXPECT_TRUE(c.flaws_taken[k.flaw]);
        }
        EXPECT_EQ(c.perks_taken[perk::Zero_G_Tolerance], k.species == Species::Sesheyan);
        // A given grade shuts out the others, as a chosen one does.
        for (int n : k.other_grades) EXPECT_FALSE(c.flaws_offered[n]) << n;
        // A supporting Sandman is given no enemy, so nothing may shut the enemy grades out: they
        // stay open as ordinary choices.
        if (k.species == Species::Sandman && k.supporting) {
            EXPECT_TRUE(c.flaws_offered[flaw::Powerful_Enemy_1]);
        }
    }
}

TEST_F(PerkStage, LowGravityAdaptationWithdrawsZeroGTolerance) {
    c.environment_groups = FlagSet{1} << 5;  // Low gravity
    // "30" is typed although the entry is not shown. Hiding it is not enough: the number must also
    // be refused, so the same page is read again and needs the "0".
    run({"30", "0", "0", "y"});
    EXPECT_FALSE(shows(con.screen_at_read(0), "30. Zero-G"));
    EXPECT_FALSE(c.perks_taken[perk::Zero_G_Tolerance]);
    EXPECT_EQ(c.perk_count, 0);
}

// ---- Costs, counts and exclusions ---------------------------------------------------------------------------

TEST_F(PerkStage, ThreePerksThenThreeFlawsEndTheMenus) {
    // Reflexes, Fortitude, Good Luck; then Slow, Clumsy, Temper #3.
    run({"23", "10", "11", "32", "6", "38", "y"});
    EXPECT_EQ(c.perk_count, 3);
    EXPECT_EQ(c.flaw_count, 3);
    // The sum is 26: perks take 11 from the 20 points, flaws give back 17.
    EXPECT_EQ(c.skill_points, 20 - 4 - 4 - 3 + 6 + 5 + 6);
    const std::string summary = con.screens().back();
    EXPECT_EQ(summary.substr(0, summary.find("Okay?")),
              "Perks and flaws:\n\n  Fortitude\n  Good Luck\n  Reflexes\n\n  Clumsy\n  Slow\n  Temper #3\n\n");
    EXPECT_EQ(row_of(con.screen_at_read(1), 1), "You have 16 skill points.  Buy perks (pp. 103-107)?");
}

TEST_F(PerkStage, PointsMayGoBelowZero) {
    c.skill_points = 3;
    run({"1", "0", "0", "y"});
    // 3 - 8 = -5. The stage does not refuse a perk for want of points, so code that reads
    // skill_points must cope with negative values.
    EXPECT_EQ(c.skill_points, -5);
    EXPECT_TRUE(c.perks_taken[perk::Alien_Artifact]);
}

TEST_F(PerkStage, BadAnswersRedrawWithoutBuying) {
    // Not numbers, out of range, already taken: all redraw the same page.
    run({"abc", "", "-1", "99", "1", "1", "x", "0", "53", "0", "y"});
    EXPECT_EQ(c.perk_count, 1);
    EXPECT_EQ(c.flaw_count, 0);  // 53 is a Nyxhollow flaw, not shown here
    EXPECT_EQ(c.skill_points, 12);
    for (std::size_t read = 0; read < 5; ++read)
        EXPECT_EQ(row_of(con.screen_at_read(read), 1), "You have 20 skill points.  Buy perks (pp. 103-107)?");
}

TEST_F(PerkStage, ExclusionsOfPerksAndFlaws) {
    struct Case {
        const char* what;
        std::vector<std::string> answers;  // up to the summary
        // Entry numbers in the respective tables, which must no longer be on offer after the run.
        // The entry just taken may be listed too, since taking something also withdraws it.
        std::vector<int> perks_withdrawn, flaws_withdrawn, psi_perks_withdrawn, psi_flaws_withdrawn;
        // Flaws that must still be on offer. Several are direct neighbours of a withdrawn group,
        // such as Slow (32) after Primitive (29 to 31), so an exclusion range that reaches one
        // entry too far is caught.
        std::vector<int> flaws_still;
    };
    const Case cases[]{
        {"Fists of Iron", {"8", "0", "0"}, {8, 9}, {}, {}, {}, {}},
        {"Improved Fists of Iron", {"9", "0", "0"}, {8, 9}, {}, {}, {}, {}},
        {"Alien Artifact", {"1", "0", "0"}, {}, {flaw::Alien_Artifact}, {}, {}, {}},
        {"Filthy Rich", {"7", "0", "0"}, {}, {flaw::Dirt_Poor}, {}, {}, {}},
        {"Good Luck", {"11", "0", "0"}, {}, {flaw::Bad_Luck}, {}, {}, {}},
        {"Celebrity", {"3", "0", "0"}, {}, {12, 13, 14}, {}, {}, {}},
        {"Great Looks", {"12", "0", "0"}, {}, {flaw::Poor_Looks}, {}, {}, {}},
        {"Observant", {"19", "0", "0"}, {}, {flaw::Oblivious}, {}, {}, {}},
        {"Willpower", {"29", "0", "0"}, {}, {33, 34, 35}, {}, {}, {}},
        {"Heightened Constitution", {"15", "0", "0"}, {}, {flaw::Fragile}, {}, {}, {flaw::Forgetful}},
        {"Competitive #2", {"0", "40", "0"}, {}, {39, 40, 41}, {}, {}, {flaw::Sloppy}},
        {"Clueless #1", {"0", "3", "0"}, {}, {3, 4, 5}, {}, {}, {flaw::Clumsy}},
        {"Primitive #3", {"0", "31", "0"}, {}, {29, 30, 31}, {}, {}, {flaw::Slow}},
        {"Old Injury #2", {"0", "20", "0"}, {}, {19, 20, 21}, {}, {}, {flaw::Phobia_1}},
        {"Fast Recovery #2", {"44", "2", "0", "0"}, {}, {}, {1, 2, 3}, {17, 18}, {}},
        {"Latent Psi #1", {"44", "5", "0", "0"}, {}, {}, {5, 6}, {}, {}},
        {"Psion's License #3", {"44", "10", "0", "0"}, {}, {}, {8, 9, 10}, {}, {}},
        {"Subtle #1", {"44", "12", "0", "0"}, {}, {}, {12, 13, 14}, {}, {}},
        {"Superior Talent #2", {"44", "16", "0", "0"}, {}, {}, {15, 16}, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        hero();
        // A copy, because the cases are constant and the "y" for the summary has to be appended.
        // The offered flags checked below are those left by this run.
        std::vector<std::string> answers = k.answers;
        answers.push_back("y");
        run(answers);
        for (int n : k.perks_withdrawn) EXPECT_FALSE(c.perks_offered[n]) << n;
        for (int n : k.flaws_withdrawn) EXPECT_FALSE(c.flaws_offered[n]) << n;
        for (int n : k.psi_perks_withdrawn) EXPECT_FALSE(c.psi_perks_offered[n]) << n;
        for (int n : k.psi_flaws_withdrawn) EXPECT_FALSE(c.psi_flaws_offered[n]) << n;
        for (int n : k.flaws_still) EXPECT_TRUE(c.flaws_offered[n]) << n;
    }
}

TEST_F(PerkStage, CelebrityRemovesTheInfamyFlawsFromTheMenu) {
    run({"3", "0", "0", "y"});
    const std::string flaws_page = con.screen_at_read(2);
    EXPECT_FALSE(shows(flaws_page, "Infamy"));
    // Oblivious keeps number 15 although 12 to 14 are gone, so answers stay valid when entries in
    // front are removed.
    EXPECT_TRUE(shows(flaws_page, "15. Oblivious [4]"));
}

TEST_F(PerkStage, GradedPsiAndFxFlawFamilies) {
    c.profession = Profession::Mindwalker;
    campaign.guide_to_fx = true;
    // Hobbled #2; Limited Skill #2 (the family the Limited Skill grades make); Mental Block #1 stays alone.
    run({"0", "55", "3", "6", "8", "y"});
    for (int n : {psi_flaw::Hobbled_1, psi_flaw::Hobbled_3, psi_flaw::Limited_Skill_1, psi_flaw::Limited_Skill_3})
        EXPECT_FALSE(c.psi_flaws_offered[n]) << n;
    EXPECT_TRUE(c.psi_flaws_taken[psi_flaw::Mental_Block_1]);
    EXPECT_TRUE(c.psi_flaws_offered[psi_flaw::Mental_Block_2]);
    EXPECT_EQ(c.skill_points, 20 + 6 + 2 + 2);
    EXPECT_EQ(c.flaw_count, 3);
}

TEST_F(PerkStage, PrimaryMindwalkerHasNoLatentPsiOrSuperiorTalentPsiPerks) {
    c.profession = Profession::Mindwalker;
    // "5" and "15" are typed on the psi page although both are withdrawn, and must buy nothing.
    // The following "0" still finds the perk menu open.
    run({"44", "5", "15", "0", "0", "y"});
    const std::string psi = con.screen_at_read(1);
    EXPECT_FALSE(shows(psi, "Latent Psi"));
    EXPECT_FALSE(shows(psi, "15. Superior"));
    EXPECT_TRUE(shows(psi, " 7. Mnemonic Chameleo [4]"));
    EXPECT_EQ(c.perk_count, 0);
}

TEST_F(PerkStage, HeightenedPerksStopAtTheMaximumAndRaiseTheAbilityOnYes) {
    c.abilities = {14, 14, 9, 12, 12, 4};  // Strength and Dexterity at their species maximum of 14 ...
    c.mutation_ability_bonus[1] = 1;       // ... but a mutation lets Dexterity rise to 15
    // The limit is the species maximum plus the mutation bonus. Strength at 14 of 14 is closed, so
    // "13" is refused; Dexterity at 14 of 14 + 1 is open. Entries 13, 14 and 16 match the ability
    // indices 0, 1 and 3, that is, entry number less 13.
    run({"13", "14", "16", "0", "0", "y"});
    const std::string page = con.screen_at_read(0);
    EXPECT_FALSE(shows(page, "13. Heightened"));
    EXPECT_TRUE(shows(page, "14. Heightened Dexter [10]"));
    EXPECT_FALSE(c.perks_taken[perk::Heightened_Strength]);
    EXPECT_EQ(c.abilities[0], 14);
    EXPECT_EQ(c.abilities[1], 15);
    // An ability well below its maximum goes up by one as well, from 12 to 13.
    EXPECT_EQ(c.abilities[3], 13);
    EXPECT_EQ(c.perk_count, 2);
}

// ---- Robots ----------------------------------------------------------------------------------------------------

class RobotPerkStage : public PerkStage {
protected:
    void robot(ProgressLevel pl, int level) {
        // Must come first, since it replaces the whole character and would wipe the robot's own
        // values. The profession and its discount from hero() are then cleared.
        hero();
        c.species = Species::Robot;
        c.profession = Profession::None;
        c.profession_discount = {};
        c.level = static_cast<u8>(level);
        campaign.progress_level = pl;
    }
};

TEST_F(RobotPerkStage, ALevelTwoRobotTakesFivePerks) {
    robot(8, 2);
    // Concentration, Fortitude, Good Luck, then the robot page: Language Module, Hidden System.
    run({"4", "10", "11", "43", "5", "4", "0", "y"});
    EXPECT_EQ(c.perk_count, 5);
    // The total is -7. The robot page at read 4 shows 10, the balance after the three ordinary
    // perks, and Language Module then takes it to 0 before Hidden System.
    EXPECT_EQ(c.skill_points, 20 - 3 - 4 - 3 - 10 - 7);
    // The fifth perk ended the perk menus: the next screen is the flaw page.
    EXPECT_TRUE(shows(con.screen_at_read(6), "Gain more (pp. 107-109)?"));
    const std::string robot_page = con.screen_at_read(4);
    EXPECT_EQ(row_of(robot_page, 1), "You have 10 skill points.  Buy robot perks?");
    EXPECT_EQ(row_of(robot_page, 7), " 5. Language Module [10]");
    EXPECT_EQ(row_of(robot_page, 19), "16. Ordinary perks");
}

TEST_F(RobotPerkStage, OrdinaryPerksOfARobotAndThoseOfItsEra) {
    robot(6, 1);
    run({"43", "0", "0", "y"});
    const std::string page = con.screen_at_read(0);
    std::vector<int> shown;
    for (int n = 1; n <= static_cast<int>(perk_entries); ++n)
        if (shows(page, menu_entry(n, "").substr(0, 4))) shown.push_back(n);
    // Faith is withdrawn below progress level 7.
    EXPECT_EQ(shown, (std::vector<int>{4, 10, 11, 13, 14, 15, 16, 17, 18, 20, 23, 25, 26, 27, 28}));
    EXPECT_EQ(row_of(page, 9), columns({{28, "26. Vigor (stun) [2]"}, {54, "43. Robot perks"}}));
    const std::string robot_page = con.screen_at_read(1);
    // Hidden System was on sale to the robot of progress level 8 and is absent at 6, so the robot
    // page depends on the era as well as on the species.
    EXPECT_FALSE(shows(robot_page, "Hidden System"));
    EXPECT_FALSE(shows(robot_page, "Lightweight Alloy"));
    EXPECT_FALSE(shows(robot_page, "Emancipated"));
    EXPECT_FALSE(shows(robot_page, "Nanite"));
    EXPECT_TRUE(shows(robot_page, " 1. Detachable System [3]"));
    EXPECT_TRUE(shows(robot_page, "14. Self-Editing Prog [3]"));
}

TEST_F(RobotPerkStage, RobotPerksOfEarlierEras) {
    robot(5, 1);
    run({"43", "0", "0", "y"});
    const std::string robot_page = con.screen_at_read(1);
    // Both entries were offered at progress level 6. One level lower they are gone, while entry 15
    // remains and keeps its number.
    EXPECT_FALSE(shows(robot_page, "Detachable"));
    EXPECT_FALSE(shows(robot_page, "Self-Editing"));
    EXPECT_TRUE(shows(robot_page, "15. Superior Tech [6]"));
}

TEST_F(RobotPerkStage, NaniteSelfRepairIsOneChoice) {
    robot(8, 1);
    // Entry 9 is taken, and the two other grades of the family must then be closed.
    run({"43", "9", "0", "0", "y"});
    for (int n : {robot_perk::Nanite_Self_Repair_1, robot_perk::Nanite_Self_Repair_3})
        EXPECT_FALSE(c.robot_perks_offered[n]) << n;
}

TEST_F(RobotPerkStage, RobotFlawsOnTheOrdinaryPageAndTheirOwnPage) {
    robot(6, 1);
    // "7" is refused on the ordinary page, and "54" opens the robot page. There "1" and "4" are
    // refused and "3" is taken; "0" ends the flaws from that page. The screens up to read 3
    // therefore still show 20 points.
    run({"0", "7", "54", "1", "4", "3", "0", "y"});
    const std::string page = con.screen_at_read(1);
    std::vector<int> shown;
    for (int n = 1; n <= static_cast<int>(flaw_entries); ++n)
        if (shows(page, menu_entry(n, flaws[n].name.substr(0, 3)))) shown.push_back(n);
    // Obsessed is withdrawn below progress level 7; Clueless stays from level 6 on.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 8, 11, 15, 19, 20, 21, 32}));
    EXPECT_EQ(row_of(page, 20), columns({{54, "54. Robot flaws"}}));
    const std::string robot_page = con.screen_at_read(3);
    EXPECT_EQ(row_of(robot_page, 1), "You have 20 skill points.  Gain more?");
    EXPECT_FALSE(shows(robot_page, "Asimov"));
    EXPECT_FALSE(shows(robot_page, "Command"));
    EXPECT_FALSE(shows(robot_page, "Honesty"));
    EXPECT_TRUE(shows(robot_page, " 3. Doublespeak [2]"));
    EXPECT_TRUE(shows(robot_page, " 5. Incomplete Coding [2]"));
    EXPECT_TRUE(shows(robot_page, " 6. Incomplete Coding [4]"));
    EXPECT_EQ(row_of(robot_page, 18), columns({{41, "13. Ordinary flaws"}}));
    // "7" (Code of Honor), "1" and "4" were not offered; Doublespeak was taken.
    EXPECT_EQ(c.flaw_count, 1);
    EXPECT_TRUE(c.robot_flaws_taken[robot_flaw::Doublespeak]);
    // Only Doublespeak changes the total: 20 + 2.
    EXPECT_EQ(c.skill_points, 22);
}

// ---- The summary -------------------------------------------------------------------------------------------

TEST_F(PerkStage, NoAtTheSummaryStartsAgainFromTheSavedPoints) {
    c.fantasy_class = FantasyClass::Paladin;
    c.profession = Profession::None;
    campaign.guide_to_fx = true;
    // Faith and Code of Honor; the FX page: FX Mastery; flaws: Slow. "maybe" shows the summary again; "n".
    run({"", "", "45", "2", "0", "32", "0", "maybe", "n",
         // Both messages again, the FX page again (it was the current page), nothing bought.
         "", "", "0", "0", "Y"});
    const int first_summary = con.find_read("Perks and flaws:");
    // An assertion that stops the test, since a result below 0 would be used as a screen index in
    // the lines that follow.
    ASSERT_GE(first_summary, 0);
    EXPECT_TRUE(shows(con.screen_at_read(first_summary), "  Faith\n  FX Mastery\n\n  Code of Honor\n  Slow\n"));
    EXPECT_EQ(con.screen_at_read(first_summary + 1), con.screen_at_read(first_summary));
    // Two further on, because the summary was read twice: once for "maybe" and once for "n".
    const std::size_t restart = static_cast<std::size_t>(first_summary) + 2;
    EXPECT_EQ(row_of(con.screen_at_read(restart), 1), "You automatically take the Faith perk for 5 points.");
    EXPECT_EQ(row_of(con.screen_at_read(restart + 2), 1), "You have 18 skill points.  Buy FX perks?");
    EXPECT_FALSE(c.fx_perks_taken[fx_perk::FX_Mastery]);
    EXPECT_FALSE(c.flaws_taken[flaw::Slow]);
    EXPECT_TRUE(c.perks_taken[perk::Faith]);
    // 20 - 5 + 3. The restart goes back to the points saved before the automatic entries and
    // applies them again. Starting from the points at the summary would charge Faith twice, and
    // keeping the old counts would give 2 instead of 1.
    EXPECT_EQ(c.skill_points, 18);
    EXPECT_EQ(c.perk_count, 1);
    EXPECT_EQ(c.flaw_count, 1);
    // The saved value is the one from before Faith and Code of Honor, which is what makes a
    // repeated restart give the same result.
    EXPECT_EQ(c.points_before_perks, 20);
}

TEST_F(PerkStage, NoAtTheSummaryKeepsTheFlawPageLastShown) {
    c.profession = Profession::Mindwalker;
    // Flaws: the psi page, Exhausting Psi, "0"; "n" at the summary; the perk page, "0"; the psi flaw page again.
    run({"0", "55", "1", "0", "n", "0", "0", "y"});
    const int summary = con.find_read("Perks and flaws:");
    ASSERT_GE(summary, 0);
    EXPECT_TRUE(shows(con.screen_at_read(static_cast<std::size_t>(summary)), "  Exhausting Psi\n"));
    const std::size_t restart = static_cast<std::size_t>(summary) + 1;
    EXPECT_EQ(row_of(con.screen_at_read(restart), 1), "You have 20 skill points.  Buy perks (pp. 103-107)?");
    EXPECT_EQ(row_of(con.screen_at_read(restart + 1), 1),
              "You have 20 skill points.  Gain more? (from \"Mindwalking\")");
    EXPECT_TRUE(shows(con.screen_at_read(restart + 1), " 1. Exhausting Psi [6]"));
    EXPECT_FALSE(c.psi_flaws_taken[psi_flaw::Exhausting_Psi]);
    EXPECT_EQ(c.flaw_count, 0);
    EXPECT_EQ(c.skill_points, 20);
}

TEST_F(PerkStage, SupportingCastStartsWithAHundredPointsThatPerksAndFlawsKeep) {
    c.supporting_cast = true;
    c.skill_points = 7;
    // The 7 points set above are replaced by 100 when the stage starts. One perk and one flaw are
    // taken and then discarded with "n"; the second pass takes nothing, so the flags and counts
    // must be back at their start.
    run({"1", "0", "2", "0", "n", "0", "0", "y"});
    EXPECT_EQ(c.skill_points, 100);
    EXPECT_EQ(c.points_before_perks, 100);
    EXPECT_EQ(c.perk_count, 0);
    EXPECT_FALSE(c.perks_taken[perk::Alien_Artifact]);
    EXPECT_EQ(row_of(con.screen_at_read(0), 1), "");
}

TEST_F(PerkStage, EndOfInputEndsTheStage) {
    // run() is not used, as the stage does not return normally here. The two answers buy a perk
    // and leave the perk page; the read on the flaw page finds none, and the exception must pass
    // through the stage to the caller.
    con.add_answers({"1", "0"});
    EXPECT_THROW(choose_perks_and_flaws(s), InputEnded);
}

// ---- The sheet section ---------------------------------------------------------------------------------------

class PerksSection : public PerkStage {
protected:
    std::string section() const {
        SheetText out;
        write_perks_flaws_fx(s, out);
        return out.text();
    }
};

TEST_F(PerksSection, NothingTakenWritesNone) {
    EXPECT_EQ(section(), "Perks:  None\n\nFlaws:  None\n\n");
}

TEST_F(PerksSection, SesheyanWithItsFreeZeroGTolerance) {
    // The count stays 0, as it does after the stage for this free perk. "None" must therefore
    // depend on the flags too, or the perk would be missing from the sheet.
    c.perks_taken[perk::Zero_G_Tolerance] = true;
    EXPECT_EQ(section(), "Perks:  \n   Zero-G Tolerance (situational checks)\n\nFlaws:  None\n\n");
}

TEST_F(PerksSection, HatireWithAndWithoutTheBoughtFaithPlus) {
    c.nation = Nation::Hatire;
    // How a Hatire with only the free Faith is stored: counted once, but with no taken flag. The
    // flag is kept for the bought Faith-Plus, so the section has to look at the nation to mention
    // the basic perk.
    c.perk_count = 1;
    EXPECT_EQ(section(), "Perks:  \nAll Hatire have the basic \"Faith\" perk.\n\nFlaws:  None\n\n");
    c.perks_taken[perk::Faith] = true;
    c.perk_count = 2;
    EXPECT_EQ(section(), "Perks:  \n   Faith-Plus (beyond the basic Hatire free faith perk.\n\nFlaws:  None\n\n");
    // The flag is the same one. Only the nation decides between "Faith-Plus" with its remark and
    // plain "Faith".
    c.nation = Nation::None;  // a Cleric's Faith carries no remark
    EXPECT_EQ(section(), "Perks:  \n   Faith\n\nFlaws:  None\n\n");
}

TEST_F(PerksSection, FxEnergyBoxes) {
    struct Case {
        Profession profession;
        int fx_level;
        bool fx_skill;
        int achievements;
        const char* block;  // "" when the section starts with the perks
    };
    // The Adept of level 1 with 2 achievements has 5 + 2 = 7 boxes. Others get half the Adept's
    // number rounded up: 5 against 10 at level 2, 3 against 5 at level 1. The last two cases print
    // no block: level 0 suppresses it despite achievements, and a character with neither skill nor
    // achievement gets none. An achievement without the skill gives the boxes and the extra line.
    const Case cases[]{
        {Profession::Diplomat, 2, true, 0, "FX energy points: _ _ _ _ _ \n\n"},
        {Profession::Adept, 2, true, 0, "FX energy points: _ _ _ _ _ _ _ _ _ _ \n\n"},
        {Profession::Adept, 1, true, 2, "FX energy points: _ _ _ _ _ _ _ \n\n"},
        {Profession::FreeAgent, 1, true, 0, "FX energy points: _ _ _ \n\n"},
        {Profession::TechOp, 3, false, 1,
         "FX energy points: _ _ _ _ _ _ _ _ _ \n  Talk with your referee about getting FX skills.\n\n"},
        {Profession::Adept, 4, true, 0, "FX energy points: _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ \n\n"},
        {Profession::Adept, 0, true, 3, ""},
        {Profession::Adept, 2, false, 0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.block);
        hero();
        c.profession = k.profession;
        campaign.fx_level = static_cast<u8>(k.fx_level);
        c.has_fx_skill = k.fx_skill;
        // Slot 37 is the achievement count that enters the boxes; the other slots stay at 0 from
        // hero().
        c.achievements[37] = static_cast<u8>(k.achievements);
        EXPECT_EQ(section(), std::string(k.block) + "Perks:  None\n\nFlaws:  None\n\n");
    }
}

// Perks come out as ordinary, robot, psi, FX, but flaws as robot, psi, ordinary, FX. Within a
// table the entry number decides. The expected text fixes both orders, so the two lists cannot be
// written by one common loop over the tables without changing the sheet.
TEST_F(PerksSection, EveryTableWithItsRemarksAndTheFlawsInTheirOrder) {
    c.perks_taken[perk::Ambidextrous] = true;
    c.perks_taken[perk::Heightened_Will] = true;
    c.perks_taken[perk::Vigor_mortal_fatigue] = true;
    c.perks_taken[perk::Superior_Talent_4pt] = true;
    c.robot_perks_taken[robot_perk::Lightweight_Alloy] = true;
    c.psi_perks_taken[psi_perk::Fast_Recovery_3] = true;
    c.psi_perks_taken[psi_perk::Subtle_2] = true;
    c.fx_perks_taken[fx_perk::FX_Awareness] = true;
    c.flaws_taken[flaw::Infamy_2] = true;
    c.flaws_taken[flaw::Phobia_3] = true;
    c.flaws_taken[flaw::Sloppy] = true;
    c.robot_flaws_taken[robot_flaw::Unarmored] = true;
    c.psi_flaws_taken[psi_flaw::Painful_Psi] = true;
    c.fx_flaws_taken[fx_flaw::Inhibited_FX_Recovery_3pt] = true;
    c.fx_flaws_taken[fx_flaw::Slow_FX_Recovery] = true;
    // The counts are lower than the number of flags set, 8 perks and 7 flaws. The lists go by the
    // flags, so the counts do not limit what is written.
    c.perk_count = 3;
    c.flaw_count = 3;
    EXPECT_EQ(section(),
              "Perks:  \n"
              "   Ambidextrous (no penalty for main, only +2 for off hand)\n"
              "   Heightened Will (applied)\n"
              "   Vigor (mortal, fatigue) (1 bonus point on mortal and fatigue ratings, applied)\n"
              "   Superior Talent (4 pt) (can take 2 psionic broad skills, 2 skills in each\n"
              "   Lightweight Alloy (robot perk)\n"
              "   Fast Recovery #3 (\"Mindwalking\" book) (recover all points after 6 hours rest)\n"
              "   Subtle #2 (\"Mindwalking\" book) \n"
              "   FX Awareness\n"
              "\n"
              "Flaws: \n"
              "   Unarmored (robot flaw)\n"
              "   Painful Psi (\"Mindwalking\" book)\n"
              "   Infamy #2 (+2 penalty to personality skills)\n"
              "   Phobia #3 (freeze / flee when triggered)\n"
              "   Sloppy\n"
              "   Inhibited FX Recovery #2\n"
              "   Slow FX Recovery\n"
              "\n");
}

TEST_F(PerksSection, RemarksOfSingleEntries) {
    struct Case {
        // One of the three is set in each case and the others are 0, which stands for none because
        // the tables start at entry 1.
        int perk, psi_perk, flaw;
        const char* line;
    };
    const Case cases[]{
        {perk::Alien_Artifact, 0, 0, "   Alien Artifact (special)"},
        {perk::Danger_Sense, 0, 0, "   Danger Sense (-2 bonus on all Awareness - intuition checks)"},
        {perk::Improved_Fists_of_Iron, 0, 0, "   Improved Fists of Iron (check for damage bonuses on unarmed attacks)"},
        {perk::Fortitude, 0, 0, "   Fortitude (-1 bonus on stamina / endurance checks)"},
        {perk::Observant, 0, 0, "   Observant (-1 bonus on all Awareness - perception checks)"},
        {perk::Reflexes, 0, 0, "   Reflexes (+1 bonus on dexterity resistance modifier, applied)"},
        {perk::Tough_As_Nails, 0, 0, "   Tough As Nails (+1 bonus on strength resistance modifier, applied)"},
        {perk::Vigor_stun, 0, 0, "   Vigor (stun) (1 bonus point on stun rating, applied)"},
        {perk::Willpower, 0, 0, "   Willpower (+1 bonus on willpower resistance modifier, applied)"},
        {perk::Superior_Talent_6pt, 0, 0, "   Superior Talent (6 pt) (can take 4 psionic skills, though only 1 broad skill"},
        {perk::Well_Travelled, 0, 0, "   Well Travelled (situational checks)"},
        {0, psi_perk::Increased_Energy, 0,
         "   Increased Energy (\"Mindwalking\" book) (+3 psionic energy points, added already)"},
        {0, psi_perk::Latent_Psi_2, 0,
         "   Latent Psi #2 (\"Mindwalking\" book) (-1 step bonus on one broad; choose:____________)"},
        {0, psi_perk::Mnemonic_Chameleon, 0, "   Mnemonic Chameleon (\"Mindwalking\" book) (ESP skill perk"},
        {0, psi_perk::Psions_License_1, 0,
         "   Psion's License #1 (\"Mindwalking\" book) (choose specialty skill: __________)"},
        {0, psi_perk::Sanctuary_Taught, 0, "   Sanctuary-Taught (\"Mindwalking\" book) (one last resort point for psi)"},
        {0, 0, flaw::Bad_Luck, "   Bad Luck (19 or 20 on control die is always critical failure)"},
        {0, 0, flaw::Clueless_3, "   Clueless #3 (+3 penalty to a certain skill)"},
        {0, 0, flaw::Delicate, "   Delicate (1 point of stun damage when making any successful unarmed attack)"},
        {0, 0, flaw::Oblivious, "   Oblivious (+1 penalty to all Perception skill checks)"},
        {0, 0, flaw::Obsessed_1, "   Obsessed #1 (+1 penalty on all actions when triggered)"},
        {0, 0, flaw::Old_Injury_1, "   Old Injury #1 (1 point of wound damaged when triggered)"},
        {0, 0, flaw::Old_Injury_3, "   Old Injury #3 (3 pts wound damage, 1 secondary stun, when triggered)"},
        {0, 0, flaw::Primitive_2, "   Primitive #2 (+2 penalty to modern technology skills)"},
        {0, 0, flaw::Slow, "   Slow (+1 penalty on action checks)"},
        {0, 0, flaw::Spineless_3, "   Spineless #3 (-3 penalty on will res. mod., applied)"},
        {0, 0, flaw::Temper_2, "   Temper #2 (+2 penalty on all actions when triggered)"},
        {0, 0, flaw::Code_of_Honor, "   Code of Honor"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        // Clears the flag of the case before, so a line cannot be found merely because an earlier
        // entry is still marked.
        hero();
        if (k.perk) c.perks_taken[k.perk] = true;
        if (k.psi_perk) c.psi_perks_taken[k.psi_perk] = true;
        if (k.flaw) c.flaws_taken[k.flaw] = true;
        // The line breaks on both sides make the match cover the complete line, so a missing or
        // additional remark fails. The first entry also has a break before it, from the heading.
        // The counts stay 0 here, and the entries are written all the same.
        EXPECT_NE(section().find(std::string("\n") + k.line + "\n"), std::string::npos) << section();
    }
}

}  // namespace
