// Level-up skill buying: the caps by level, Dilettante and rank 12, the psionic focus, FX rank-6 counting,
// supporting cast's free purchases, the Tech Op bonus, the restart from the approved ranks and the summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "skills/level_up.h"
#include "skills/skill_costs.h"
#include "skills/skill_purchase.h"
#include "skills/skill_stages.h"
#include "support/scenario.h"
#include "traits/perk_tables.h"
#include "support/screen_text.h"

namespace {

using namespace skill;

// A Human Combat Spec who has been through the initial purchase (ranks approved, limit of broad skills
// reached) and the level stage.
struct LevelUp {
    // The answers go to the scripted console in reading order. The costs are computed last, once
    // species, profession, discount and abilities are set, so a test that changes one of the cost
    // inputs afterwards computes them again.
    explicit LevelUp(std::vector<std::string> answers = {}, int level = 4, int points = 10) : t(std::move(answers)) {
        c.species = Species::Human;
        c.species_name = "Human";
        c.profession = Profession::CombatSpec;
        c.set_discount(Profession::CombatSpec);
        c.abilities = {10, 10, 10, 10, 10, 10};
        c.level = static_cast<u8>(level);
        c.skill_points = static_cast<i16>(points);
        c.broad_skill_limit = 5;
        c.broad_skills_bought = 5;
        compute_skill_costs(s);
    }
    // A rank approved in the initial purchase.
    void own(SkillId id, int rank) {
        // The rank goes into both tables because the stage starts, and restarts after "n", from
        // the approved ranks. A rank written to the current table alone would be lost. Nothing
        // else is touched: the focus, the FX flags and the counts stay as they were.
        c.skill_rank[id] = static_cast<i16>(rank);
        c.skill_rank_at_creation[id] = static_cast<i16>(rank);
    }
    // The order matters: the campaign settings are written first, then applied to the skill table,
    // and the character's own costs are worked out from that table last.
    void use_fx(std::uint8_t fx_level, bool guide) {
        s.campaign.fx_level = fx_level;
        s.campaign.guide_to_fx = guide;
        s.skills.apply_campaign_fx_costs(s.campaign);
        compute_skill_costs(s);
    }
    // Runs the whole stage, so the script has to answer every read, from the announcement's Enter
    // to the "y" at the summary. A script that is too short ends in InputEnded.
    void run() { buy_level_up_skills(s); }

    // Ability groups count from 0 and the menu from 1, because 0 is DONE. The group with value 0
    // is therefore chosen with "1".
    static std::string group_answer(const Session& session, SkillId id) {
        return std::to_string(static_cast<int>(session.skills.ability_group(id)) + 1);
    }
    // The menu number of the skill in the last list drawn; 0 when it was not listed.
    int number_of(SkillId id) const {
        // Entries 1 to 7 of the menu are the groups, so skills start at 8. The result holds for
        // the latest drawing only, since the numbers shift when a skill joins or leaves the list.
        for (int n = 8; n <= s.skill_menu.highest_entry; ++n)
            if (s.skill_menu.entry_skill[n] == id) return n;
        return 0;
    }
    // One turn on the list of the skill's group; the screen at the read.
    std::string list_of_group(SkillId id) {
        // The group is selected beforehand so that the turn already draws its list. Answering with
        // the same group uses up the read without buying anything or changing the list. The tests
        // that call this start with no scripted answers, so the answer added here is the one read.
        select_skill_group(s, s.skills.ability_group(id));
        t.console.add_answers({group_answer(s, id)});  // the same group again
        level_up_purchase_turn(s);
        return t.console.screens().back();
    }
    // Draws the skill's group, then buys the skill from the list; false when it was not listed.
    bool buy(SkillId id, std::vector<std::string> after = {}) {
        // The list is drawn first because number_of() reads the menu that the drawing fills in.
        // Looking the number up afresh keeps repeated purchases right even when an earlier one has
        // changed the list.
        list_of_group(id);
        const int n = number_of(id);
        if (n == 0) return false;
        t.console.add_answers({std::to_string(n)});
        // These follow the menu number and serve any further prompt within the same turn, such as
        // a message waiting for Enter.
        t.console.add_answers(after);
        level_up_purchase_turn(s);
        return true;
    }

    // The session lives in t, and s and c are references into it, so t has to be declared first.
    // Pass the fixture by reference: the references in a copy would still point at the original's
    // session.
    TestSession t;
    Session& s = t.session;
    Character& c = s.character;
};

// The menu number the skill gets when the character's first list of its group is drawn.
int first_number_of(const std::function<void(LevelUp&)>& setup, SkillId id) {
    // A throwaway fixture finds the number before the real one is built, because the real script
    // has to be complete at construction. It has level 4, where ranks may reach 7, so a setup with
    // higher ranks or another level could give a different list.
    LevelUp dry;
    setup(dry);
    dry.list_of_group(id);
    return dry.number_of(id);
}

// A skill is listed when its next rank is within the cap, which is the lower of 12 and level + 3,
// or the level itself for a Dilettante. At level 3 the cap is 6, so rank 5 is listed and rank 6 is
// not. At level 20 the sum is 23 and 12 decides.
TEST(LevelUpList, RanksStopAtLevelPlusThreeAtTheLevelForADilettanteAndAtTwelve) {
    struct Case {
        const char* what;
        int level;
        bool dilettante;
        int rank;
        bool listed;
    };
    const Case cases[] = {
        {"level 3, rank 5: the sixth rank is offered", 3, false, 5, true},
        {"level 3, rank 6: capped", 3, false, 6, false},
        {"level 3 Dilettante, rank 2", 3, true, 2, true},
        {"level 3 Dilettante, rank 3: capped", 3, true, 3, false},
        {"level 20, rank 11", 20, false, 11, true},
        {"level 20, rank 12: the highest rank", 20, false, 12, false},
    };
    for (const Case& k : cases) {
        // With 99 points to spend, a missing Climb comes from the cap and not from its price.
        LevelUp f({}, k.level, 99);
        f.c.flaws_taken[flaw::Dilettante] = k.dilettante;
        f.own(Athletics, 1);
        f.own(Climb, k.rank);
        const std::string screen = f.list_of_group(Climb);
        // The list shows the rank to be bought, not the one owned: a Climb of 5 appears as "Climb
        // 6 [". The bracket that opens the cost ends the match right after the rank.
        EXPECT_EQ(contains(screen, "   Climb " + std::to_string(k.rank + 1) + " ["), k.listed) << k.what << "\n" << screen;
        EXPECT_TRUE(contains(screen, "Athletics\n")) << k.what;  // the header stays
    }
}

// The four answers meet the announcement, the group menu, the Strength list and the summary, so
// read 1 is the menu without skills and read 2 the list.
TEST(LevelUpList, NoBroadSkillLimitAndNoBroadSkillStatus) {
    // Five of five broad skills bought in the initial purchase; level-up buying lists the others all the same.
    LevelUp f({"", "1", "0", "y"}, 2, 10);
    f.own(Athletics, 1);
    f.run();
    const ScreenConsole& con = f.t.console;
    EXPECT_TRUE(contains(con.screen_at_read(1), "\n10 skill points remain.  Enter your choice (0-7):\n"));
    const std::string& list = con.screen_at_read(2);
    EXPECT_TRUE(contains(list, " 8. Armor_Operation [6]")) << list;
    EXPECT_TRUE(contains(list, "Unarmed_Attack [")) << list;
    EXPECT_TRUE(contains(list, "\n10 skill points remain.  Enter your choice (0-")) << list;
    // The fixture set the limit to 5. The stage itself clears it, which is why the other broad
    // skills are listed although five were bought.
    EXPECT_EQ(f.c.broad_skill_limit, 0);
    EXPECT_EQ(con.answers_left(), 0u);
}

// Without a focus a talent stops at 6 outside Nyxhollow and may pass 6 inside it. Once there is a
// focus, the other psionic specialties stop at 3 outside and at 6 inside, while the focus itself
// goes on rising.
TEST(LevelUpList, APsionicTalentRaisesOneFocusAndKeepsTheOthersLow) {
    struct Case {
        const char* what;
        bool nyxhollow, mindwalker;
        SkillId focus;
        SkillId skill;
        int rank;
        bool listed;
    };
    const Case cases[] = {
        {"outside Nyxhollow, no focus: rank 5 may rise", false, false, None, Contact, 5, true},
        {"outside Nyxhollow, no focus: not past 6", false, false, None, Contact, 6, false},
        {"outside Nyxhollow, beside the focus: rank 2 may rise", false, false, Contact, Datalink, 2, true},
        {"outside Nyxhollow, beside the focus: not past 3", false, false, Contact, Datalink, 3, false},
        {"outside Nyxhollow, the focus itself", false, false, Contact, Contact, 7, true},
        {"Nyxhollow, no focus: past 6", true, false, None, Contact, 6, true},
        {"Nyxhollow, beside the focus: rank 5 may rise", true, false, Contact, Datalink, 5, true},
        {"Nyxhollow, beside the focus: not past 6", true, false, Contact, Datalink, 6, false},
        {"a mindwalker has no such limit", false, true, Contact, Datalink, 6, true},
    };
    for (const Case& k : cases) {
        // Level 10 puts the general cap at 12, so the psionic limits are what hide a skill here.
        LevelUp f({}, 10, 99);
        if (k.nyxhollow) f.s.campaign.campaign_kind = CampaignKind::Nyxhollow;
        if (k.mindwalker) f.c.profession = Profession::Mindwalker, f.c.set_discount(Profession::Mindwalker);
        // The fixture computed its costs for a Combat Spec, so they are worked out again after the
        // profession or campaign changes.
        compute_skill_costs(f.s);
        f.c.psionic_focus = k.focus;
        f.own(Telepathy, 1);
        // This has to come before the rank under test. When the skill is Contact itself, the next
        // line replaces the 4 or 0 with the case's rank, for example 7 for the focus; in the other
        // order that rank would be lost.
        f.own(Contact, k.focus == Contact ? 4 : 0);
        f.own(k.skill, k.rank);
        const std::string name(f.s.skills.skill_name(k.skill));
        const std::string screen = f.list_of_group(k.skill);
        EXPECT_EQ(contains(screen, name + " " + std::to_string(k.rank + 1) + " ["), k.listed) << k.what << "\n" << screen;
    }
}

// The focus is set by the purchase that takes a talent past the limit for the others: from 3 to 4
// outside Nyxhollow, from 6 to 7 inside. A mindwalker, or a campaign with policy 4, never gets one
// from it.
TEST(LevelUpBuying, ARankBoughtMayFixTheFocusOrCountAnFxSkillAtRankSix) {
    struct Case {
        const char* what;
        bool nyxhollow, mindwalker;
        std::uint8_t psionics_policy;
        int rank_before;
        SkillId focus;
    };
    const Case cases[] = {
        {"outside Nyxhollow the fourth rank makes the focus", false, false, 3, 3, Contact},
        {"in Nyxhollow the fourth rank does not", true, false, 3, 3, None},
        {"in Nyxhollow the seventh rank does", true, false, 3, 6, Contact},
        {"psionics commonplace: no focus", false, false, 4, 3, None},
        {"a mindwalker has no focus", false, true, 3, 3, None},
    };
    for (const Case& k : cases) {
        LevelUp f({}, 10, 99);
        if (k.nyxhollow) f.s.campaign.campaign_kind = CampaignKind::Nyxhollow;
        if (k.mindwalker) f.c.profession = Profession::Mindwalker, f.c.set_discount(Profession::Mindwalker);
        f.s.campaign.psionics_policy = k.psionics_policy;
        compute_skill_costs(f.s);
        f.own(Telepathy, 1);
        f.own(Contact, k.rank_before);
        ASSERT_TRUE(f.buy(Contact)) << k.what;
        EXPECT_EQ(f.c.skill_rank[Contact], k.rank_before + 1) << k.what;
        EXPECT_EQ(f.c.psionic_focus, k.focus) << k.what;
        EXPECT_EQ(f.c.fx_rank6_count, 0) << k.what;
    }

    // Contact raised to 4 outside Nyxhollow: no other psionic specialty rises past 3.
    LevelUp talent({}, 10, 99);
    talent.own(Telepathy, 1);
    talent.own(Contact, 3);
    // Datalink at 3 and Illusion at 2 stand on either side of the limit. Once Contact reaches 4,
    // Illusion may still take its third rank, but Datalink drops off the list altogether.
    talent.own(Datalink, 3);
    talent.own(Illusion, 2);
    const int points = talent.c.skill_points;
    ASSERT_TRUE(talent.buy(Contact));
    EXPECT_EQ(talent.c.skill_points, points - talent.c.skill_cost[Contact]);
    const std::string screen = talent.list_of_group(Contact);
    EXPECT_TRUE(contains(screen, "Contact 5 [")) << screen;
    EXPECT_TRUE(contains(screen, "Illusion 3 [")) << screen;
    EXPECT_FALSE(contains(screen, "Datalink")) << screen;

    // An FX specialty reaching rank 6 counts once.
    LevelUp fx({}, 10, 99);
    fx.use_fx(fx_level_nyxhollow, false);
    // own() writes ranks only, so the flag a real FX purchase would have left is set by hand.
    fx.c.has_fx_skill = true;
    fx.own(Diabolism, 1);
    fx.own(Binding, 4);
    ASSERT_TRUE(fx.buy(Binding));
    // The ranks go 4, 5, 6, 7 and the count 0, 0, 1, 1: it moves on arriving at 6, not on each
    // rank from 6 upwards.
    EXPECT_EQ(fx.c.fx_rank6_count, 0);
    ASSERT_TRUE(fx.buy(Binding));
    EXPECT_EQ(fx.c.fx_rank6_count, 1);
    ASSERT_TRUE(fx.buy(Binding));
    EXPECT_EQ(fx.c.skill_rank[Binding], 7);
    EXPECT_EQ(fx.c.fx_rank6_count, 1);
}

// Read 0 is the announcement. The group menu then takes "x", "7", "12" and "0": "7" is a valid
// group, but it adds no skills here, so the prompt stays at (0-7) and 12 is out of range. The
// summary refuses "maybe" and accepts a capital "Y".
TEST(LevelUpStage, TheTechOpBonusIsAnnouncedAndAddedToTheSavedPoints) {
    // Bad answers at the group menu and the summary are asked again.
    LevelUp f({"", "x", "7", "12", "0", "maybe", "Y"}, 12, 5);
    f.c.profession = Profession::TechOp;
    f.c.tech_op_bonus = 20;
    f.run();
    EXPECT_EQ(trimmed(f.t.console.screen_at_read(0)),
              "Your level 12 tech op gets a 20 skill point bonus.\nYou now have 25 skill points.\n\n"
              "You can buy more skills now.\n\nYou do not have to spend all your points.\n\n"
              "Press \"Enter\" to continue...");
    for (int read = 1; read <= 4; ++read)
        EXPECT_TRUE(contains(f.t.console.screen_at_read(read), "25 skill points remain.  Enter your choice (0-7):"));
    EXPECT_TRUE(contains(f.t.console.screen_at_read(5), "Okay? (Y/N)"));
    EXPECT_TRUE(contains(f.t.console.screen_at_read(6), "Okay? (Y/N)"));
    // 5 points and the bonus of 20 make 25 to spend, while saved_skill_points ends at 5, without
    // the bonus.
    EXPECT_EQ(f.c.skill_points, 25);
    EXPECT_EQ(f.c.saved_skill_points, 5);
    EXPECT_EQ(f.t.console.answers_left(), 0u);

    // Anyone else sees the points alone.
    LevelUp other({"", "0", "y"}, 2, 7);
    other.run();
    EXPECT_EQ(trimmed(other.t.console.screen_at_read(0)).substr(0, 30), "You now have 7 skill points.\n\n");
}

// The single scripted answer must still be there afterwards, which shows that the stage returned
// without reading.
TEST(LevelUpStage, NothingToBuyEndsTheStageAtOnce) {
    struct Case {
        const char* what;
        int level, points;
        bool fresh_start, robot;
    };
    const Case cases[] = {
        {"a fresh start", 1, 10, true, false},
        {"no points", 3, 0, false, false},
        {"a robot", 3, 10, false, true},
    };
    for (const Case& k : cases) {
        LevelUp f({"never read"}, k.level, k.points);
        f.c.fresh_start = k.fresh_start;
        if (k.robot) f.c.species = Species::Robot;
        f.own(Athletics, 1);
        f.c.skill_rank_at_creation[Track] = 2;  // a Ranger's Track ranks wait in the approved ranks
        f.run();
        EXPECT_EQ(f.t.console.answers_left(), 1u) << k.what;
        EXPECT_EQ(f.c.skill_points, k.points) << k.what;
        // Track is approved at 2 but has a current rank of 0. A fresh start or a lack of points
        // ends the stage after the approved ranks are copied and the limit is cleared, so Track
        // becomes 2. A robot leaves before both steps and keeps 0 and the limit of 5.
        EXPECT_EQ(f.c.skill_rank[Track], k.robot ? 0 : 2) << k.what;
        EXPECT_EQ(f.c.broad_skill_limit, k.robot ? 5 : 0) << k.what;
    }

    // The stage never catches the end of input.
    LevelUp ended({}, 3, 10);
    // With no answers the first read fails, and the exception has to reach the caller of the
    // stage.
    EXPECT_THROW(ended.run(), InputEnded);
}

// There is no announcement to answer, so read 0 is already the group menu. Reads 3 and 7 are the
// two summaries.
TEST(LevelUpStage, SupportingCastBuysFreeFromAHundredPoints) {
    // Armor_Operation is the first entry of the Strength list; bought twice over "n", kept at "y".
    LevelUp f({"1", "8", "0", "n", "1", "8", "0", "y"}, 1, 3);
    f.c.supporting_cast = true;
    f.own(Athletics, 1);
    // own() filled both tables, so the approved one is emptied again. Athletics then exists in the
    // current ranks alone and has to survive "n" from there.
    f.c.skill_rank_at_creation.fill(0);  // the initial purchase approves nothing for supporting cast
    f.c.skill_rank[Athletics] = 1;
    f.run();
    const ScreenConsole& con = f.t.console;
    EXPECT_EQ(con.screen_at_read(0).substr(0, 7), "0. DONE");  // no announcement
    EXPECT_TRUE(contains(con.screen_at_read(1), "\nEnter your choice (0-"));
    EXPECT_FALSE(contains(con.screen_at_read(1), "skill points remain"));
    EXPECT_TRUE(contains(con.screen_at_read(1), " 8. Armor_Operation [6]"));
    EXPECT_TRUE(contains(con.screen_at_read(3), " Armor_Operation\n Athletics\n"));
    EXPECT_TRUE(contains(con.screen_at_read(5), " 8. Armor_Operation [6]"));
    // "N" starts again from the ranks the stage began with: Athletics stays, Armor_Operation goes.
    EXPECT_EQ(con.screen_at_read(4).substr(0, 7), "0. DONE");
    // Armor_Operation is priced at 6, yet the total is 100 and not 94. The 3 points given at
    // construction are replaced as well.
    EXPECT_EQ(f.c.skill_points, 100);
    EXPECT_EQ(f.c.skill_rank[Athletics], 1);
    EXPECT_EQ(f.c.skill_rank[Armor_Operation], 1);
    EXPECT_EQ(con.answers_left(), 0u);
}

// Two purchases at 2 points take Climb from 1 to 3 and the points from 10 to 6. After "n" at read
// 5 the announcement comes again at read 6 with the full 10, and the second summary at read 8
// shows Climb 1.
TEST(LevelUpStage, NStartsAgainFromTheApprovedRanks) {
    // Athletics is a header; Climb is the second entry (after Armor_Operation).
    LevelUp f({"", "1", "9", "9", "0", "n", "", "0", "y"}, 4, 10);
    f.own(Athletics, 1);
    f.own(Climb, 1);
    f.run();
    const ScreenConsole& con = f.t.console;
    EXPECT_TRUE(contains(con.screen_at_read(2), " 9.   Climb 2 [2]"));
    EXPECT_TRUE(contains(con.screen_at_read(3), " 9.   Climb 3 [2]"));
    EXPECT_TRUE(contains(con.screen_at_read(5), " Athletics\n   Climb 3\n"));
    EXPECT_TRUE(contains(con.screen_at_read(6), "You now have 10 skill points."));
    EXPECT_TRUE(contains(con.screen_at_read(8), " Athletics\n   Climb 1\n"));
    EXPECT_EQ(f.c.skill_rank[Climb], 1);
    EXPECT_EQ(f.c.skill_points, 10);
    EXPECT_EQ(con.answers_left(), 0u);
}

TEST(LevelUpStage, NAlsoUndoesTheFocusTheCountsTheFxFlagsAndTheSuperPowerDiscount) {
    const auto setup = [](LevelUp& f) {
        f.use_fx(3, true);
        f.own(Telepathy, 1);
        f.own(Contact, 3);
        // This replaces the 0 points given to the constructor, and has to happen before run()
        // because the stage ends at once without points.
        f.c.skill_points = 60;
    };
    const int brick = first_number_of(setup, Brick);
    const int contact = first_number_of(setup, Contact);
    // Both numbers come from the list before any purchase. Datalink's still fits after Contact is
    // bought because Contact stays listed, now with its fifth rank.
    const int datalink = first_number_of(setup, Datalink);
    ASSERT_GT(brick, 0);
    ASSERT_GT(contact, 0);
    ASSERT_GT(datalink, 0);
    const std::string will = LevelUp::group_answer(LevelUp().s, Telepathy);
    // Brick (with the discount message), then Contact to 4 and a new Datalink, then "n".
    LevelUp f({"", "7", std::to_string(brick), "", will, std::to_string(contact), std::to_string(datalink), "0", "n",
               "", "0", "y"},
              5, 0);
    setup(f);
    // Kept before the run, as buying Brick brings a discount that changes costs. The comparison
    // after "n" covers the whole table.
    const auto costs = f.c.skill_cost;
    f.run();
    const ScreenConsole& con = f.t.console;
    const int message = con.find_read("You will receive a discount of -1 for this");
    ASSERT_GE(message, 0);
    // Two summaries are drawn. The one wanted is the first, before "n", since Brick and the higher
    // ranks are gone from the second.
    const int summary = con.find_read("Okay? (Y/N)");
    ASSERT_GE(summary, 0);
    EXPECT_TRUE(contains(con.screen_at_read(summary), " Brick\n")) << con.screen_at_read(summary);
    EXPECT_TRUE(contains(con.screen_at_read(summary), "   Contact 4\n   Datalink 1\n"));
    EXPECT_EQ(f.c.skill_rank[Brick], 0);
    EXPECT_EQ(f.c.skill_rank[Contact], 3);
    EXPECT_EQ(f.c.skill_rank[Datalink], 0);
    EXPECT_EQ(f.c.psionic_focus, None);
    // The purchases of Contact and Datalink are undone here too. Zero is right although Contact
    // keeps its 3 ranks, because own() never counted them.
    EXPECT_EQ(f.c.psionic_specialties, (std::array<u8, 5>{}));
    EXPECT_FALSE(f.c.has_fx_skill);
    EXPECT_FALSE(f.c.has_super_power);
    EXPECT_EQ(f.c.discount_skill, None);
    EXPECT_EQ(f.c.skill_cost, costs);
    EXPECT_EQ(f.c.skill_points, 60);
    EXPECT_EQ(con.answers_left(), 0u);

    // The rank-6 count of an FX skill goes as well.
    const auto arts = [](LevelUp& a) {
        a.use_fx(fx_level_nyxhollow, false);
        a.c.has_fx_skill = true;
        a.own(Diabolism, 1);
        a.own(Binding, 5);
        a.c.skill_points = 40;
    };
    const int binding = first_number_of(arts, Binding);
    ASSERT_GT(binding, 0);
    LevelUp art({"", "7", std::to_string(binding), "0", "n", "", "0", "y"}, 5, 0);
    arts(art);
    art.run();
    // Read 4 is the summary before "n", where the purchase from 5 to 6 still shows. The count it
    // raised has to be back at 0 afterwards.
    EXPECT_TRUE(contains(art.t.console.screen_at_read(4), "   Binding 6\n"));
    EXPECT_EQ(art.c.fx_rank6_count, 0);
    EXPECT_EQ(art.c.skill_rank[Binding], 5);
    EXPECT_EQ(art.t.console.answers_left(), 0u);
}

// A column holds 20 entries, so entry k goes to column (k - 1) / 20, counted from 0, and row (k -
// 1) % 20 + 1. Of 45 skills, the last gives 44 / 20 = 2 and 44 % 20 + 1 = 5: the third column, at
// position 54, row 5.
TEST(LevelUpStage, TheSummaryTakesTwoColumnsUpToFortySkillsThreeUpToSixtyAndRunsOnBeyond) {
    struct Probe {
        int k, column, row;
    };
    struct Case {
        int skills;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {25, {{1, 1, 1}, {20, 1, 20}, {21, 41, 1}, {25, 41, 5}}},
        {40, {{40, 41, 20}}},
        {45, {{1, 1, 1}, {21, 27, 1}, {40, 27, 20}, {41, 54, 1}, {45, 54, 5}}},
        {60, {{60, 54, 20}}},
    };
    for (const Case& k : cases) {
        LevelUp f({"", "0", "y"}, 2, 5);
        // The ids run from 1 and the summary follows their order, so entry k is the skill with id
        // k.
        for (SkillId id = 1; id <= k.skills; ++id) f.own(id, 1);
        f.run();
        const ScreenConsole& con = f.t.console;
        std::istringstream lines(con.screen_at_read(2));
        std::vector<std::string> rows;
        // The added blanks let substr() reach columns 41 and 54 even on a short line, where it
        // would otherwise throw.
        for (std::string line; std::getline(lines, line);) rows.push_back(line + std::string(80, ' '));
        for (const Probe& p : k.probes) {
            const SkillId id = static_cast<SkillId>(p.k);
            std::string entry = " " + std::string(f.s.skills.skill_name(id));
            if (f.s.skills.is_specialty(id)) entry += " 1";
            // A later column may cover the end of a long entry.
            const std::size_t room = p.column == 1 ? (k.skills > 40 ? 26 : 40) : p.column == 27 ? 27 : 80;
            // The first column is 40 wide, or 26 when there are three, and the middle one spans 27
            // to 53, so 27 characters. The last column has nothing to its right and is compared in
            // full.
            entry = entry.substr(0, std::min(entry.size(), room));
            EXPECT_EQ(rows.at(p.row - 1).substr(p.column - 1, entry.size()), entry)
                << k.skills << " skills, entry " << p.k;
        }
        EXPECT_EQ(rows.at(23).substr(0, 12), "Okay? (Y/N) ") << k.skills;
    }

    // More than sixty: each entry after two blanks, one after the other.
    LevelUp f({"", "0", "y"}, 2, 5);
    for (SkillId id = 1; id <= 61; ++id) f.own(id, 1);
    f.run();
    std::string expected;
    // Three entries are enough to show the spacing. The three blanks are the two separating ones
    // and the one that begins an entry in the column layout too.
    for (SkillId id = 1; id <= 3; ++id) {
        expected += "   " + std::string(f.s.skills.skill_name(id));
        if (f.s.skills.is_specialty(id)) expected += " 1";
    }
    EXPECT_EQ(f.t.console.screen_at_read(2).substr(0, expected.size()), expected);
    EXPECT_TRUE(contains(f.t.console.screen_at_read(2), "\nOkay? (Y/N)"));
}

}  // namespace
