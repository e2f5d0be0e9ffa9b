// The initial skill purchase on the virtual screen: discounts and secondary professions, free skills and their
// sale, psionic mutation picks, the situation bonuses, the briefing, the purchase, the approval and its restart,
// the resistance bonuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "skills/initial_purchase.h"
#include "skills/skill_costs.h"
#include "skills/skill_purchase.h"
#include "skills/skill_stages.h"
#include "support/scenario.h"

namespace {

using namespace skill;

constexpr std::size_t good_psionic_power = 17;

// A hero with Intelligence 10 and 50 points, ready for the initial purchase.
std::unique_ptr<TestSession> hero(Species species, Profession profession, std::vector<std::string> answers) {
    // The answers are the complete script of the session: each read takes the next one, and a read
    // after the last throws InputEnded. A test that wants to stop at a certain screen gives just
    // the answers that lead to it. The session is held by pointer so that it can be returned and
    // used in place.
    auto t = std::make_unique<TestSession>(std::move(answers));
    Character& c = t->session.character;
    c.species = species;
    // The name is set by hand because the screens print it, as in "This Human character gets free
    // skills...".
    c.species_name = species == Species::Human ? "Human" : "Other";
    c.profession = profession;
    c.abilities = {10, 10, 10, 10, 10, 10};
    c.skill_points = 50;
    // Set directly and not computed from Intelligence. The briefing repeats both values, so a test
    // that changes one has to mind the other.
    c.broad_skill_limit = 6;
    return t;
}

// Splits at newlines and keeps empty rows, so an index is a screen row: [23] is the twenty-fourth.
// The part after the last newline is added even when empty, so "a\n" gives "a" and "", and an
// empty screen gives one empty row.
std::vector<std::string> rows_of(const std::string& screen) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    // The condition stores the position of the newline in end before the body uses it, and the
    // step continues right behind it.
    for (std::size_t end; (end = screen.find('\n', start)) != std::string::npos; start = end + 1)
        rows.push_back(screen.substr(start, end - start));
    rows.push_back(screen.substr(start));
    return rows;
}

// find_read gives the index of the read whose screen holds the text, or a negative number. Index 0
// is a hit on the first screen, hence the comparison with >= 0.
bool shows(const ScreenConsole& con, const std::string& text) { return con.find_read(text) >= 0; }

TEST(FreeSkills, AHumanOfAnEarlyEraGetsAnimalHandlingInsteadOfVehicles) {
    // 3 is the last progress level with Animal_Handling and 4 the first with Vehicle_Operation, so
    // the pair pins the boundary.
    for (ProgressLevel era : {3, 4}) {
        auto t = hero(Species::Human, Profession::TechOp, {"y"});
        t->session.campaign.progress_level = era;
        grant_free_skills(t->session);
        const Character& c = t->session.character;
        EXPECT_EQ(c.skill_rank[Animal_Handling], era == 3 ? 1 : 0);
        EXPECT_EQ(c.skill_rank[Vehicle_Operation], era == 3 ? 0 : 1);
        if (era == 3) {
            const std::vector<std::string> rows = rows_of(t->console.screen_at_read(0));
            const std::vector<std::string> expected = {"This Human character gets free skills...", "", "Athletics",
                                                       "Stamina", "Knowledge", "Animal_Handling", "Awareness",
                                                       "Interaction", "", "Okay? (Y/N)"};
            // Compares as many rows as are expected; rows below them are not looked at.
            for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << i;
        }
    }
}

TEST(FreeSkills, SwimSoldFromADeepfallenBringsThreePointsAndTakesAllThreeRanks) {
    // "n" rejects the free skills, "2" sells Swim, "maybe" is no valid answer and repeats the
    // review, and "y" accepts. That makes four reads in the order review, sale, review, review.
    auto t = hero(Species::Deepfallen, Profession::TechOp, {"n", "2", "maybe", "y"});
    Character& c = t->session.character;
    grant_free_skills(t->session);
    EXPECT_EQ(c.skill_rank[Swim], 0);
    EXPECT_EQ(c.skill_rank[Movement], 1);
    // 50 + 3: the sale brings one price although three ranks go. Movement, the broad skill above
    // Swim, is kept.
    EXPECT_EQ(c.skill_points, 53);
    // Read 1 is the sale menu. It was drawn before the sale, so it still lists Swim and 50 points.
    const std::vector<std::string> sale = rows_of(t->console.screen_at_read(1));
    const std::vector<std::string> expected = {"You have 50 skill points.", "", "Sell which skill (3 points each)?", "",
                                               "1. Movement", "2.   Swim", "3. Stamina", "4. Knowledge",
                                               "5. Awareness", "6. Interaction", "7. Telepathy", "", "0. Done", "",
                                               "Your choice:"};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(sale[i], expected[i]) << i;
    // After the sale the review shows what is left; "maybe" shows it again.
    EXPECT_EQ(t->console.screen_at_read(2).find("Swim"), std::string::npos);
    // One sale leads back to the review without "0. Done" being entered.
    EXPECT_EQ(t->console.screens().size(), 4u);
}

TEST(FreeSkills, AnElfChoosesItsWeaponAndAHomeMadeRaceGetsItsOwn) {
    // The weapon menu has two entries, so "3" is refused and asked again; "2" takes the primitive
    // ranged weapons, and "y" accepts the free skills.
    auto elf = hero(Species::Elf, Profession::None, {"3", "2", "y"});
    grant_free_skills(elf->session);
    EXPECT_EQ(elf->session.character.skill_rank[Ranged_Weapons_Prim], 1);
    EXPECT_EQ(elf->session.character.skill_rank[Melee_Weapons], 0);
    EXPECT_NE(elf->console.screen_at_read(0).find("Free for your elf...\n\n1. Melee Weapons\n2. Primitive ranged weapons"
                                                  "\n\nYour choice:"),
              std::string::npos);

    auto zorn = hero(Species::None, Profession::TechOp, {"y"});
    // With Species::None the free skills come from the campaign slot named by this number.
    zorn->session.character.home_made_slot = 2;
    // These are ordinals among the broad skills and not skill ids; ordinal 1 stands for
    // Armor_Operation.
    zorn->session.campaign.slot(2).free_broad_skills = {1, 3, 5, 7, 9, 11};
    zorn->session.character.fantasy_class = FantasyClass::Cleric;
    grant_free_skills(zorn->session);
    const Character& c = zorn->session.character;
    int owned = 0;
    // The comparison adds 1 for each skill with a rank above 0, so the total counts skills and not
    // ranks. It would also reveal a free skill that nobody asked for.
    for (SkillId id = 1; id <= Last; ++id) owned += c.skill_rank[id] > 0;
    EXPECT_EQ(owned, 7);  // six broad skills by ordinal and the Cleric's Faith_FX
    EXPECT_EQ(c.skill_rank[Faith_FX], 1);
    EXPECT_EQ(c.skill_rank[Armor_Operation], 1);  // ordinal 1
}

// Reads 0 to 3 take "1" (Bio-armor), "1" again (no longer offered), "60" (refused) and "2"
// (Bioweapon). Read 4 is the confirmation and gets "n". The second attempt uses "3", "4" and "y".
TEST(PsionicMutation, TwoPicksAtRankThreeNeverForSale) {
    auto t = hero(Species::Human, Profession::TechOp, {"1", "1", "60", "2", "n", "3", "4", "y"});
    Session& s = t->session;
    // Prices are computed before the picks so that both kinds can be checked afterwards: 200 for a
    // chosen skill, and the normal 4 for Bio_armor, which was picked and given back.
    compute_skill_costs(s);
    choose_psionic_mutation_skills(s, 2);
    const ScreenConsole& con = t->console;
    // With two picks the heading carries a number. The comparison takes just the 27 characters of
    // the heading.
    EXPECT_EQ(con.screen_at_read(0).substr(0, 27), "Choose psionic mutation #1:");
    EXPECT_NE(con.screen_at_read(0).find("2 more.  Enter your choice..."), std::string::npos);
    EXPECT_NE(con.screen_at_read(0).find(" 1.   Bio-armor"), std::string::npos);
    // The row taken is no longer offered: "1" again shows the screen again.
    EXPECT_EQ(con.screen_at_read(1).find(" 1.   Bio-armor"), std::string::npos);
    EXPECT_NE(con.screen_at_read(1).find("\n1 more.  Enter your choice..."), std::string::npos);
    EXPECT_NE(con.screen_at_read(4).find("  Bio-armor\n  Bioweapon\n\nIs this what you want for your psionic mutant?"),
              std::string::npos);
    // "n" forgot both picks; the second attempt took rows 3 and 4.
    const Character& c = s.character;
    // The rejected picks must lose their rank as well as their place in the list, otherwise the
    // mutant would end with four skills.
    EXPECT_EQ(c.skill_rank[Bio_armor], 0);
    EXPECT_EQ(c.skill_rank[Bioweapon], 0);
    EXPECT_EQ(c.skill_rank[Clamber], 3);
    EXPECT_EQ(c.skill_rank[Control_Metabolism], 3);
    EXPECT_EQ(c.psionic_mutation_skills[0], Clamber);
    EXPECT_EQ(c.psionic_mutation_skills[1], Control_Metabolism);
    // The fixed price lies far above the point where a skill counts as closed, so the later
    // purchase cannot raise these skills.
    EXPECT_EQ(c.skill_cost[Clamber], 200);
    EXPECT_EQ(c.skill_cost[Control_Metabolism], 200);
    EXPECT_EQ(c.skill_cost[Bio_armor], 4);  // a non-mindwalker's price
    // No answer is left over, so the dialogue asked exactly as often as traced.
    EXPECT_EQ(con.answers_left(), 0u);

    // One pick: no number in the heading. The rows stand in three columns.
    auto one = hero(Species::Human, Profession::TechOp, {"54", "y"});
    // The second session picks a single skill. "54" is accepted here, while "60" was refused
    // above.
    choose_psionic_mutation_skills(one->session, 1);
    const std::vector<std::string> rows = rows_of(one->console.screen_at_read(0));
    EXPECT_EQ(rows[0], "Choose psionic mutation:");
    // Entry 1 is in row 2 and entry 15 in row 16, so the first column holds fifteen rows. Entry 16
    // starts the second column at position 26 and entry 31 the third at position 53, both again in
    // row 2.
    EXPECT_EQ(rows[2].substr(0, 15), " 1.   Bio-armor");
    EXPECT_EQ(rows[2].substr(26, 18), "16.   Mind_Reading");
    EXPECT_EQ(rows[2].substr(53), "31.   Kinetic_Blow");
    EXPECT_EQ(rows[16].substr(0, 13), "15.   Empathy");
    EXPECT_EQ(one->session.character.skill_rank[Undo], 3);
}

TEST(InitialPurchase, ACombatSpecAtProgressLevelThree) {
    // Free skills kept; 2 is not offered, 10 (Pistol) is offered but closed with its broad skill; 5 is Blade.
    auto t = hero(Species::Human, Profession::CombatSpec, {"y", "2", "10", "5", "", "0", "y"});
    // The seven reads in order are free skills, combat menu three times ("2" and "10" are refused,
    // "5" is taken), briefing, purchase menu and approval. The indexes used below follow from
    // this.
    Session& s = t->session;
    s.campaign.progress_level = 3;
    // With these rules off the briefing starts directly with the Intelligence line; with them on,
    // a line about the rules stands first.
    s.campaign.rules_2a_2b = false;
    run_initial_skill_purchase(s);
    const ScreenConsole& con = t->console;
    // The numbers belong to the skills and are not closed up when an entry is hidden, so 1 is
    // followed by 5.
    const std::vector<std::string> menu = rows_of(con.screen_at_read(1));
    const std::vector<std::string> expected = {
        "Purchase and obtain a combat specialist situation bonus for...", "",
        " 1.   Combat_armor", " 5.   Blade", " 6.   Bludgeon", " 8.   Brawl", " 9.   Power_martial_arts",
        "10.   Pistol", "13.   Bow", "14.   Crossbow", "15.   Flintlock", "16.   Sling", "", "Enter your choice:"};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(menu[i], expected[i]) << i;
    EXPECT_EQ(con.screens().size(), 7u);
    const Character& c = s.character;
    EXPECT_EQ(c.combat_specialty, Blade);
    EXPECT_EQ(c.skill_rank[Melee_Weapons], 1);
    EXPECT_EQ(c.skill_rank[Blade], 1);
    EXPECT_EQ(c.skill_rank[Ranged_Weapons_Modern], 0);
    // The broad skill that comes with the bonus specialty counts here, unlike a parent bought by a
    // package. One of six is used, and the purchase menu accordingly says that 5 remain.
    EXPECT_EQ(c.broad_skills_bought, 1);
    EXPECT_EQ(c.skill_points, 50 - 5 - 2);  // Combat Spec prices
    // The hero came without a level, so this stage set it to 1. A level chosen earlier is kept, as
    // the Robot test shows.
    EXPECT_EQ(c.level, 1);
    const std::vector<std::string> briefing = rows_of(con.screen_at_read(4));
    // The amounts agree with the check above: 5 for the broad skill and 2 for the specialty leave
    // 43.
    const std::vector<std::string> lines = {"As a Human with intelligence 10,",
                                            "  you may purchase up to 6 broad skills.",
                                            "",
                                            "You already spent 5 points for Melee_Weapons.",
                                            "  This is your first broad skill.",
                                            "Next, you spent 2 points for  Blade.",
                                            "  This is your first specialty skill.",
                                            "",
                                            "You now have 43 skill points.",
                                            "",
                                            "You do not have to spend all your points.",
                                            "",
                                            "Press \"Enter\" to continue..."};
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(briefing[i], lines[i]) << i;
    // No career: the group menu alone, then the approval list with the career marks.
    EXPECT_EQ(rows_of(con.screen_at_read(5))[23], "5 broad skills, 43 skill points remain.  Enter your choice (0-7):");
    // A star stands for a career mark and a blank for none. Broad skills are listed without a
    // rank, specialties are indented and show theirs.
    const std::vector<std::string> approval = rows_of(con.screen_at_read(6));
    EXPECT_EQ(approval[0], "*Athletics");
    EXPECT_EQ(approval[1], "*Melee_Weapons");
    EXPECT_EQ(approval[2], "*  Blade 1");
    EXPECT_EQ(approval[3], "*Stamina");
    EXPECT_EQ(approval[23], "Okay? (Y/N)");
    // The flag is down again after the approval, and the ranks reached so far are kept as the
    // ranks at creation.
    EXPECT_FALSE(c.initial_purchase);
    EXPECT_EQ(c.skill_rank_at_creation[Blade], 1);
}

TEST(InitialPurchase, TheCombatHintOfACareer) {
    struct Case {
        Career career;
        const char* hint;
    };
    // The hint names menu numbers and depends on the career alone in these cases, since the
    // progress level stays at the session's default.
    const Case cases[] = {
        {Career::Brawler, "You probably want 8.   Brawl."},
        {Career::Heavy_Gunner, "You probably want 3 or 4, heavy weapons."},
        {Career::Martial_Artist, "You probably want 9.   Power_martial_arts or 6.   Bludgeon."},
        {Career::Law_Enforcer, "You probably want 10, 11 or 12."},
    };
    for (const Case& k : cases) {
        // "y" accepts the free skills and "11" answers the combat menu. The script then ends
        // before the stage does.
        auto t = hero(Species::Human, Profession::CombatSpec, {"y", "11"});
        t->session.character.career = k.career;
        t->session.character.has_career = true;
        // The throw is how the test leaves the stage early. The screens read until then stay
        // available in the console.
        EXPECT_THROW(run_initial_skill_purchase(t->session), InputEnded);
        // The search text starts with the last menu row, so the hint has to stand between the list
        // and the prompt and not elsewhere.
        EXPECT_NE(t->console.screen_at_read(1).find(std::string("16.   Sling\n\n") + k.hint + "\n\nEnter your choice:"),
                  std::string::npos)
            << k.hint;
    }
}

// In the first round "1" answers the gun bonus with Heavy Weapons and "10" takes Pistol; "2", "8"
// and "0" are a group, a purchase and the end. After "n" the questions come again, and "2" and
// "11" give Modern Ranged Weapons and Rifle.
TEST(InitialPurchase, NoAtTheApprovalReturnsEveryPointAndAsksTheBonusesAgain) {
    auto t = hero(Species::Human, Profession::CombatSpec,
                  {"y", "1", "10", "", "2", "8", "0", "n",  // Pistol, then one more purchase, rejected
                   "y", "2", "11", "", "0", "y"});          // Rifle, approved
    Session& s = t->session;
    s.character.nation = Nation::Austrin;
    run_initial_skill_purchase(s);
    const Character& c = s.character;
    const ScreenConsole& con = t->console;
    EXPECT_GE(con.find_read("Purchase and take your Austrin gun bonus in...\n\n1. Heavy Weapons\n"
                            "2. Modern Ranged Weapons\n\nEnter your choice:"),
              0);
    EXPECT_EQ(c.austrin_gun_skill, Ranged_Weapons_Modern);
    EXPECT_EQ(c.combat_specialty, Rifle);
    // Together with the rank of 1 for Rifle this shows that the rejected round left no purchase
    // behind.
    EXPECT_EQ(c.skill_rank[Pistol], 0);
    EXPECT_EQ(c.skill_rank[Rifle], 1);
    EXPECT_EQ(c.skill_rank[Athletics], 1);  // the free skills came again
    // 42 points: 5 for Ranged_Weapons_Modern and 3 for Rifle. The broad skill is paid for and
    // counted once, although it serves both the gun bonus and the specialty.
    EXPECT_EQ(c.skill_points, 50 - 5 - 3);
    EXPECT_EQ(c.broad_skills_bought, 1);
    EXPECT_EQ(con.answers_left(), 0u);
}

TEST(InitialPurchase, SecondaryProfessions) {
    // A Shadow_Spy Diplomat gets Tech Op without a menu.
    auto spy = hero(Species::Human, Profession::Diplomat, {"y", "", "n", "", "0", "y"});
    // This career fixes the second profession, so the script starts with the free skills. "n"
    // declines the skills package.
    spy->session.character.career = Career::Shadow_Spy;
    spy->session.character.has_career = true;
    run_initial_skill_purchase(spy->session);
    EXPECT_FALSE(shows(spy->console, "secondary profession"));
    EXPECT_TRUE(spy->session.character.has_discount(Profession::TechOp));
    // The character's own profession has its discount flag as well; the secondary one is added to
    // it.
    EXPECT_TRUE(spy->session.character.has_discount(Profession::Diplomat));
    EXPECT_FALSE(spy->session.character.has_discount(Profession::CombatSpec));

    // A Clergy Diplomat chooses; Mindwalker and Adept are hidden where the campaign has none.
    auto priest = hero(Species::Human, Profession::Diplomat, {"4", "5", "x", "2", "y", "", "n", "", "0", "y"});
    // Without mindwalkers the menu ends at 3, so "4" and "5" are refused like the letter "x", and
    // the fourth answer "2" takes Free Agent.
    priest->session.campaign.mindwalkers_exist = false;
    priest->session.character.career = Career::Clergy;
    priest->session.character.has_career = true;
    run_initial_skill_purchase(priest->session);
    // Read 0 is the secondary profession menu, which therefore comes before the free skills.
    const std::vector<std::string> menu = rows_of(priest->console.screen_at_read(0));
    const std::vector<std::string> expected = {"Diplomat's secondary profession...", "",
                                               "Purchase skills at cost for...", "", "1. Combat Specialist",
                                               "2. Free Agent", "3. Technical Operative", "", "Enter your choice:"};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(menu[i], expected[i]) << i;
    EXPECT_TRUE(priest->session.character.has_discount(Profession::FreeAgent));
    EXPECT_FALSE(priest->session.character.has_discount(Profession::Mindwalker));

    // An Adept's menu offers Mindwalker when the campaign has mindwalkers.
    auto adept = hero(Species::Human, Profession::Adept, {"5", "y", "", "0", "y"});
    // The FX level and the guide are set so that an Adept has FX skills to buy, as the last checks
    // on the purchase menu show.
    adept->session.campaign.fx_level = 2;
    adept->session.campaign.guide_to_fx = true;
    run_initial_skill_purchase(adept->session);
    EXPECT_NE(adept->console.screen_at_read(0).find("Adept's secondary profession...\n\nPurchase skills at cost for..."
                                                    "\n\n1. Combat Specialist\n2. Diplomat\n3. Free Agent\n"
                                                    "4. Technical Operative\n5. Mindwalker\n\nEnter your choice:"),
              std::string::npos);
    // "5" exists here because mindwalkers_exist was left alone; the menu of the priest had no such
    // row.
    EXPECT_TRUE(adept->session.character.has_discount(Profession::Mindwalker));
    // An Adept starts in the FX group.
    EXPECT_NE(adept->console.screen_at_read(3).find("7. FX"), std::string::npos);
    EXPECT_NE(adept->console.screen_at_read(3).find("Arcane_Magic_FX"), std::string::npos);
}

TEST(InitialPurchase, AMindwalkerTakesAFirstDiscipline) {
    // 3 is hidden without the supplement: the menu comes again.
    auto t = hero(Species::Human, Profession::Mindwalker, {"y", "3"});
    // Hides discipline 3. The others keep their numbers, and the prompt still says 1-5.
    t->session.campaign.mindwalking_supplement = false;
    EXPECT_THROW(run_initial_skill_purchase(t->session), InputEnded);
    // Three reads: the free skills, the menu, and the menu again after the refused "3". The read
    // that found no answer is recorded too.
    EXPECT_EQ(t->console.screens().size(), 3u);
    EXPECT_NE(t->console.screen_at_read(1).find("1.  Biokinesis\n2.  ESP\n4.  Telekinesis\n5.  Telepathy\n\n"
                                                "Your choice (1-5):"),
              std::string::npos);

    auto m = hero(Species::Human, Profession::Mindwalker, {"y", "5", "", "", "0", "y"});
    run_initial_skill_purchase(m->session);
    const Character& c = m->session.character;
    EXPECT_EQ(c.mindwalker_discipline, Telepathy);
    EXPECT_EQ(c.skill_rank[Telepathy], 1);
    // The first discipline takes one of the allowed broad skills and costs 5 of the 50 points.
    EXPECT_EQ(c.broad_skills_bought, 1);
    EXPECT_EQ(c.skill_points, 45);
    EXPECT_NE(m->console.screen_at_read(2).find("Your choice (1-5): 5\n\nYou spent 5 points for Telepathy.\n"
                                                "  This is your first broad skill.\n\nPress \"Enter\"..."),
              std::string::npos);
}

TEST(InitialPurchase, SupportingCastGetsOneHundredPointsAndNoPurchase) {
    // "n" and "1" sell Athletics, "y" accepts the rest and "10" takes Pistol. There is no answer
    // for a briefing, a purchase menu or an approval, because supporting cast does not get them.
    auto t = hero(Species::Human, Profession::CombatSpec, {"n", "1", "y", "10"});
    t->session.character.supporting_cast = true;
    t->session.character.career = Career::Soldier;
    t->session.character.has_career = true;
    run_initial_skill_purchase(t->session);
    const Character& c = t->session.character;
    // The value is set and not added up: neither the 3 points for Athletics nor the price of
    // Pistol shows in it.
    EXPECT_EQ(c.skill_points, 100);
    EXPECT_EQ(c.skill_rank[Athletics], 0);  // sold
    EXPECT_EQ(c.skill_rank[Pistol], 1);
    // The Soldier career has a package, but supporting cast is not asked about it and the flag
    // stays false.
    EXPECT_FALSE(c.package_chosen);
    EXPECT_EQ(t->console.answers_left(), 0u);
}

TEST(InitialPurchase, ResistanceBonusesOfAFreeAgentAndAConcordan) {
    // The last three answers come after the approval: "5" is beyond the four entries and is asked
    // again, "2" is the Free Agent's choice and "4" the Concordan's.
    auto t = hero(Species::Human, Profession::FreeAgent, {"y", "", "0", "y", "5", "2", "4"});
    t->session.character.nation = Nation::Concordan;
    run_initial_skill_purchase(t->session);
    const Character& c = t->session.character;
    // Both fields hold the menu number as entered, so 2 is Dexterity and 4 is Will. They are kept
    // apart because one character can have both bonuses.
    EXPECT_EQ(c.free_agent_resistance_bonus, 2);
    EXPECT_EQ(c.concordan_resistance_bonus, 4);
    EXPECT_GE(t->console.find_read("Free agent resistance bonus applied to...\n\n1. Strength\n2. Dexterity\n"
                                   "3. Intelligence\n4. Will\n\nEnter your choice:"),
              0);
    EXPECT_GE(t->console.find_read("Concordan resistance bonus applied to..."), 0);
}

TEST(InitialPurchase, AnArmouredRobotGetsItsPoweredArmorFirst) {
    auto t = hero(Species::Robot, Profession::None, {"y", "", "0", "y"});
    Character& c = t->session.character;
    // This flag brings Powered_armor without a question: the script has just the free skills,
    // briefing, end of purchase and approval.
    c.robot_armoured = true;
    c.broad_skill_limit = 99;
    c.level = 3;
    run_initial_skill_purchase(t->session);
    EXPECT_EQ(c.level, 3);  // chosen before this stage
    EXPECT_EQ(c.skill_rank[Armor_Operation], 1);  // a hero robot's free skill
    EXPECT_EQ(c.skill_rank[Powered_armor], 1);
    // Powered_armor costs 3. Its broad skill Armor_Operation was free, so nothing else is taken
    // from the 50.
    EXPECT_EQ(c.skill_points, 47);
    // A robot's briefing has no Intelligence lines.
    EXPECT_EQ(t->console.screen_at_read(1).substr(0, 30), "Rules 2A & 2B are in effect.\n\n");
}

TEST(InitialPurchase, TheApprovalListContinuesInASecondColumn) {
    // Strength skills, always the first entry of the list, until 24 skills are owned; 21 and up go right.
    std::vector<std::string> answers = {"y", "", "1"};
    // Numbers up to 7 select groups, so "8" is the first skill of the list shown. Whenever that
    // skill can go no further, the same number reaches the next one, and the script need not know
    // the names.
    for (int n = 0; n < 45; ++n) answers.push_back("8");
    answers.insert(answers.end(), {"0", "y"});
    auto t = hero(Species::Human, Profession::TechOp, answers);
    Character& c = t->session.character;
    // High enough that neither the points nor the broad skill limit ends the 45 purchases early.
    c.skill_points = 300;
    c.broad_skill_limit = 30;
    run_initial_skill_purchase(t->session);
    // The approval is the last screen read.
    const std::vector<std::string> approval = rows_of(t->console.screens().back());
    EXPECT_EQ(approval[0], " Armor_Operation                         Stamina");
    EXPECT_EQ(approval[1], "   Combat_armor 3                        Knowledge");
    EXPECT_EQ(approval[18], "   Brawl 2");
    // The left column ends here with entry 20. Entries 21 to 24 stand in rows 0 to 3 on the right,
    // from Stamina to Interaction, so this row has nothing beside it.
    EXPECT_EQ(approval[19], " Vehicle_Operation");
    EXPECT_EQ(approval[3], " Athletics                               Interaction");
    EXPECT_EQ(approval[23], "Okay? (Y/N)");
    EXPECT_EQ(c.skill_rank_at_creation[Brawl], 2);
}

// The menu number shown before a skill name on a screen, e.g. " 23. Brick [9]" gives 23.
int entry_number(const std::string& screen, const std::string& name) {
    // The bracket belongs to the search text, so a skill whose longer name merely begins the same
    // way does not match.
    const std::size_t at = screen.find(". " + name + " [");
    // Fewer than two characters before the dot would make the subtraction below wrap around, so
    // this counts as not found.
    if (at == std::string::npos || at < 2) return -1;
    // The two characters before the dot hold the number. std::stoi skips a leading blank, so " 9"
    // gives 9.
    return std::stoi(screen.substr(at - 2, 2));
}

TEST(InitialPurchase, ARejectedSuperPowerLeavesNoDiscountBehind) {
    // Two sessions must be prepared alike, because the entry number read from the first is typed
    // into the second.
    auto adept = [](std::vector<std::string> answers) {
        auto t = hero(Species::Human, Profession::Adept, std::move(answers));
        t->session.campaign.fx_level = 3;
        t->session.campaign.guide_to_fx = true;
        // Takes its values from the campaign, so it has to follow the two campaign settings above.
        t->session.skills.apply_campaign_fx_costs(t->session.campaign);
        return t;
    };
    // A trial run with no answer for the purchase menu. It stops there, and the last screen shows
    // where Brick stands.
    auto look = adept({"1", "y", ""});
    EXPECT_THROW(run_initial_skill_purchase(look->session), InputEnded);
    const int brick = entry_number(look->console.screens().back(), "Brick");
    // Rules out both -1 for a missing entry and the group numbers. ASSERT ends the test here, as a
    // wrong number would turn the script below into a different dialogue.
    ASSERT_GT(brick, 7);

    // Brick (with its message), done, rejected; then done and approved.
    auto t = adept({"1", "y", "", std::to_string(brick), "", "0", "n", "y", "", "0", "y"});
    // After "n" the script has no second "1": the secondary profession is not asked again, while
    // free skills, briefing and purchase are.
    run_initial_skill_purchase(t->session);
    const Character& c = t->session.character;
    EXPECT_GE(t->console.find_read("You will receive a discount of -1 for this"), 0);
    EXPECT_EQ(c.skill_rank[Brick], 0);
    EXPECT_FALSE(c.has_super_power);
    EXPECT_FALSE(c.has_fx_skill);
    // Buying Brick had set a discount. If it outlived the rejection, later purchases would be
    // priced for a power the character does not own.
    EXPECT_EQ(c.discount_skill, None);
    EXPECT_EQ(c.skill_cost[Hermeticism], 9);  // an art is open again
    EXPECT_EQ(c.skill_points, 50);
    // An unused answer would mean that the second round ended sooner than the script expects.
    EXPECT_EQ(t->console.answers_left(), 0u);
}

TEST(InitialPurchase, PsionicMutationSkillsStayFixedWhenTheFirstSuperPowerRepricesEverything) {
    // "1" and "y" pick and confirm Bio_armor; the empty answer is for the message that comes with
    // the first super power.
    auto t = hero(Species::Human, Profession::TechOp, {"1", "y", ""});
    Session& s = t->session;
    s.campaign.fx_level = 3;
    s.campaign.guide_to_fx = true;
    s.skills.apply_campaign_fx_costs(s.campaign);
    // The order matters: campaign FX costs first, then the character's prices, then the pick,
    // which puts 200 over the computed price.
    compute_skill_costs(s);
    choose_psionic_mutation_skills(s, 1);
    EXPECT_EQ(s.character.skill_cost[Bio_armor], 200);
    s.character.skill_points = 40;
    // Called directly, without the menu. Owning Brick leads to new prices, and the check after it
    // makes sure that the pick's 200 is not replaced by a computed one.
    buy_skill(s, Brick);
    EXPECT_EQ(s.character.skill_cost[Bio_armor], 200);
}

// Every profession is compared for each case, so a discount too many fails as surely as one
// missing.
TEST(InitialPurchase, DiscountsThatComeWithoutAMenu) {
    struct Case {
        Profession profession;
        FantasyClass fantasy_class;
        Career career;
        std::vector<Profession> discounts;
    };
    using P = Profession;
    using F = FantasyClass;
    const Case cases[] = {
        {P::Diplomat, F::None, Career::Shadow_Spy, {P::Diplomat, P::TechOp}},
        {P::Diplomat, F::None, Career::Nyx_Antiquarian, {P::Diplomat, P::TechOp}},
        {P::Diplomat, F::None, Career::Nyx_Dilettante, {P::Diplomat, P::TechOp}},
        {P::Diplomat, F::None, Career::Nyx_Facilitator, {P::Diplomat, P::TechOp}},
        {P::Diplomat, F::None, Career::Nyx_Occultist, {P::Diplomat, P::TechOp}},
        {P::Diplomat, F::None, Career::Nyx_Psychic, {P::Diplomat, P::TechOp}},
        {P::Diplomat, F::None, Career::Nyx_Visionary, {P::Diplomat, P::TechOp}},
        {P::Diplomat, F::None, Career::Nyx_Military_Officer, {P::Diplomat, P::CombatSpec}},
        {P::TechOp, F::None, Career::Doctor, {P::TechOp}},
        {P::FreeAgent, F::None, Career::Spy, {P::FreeAgent}},
        {P::None, F::Fighter, Career::None, {P::CombatSpec}},
        {P::None, F::Paladin, Career::None, {P::CombatSpec}},
        {P::None, F::Ranger, Career::None, {P::CombatSpec}},
        // A Cleric or Druid gets the Diplomat's discount but is no Diplomat: no secondary profession.
        {P::None, F::Cleric, Career::None, {P::Diplomat}},
        {P::None, F::Druid, Career::None, {P::Diplomat}},
        {P::None, F::Wizard, Career::None, {P::TechOp}},
        {P::None, F::Bard, Career::None, {P::FreeAgent}},
        {P::None, F::Thief, Career::None, {P::FreeAgent}},
    };
    for (const Case& k : cases) {
        // With no answers the stage ends at its first read. The flags are already set by then, and
        // the screen of that read is recorded, so a secondary profession menu would be found
        // below.
        auto t = hero(Species::Human, k.profession, {});
        Character& c = t->session.character;
        c.fantasy_class = k.fantasy_class;
        // Derived from the class so that the class cases count as fantasy characters and the
        // career cases do not.
        c.fantasy_race = k.fantasy_class != F::None;
        c.career = k.career;
        c.has_career = k.career != Career::None;
        c.profession_discount.fill(true);  // left over: the phase clears every flag first
        EXPECT_THROW(run_initial_skill_purchase(t->session), InputEnded);
        EXPECT_FALSE(shows(t->console, "secondary profession")) << int(k.career) << " " << int(k.fantasy_class);
        for (int p = static_cast<int>(P::CombatSpec); p <= static_cast<int>(P::Adept); ++p) {
            // True when the profession is in the list of the case. A linear search is enough for
            // one or two entries.
            const bool expected = std::find(k.discounts.begin(), k.discounts.end(), static_cast<P>(p)) != k.discounts.end();
            EXPECT_EQ(c.has_discount(static_cast<P>(p)), expected)
                << int(k.career) << " " << int(k.fantasy_class) << " profession " << p;
        }
    }
}

// Later eras add entries and take none away: 1 adds entry 1, 2 adds 14, 3 adds 10 and 15, 4 adds
// 3, 11 and 12, 5 adds 4 and 7, and 6 adds 2. A Xereen has the same two entries at both ends of
// the range.
TEST(InitialPurchase, TheCombatCandidatesOfEachEra) {
    struct Case {
        Species species;
        ProgressLevel era;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {Species::Human, 0, {5, 6, 8, 9, 13, 16}},
        {Species::Human, 1, {1, 5, 6, 8, 9, 13, 16}},
        {Species::Human, 2, {1, 5, 6, 8, 9, 13, 14, 16}},
        {Species::Human, 3, {1, 5, 6, 8, 9, 10, 13, 14, 15, 16}},
        {Species::Human, 4, {1, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {Species::Human, 5, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {Species::Human, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {Species::Xereen, 8, {8, 9}},
        {Species::Xereen, 0, {8, 9}},
    };
    for (const Case& k : cases) {
        // "y" accepts the free skills, and the input ends at the combat menu, which is read 1.
        auto t = hero(k.species, Profession::CombatSpec, {"y"});
        t->session.campaign.progress_level = k.era;
        EXPECT_THROW(run_initial_skill_purchase(t->session), InputEnded);
        std::vector<int> shown;
        // A menu row has its number in the first two characters, a dot at index 2 and a blank at
        // index 3; headings, hints and the prompt do not fit this. The length is tested first so
        // that both indexes exist. " 5.   Blade" gives 5.
        for (const std::string& row : rows_of(t->console.screen_at_read(1)))
            if (row.size() > 3 && row[2] == '.' && row[3] == ' ') shown.push_back(std::stoi(row.substr(0, 2)));
        // Vectors compare in order, so the rows must also appear by ascending number.
        EXPECT_EQ(shown, k.offered) << int(k.species) << " at " << int(k.era);
    }
}

TEST(InitialPurchase, TheCombatHintOnlyFromProgressLevelFourAndOnlyForItsCareers) {
    struct Case {
        Career career;
        ProgressLevel era;
        bool hint;
    };
    // Bodyguard at 3 and 4 shows the boundary on one career. The cases without a hint at level 7
    // show that the level alone is not enough.
    const Case cases[] = {
        {Career::Bodyguard, 3, false},    {Career::Bodyguard, 4, true},       {Career::Soldier, 7, true},
        {Career::Corporate_Security, 7, true}, {Career::Ship_Gunner, 7, true}, {Career::Mercenary, 7, false},
        {Career::Space_Hand, 7, false},   {Career::Nyx_Soldier, 7, false},    {Career::Nyx_Martial_Artist, 7, false},
    };
    for (const Case& k : cases) {
        auto t = hero(Species::Human, Profession::CombatSpec, {"y"});
        t->session.campaign.progress_level = k.era;
        t->session.character.career = k.career;
        t->session.character.has_career = true;
        EXPECT_THROW(run_initial_skill_purchase(t->session), InputEnded);
        const std::string& menu = t->console.screen_at_read(1);
        EXPECT_EQ(menu.find("You probably want ") != std::string::npos, k.hint) << int(k.career) << " " << int(k.era);
        // With a hint the prompt follows a full stop, without one it follows the last menu row
        // directly. This also catches stray empty lines where a hint is left out.
        EXPECT_NE(menu.find(k.hint ? ".\n\nEnter your choice:" : "Sling\n\nEnter your choice:"), std::string::npos)
            << int(k.career);
    }
}

TEST(InitialPurchase, NoAtTheApprovalAsksThePackageQuestionAgain) {
    // Bought and rejected, then declined and approved.
    auto t = hero(Species::Human, Profession::TechOp, {"y", "", "y", "", "0", "n", "y", "", "n", "", "0", "y"});
    Character& c = t->session.character;
    c.career = Career::Reporter;
    c.career_name = "Reporter";
    c.has_career = true;
    run_initial_skill_purchase(t->session);
    const ScreenConsole& con = t->console;
    // ASSERT is needed because the next search starts at first + 1; with -1 it would start at 0
    // and could take the first question for the second.
    const int first = con.find_read("Buy the skills package for your Reporter? (Y/N)");
    ASSERT_GE(first, 0);
    EXPECT_GE(con.find_read("Buy the skills package for your Reporter? (Y/N)", first + 1), 0);
    // The answer of the second round counts, although the first round had chosen the package.
    EXPECT_FALSE(c.package_chosen);
    EXPECT_EQ(c.skill_rank[Interaction], 1);  // free, not bought
    EXPECT_EQ(c.skill_rank[Interview], 0);
    EXPECT_EQ(c.skill_rank[Creativity], 0);
    // The rejected purchase is gone, yet the mark is there: a declined package still marks its
    // skills.
    EXPECT_TRUE(c.career_mark[Creativity]);
    // Everything spent on the package in the first round came back, and nothing was bought in the
    // second.
    EXPECT_EQ(c.skill_points, 50);
    EXPECT_EQ(con.answers_left(), 0u);
}

TEST(InitialPurchase, AWyrmholdCharacterIsNeverAskedForItsPackage) {
    // The script has two pauses and no Y/N between them, so a question about the package would
    // meet an empty answer and upset the rest of the dialogue.
    auto t = hero(Species::Dwarf, Profession::None, {"y", "", "", "0", "y"});
    Character& c = t->session.character;
    c.fantasy_race = true;
    c.fantasy_class = FantasyClass::Thief;
    c.career_name = "WYRM class";
    run_initial_skill_purchase(t->session);
    EXPECT_FALSE(shows(t->console, "Buy the skills package"));
    // The flag is set without being asked, and the class package is bought under it.
    EXPECT_TRUE(c.package_chosen);
    EXPECT_EQ(c.skill_rank[Climb], 1);  // the class package, with Athletics free
    EXPECT_EQ(c.skill_rank[Stealth], 1);
    EXPECT_EQ(t->console.answers_left(), 0u);
}

}  // namespace
