// The starting skill points and the purchase screen: the group menu, the list of one group in 2, 3 or 4
// columns, one purchase turn and the buying of one rank.
#include <gtest/gtest.h>

#include <string>

#include "skills/skill_availability.h"
#include "skills/skill_costs.h"
#include "skills/skill_purchase.h"
#include "skills/skill_stages.h"
#include "support/scenario.h"

namespace {

using namespace skill;

// Plays the purchase screen with answers written in advance and checks both what was drawn and
// what the character holds afterwards. A turn of buy_one_skill draws the menu and perhaps a list,
// reads answers until one is usable, and then selects a group, buys a skill or ends the purchase.
// The selected group stays in the session, so one turn carries on from the last. A test that wants
// only the drawing gives a useless answer and expects InputEnded when the next read finds nothing.
// Other tests call buy_skill directly, without the menu.
struct Purchase {
    TestSession t;
    Session& s = t.session;
    Character& c = s.character;
    // The console takes over the answers before the body runs, and the references are bound to the
    // finished session.
    explicit Purchase(std::vector<std::string> answers = {}) : t(std::move(answers)) {
        c.species = Species::Human;
        c.species_name = "Human";
        c.profession = Profession::TechOp;
        c.set_discount(Profession::TechOp);
        c.abilities = {11, 12, 9, 10, 8, 7};
        c.level = 1;
        c.skill_points = 35;
        // With three broad skills bought out of five, the status line has 2 left to report.
        c.broad_skill_limit = 5;
        c.broad_skills_bought = 3;
        // Prices are those of a Human Tech Op in a default campaign. A test that changes species,
        // class or FX costs and depends on the new prices has to compute them again.
        compute_skill_costs(s);
    }
    const ScreenConsole& con() const { return t.console; }
};

TEST(StartingSkillPoints, PointsAndBroadSkillLimitByRulesAndSpecies) {
    // The expected numbers fit simple sums. A Human gets 5 points per Intelligence; the others
    // count one Intelligence less, so a Weren with 10 gets 5 * 9 = 45. Under rules 2A/2B a Human
    // gets 35 + 3 * Int and the others 30 + 3 * Int: 35 + 33 = 68 for a Human with 11.
    struct Case {
        const char* what;
        Species species;
        bool mutant, rules_2a_2b;
        int intelligence, points, limit;
    };
    // The limit rounds differently under the two sets of rules. A Human with Intelligence 7 has 7
    // / 2 + 1 = 4, rounded down, while with 11 under 2A/2B the half is rounded up: 6 + 1 = 7.
    const Case cases[] = {
        {"Human, Int 10", Species::Human, false, false, 10, 50, 6},
        {"Human, Int 5", Species::Human, false, false, 5, 25, 3},
        {"Human, Int 7", Species::Human, false, false, 7, 35, 4},
        {"Human, Int 16", Species::Human, false, false, 16, 80, 9},
        {"Human, Int 10, rules 2A/2B", Species::Human, false, true, 10, 65, 6},
        {"Human, Int 11, rules 2A/2B", Species::Human, false, true, 11, 68, 7},
        {"mutant Human, Int 10", Species::Human, true, false, 10, 45, 5},
        {"Weren, Int 10", Species::Weren, false, false, 10, 45, 5},
        {"Weren, Int 10, rules 2A/2B", Species::Weren, false, true, 10, 60, 6},
        {"Weren, Int 15", Species::Weren, false, false, 15, 70, 7},
        {"Weren, Int 19, rules 2A/2B", Species::Weren, false, true, 19, 87, 11},
        {"Robot, Int 12", Species::Robot, false, false, 12, 55, 99},
        {"Robot, Int 12, rules 2A/2B", Species::Robot, false, true, 12, 66, 99},
    };
    for (const Case& k : cases) {
        // The single empty answer stands for pressing Enter on the message screen.
        TestSession t({""});
        Character& c = t.session.character;
        c.species = k.species;
        // The same name is used for each row, Humans included. The points follow the species
        // field, so the name has no influence on them.
        c.species_name = "Weren";
        c.mutant_human = k.mutant;
        // Index 3 holds Intelligence, the only ability this test sets.
        c.abilities[3] = static_cast<u8>(k.intelligence);
        t.session.campaign.rules_2a_2b = k.rules_2a_2b;
        grant_starting_skill_points(t.session);
        EXPECT_EQ(c.skill_points, k.points) << k.what;
        EXPECT_EQ(c.broad_skill_limit, k.limit) << k.what;
        // A robot does receive points to spend, but they are not recorded as initial points.
        EXPECT_EQ(c.initial_skill_points, k.species == Species::Robot ? 0 : k.points) << k.what;
        // An answer still waiting proves that no screen was shown; for the others the Enter has
        // been consumed.
        EXPECT_EQ(t.console.answers_left(), k.species == Species::Robot ? 1u : 0u) << k.what;  // a robot sees nothing
    }
}

TEST(StartingSkillPoints, TheScreen) {
    TestSession t({""});
    Character& c = t.session.character;
    c.species = Species::Weren;
    c.species_name = "Weren";
    c.abilities[3] = 10;
    t.session.campaign.rules_2a_2b = false;
    grant_starting_skill_points(t.session);
    const std::string expected =
        "As a Weren with intelligence 10,\n  your character starts with 45 skill points.\n\n"
        "Press \"Enter\" to continue...\n";
    // Only the beginning is compared, so whatever the capture holds after the message does not
    // matter.
    EXPECT_EQ(t.console.screen_at_read(0).substr(0, expected.size()), expected);
}

TEST(SkillPurchase, GroupMenuAndStatusLine) {
    Purchase p({"0"});
    // Any campaign with FX adds the seventh entry; the menus further down, without FX, lack it.
    p.s.campaign.fx_level = 1;
    buy_one_skill(p.s);
    const ScreenConsole& con = p.con();
    EXPECT_EQ(con.row(1), "0. DONE  1. Strength Skills (11)       4. Intelligence Skills (10)       7. FX");
    EXPECT_EQ(con.row(2), "         2. Dexterity Skills (12)      5. Will Skills (8)");
    EXPECT_EQ(con.row(3), "         3. Constitution Skills (9)    6. Personality Skills (7)");
    // The last character is the scripted answer, echoed after the prompt.
    EXPECT_EQ(con.row(24), "2 broad skills, 35 skill points remain.  Enter your choice (0-7): 0");
    EXPECT_TRUE(p.s.skill_menu.purchase_done);
    // The constructor does not set this flag; the purchase turn does. It matters because
    // specialties are capped at rank 3 while it is on.
    EXPECT_TRUE(p.c.initial_purchase);

    Purchase one({"0"});
    // One below the limit of 5, which switches the wording to the singular.
    one.c.broad_skills_bought = 4;
    buy_one_skill(one.s);
    EXPECT_EQ(one.con().row(24), "1 broad skill, 35 skill points remain.  Enter your choice (0-7): 0");
    EXPECT_EQ(one.con().row(1).find("7. FX"), std::string::npos);

    Purchase full({"0"});
    // With no broad skill left the whole first part of the line is dropped instead of reporting 0.
    full.c.broad_skills_bought = 5;
    buy_one_skill(full.s);
    EXPECT_EQ(full.con().row(24), "35 skill points remain.  Enter your choice (0-7): 0");

    Purchase cast({"0"});
    // Supporting cast see neither count, only the prompt.
    cast.c.supporting_cast = true;
    buy_one_skill(cast.s);
    EXPECT_EQ(cast.con().row(24), "Enter your choice (0-7): 0");
}

TEST(SkillPurchase, AListOfTheStrengthGroupInTwoColumns) {
    // The answer is not a number, so the list is drawn again and the next read ends the input. The
    // first capture then holds one complete drawing.
    Purchase p({"x"});
    p.c.skill_rank[Athletics] = 1;
    p.c.skill_rank[Climb] = 1;
    // A career mark puts an asterisk in front of the entry number.
    p.c.career_mark[Jump] = true;
    // Chosen to fall between two prices: a skill at 6 is still offered, one at 7 is not.
    p.c.skill_points = 6;
    select_skill_group(p.s, AbilityGroup::Strength);
    EXPECT_THROW(buy_one_skill(p.s), InputEnded);
    const std::string& screen = p.con().screen_at_read(0);
    std::istringstream lines(screen);
    std::vector<std::string> rows;
    // Splits the capture at line ends. Blank lines are kept, since the position of a row is part
    // of the check.
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    // Armor_Operation costs 7: not listed. Athletics is a header, its specialties follow with rank and price.
    const std::vector<std::string> expected = {
        "",
        "Athletics",
        "  8.   Climb 2 [2]",
        "* 9.   Jump 1 [1]",
        " 10.   Throw 1 [2]",
        " 11.   Athletics_special_1 1 [1]",
        " 12. Heavy_Weapons [6]",
        " 13. Melee_Weapons [6]",
        " 14. Unarmed_Attack [5]",
    };
    // The three menu rows come first, so index 3 is screen row 4. An owned skill shows the rank to
    // be bought: Climb has 1 and appears as 2. Numbering starts at 8 because 0 to 7 belong to the
    // menu, and the header gets no number.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows.at(3 + i), expected[i]) << "row " << 4 + i;
    // The upper bound of the prompt follows the last entry of the list, 14. No answer is echoed
    // because the capture is taken at the moment of reading.
    EXPECT_EQ(rows.at(23), "2 broad skills, 6 skill points remain.  Enter your choice (0-14):");
}

TEST(SkillPurchase, AGroupOfFortyRowsTakesThreeColumnsOfFifteenCharacters) {
    Purchase p({"x"});
    // Owned broad skills bring in their specialties, which makes the list long enough for three
    // columns.
    for (SkillId id : {Business, Knowledge, Security}) p.c.skill_rank[id] = 1;
    // Enough points that no skill is left out for its price.
    p.c.skill_points = 99;
    select_skill_group(p.s, AbilityGroup::Intelligence);
    EXPECT_THROW(buy_one_skill(p.s), InputEnded);
    EXPECT_EQ(p.s.skill_menu.columns, 3);
    const ScreenConsole& con = p.con();
    // Business on the second placement row, its specialties below; placement 19 opens the second column on
    // row 5. The chains show only their first members.
    EXPECT_EQ(con.row(4), "");
    // Broad skill names are cut to 15 characters, so the last letter of Physical_Science is lost.
    // Numbers run down a column before moving to the next.
    EXPECT_EQ(con.row(5), "Business                   23. Physical_Scienc [6]");
    EXPECT_EQ(con.row(6), "  8.   Corporate 1 [3]    Security");
    // A specialty is indented by two and its name is cut to 13 characters, which keeps it within
    // the same 15.
    EXPECT_EQ(con.row(7), "  9.   Illicit_busin 1 [3] 24.   Protection_pr 1 [3]");
    EXPECT_EQ(con.row(11), "Knowledge                  28. Tactics [5]");
    EXPECT_EQ(con.row(13), " 14.   Deduce 1 [2]        30. ESP [6]");
    EXPECT_EQ(con.row(15), " 16.   Extra_languag 1 [1]");
    EXPECT_EQ(con.row(16), " 17.   Knowledge_spe 1 [1]");
    EXPECT_EQ(con.row(24), "2 broad skills, 99 skill points remain.  Enter your choice (0-30):");
}

TEST(SkillPurchase, WithOnePointAndNothingPricedOneTheListIsEmptyButTheGroupsStillAnswer) {
    // With an empty list the valid answers end at 7, so 8 and 9 are passed over and the question
    // is asked again. The 3 then selects a group.
    Purchase p({"8", "9", "3"});
    p.c.skill_points = 1;
    select_skill_group(p.s, AbilityGroup::Strength);
    buy_one_skill(p.s);
    const ScreenConsole& con = p.con();
    EXPECT_EQ(con.screen_at_read(0).find("Heavy"), std::string::npos);
    EXPECT_EQ(con.row(24), "2 broad skills, 1 skill points remain.  Enter your choice (0-7): 3");
    ASSERT_TRUE(p.s.skill_menu.selected_group.has_value());
    EXPECT_EQ(*p.s.skill_menu.selected_group, AbilityGroup::Constitution);
    EXPECT_EQ(p.c.skill_points, 1);
    // All three answers were read within a single turn.
    EXPECT_EQ(con.answers_left(), 0u);
}

TEST(SkillPurchase, SevenWithoutFxKeepsTheGroupAndRedraws) {
    // The first three answers are unusable for different reasons: no FX in this campaign, below
    // the range and above it. Each costs one more drawing, which together with the 0 makes four
    // screens.
    Purchase p({"7", "-1", "44", "0"});
    select_skill_group(p.s, AbilityGroup::Strength);
    buy_one_skill(p.s);
    EXPECT_EQ(p.con().screens().size(), 4u);
    EXPECT_NE(p.con().screen_at_read(3).find("Armor_Operation"), std::string::npos);  // still the Strength list
    EXPECT_TRUE(p.s.skill_menu.purchase_done);
    // Ending the purchase also clears the selection, so a later purchase starts without an open
    // group.
    EXPECT_FALSE(p.s.skill_menu.selected_group.has_value());
}

TEST(SkillPurchase, BuyingRanksUnderBothRules) {
    Purchase p({"8", "8"});  // Athletics (broad, 3 points), then Climb
    p.s.campaign.rule_2c = false;
    // Selected once; both turns below work on the same group.
    select_skill_group(p.s, AbilityGroup::Strength);
    buy_one_skill(p.s);
    EXPECT_EQ(p.c.skill_rank[Armor_Operation], 1);  // entry 8 of the first list
    // Armor_Operation costs 7: 35 - 7 = 28.
    EXPECT_EQ(p.c.skill_points, 28);
    EXPECT_EQ(p.c.broad_skills_bought, 4);
    // The same answer now means another skill. Armor_Operation is owned and has become a header
    // without a number, so entry 8 is its first specialty.
    buy_one_skill(p.s);
    EXPECT_EQ(p.c.skill_rank[Combat_armor], 1);
    // No rank was held, so the handbook adds nothing to the price: 28 - (3 + 0) = 25.
    EXPECT_EQ(p.c.skill_points, 25);

    // The fourth rank of a specialty priced 3: 6 under the Player's Handbook, 3 under rule 2C.
    for (bool rule_2c : {false, true}) {
        // A new character for each rule, so both start from 35 points: 35 - 6 = 29 and 35 - 3 =
        // 32.
        Purchase q;
        q.s.campaign.rule_2c = rule_2c;
        q.c.skill_rank[Armor_Operation] = 1;
        q.c.skill_rank[Combat_armor] = 3;
        buy_skill(q.s, Combat_armor);
        EXPECT_EQ(q.c.skill_points, rule_2c ? 32 : 29);
        EXPECT_EQ(q.c.skill_rank[Combat_armor], 4);
        // Buying a specialty leaves the count of broad skills alone.
        EXPECT_EQ(q.c.broad_skills_bought, 3);
    }
}

TEST(SkillPurchase, ANewPsionicSpecialtyCountsForANonMindwalkerOnly) {
    Purchase p;
    p.c.skill_rank[ESP] = 1;
    buy_skill(p.s, Empathy);
    // The second purchase only raises the rank from 1 to 2. The counter goes up when a specialty
    // is opened, so it stays at 1.
    buy_skill(p.s, Empathy);
    EXPECT_EQ(p.c.psionic_specialties[1], 1);
    EXPECT_FALSE(p.c.has_fx_skill);

    Purchase m;
    // The discount decides here; the profession is still Tech Op, and nothing is counted.
    m.c.set_discount(Profession::Mindwalker);
    m.c.skill_rank[ESP] = 1;
    buy_skill(m.s, Empathy);
    EXPECT_EQ(m.c.psionic_specialties[1], 0);

    Purchase common;
    // Policy 4 removes the limit on specialties in the availability check, and here it also keeps
    // the counter at 0.
    common.s.campaign.psionics_policy = 4;
    common.c.skill_rank[ESP] = 1;
    buy_skill(common.s, Empathy);
    EXPECT_EQ(common.c.psionic_specialties[1], 0);
}

TEST(SkillPurchase, TheFirstSuperPowerGivesADiscountOnce) {
    // Two answers are supplied although one message is expected. Should the second purchase show a
    // message too, the screen count below catches it.
    Purchase p({"", ""});
    p.s.campaign.fx_level = 3;
    p.s.campaign.guide_to_fx = true;
    p.c.profession = Profession::Adept;
    p.c.set_discount(Profession::Adept);
    p.s.skills.apply_campaign_fx_costs(p.s.campaign);
    // The constructor priced a Tech Op without FX costs, so class and campaign changes need this
    // second computation.
    compute_skill_costs(p.s);
    p.c.skill_points = 40;
    EXPECT_EQ(p.c.skill_cost[Body_armor], 3);
    buy_skill(p.s, Brick);  // 9 points, one back
    // The price of 9 is paid and one point comes back: 40 - 9 + 1 = 32.
    EXPECT_EQ(p.c.skill_points, 32);
    EXPECT_TRUE(p.c.has_fx_skill);
    EXPECT_TRUE(p.c.has_super_power);
    EXPECT_EQ(p.c.discount_skill, Brick);
    EXPECT_EQ(p.con().screen_at_read(0).substr(0, 96),
              "You will receive a discount of -1 for this\n  broad skill and its specialties.\n\nPress \"Enter\"...\n");
    EXPECT_EQ(p.c.skill_cost[Body_armor], 2);  // prices made again with the discount skill
    buy_skill(p.s, Chi);                       // 11 points, no message
    // No refund for a second power: 32 - 11 = 21. The discount stays with the first one.
    EXPECT_EQ(p.c.skill_points, 21);
    EXPECT_EQ(p.con().screens().size(), 1u);
    EXPECT_EQ(p.c.discount_skill, Brick);

    // Without the Adept discount the message and the refund still come, the prices stay.
    Purchase q({""});
    q.s.campaign.fx_level = 3;
    q.s.campaign.guide_to_fx = true;
    q.s.skills.apply_campaign_fx_costs(q.s.campaign);
    compute_skill_costs(q.s);
    buy_skill(q.s, Brick);
    // The refund does not depend on the class: 35 - 9 + 1 = 27.
    EXPECT_EQ(q.c.skill_points, 27);
    EXPECT_EQ(q.c.skill_cost[Body_armor], 3);
    EXPECT_EQ(q.con().screens().size(), 1u);
}

TEST(SkillPurchase, NoUnownedBroadSkillOnceTheLimitIsReachedButSpecialtiesStill) {
    Purchase p({"x"});
    // Equal to the limit, so no further broad skill may be opened, however many points remain.
    p.c.broad_skills_bought = 5;
    // Athletics is already owned and does not count as a new broad skill, so its specialties stay
    // on offer.
    p.c.skill_rank[Athletics] = 1;
    select_skill_group(p.s, AbilityGroup::Strength);
    EXPECT_THROW(buy_one_skill(p.s), InputEnded);
    const std::string& screen = p.con().screen_at_read(0);
    EXPECT_EQ(screen.find("Heavy_Weapons"), std::string::npos);
    EXPECT_NE(screen.find("  Climb 1 [2]"), std::string::npos);
}

TEST(SkillPurchase, TheSheetAnnotations) {
    Purchase p;
    p.c.career_mark[Pistol] = true;
    p.c.discount_skill = Brick;
    const auto text = [&p](SkillId id, int score) {
        ShortText line;
        append_skill_annotations(p.s, line, id, score);
        return std::string(line.view());
    };
    EXPECT_EQ(text(Pistol, 13), "  13/ 6/ 3 *");
    EXPECT_EQ(text(Pistol, -1), "  -------- *");
    EXPECT_EQ(text(Brick, -2), " (-1 to cost)");
    EXPECT_EQ(text(Enochian, -2), " (\"Nyxhollow\")");
    p.s.campaign.campaign_kind = CampaignKind::Nyxhollow;
    EXPECT_EQ(text(Enochian, 5), "   5/ 2/ 1");
}

}  // namespace

namespace {

TEST(SkillPurchase, ARobotIsNotOfferedABroadSkillItCannotUse) {
    Purchase p({"x"});
    // Without this table filled there would be nothing to tell the robot apart from other buyers
    // in the list.
    p.s.skills.init_robot_usable();
    p.c.species = Species::Robot;
    // A high limit rules out the count of broad skills as the reason for a missing entry.
    p.c.broad_skill_limit = 99;
    // Owning Manipulation brings its specialties into the list, so that a usable and an unusable
    // one can be compared.
    p.c.skill_rank[Manipulation] = 1;
    compute_skill_costs(p.s);
    select_skill_group(p.s, AbilityGroup::Dexterity);
    EXPECT_THROW(buy_one_skill(p.s), InputEnded);
    const std::string& screen = p.con().screen_at_read(0);
    EXPECT_EQ(screen.find("Ranged_Weapons_Prim"), std::string::npos);
    EXPECT_EQ(screen.find("Prestidigitation"), std::string::npos);  // a specialty a robot cannot use
    EXPECT_NE(screen.find(" Ranged_Weapons_Modern [6]"), std::string::npos);
    EXPECT_NE(screen.find("  Lockpick 1 [4]"), std::string::npos);
}

TEST(SkillPurchase, SevenSelectsTheFxGroupWhenTheCampaignHasFx) {
    // One answer is enough: choosing a group ends the turn, and the list of the new group is drawn
    // by the next call.
    Purchase p({"7"});
    p.s.campaign.fx_level = 2;
    select_skill_group(p.s, AbilityGroup::Strength);
    buy_one_skill(p.s);
    ASSERT_TRUE(p.s.skill_menu.selected_group.has_value());
    EXPECT_EQ(*p.s.skill_menu.selected_group, AbilityGroup::FX);
    EXPECT_FALSE(p.s.skill_menu.purchase_done);
}

TEST(SkillPurchase, AnArtBoughtInTheListClosesEveryOtherFxBroadSkillOnTheNextDrawing) {
    // The first answer buys, the second forces one more drawing in which the effect of the
    // purchase can be read.
    Purchase p({"8", "x"});
    p.s.campaign.fx_level = 2;
    p.s.campaign.guide_to_fx = true;
    p.s.skills.apply_campaign_fx_costs(p.s.campaign);
    compute_skill_costs(p.s);
    p.c.skill_points = 60;
    p.c.broad_skills_bought = 0;
    select_skill_group(p.s, AbilityGroup::FX);
    // The first drawing offers the arts and the powers; entry 8 is Diabolism.
    buy_one_skill(p.s);
    EXPECT_EQ(p.c.skill_rank[Diabolism], 1);
    // The full price of 12 is paid without a refund: 60 - 12 = 48.
    EXPECT_EQ(p.c.skill_points, 48);
    EXPECT_TRUE(p.c.has_fx_skill);
    EXPECT_FALSE(p.c.has_super_power);
    EXPECT_EQ(p.c.discount_skill, None);  // no super power: no discount, no message
    EXPECT_EQ(p.con().screens().size(), 1u);
    // The closures show up when this second turn draws the list, with the FX group still selected.
    EXPECT_THROW(buy_one_skill(p.s), InputEnded);
    const std::string& screen = p.con().screen_at_read(1);
    EXPECT_NE(screen.find("Diabolism"), std::string::npos);
    // The art that was bought stays in the list as a header and now offers its specialties.
    EXPECT_NE(screen.find("  Binding 1 [4]"), std::string::npos);
    for (const char* other : {"Hermeticism", "Super_power", "Brick", "Chi", "Faith_FX"})
        EXPECT_EQ(screen.find(other), std::string::npos) << other;
}

TEST(SkillPurchase, SuperPowerItselfIsAFirstSuperPower) {
    Purchase p({""});
    p.s.campaign.fx_level = 2;
    p.c.skill_points = 20;
    buy_skill(p.s, Super_power);  // 12 points, one back
    // The first super power gives one point back whether it is the general skill or a particular
    // power: 20 - 12 + 1 = 9.
    EXPECT_EQ(p.c.skill_points, 9);
    EXPECT_TRUE(p.c.has_super_power);
    EXPECT_EQ(p.c.discount_skill, Super_power);
    EXPECT_NE(p.con().screen_at_read(0).find("You will receive a discount of -1 for this"), std::string::npos);
}

}  // namespace
