// Cybergear: the rules of the implant list and the quality screen, and the stage on the virtual screen.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cyber/cyber_stages.h"
#include "cyber/cybergear.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// Indexes into the six-entry abilities array.
constexpr int Str = 0, Dex = 1, Con = 2, Wil = 4;
using namespace implant;

// The list's heading with the note on the "Arms & Equipment Guide" implants beside it.
const std::string list_heading = "Do you want cybergear?  (A&E = \"Arms & Equipment Guide\")";

// A screen without the empty rows below its last text.
// A hero at progress level 7 under the standard cybergear rules, with plenty of skill points.
struct CyberTest : ::testing::Test {
    // The session must be declared before the two references below, which are bound to parts of it
    // in declaration order.
    TestSession test;
    Session& s = test.session;
    Character& c = s.character;

    // These values keep most limits out of the way: Constitution 10 gives a tolerance limit of 10,
    // 30 points cover the charge of 10 for a first major implant, level 7 opens the Gravity Age
    // implants, and policy 3 admits a Human. Tests change just the value they are about.
    CyberTest() {
        c.species = Species::Human;
        c.abilities = {10, 10, 10, 10, 10, 10};
        c.skill_points = 30;
        s.campaign.progress_level = 7;
        s.campaign.cybergear_policy = 3;
    }

    // Sets the same built-ins that the stage itself hands to a Mechalus. The stage clears the
    // record and gives them again, so tests that run it would get them from the species alone.
    void mechalus() {
        c.species = Species::Mechalus;
        c.cybergear[Nanocomputer] = quality::Good;
        c.cybergear[Data_slot_passive] = quality::Ordinary;
        c.cybergear[Reflex] = quality::Ordinary;
    }

    // The implants the list offers, with the limit worked out as the list does.
    std::set<int> offered(bool suggestion = false, bool free = false) {
        // Stored on the character first, because the offer is judged against this field and the
        // stage that normally fills it has not run. Calling offered() therefore changes the
        // character, and a changed Constitution takes effect at the next call.
        c.cyber_tolerance = static_cast<i16>(cyber_tolerance_limit(s));
        std::set<int> result;
        // Implant numbers start at 1, since 0 is the DONE entry of the list.
        for (int i = 1; i <= 35; ++i)
            if (implant_offered(s, i, suggestion, free)) result.insert(i);
        return result;
    }

    // Plays the whole stage with scripted answers. Every answer must be used up, so a screen that
    // is skipped makes the test fail even if the final record looks right.
    void run(std::vector<std::string> answers) {
        test.console.add_answers(answers);
        choose_cybergear(s);
        EXPECT_EQ(test.console.answers_left(), 0u);
    }
    // Reads are counted from 0, one for each answer, so screen(n) is what stood on the screen when
    // answer n of the script was asked for.
    std::string screen(std::size_t read) { return trimmed(test.console.screen_at_read(read)); }
    // Rows are counted from 1, as on the screen. The row must lie within the trimmed text, so a
    // row below the last text cannot be asked for.
    std::string row(std::size_t read, int r) {
        const std::string& text = screen(read);
        std::size_t start = 0;
        // Steps over one line break for each row above the wanted one: row 3 skips two.
        for (int i = 1; i < r; ++i) start = text.find('\n', start) + 1;
        // The last row has no line break after it. The search then yields npos, and substr cuts
        // the huge length down to the end of the text.
        return text.substr(start, text.find('\n', start) - start);
    }
};

// ---------------------------------------------------------------------------------------------------------
// Rules

TEST_F(CyberTest, ToleranceLimitFromConstitutionReinforcementAndMechalusCybergear) {
    // Constitution 10 alone gives 10, Amazing reinforcement adds 3, and a Mechalus adds 4.
    EXPECT_EQ(cyber_tolerance_limit(s), 10);
    c.cybergear[Systemic_reinforcement] = quality::Amazing;
    EXPECT_EQ(cyber_tolerance_limit(s), 13);
    // Taken out again so that the 14 below is 10 + 4, without the 3 from the reinforcement.
    c.cybergear[Systemic_reinforcement] = quality::None;
    c.species = Species::Mechalus;
    EXPECT_EQ(cyber_tolerance_limit(s), 14);
    // A home-made species counts by its cybergear value only.
    c.species = Species::None;
    c.home_made_slot = 4;
    // Just the value 2 brings the Mechalus bonus of 4; a species with 1 may have cybergear but
    // keeps the plain limit.
    for (auto [value, limit] : {std::pair{0, 10}, {1, 10}, {2, 14}}) {
        s.campaign.slot(4).cybergear = static_cast<u8>(value);
        EXPECT_EQ(cyber_tolerance_limit(s), limit) << value;
    }
}

// Skill points and progress level are no limit either, so what is missing from the set is missing
// for want of the Nanocomputer. Endoskeleton is among the eleven, Exoskeleton is not.
TEST_F(CyberTest, WithoutANanocomputerOnlyElevenImplantsAppear) {
    c.abilities[Con] = 30;  // tolerance is no limit here
    EXPECT_EQ(offered(), (std::set<int>{BioArt, BioWatch, Body_Plating, Nanocomputer, Subdermal_comm, CK_skinweave,
                                        Data_slot_passive, ER_slot_passive, Endoskeleton, Subdermal_armor,
                                        Systemic_reinforcement}));
}

TEST_F(CyberTest, AHeroWhoMustPayAndHasNineSkillPointsSeesOnlyTheMinorImplants) {
    c.abilities[Con] = 30;
    // Both are owned so that implants depending on them are not held back for that reason. Owning
    // them does not waive the charge either: that is told by the free argument, which is false in
    // the first call.
    c.cybergear[Nanocomputer] = quality::Good;
    c.cybergear[Reflex] = quality::Good;
    // One point short of the charge of 10, so major implants drop out and those without a charge
    // remain.
    c.skill_points = 9;
    EXPECT_EQ(offered(), (std::set<int>{BioArt, BioWatch, CK_skinweave, Data_slot_passive, ER_slot_passive,
                                        Systemic_reinforcement}));
    // Free cybergear or a supporting-cast character: the points do not matter.
    EXPECT_EQ(offered(false, true).size(), 33u);  // all but the two owned
    // The flag has the same effect as passing free: 35 implants less the two owned leaves 33.
    c.supporting_cast = true;
    EXPECT_EQ(offered().size(), 33u);
}

// Each row varies one rule and asks about one implant. The hero is treated as free of charge
// throughout, so skill points cannot hide an implant that another rule would let through.
TEST_F(CyberTest, OfferingRules) {
    struct Case {
        // Printed with a failure to tell which row it was.
        const char* what;
        int progress_level, constitution, used;
        std::vector<int> owned;
        bool suggestion;
        int implant;
        bool offered;
    };
    // The tolerance rows show the edge: Exoskeleton costs 3, so with a limit of 10 it fits when 7
    // are used and not when 8 are. Optic_screen costs nothing and is offered even at 10 of 10.
    const Case cases[] = {
        {"Accelerator needs a Reflex", 7, 20, 0, {Nanocomputer}, false, Accelerator, false},
        {"Accelerator with a Reflex", 7, 20, 0, {Nanocomputer, Reflex}, false, Accelerator, true},
        {"the Gravity Age implants wait for progress level 7", 6, 20, 0, {Nanocomputer}, false, CK_skinweave, false},
        {"the earlier ones are there at 6", 6, 20, 0, {Nanocomputer}, false, Subdermal_weapon_mount, true},
        {"owned once, never again", 7, 20, 0, {Nanocomputer, BioArt}, false, BioArt, false},
        {"suggestions are major implants", 7, 20, 0, {}, true, BioArt, false},
        {"a major suggestion", 7, 20, 0, {}, true, Body_Plating, true},
        {"tolerance cost fits exactly", 7, 10, 7, {Nanocomputer}, false, Exoskeleton, true},
        {"one point short", 7, 10, 8, {Nanocomputer}, false, Exoskeleton, false},
        {"no tolerance cost, nothing left", 7, 10, 10, {Nanocomputer}, false, Optic_screen, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The rows share one character, so the implants of the row before must go first.
        c.cybergear.fill(0);
        for (int i : k.owned) c.cybergear[i] = quality::Ordinary;
        s.campaign.progress_level = static_cast<ProgressLevel>(k.progress_level);
        // The limit follows from this value inside offered(), so it must be set before the call.
        c.abilities[Con] = static_cast<u8>(k.constitution);
        c.cyber_tolerance_used = static_cast<i16>(k.used);
        // A set holds an implant once at most, so count is 1 when it is offered and 0 when not.
        EXPECT_EQ(offered(k.suggestion, true).count(k.implant), k.offered ? 1u : 0u);
    }
}

// Covers the two things that shut a quality out: too little tolerance left for its cost, and
// supporting implants that are missing or too poor.
TEST_F(CyberTest, QualitiesAnImplantMayBeBoughtIn) {
    struct Case {
        const char* what;
        int implant;
        std::vector<std::pair<int, int>> owned;  // implant, quality
        int free_tolerance;
        std::array<bool, 3> allowed;  // Ordinary, Good, Amazing
    };
    // Costs may rise or fall with quality. The Scanner takes 2, 1 and 0 points from Ordinary to
    // Amazing, so with one point left Ordinary is barred but Good fits. The General purpose
    // implant takes 2, 3 and 4, so there the better qualities go first. The Accelerator rows keep
    // the Nanocomputer at Amazing and vary the Reflex, whose quality is the ceiling.
    const Case cases[] = {
        {"Accelerator with Ordinary Reflex", Accelerator, {{Reflex, 1}, {Nanocomputer, 3}}, 5, {true, false, false}},
        {"Accelerator with Good parts", Accelerator, {{Reflex, 2}, {Nanocomputer, 3}}, 5, {true, true, false}},
        {"Accelerator with Amazing parts", Accelerator, {{Reflex, 3}, {Nanocomputer, 3}}, 5, {true, true, true}},
        {"Scanner with no tolerance left", Scanner_implant, {}, 0, {false, false, true}},
        {"Scanner with one point left", Scanner_implant, {}, 1, {false, true, true}},
        {"Scanner with two points left", Scanner_implant, {}, 2, {true, true, true}},
        {"BattleKlaw bare", BattleKlaw, {}, 5, {true, true, false}},
        {"BattleKlaw with a skeleton only", BattleKlaw, {{Endoskeleton, 1}}, 5, {true, true, false}},
        {"BattleKlaw with skeleton and limb", BattleKlaw, {{Exoskeleton, 1}, {Cyberlimb, 1}}, 5, {true, true, true}},
        {"General purpose implant, 2 free", General_purpose_implant, {}, 2, {true, false, false}},
        {"General purpose implant, 3 free", General_purpose_implant, {}, 3, {true, true, false}},
        {"General purpose implant, 4 free", General_purpose_implant, {}, 4, {true, true, true}},
        {"Cyberlimb bare", Cyberlimb, {}, 5, {true, false, false}},
        {"Cyberlimb with a skeleton", Cyberlimb, {{Exoskeleton, 2}}, 5, {true, true, true}},
        {"MusclePlus with a skeleton", MusclePlus, {{Endoskeleton, 1}}, 5, {true, true, false}},
        {"MusclePlus with skeleton and limb", MusclePlus, {{Endoskeleton, 1}, {Cyberlimb, 1}}, 5, {true, true, true}},
        {"MusclePlus with a limb only", MusclePlus, {{Cyberlimb, 1}}, 5, {true, false, false}},
        {"NIJack", NIJack, {}, 5, {true, false, false}},
        {"Optic screen", Optic_screen, {}, 5, {true, false, false}},
        {"Reflex", Reflex, {}, 5, {false, true, true}},
        {"Subdermal NIJack", Subdermal_NIJack, {}, 5, {false, true, false}},
        {"Wireless NIJack", Wireless_NIJack, {}, 5, {false, true, false}},
        {"Body plating: no restriction", Body_Plating, {}, 5, {true, true, true}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c.cybergear.fill(0);
        for (auto [i, q] : k.owned) c.cybergear[i] = static_cast<u8>(q);
        c.cyber_tolerance = 10;
        // The rows name what is left, while the character records what is used: 3 free of 10 means
        // 7 used.
        c.cyber_tolerance_used = static_cast<i16>(10 - k.free_tolerance);
        // The result is indexed by quality, so entry 0 stands for None and is left out of the
        // comparison.
        const std::array<bool, 4> allowed = allowed_qualities(c, k.implant);
        EXPECT_EQ((std::array<bool, 3>{allowed[1], allowed[2], allowed[3]}), k.allowed);
    }
}

// Boxes are half of Will rounded up: 11 gives 6. In the triple the first number is half the limit
// and the last a quarter, both rounded down, and the middle takes the rest: 13 gives 6, 3 and 13 -
// 9 = 4. A limit of 1 therefore lands in the middle as 0/1/0.
TEST(CybertechNumbers, CykosisBoxesAndToleranceTriple) {
    EXPECT_EQ(cykosis_boxes(11), 6);
    EXPECT_EQ(cykosis_boxes(10), 5);
    EXPECT_EQ(tolerance_triple(13), (ToleranceTriple{6, 4, 3}));
    EXPECT_EQ(tolerance_triple(14), (ToleranceTriple{7, 4, 3}));
    EXPECT_EQ(tolerance_triple(0), (ToleranceTriple{0, 0, 0}));
    EXPECT_EQ(tolerance_triple(1), (ToleranceTriple{0, 1, 0}));
}

// ---------------------------------------------------------------------------------------------------------
// Who gets the stage

TEST_F(CyberTest, TheStageEndsAtOnceForThoseWhoMayHaveNoCybergear) {
    struct Case {
        const char* what;
        int policy;
        Species species;
        int home_made_cybergear;  // -1: not home-made
        bool ends_at_once;
    };
    const Case cases[] = {
        {"no cybergear campaign", 1, Species::Human, -1, true},
        {"no cybergear campaign, Sandman", 1, Species::Sandman, -1, false},
        {"no cybergear campaign, home-made", 1, Species::None, 2, true},
        {"robot", 3, Species::Robot, -1, true},
        {"Riglia", 3, Species::Riglia, -1, true},
        {"Xe'reen", 3, Species::Xereen, -1, true},
        {"special races only, Human", 2, Species::Human, -1, true},
        {"special races only, Mechalus", 2, Species::Mechalus, -1, false},
        {"special races only, Sandman", 2, Species::Sandman, -1, false},
        {"special races only, home-made that may", 2, Species::None, 1, false},
        {"special races only, home-made that may not", 2, Species::None, 0, true},
        {"standard rules, home-made that may not", 3, Species::None, 0, true},
        {"standard rules, Human", 3, Species::Human, -1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A session of its own for each row, so the recorded screens start out empty. Where the
        // stage ends at once these answers stay unread, which is why run() is not used here.
        TestSession t({"0", "y", "0", "y"});  // enough for a review and a programs summary
        Character& ch = t.session.character;
        t.session.campaign.progress_level = 7;
        t.session.campaign.cybergear_policy = static_cast<u8>(k.policy);
        ch.species = k.species;
        ch.abilities = {10, 10, 10, 10, 10, 10};
        ch.cybergear[BioArt] = quality::Good;  // whatever was there is cleared
        // With -1 the home-made slot is left alone, since 0 is a real value meaning that the
        // species may have none.
        if (k.home_made_cybergear >= 0) {
            ch.home_made_slot = 2;
            t.session.campaign.slot(2).name = "Zorn";
            t.session.campaign.slot(2).cybergear = static_cast<u8>(k.home_made_cybergear);
        }
        choose_cybergear(t.session);
        // A screen is recorded when an answer is read, so no screens means the stage returned
        // without asking anything.
        EXPECT_EQ(t.console.screens().empty(), k.ends_at_once);
        // The old implants are cleared in both outcomes, so the clearing comes before the decision
        // to leave.
        EXPECT_EQ(ch.cybergear[BioArt], 0);
        // Checked just for those turned away; for the others the implant list has stored their
        // limit.
        if (k.ends_at_once) {
            EXPECT_EQ(ch.cyber_tolerance, 0);
        }
    }
}

TEST_F(CyberTest, BeforeTheFusionAgeTheStageGoesStraightToTheReview) {
    s.campaign.progress_level = 5;
    mechalus();
    // Read 0 is already the review, which shows that no implant list came first. The 0 leaves the
    // programs menu and the last y accepts its summary.
    run({"y", "0", "y"});  // review, then the programs a Mechalus always may load
    EXPECT_EQ(row(0, 1), "Nanocomputer, Good");
    EXPECT_EQ(row(0, 2), "Data_slot_passive, Ordinary");
    EXPECT_EQ(row(0, 3), "Reflex, Ordinary");
    EXPECT_EQ(row(0, 24), "Okay? (Y/N)");
    EXPECT_EQ(c.cyber_tolerance, 0);  // the limit is worked out only for the implant list
}

// Progress level 3 and policy 1 would each keep a Human from the list. A Sandman passes both, but
// the level still decides which implants are offered.
TEST_F(CyberTest, ASandmanSeesTheImplantListInAnyEra) {
    c.species = Species::Sandman;
    s.campaign.progress_level = 3;
    s.campaign.cybergear_policy = 1;
    // Accepting the review ends the stage: without a Nanocomputer and a Reflex there is no
    // programs menu to answer.
    run({"0", "y"});
    EXPECT_EQ(row(0, 1), "Do you want cybergear?");
    // No ", era" for a Sandman; the Gravity Age implants stay closed.
    EXPECT_EQ(row(0, 23), "Consitution (may take [10] more), gear, skill points limit choices.");
    EXPECT_FALSE(contains(screen(0), "CK_skinweave"));
}

// ---------------------------------------------------------------------------------------------------------
// The implant list

TEST_F(CyberTest, AMechalusStartsWithFourteenToleranceAndPaysNothing) {
    mechalus();
    // BattleKlaw, Ordinary, DONE, review accepted, then no programs and their summary accepted.
    run({"1", "1", "0", "y", "0", "y"});
    EXPECT_EQ(row(0, 1), list_heading);
    EXPECT_EQ(row(0, 23), "Consitution (may take [14] more), gear limit choices.");
    // Looks for a part of the row, because the list has two columns and another implant may stand
    // to the left.
    EXPECT_TRUE(contains(row(0, 19), "35. Accelerator[0] (A&E)"));
    EXPECT_TRUE(contains(row(0, 3), " 1. BattleKlaw[2]"));
    // Built-ins are owned, so not on the list, and cost no tolerance.
    EXPECT_FALSE(contains(screen(0), "Nanocomputer"));
    EXPECT_FALSE(contains(screen(0), "Reflex["));
    // BattleKlaw is major: no cost line, no charge.
    EXPECT_FALSE(contains(screen(1), "All cost 10 skill points"));
    // The number in brackets on the list is the tolerance cost: BattleKlaw[2] takes 14 down to 12.
    // The limit itself stays at 14 and the 2 is kept apart as used.
    EXPECT_EQ(row(2, 23), "Consitution (may take [12] more), gear limit choices.");
    EXPECT_EQ(c.skill_points, 30);
    EXPECT_EQ(c.cybergear[BattleKlaw], quality::Ordinary);
    EXPECT_EQ(c.cyber_tolerance, 14);
    EXPECT_EQ(c.cyber_tolerance_used, 2);
}

TEST_F(CyberTest, AHomeMadeSpeciesLikeAMechalusGetsTheBuiltInsFree) {
    c.species = Species::None;
    c.home_made_slot = 3;
    s.campaign.slot(3).name = "Zorn";
    s.campaign.slot(3).cybergear = 2;
    run({"0", "y", "0", "y"});
    EXPECT_EQ(row(0, 23), "Consitution (may take [14] more), gear limit choices.");
    // Accelerator needs a Reflex, so its being listed shows that the built-ins were given before
    // the first drawing.
    EXPECT_TRUE(contains(row(0, 19), "35. Accelerator[0] (A&E)"));
    EXPECT_EQ(row(1, 1), "Nanocomputer, Good");
    EXPECT_EQ(row(2, 1), "Available enhancement programs:");
}

TEST_F(CyberTest, SupportingCastNeverPays) {
    c.supporting_cast = true;
    // Too few for the charge of 10, so the purchases below would be impossible if the character
    // had to pay.
    c.skill_points = 3;
    run({"9", "1", "4", "2", "0", "y"});
    EXPECT_EQ(row(0, 23), "Consitution (may take [10] more), gear limit choices.");
    EXPECT_FALSE(contains(screen(1), "All cost"));
    EXPECT_EQ(row(2, 1), list_heading);  // no charge screen
    EXPECT_EQ(c.skill_points, 100);  // given a hundred for the stage, none of them spent
    EXPECT_EQ(c.cybergear[Body_Plating], quality::Good);
}

TEST_F(CyberTest, SupportingCastGetsAHundredPointsAlsoWhereItMayHaveNoCybergear) {
    c.supporting_cast = true;
    c.skill_points = 3;
    c.species = Species::Riglia;
    // No answers at all: the points are raised to 100 before the species is turned away.
    run({});
    EXPECT_EQ(c.skill_points, 100);
}

TEST_F(CyberTest, StartingAgainGivesTheChargeBack) {
    // Buys a Nanocomputer and pays for it, then says no at the review. Read 5 is the fresh list.
    run({"9", "1", "y", "0", "n", "0", "y"});
    // All 10 points of tolerance are back, and "skill points" is named again because the next
    // major implant would be the first once more.
    EXPECT_EQ(row(5, 23), "Consitution (may take [10] more), gear, skill points limit choices.");
    EXPECT_EQ(c.skill_points, 30);
    EXPECT_EQ(c.cybergear[Nanocomputer], quality::None);
}

// In the first column an implant stands two rows below its number, whether or not those above it
// are offered: Body_Plating, number 4, is in row 6. The rows can be compared whole since nothing
// offered here falls beside them.
TEST_F(CyberTest, ListPositionsAndTheStatusLineAtProgressLevelSix) {
    s.campaign.progress_level = 6;
    c.cybergear[Nanocomputer] = quality::Ordinary;  // as if bought; not free
    c.abilities[Con] = 12;
    // A fresh start clears what was there: Nanocomputer must be bought again, so only the short list shows.
    run({"0", "y"});
    EXPECT_EQ(row(0, 2), " 0. DONE");
    EXPECT_EQ(row(0, 4), " 2. BioArt[0]");
    EXPECT_EQ(row(0, 6), " 4. Body_Plating[2]");
    EXPECT_EQ(row(0, 11), " 9. Nanocomputer[1]");
    // The word "era" appears because level 6 still holds implants back; at level 7 it is gone.
    EXPECT_EQ(row(0, 23), "Consitution (may take [12] more), gear, era, skill points limit choices.");
    EXPECT_EQ(row(0, 24), "Enter your choice:");
    EXPECT_EQ(row(0, 1), "Do you want cybergear?");  // no A&E implant at progress level 6
}

TEST_F(CyberTest, UnusableAnswersRedrawTheList) {
    // The answers cover text, a number past the end, a negative one, an implant not on offer and
    // an empty line. None may buy anything or leave the list.
    run({"x", "36", "-1", "1", "", "0", "y"});  // 1 (BattleKlaw) is not offered without a Nanocomputer
    // Five bad answers plus the 0 that ends the list make six reads of the same screen.
    for (std::size_t read = 0; read < 6; ++read) EXPECT_EQ(row(read, 1), list_heading) << read;
    EXPECT_EQ(row(6, 24), "Okay? (Y/N)");
}

TEST_F(CyberTest, TheFirstMajorImplantCostsTenPointsOnceConfirmed) {
    // Nanocomputer: charge refused, then accepted; Body_Plating afterwards costs nothing.
    run({"9", "2", "maybe", "n", "9", "2", "y", "4", "1", "0", "y"});
    EXPECT_EQ(row(1, 1), "What kind of Nanocomputer?");
    EXPECT_EQ(row(1, 3), "  All cost 10 skill points.  You have 30 remaining.");
    EXPECT_EQ(row(2, 1), "Your first major cybergear acquisition costs 10 skill points.");
    EXPECT_EQ(row(2, 3), "Okay? (Y/N)");
    // The charge question is not redrawn: the bad answer stays and the question is put again one
    // row below.
    EXPECT_EQ(row(3, 3), "Okay? (Y/N) maybe");  // asked again below
    EXPECT_EQ(row(3, 4), "Okay? (Y/N)");
    // Given back: the list again, tolerance restored.
    EXPECT_EQ(row(4, 23), "Consitution (may take [10] more), gear, skill points limit choices.");
    EXPECT_TRUE(contains(row(4, 11), " 9. Nanocomputer[1]"));
    // Paid: free from now on.
    EXPECT_EQ(row(7, 23), "Consitution (may take [9] more), gear limit choices.");
    EXPECT_FALSE(contains(screen(8), "All cost 10 skill points"));
    EXPECT_EQ(c.skill_points, 20);
    EXPECT_EQ(c.cybergear[Nanocomputer], quality::Good);
    EXPECT_EQ(c.cybergear[Body_Plating], quality::Ordinary);
    // Nanocomputer 1 plus Body_Plating 2.
    EXPECT_EQ(c.cyber_tolerance_used, 3);
}

TEST_F(CyberTest, TheQualityScreenShowsOnlyTheAllowedQualities) {
    c.abilities[Con] = 12;
    // Body_Plating: all three, with the dexterity warning; "Do not want" buys nothing.
    // Reflex needs a Nanocomputer first (bought Ordinary, charge paid); Reflex offers Good and Amazing only.
    run({"4", "7", "0", "9", "1", "y", "21", "1", "2", "0", "y", "0", "y"});
    EXPECT_EQ(screen(1), "What kind of Body_Plating?\n\n  All cost 10 skill points.  You have 30 remaining.\n\n"
                         "0. Do not want\n\n1. Ordinary\n2. Good\n3. Amazing\n\n"
                         "    Amazing will give a dexterity penalty.\n\nEnter your choice:");
    EXPECT_EQ(screen(2), screen(1));  // 7: redrawn
    EXPECT_EQ(row(3, 1), list_heading);
    // The row of a barred quality is left empty, so 2 and 3 keep their meaning. The cost line is
    // gone too, because the Nanocomputer has been paid for.
    EXPECT_EQ(screen(7), "What kind of Reflex?\n\n0. Do not want\n\n\n2. Good\n3. Amazing\n\nEnter your choice:");
    EXPECT_EQ(screen(8), screen(7));  // Ordinary is not allowed
    EXPECT_EQ(c.cybergear[Reflex], quality::Good);
    EXPECT_EQ(c.cybergear[Body_Plating], quality::None);
}

TEST_F(CyberTest, SystemicReinforcementRaisesTheLimitOnTheNextDrawing) {
    // Read 2 is the list again without a charge screen, so this implant does not count as a first
    // major one.
    run({"29", "3", "0", "y"});
    EXPECT_EQ(row(0, 23), "Consitution (may take [10] more), gear, skill points limit choices.");
    // Amazing adds 3 to the limit and costs no tolerance, so 13 may be taken. The "skill points"
    // remark stays, as the charge is still ahead.
    EXPECT_EQ(row(2, 23), "Consitution (may take [13] more), gear, skill points limit choices.");
    EXPECT_EQ(c.cyber_tolerance, 13);
}

// The suggestion list takes one purchase and gives way to the ordinary list, where BioArt, a minor
// implant, can be had.
TEST_F(CyberTest, ANariacIsOfferedMajorImplantsFirstThenTheWholeList) {
    c.nation = Nation::Nariac;
    run({"9", "1", "2", "1", "0", "y"});
    // The note is written after 24 characters, the same place as in the ordinary heading, so no
    // more than "cy" of the last word is seen.
    EXPECT_EQ(row(0, 1), "Suggested free Nariac cy(A&E = \"Arms & Equipment Guide\")");
    EXPECT_FALSE(contains(screen(0), "BioArt"));
    EXPECT_TRUE(contains(screen(0), " 4. Body_Plating[2]"));
    EXPECT_TRUE(contains(screen(0), "27. Endoskeleton[3] (A&E)"));
    EXPECT_EQ(row(0, 23), "Consitution (may take [10] more), gear limit choices.");  // free
    EXPECT_FALSE(contains(screen(1), "All cost"));
    EXPECT_EQ(row(2, 1), list_heading);
    EXPECT_TRUE(contains(screen(2), " 2. BioArt[0]"));
    // The Nanocomputer came free as the nation's suggestion and BioArt has no charge.
    EXPECT_EQ(c.skill_points, 30);
}

// ---------------------------------------------------------------------------------------------------------
// Review, ability effects and programs

TEST_F(CyberTest, NoAtTheReviewStartsAgainFromTheCheckpoint) {
    mechalus();
    c.cybergear[Reflex] = quality::None;  // whatever the record held, the built-ins are given again
    // Amazing Body_Plating is bought and the review refused at read 3. The second round buys
    // nothing and is accepted.
    run({"4", "3", "0", "n", "0", "y", "0", "y"});
    // Four implants fill rows 1 to 4, and twenty line breaks bring the question to row 24.
    EXPECT_EQ(screen(3), "Body_Plating, Amazing\nNanocomputer, Good\nData_slot_passive, Ordinary\nReflex, Ordinary" +
                             std::string(20, '\n') + "Okay? (Y/N)");
    EXPECT_EQ(row(4, 23), "Consitution (may take [14] more), gear limit choices.");
    EXPECT_EQ(c.cybergear[Body_Plating], quality::None);
    EXPECT_EQ(c.cybergear[Reflex], quality::Ordinary);
    // Amazing Body_Plating takes 2 from Dexterity when accepted, so a change made too early, or
    // kept after the refusal, would show here as 8.
    EXPECT_EQ(c.abilities[Dex], 10);  // nothing applied before acceptance
}

TEST_F(CyberTest, AcceptingAppliesBodyPlatingAndMusclePlusOnce) {
    mechalus();
    // Gives a limit of 16 + 4 = 20, room for all four implants.
    c.abilities[Con] = 16;
    // Endoskeleton, Cyberlimb and an Amazing MusclePlus; Amazing Body_Plating.
    run({"27", "1", "5", "1", "8", "3", "4", "3", "0", "bad", "y", "0", "y"});
    // 10 + 3 for MusclePlus and 10 - 2 for the plating. The bad answer at the review makes it run
    // twice, so effects applied at each drawing would give 16 and 6.
    EXPECT_EQ(c.abilities[Str], 13);
    EXPECT_EQ(c.abilities[Dex], 8);
    // The review goes by implant number, not by order of purchase: the Endoskeleton was bought
    // first but comes last, after the three built-ins in rows 4 to 6.
    EXPECT_EQ(row(9, 1), "Body_Plating, Amazing");
    EXPECT_EQ(row(9, 2), "Cyberlimb, Ordinary");
    EXPECT_EQ(row(9, 3), "MusclePlus, Amazing");
    EXPECT_EQ(row(9, 7), "Endoskeleton, Ordinary");
    EXPECT_EQ(screen(10), screen(9));  // "bad": the review again
}

// The hero does own a Nanocomputer here; the Reflex is what is lacking, so one of the two is not
// enough.
TEST_F(CyberTest, WithoutNanocomputerAndReflexThereAreNoPrograms) {
    run({"9", "1", "y", "0", "y"});
    // List, quality, charge, list and review, with no programs menu after them.
    EXPECT_EQ(test.console.screens().size(), 5u);
    EXPECT_EQ(c.enhancement_programs, decltype(c.enhancement_programs){});
}

TEST_F(CyberTest, EnhancementProgramsMenuQualitiesAndSummary) {
    mechalus();
    c.enhancement_programs[program::Athletics] = quality::Good;  // left from before: cleared
    run({"0", "y",                 // list, review
         "2", "9", "1",            // Melee Weapons: 9 is no quality, then Ordinary
         "7", "3",                 // Modern Ranged Weapons Amazing
         "8", "x",                 // no such program, no number
         "0", "maybe", "n",        // summary: asked again, then everything cleared
         "5", "2", "0", "y"});     // Manipulation Good, accepted
    // Read number of the first programs menu, after the implant list and the review. Later reads
    // are counted from it.
    const std::size_t menu = 2;
    EXPECT_EQ(screen(menu), "Available enhancement programs:\n\n 1. Athletics\n 2. Melee Weapons\n 3. Unarmed Attack\n"
                            " 4. Acrobatics\n 5. Manipulation\n 6. Primitive Ranged Weapons\n"
                            " 7. Modern Ranged Weapons\n\n 0. DONE\n\nEnter your choice:");
    EXPECT_EQ(screen(menu + 1), "Melee Weapons Enhancement Program\n\n1. Ordinary\n2. Good\n3. Amazing\n\n0. Cancel\n\n"
                                "Enter your choice:");
    EXPECT_EQ(screen(menu + 2), screen(menu + 1));
    // Programs keep their numbers and rows when one is taken, so "7" still means Modern Ranged
    // Weapons for the next answer.
    EXPECT_EQ(row(menu + 3, 4), "");  // Melee Weapons taken: an empty line in its place
    EXPECT_EQ(row(menu + 3, 5), " 3. Unarmed Attack");
    EXPECT_EQ(row(menu + 5, 1), "Available enhancement programs:");
    EXPECT_EQ(row(menu + 6, 1), "Available enhancement programs:");
    // Programs are listed without gaps from row 3, while the question stays in row 10, below room
    // for all seven.
    EXPECT_EQ(screen(menu + 8), "Enhancement programs:\n\nMelee Weapons -- Ordinary\nModern Ranged Weapons -- Amazing\n"
                                "\n\n\n\n\nOkay? (Y/N)");
    EXPECT_EQ(row(menu + 9, 1), "Enhancement programs:");  // "maybe": the summary again
    EXPECT_EQ(row(menu + 10, 3), " 1. Athletics");           // "n": all cleared, the menu again
    EXPECT_EQ(row(menu + 10, 4), " 2. Melee Weapons");
    decltype(c.enhancement_programs) expected{};
    expected[program::Manipulation] = quality::Good;
    // The whole array is compared, so a leftover from before the stage or from the refused summary
    // would be caught.
    EXPECT_EQ(c.enhancement_programs, expected);
}

TEST_F(CyberTest, AProgramMayBeReopenedAndCleared) {
    mechalus();
    // Loads Unarmed Attack as Good at reads 2 and 3, then opens it again and answers 0. That sets
    // it back to None instead of keeping Good.
    run({"0", "y", "3", "2", "3", "0", "0", "y"});
    EXPECT_EQ(c.enhancement_programs[program::Unarmed_Attack], quality::None);
    EXPECT_EQ(row(4, 5), "");                    // not listed while loaded, yet "3" opens it again
    EXPECT_EQ(row(7, 3), "");                    // the summary lists nothing
}

}  // namespace
