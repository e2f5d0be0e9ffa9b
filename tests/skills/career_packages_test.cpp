// Career packages: marks, purchases, the rules that stop a step, and the screens around the package.
#include <string>

#include <gtest/gtest.h>

#include "rules/skill_ids.h"
#include "skills/career_package_tables.h"
#include "skills/career_packages.h"
#include "support/scenario.h"

namespace {

// The test framework builds a new fixture for each test, so changes to the character, costs or
// campaign do not reach the next test. The helpers set fields directly and leave the package code
// to the call under test.
class CareerPackageTest : public ::testing::Test {
protected:
    // Four empty answers for the "Enter" pauses. Tests that apply a package in a loop add one more
    // answer for each round.
    TestSession test{{"", "", "", ""}};
    // s and c refer into test and are initialised in the order of declaration, so test has to stay
    // the first member. Assigning c = Character{} replaces the character inside the session, and
    // both references remain valid.
    Session& s = test.session;
    Character& c = s.character;

    CareerPackageTest() {
        // Prices are the base costs, without a profession discount. Ids start at 1. A character
        // that is reset to Character{} loses these prices, so tests that reset it repeat this
        // loop.
        for (SkillId id = 1; id <= skill::Last; ++id) c.skill_cost[id] = s.skills[id].base_cost;
        c.species = Species::Human;
        c.skill_points = 60;
        c.broad_skill_limit = 9;
        // With this flag the steps are bought; a test that clears it gets the marks without the
        // purchases.
        c.package_chosen = true;
        // Without this rule each further rank of a specialty costs one point more, for instance 3,
        // 4 and 5.
        s.campaign.rule_2c = false;
        s.campaign.progress_level = 7;
    }
    // Sets the three fields together because has_career decides whether the package stage runs,
    // career selects the package, and the name is printed in the heading.
    void career(Career career, const char* name) {
        c.career = career;
        c.career_name = name;
        c.has_career = true;
    }
    // Leaves has_career unset: the fantasy flag and the class are enough for a class package to
    // run.
    void fantasy(FantasyClass fantasy_class) {
        c.fantasy_race = true;
        c.fantasy_class = fantasy_class;
    }
    // Everything written so far, line ends as written.
    std::string transcript() const { return test.console.transcript(); }
    // The screen at the n-th read without the empty rows below the text.
    std::string screen_at_read(std::size_t n) const {
        // Erases the newlines after the last other character. If the screen holds nothing but
        // newlines, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole string is
        // erased.
        std::string screen = test.console.screen_at_read(n);
        screen.erase(screen.find_last_not_of('\n') + 1);
        return screen;
    }
    // Searches everything written since the session began, so a text from an earlier package in
    // the same test also counts.
    bool wrote(const std::string& text) const { return transcript().find(text) != std::string::npos; }
    // Writes the rank alone. No points are taken and broad_skills_bought stays as it was, so an
    // owned skill looks like one that was there before the package.
    void own(SkillId id, int rank = 1) { c.skill_rank[id] = static_cast<i16>(rank); }
};

// Walks both enumerations by number, ends included, so a career added between the two named ends
// without a package entry fails here.
TEST_F(CareerPackageTest, EveryCareerAndClassHasAPackage) {
    for (int k = static_cast<int>(Career::Bodyguard); k <= static_cast<int>(Career::Sasquatch_Wanderer); ++k)
        EXPECT_NE(find_career_package(static_cast<Career>(k)), nullptr) << k;
    for (int k = static_cast<int>(FantasyClass::Fighter); k <= static_cast<int>(FantasyClass::Bard); ++k)
        EXPECT_NE(find_class_package(static_cast<FantasyClass>(k)), nullptr) << k;
    EXPECT_EQ(find_career_package(Career::Invisible)->steps.count, 14u);
    // An entry without steps is different from no entry: the Contactor's package is found but
    // holds nothing to buy.
    EXPECT_EQ(find_career_package(Career::Contactor)->steps.count, 0u);
}

// The three starts are Pistol owned already, Blade owned instead, and no specialty at all. Pistol
// has to end at rank 2 in each, so the package raises an owned Pistol by one rank and an unowned
// one by two.
TEST_F(CareerPackageTest, ABodyguardEndsWithPistolAtRankTwoWhateverItsFirstSpecialty) {
    for (SkillId first : {skill::Pistol, skill::Blade, skill::None}) {
        // A full reset, so ranks and marks of the previous round cannot satisfy the checks. It
        // also wipes what the fixture prepared, hence the repeated prices, points, limit and
        // package flag.
        c = Character{};
        for (SkillId id = 1; id <= skill::Last; ++id) c.skill_cost[id] = s.skills[id].base_cost;
        c.skill_points = 60;
        c.broad_skill_limit = 9;
        c.package_chosen = true;
        career(Career::Bodyguard, "Bodyguard");
        c.combat_specialty = first;
        if (first != skill::None) {
            // The parent is owned along with the specialty, as a specialty is held together with
            // its broad skill.
            own(s.skills[first].parent);
            own(first);
        }
        test.console.add_answers({""});
        apply_career_package(s);
        EXPECT_EQ(c.skill_rank[skill::Pistol], 2) << first;
        EXPECT_EQ(c.skill_rank[skill::Ranged_Weapons_Modern], 1) << first;
        EXPECT_TRUE(c.career_mark[skill::Pistol]) << first;
    }
}

// One broad skill of an allowed one is already used up, so a further broad step has no room.
TEST_F(CareerPackageTest, TheBroadSkillLimitStopsBroadStepsButNotTheParentOfASpecialty) {
    career(Career::Bodyguard, "Bodyguard");
    c.broad_skill_limit = 1;
    c.broad_skills_bought = 1;
    apply_career_package(s);
    // Still 1, although three broad skills reach rank 1 below: a parent that comes along with its
    // specialty does not count against the limit.
    EXPECT_EQ(c.broad_skills_bought, 1);
    // The broad steps are passed over, but each broad skill comes with the specialty that follows it.
    EXPECT_EQ(c.skill_rank[skill::Ranged_Weapons_Modern], 1);
    EXPECT_EQ(c.skill_rank[skill::Pistol], 2);
    EXPECT_EQ(c.skill_rank[skill::Security], 1);
    EXPECT_EQ(c.skill_rank[skill::Protection_protocols], 1);
    EXPECT_EQ(c.skill_rank[skill::Awareness], 1);
    EXPECT_EQ(c.skill_rank[skill::Perception], 1);
    EXPECT_TRUE(wrote("You spent 6 points for Ranged_Weapons_Modern\n"));
    // Both lines stand in one search text, so they must follow each other directly. The second
    // rank costs 5 after 4 because rule_2c is off.
    EXPECT_TRUE(wrote("You spent 4 points for   Pistol 1.\nYou spent 5 points for   Pistol 2.\n"));
    // A robot knows no such limit.
    c = Character{};
    for (SkillId id = 1; id <= skill::Last; ++id) c.skill_cost[id] = s.skills[id].base_cost;
    // The limit is not set again after the reset, and the Robot still buys two broad skills that
    // are counted in broad_skills_bought.
    c.species = Species::Robot;
    c.skill_points = 60;
    c.package_chosen = true;
    career(Career::Brawler, "Brawler");
    test.console.add_answers({""});
    apply_career_package(s);
    EXPECT_EQ(c.skill_rank[skill::Melee_Weapons], 1);
    EXPECT_EQ(c.skill_rank[skill::Unarmed_Attack], 1);
    EXPECT_EQ(c.broad_skills_bought, 2);
}

// Knowledge stays at rank 1 and is counted once, while repeated specialty steps do raise the rank,
// as Chemistry and Physics at 2 show.
TEST_F(CareerPackageTest, ABroadSkillNamedTwiceIsBoughtOnce) {
    career(Career::Physicist, "Physicist");
    apply_career_package(s);
    EXPECT_EQ(c.skill_rank[skill::Knowledge], 1);
    EXPECT_EQ(c.skill_rank[skill::Chemistry], 2);
    EXPECT_EQ(c.skill_rank[skill::Physics], 2);
    EXPECT_EQ(c.broad_skills_bought, 4);  // Knowledge, Investigate, Physical_Science, System_Operation
}

TEST_F(CareerPackageTest, RepeatedSpecialtyStepsCostByTheAdvancementRule) {
    struct Case {
        bool rule_2c;
        const char* lines;
    };
    // Three ranks cost 3 + 4 + 5 = 12 points without the rule and 3 + 3 + 3 = 9 with it.
    const Case cases[]{
        {false, "You spent 3 points for   Corporate 1.\nYou spent 4 points for   Corporate 2.\n"
                "You spent 5 points for   Corporate 3.\n"},
        {true, "You spent 3 points for   Corporate 1.\nYou spent 3 points for   Corporate 2.\n"
               "You spent 3 points for   Corporate 3.\n"},
    };
    for (const Case& k : cases) {
        c.skill_rank = {};
        c.skill_points = 60;
        s.campaign.rule_2c = k.rule_2c;
        test.console.add_answers({""});
        career(Career::Corporate_Executive, "Corporate_Executive");
        // The transcript grows over both rounds. Searching from this position keeps the output of
        // the first round out of the second check.
        const std::size_t before = transcript().size();
        apply_career_package(s);
        EXPECT_NE(transcript().find(k.lines, before), std::string::npos) << k.rule_2c;
        EXPECT_EQ(c.skill_rank[skill::Corporate], 3);
    }
}

TEST_F(CareerPackageTest, StepsStopAtRankThreeClosedSkillsAndTooFewPoints) {
    // Rank 3 is the most a package gives.
    own(skill::Business);
    // From rank 2 the first of the two calls below reaches 3 and the second has to change nothing.
    own(skill::Corporate, 2);
    c.career_name = "x";
    buy_package_skill(s, skill::Corporate);
    buy_package_skill(s, skill::Corporate);
    EXPECT_EQ(c.skill_rank[skill::Corporate], 3);
    // A closed skill (price above 50), a closed broad skill's specialty, a psionic mutation skill.
    c.skill_cost[skill::Space_vehicle] = 150;
    // The broad skill is owned but gets a closed price in the next line, so Good_miracles is
    // refused because of its parent and not because of a missing rank.
    own(skill::Faith_FX);
    c.skill_cost[skill::Faith_FX] = 150;
    // Empathy's parent ESP is owned as well, so membership in this list is what keeps Empathy from
    // being bought.
    c.psionic_mutation_skills = {skill::Empathy, skill::None};
    own(skill::ESP);
    const int points = c.skill_points;
    for (SkillId id : {skill::Space_vehicle, skill::Good_miracles, skill::Empathy}) buy_package_skill(s, id);
    EXPECT_EQ(c.skill_rank[skill::Vehicle_Operation], 1);  // open, bought before its closed specialty
    // The three calls spend 3 points in all, the price of Vehicle_Operation. The refused
    // specialties cost nothing.
    EXPECT_EQ(c.skill_points, points - 3);
    for (SkillId id : {skill::Space_vehicle, skill::Good_miracles, skill::Empathy})
        EXPECT_EQ(c.skill_rank[id], 0) << id;
    // A skill that could not be bought is marked as a career skill all the same, and so is the
    // closed parent Faith_FX.
    EXPECT_TRUE(c.career_mark[skill::Empathy] && c.career_mark[skill::Good_miracles] && c.career_mark[skill::Faith_FX]);
    // Too few points: Pistol's broad skill costs 6.
    c.skill_points = 5;
    // With 5 points the parent at 6 is out of reach, so the call buys neither the parent nor
    // Pistol and leaves the points alone.
    buy_package_skill(s, skill::Pistol);
    EXPECT_EQ(c.skill_rank[skill::Ranged_Weapons_Modern], 0);
    EXPECT_EQ(c.skill_points, 5);
    // A later, cheaper step may still be bought.
    buy_package_skill(s, skill::Knowledge);
    EXPECT_EQ(c.skill_rank[skill::Knowledge], 1);
    // 5 - 3 = 2: a refused step does not end the buying.
    EXPECT_EQ(c.skill_points, 2);
}

// The step still buys the open broad skill and marks the closed specialty. The menu group selected
// at the end is checked too, as the purchase menu that follows starts from it.
TEST_F(CareerPackageTest, ASpaceHandBelowProgressLevel5SkipsTheClosedSpaceVehicle) {
    career(Career::Space_Hand, "Space Hand");
    c.skill_cost[skill::Space_vehicle] = 150;  // closed before progress level 5
    apply_career_package(s);
    EXPECT_EQ(c.skill_rank[skill::Vehicle_Operation], 1);
    EXPECT_EQ(c.skill_rank[skill::Space_vehicle], 0);
    EXPECT_TRUE(c.career_mark[skill::Space_vehicle]);
    EXPECT_EQ(s.skill_menu.selected_group, AbilityGroup::Dexterity);
}

TEST_F(CareerPackageTest, ADeclinedPackageMarksEverySkillAndBuysNothing) {
    career(Career::Soldier, "Soldier");
    c.package_chosen = false;
    // Rifle as first specialty also leads to Rifle and not Pistol being marked, which the check
    // after the loop confirms.
    c.combat_specialty = skill::Rifle;  // a † step passed over is still a career skill
    apply_career_package(s);
    for (SkillId id : {skill::Armor_Operation, skill::Ranged_Weapons_Modern, skill::Rifle, skill::Survival,
                       skill::Tactics, skill::Infantry_tactics})
        EXPECT_TRUE(c.career_mark[id]) << id;
    EXPECT_FALSE(c.career_mark[skill::Pistol]);
    // Compares the whole rank array with that of a new character, so a purchase of any skill would
    // be noticed.
    EXPECT_EQ(c.skill_rank, Character{}.skill_rank);
    EXPECT_EQ(c.skill_points, 60);
    EXPECT_EQ(screen_at_read(0),
              "Career: Soldier\n\nConsider more combat skills.\n\nYou have 60 points left.\n\nPress \"Enter\"...");
    EXPECT_EQ(s.skill_menu.selected_group, AbilityGroup::Strength);
}

TEST_F(CareerPackageTest, AHeroWhoBuysSeesTheChoiceEveryPurchaseAndThePointsLeft) {
    career(Career::Entertainer, "Entertainer");
    // Chosen to run out midway: 13 - 4 - 3 - 3 leaves 3 points, and Deception stays at rank 0.
    c.skill_points = 13;
    apply_career_package(s);
    EXPECT_EQ(screen_at_read(0),
              "Career: Entertainer\n\nYou chose a standard skills package.\nYou spent 4 points for Entertainment.\n"
              "You spent 3 points for Awareness.\nYou spent 3 points for Interaction.\n\nYou have 3 points left.\n\n"
              "Press \"Enter\"...");
    EXPECT_EQ(c.skill_rank[skill::Deception], 0);
    EXPECT_EQ(s.skill_menu.selected_group, AbilityGroup::Personality);
}

// With no points at all the free Trailblazing still arrives, so it is not a purchase. It gets no
// mark, while the package skill Movement is marked although nothing could be paid.
TEST_F(CareerPackageTest, SupportingCastSeesOnlyTheHeadingAndTheExtraLines) {
    c.supporting_cast = true;
    fantasy(FantasyClass::Druid);
    c.skill_points = 0;
    apply_career_package(s);
    EXPECT_EQ(transcript(), "\fAdvanced Wyrmhold character class.\nYou got trailblazing 1 for free.\n");
    EXPECT_EQ(c.skill_rank[skill::Trailblazing], 1);
    EXPECT_FALSE(c.career_mark[skill::Trailblazing]);
    EXPECT_TRUE(c.career_mark[skill::Movement]);
    // The fixture supplied four answers and four remain, which proves that no read took place.
    EXPECT_EQ(test.console.answers_left(), 4u);  // no pause
}

// The package was chosen, but with -2 points the message takes the place of the purchase lines.
// Marks are set as usual.
TEST_F(CareerPackageTest, PointsBelowZeroAreAnnouncedAndNothingIsBought) {
    career(Career::Reporter, "Reporter");
    c.skill_points = -2;
    apply_career_package(s);
    EXPECT_EQ(screen_at_read(0), "Career: Reporter\n\nYou chose a standard skills package.\n"
                                 "You are actually below zero skill points.\n\nYou have -2 points left.\n\n"
                                 "Press \"Enter\"...");
    EXPECT_EQ(c.skill_rank[skill::Interaction], 0);
    EXPECT_TRUE(c.career_mark[skill::Creativity]);
}

TEST_F(CareerPackageTest, SpellCastersAreToldToSaveSomePoints) {
    fantasy(FantasyClass::Wizard);
    apply_career_package(s);
    EXPECT_EQ(screen_at_read(0),
              "Advanced Wyrmhold character class.\n\nYou have 60 points left.\nSave a few for your magic.\n"
              "Press \"Enter\"...");
    // The group is optional and stays empty for the Wizard, whereas the careers tested above
    // select one.
    EXPECT_FALSE(s.skill_menu.selected_group.has_value());
}

// The not_marked skills belong to a branch or era that was not chosen. Such steps leave no mark,
// unlike steps that are declined, closed or too expensive, which do.
TEST_F(CareerPackageTest, BranchesAndEraConditionsChooseTheSteps) {
    struct Case {
        Career career;
        CareerBranch branch;
        int progress_level;
        bool fantasy_race;
        std::vector<SkillId> bought, not_marked;
    };
    // The pairs sit on both sides of a condition: a Scholar gets Life_Science at progress level 2
    // and Physical_Science at 3, and an Explorer gets Animal_Handling at 3 and Vehicle_Operation
    // at 7.
    const Case cases[]{
        {Career::Nyx_Occultist, CareerBranch::Mystic, 7, false, {skill::Enochian, skill::Grace},
         {skill::Hermeticism, skill::Diabolism}},
        {Career::Nyx_Visionary, CareerBranch::Shaman, 7, false, {skill::Shamanism, skill::Trance_visions},
         {skill::Voodoo, skill::Monotheism}},
        {Career::Nyx_Scientist, CareerBranch::Physicist, 7, false, {skill::Astronomy, skill::Physics},
         {skill::Life_Science, skill::Biology}},
        {Career::Explorer, CareerBranch::None, 3, false, {skill::Animal_Handling}, {}},
        {Career::Explorer, CareerBranch::None, 7, false, {skill::Vehicle_Operation}, {skill::Animal_Handling}},
        {Career::Scholar, CareerBranch::None, 2, false, {skill::Life_Science}, {skill::Physical_Science}},
        {Career::Scholar, CareerBranch::None, 3, false, {skill::Physical_Science}, {}},
        {Career::Med_Tech, CareerBranch::None, 7, false, {skill::Xenomedicine_specific_1},
         {skill::Xenomedicine_specific_2}},
    };
    for (const Case& k : cases) {
        // One character serves for all cases, so what a package writes is cleared by hand. Without
        // the reset of broad_skills_bought the limit of 9 would soon stop later cases.
        c.skill_rank = {};
        c.career_mark = {};
        c.broad_skills_bought = 0;
        // Enough points that a missing skill points to the choice of steps and not to the price.
        c.skill_points = 99;
        c.has_fx_skill = false;
        c.career_branch = k.branch;
        c.fantasy_race = k.fantasy_race;
        s.campaign.progress_level = static_cast<ProgressLevel>(k.progress_level);
        career(k.career, "x");
        test.console.add_answers({""});
        apply_career_package(s);
        for (SkillId id : k.bought) EXPECT_GE(c.skill_rank[id], 1) << int(k.career) << " " << k.progress_level << " " << id;
        for (SkillId id : k.not_marked) EXPECT_FALSE(c.career_mark[id]) << int(k.career) << " " << id;
    }
    // The Occultist's and Visionary's arts are FX skills.
    c.has_fx_skill = false;
    // has_fx_skill was cleared just before and the ranks are cleared here, so the flag checked
    // below must come from buying the Alchemist's art.
    c.skill_rank = {};
    c.career_branch = CareerBranch::Alchemist;
    career(Career::Nyx_Occultist, "Occultist");
    test.console.add_answers({""});
    apply_career_package(s);
    EXPECT_EQ(c.skill_rank[skill::Sleep_of_Morpheus], 1);
    EXPECT_TRUE(c.has_fx_skill);
}

TEST_F(CareerPackageTest, AnAustrinsGunSkillComesFirstAndACareerlessCharacterSeesNothing) {
    // The gun skill is set while has_career is still false. The first call must do nothing with
    // it, and the second, with a career, buys and marks it.
    c.austrin_gun_skill = skill::Heavy_Weapons;
    apply_career_package(s);
    EXPECT_EQ(c.skill_rank[skill::Heavy_Weapons], 0);  // no career: the package stage does not run
    EXPECT_EQ(transcript(), "");
    career(Career::Reporter, "Reporter");
    apply_career_package(s);
    EXPECT_EQ(c.skill_rank[skill::Heavy_Weapons], 1);
    EXPECT_TRUE(c.career_mark[skill::Heavy_Weapons]);
    EXPECT_EQ(c.broad_skills_bought, 5);
    // A Mindwalker without a career who took a discipline sees the heading and the points.
    c = Character{};
    // The discipline alone brings up the heading, although has_career is false after the reset.
    // Points are 0 for the same reason, and the heading prints career_name as it stands.
    c.mindwalker_discipline = skill::ESP;
    c.career_name = "0";
    test.console.add_answers({""});
    apply_career_package(s);
    EXPECT_NE(test.console.screen().find("Career: 0\n\n\nYou have 0 points left."), std::string::npos);
}

}  // namespace
