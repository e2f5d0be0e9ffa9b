// Robot construction: the parts screen, its closing rules, the finish with its defaults and the processor.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cyber/cyber_stages.h"
#include "cyber/robot_parts.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// Drives the whole robot construction stage with scripted console answers and then checks what the
// player saw and what the hero became. The fixture sets up a robot hero; a test may adjust level,
// points or Constitution, then queues its answers, and build_robot consumes them one per read.
// Screens are kept by read number, counted from 0, so the screen for read 3 is the one the fourth
// answer replied to. A typical script buys parts by number, closes the parts screen with 0 and
// accepts the final list with y. Two rule tests call the chassis and processor functions directly,
// without a console.
constexpr int Con = 2, Int = 3;
using namespace part;

// A robot hero at progress level 7 with Constitution 10 and 20 skill points.
struct RobotTest : ::testing::Test {
    // The session must be declared before the two references, because members are initialised in
    // declaration order and s and c are bound into it.
    TestSession test;
    Session& s = test.session;
    Character& c = s.character;

    // Constitution is index 2 (10) and Intelligence index 3 (13). Constitution 10 lies in the
    // range where no chassis has to be chosen first, so tests that are not about the chassis can
    // buy in any order.
    RobotTest() {
        c.species = Species::Robot;
        c.abilities = {8, 6, 10, 13, 5, 4};
        c.ability_max = {18, 12, 18, 13, 10, 8};
        c.skill_points = 20;
        s.campaign.progress_level = 7;
    }

    // Anything the test wants different must be set before this call. The leftover check catches a
    // stage that ended early, for example one that took 0 as final where the test expected a
    // refusal.
    void run(std::vector<std::string> answers) {
        test.console.add_answers(answers);
        build_robot(s);
        EXPECT_EQ(test.console.answers_left(), 0u);
    }
    const std::string& screen(std::size_t read) { return test.console.screen_at_read(read); }
    std::string row(std::size_t read, int r) { return row_of(screen(read), r); }
    // The part numbers shown on a parts screen.
    std::vector<int> shown(std::size_t read) {
        std::vector<int> parts;
        const std::string& text = screen(read);
        // Entries are searched in the form the screen prints them: the number padded to two places
        // and the name cut to 16 characters. Searching for the full name would miss long ones such
        // as part 22, shown as "Neutronite, heav".
        for (int i = 1; i <= part::count; ++i) {
            const std::string entry = (i < 10 ? " " : "") + std::to_string(i) + ". " +
                                      std::string(robot_part(i).name.substr(0, 16));
            if (contains(text, entry)) parts.push_back(i);
        }
        return parts;
    }
    std::vector<int> owned() const {
        std::vector<int> parts;
        // Part numbers start at 1 and index robot_parts directly, so the result is in ascending
        // part order, whatever the order of purchase.
        for (int i = 1; i <= part::count; ++i)
            if (c.robot_parts[i]) parts.push_back(i);
        return parts;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Rules

TEST(RobotRules, ChassisSizesByConstitution) {
    struct Case {
        int constitution;
        std::vector<int> fitting;
    };
    // The cases sit on both sides of the limits. Constitution 14 already loses three sizes but may
    // still buy in any order, while 15 must take a chassis first; at the low end, 5 must and 8
    // need not.
    const Case cases[] = {
        {3, {Under_10_cm}},
        {5, {Under_10_cm, From_11_to_50_cm, From_51_cm_to_1_m}},
        {8, {Under_10_cm, From_11_to_50_cm, From_51_cm_to_1_m, From_1_m_to_2_m, From_2_m_to_3_m, Over_3_m}},
        {12, {From_51_cm_to_1_m, From_1_m_to_2_m, From_2_m_to_3_m, Over_3_m}},
        {14, {From_1_m_to_2_m, From_2_m_to_3_m, Over_3_m}},
        {15, {From_2_m_to_3_m, Over_3_m}},
        {16, {Over_3_m}},
    };
    for (const Case& k : cases) {
        std::vector<int> fitting;
        // Counting from the smallest to the largest size relies on the chassis constants being
        // consecutive part numbers.
        for (int chassis = Under_10_cm; chassis <= Over_3_m; ++chassis)
            if (chassis_fits(chassis, k.constitution)) fitting.push_back(chassis);
        EXPECT_EQ(fitting, k.fitting) << k.constitution;
        EXPECT_EQ(chassis_must_come_first(k.constitution), k.constitution < 6 || k.constitution > 14);
    }
}

TEST(RobotRules, ProcessorSetsRankCeilingAndIntelligence) {
    struct Case {
        int processor, level;
        std::optional<ProcessorEffect> effect;
    };
    // The effect is the rank ceiling followed by Intelligence, so an Ordinary processor at level 7
    // gives ceiling 5 and Intelligence 13. A processor that does not exist yet in an era has no
    // effect at all, as with Amazing at level 4.
    const Case cases[] = {
        {Marginal_processor, 5, ProcessorEffect{0, 6}}, {Marginal_processor, 8, ProcessorEffect{5, 12}},
        {Ordinary_processor, 6, ProcessorEffect{3, 9}}, {Ordinary_processor, 7, ProcessorEffect{5, 13}},
        {Good_processor, 7, ProcessorEffect{8, 14}},    {Good_processor, 8, ProcessorEffect{12, 15}},
        {Amazing_processor, 6, ProcessorEffect{7, 11}}, {Amazing_processor, 7, ProcessorEffect{11, 15}},
        {Amazing_processor, 8, ProcessorEffect{12, 16}}, {Amazing_processor, 4, std::nullopt},
        {Amazing_processor, 200, ProcessorEffect{12, 16}},  // a damaged campaign file: the last era
    };
    for (const Case& k : cases) EXPECT_EQ(processor_effect(k.processor, k.level), k.effect) << k.processor << k.level;
}

// ---------------------------------------------------------------------------------------------------------
// The parts screen

TEST_F(RobotTest, PartsScreenLayout) {
    // The highest era and plenty of points keep parts from being closed for age or price, so the
    // one gap in the numbering, 28, comes from Constitution 10.
    s.campaign.progress_level = 8;
    c.skill_points = 60;
    run({"0", "y"});
    // Entries of 19 characters touch the next column; names are cut to 16 characters.
    const std::vector<std::string> rows = {
        "PROCESSORS        CASING                DATA PORTS          IMAGING",
        " 1. Marginal 6,roc.11. Ablative         34. Telepres. Link  48. Chemical sniffer",
        " 2. Ordinary Proc. 12. Assault          35. Encrypted       49. GPS",
        " 3. Good Processor 13. Attack           36. Socket          50. Gravitic",
        " 4. Amazing Proc.  14. Battle           37. Uplink          51. Holo",
        "                   15. Carbonate Fiber  38. Wireless        52. IR sensor",
        "ACTUATORS          16. Cerametal                            53. Life recorder",
        " 5. Aleeran        17. Deflector        MANIPULATORS        54. Metal detector",
        " 6. Hydraulic      18. Displacement     39. Claw            55. Motion sensor",
        " 7. Muscle wire    19. Flickercladding  40. Hand            56. Pickup/Voicebox",
        " 8. Pneumatic      20. Kevlar           41. Toolset         57. Rangefinder",
        " 9. Servo          21. Nanofluidic      42. Profess. Tools  58. Sonar",
        "10. T'sa Electro   22. Neutronite, heav                     59. Tactile",
        "                   23. Neutronite, ligh PROPULSION          60. Vehicle mount",
        "CHASSIS HGHT/LGTH  24. Neutronite, mode 43. Legs            61. Video",
        "                   25. No casing        44. Gravitic",
        "29. 11 to 50 cm    26. Photocell        45. Tracks",  // under 10 cm needs Constitution 8 or less
        "30. 51 cm to 1 m   27. Standard casing  46. Pentapod",
        "31. 1 m to 2 m                          47. Wheels",
        "32. 2 m to 3 m",
        "33. Over 3 m",
        "",
        "",
    };
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(row(0, r), rows[r - 1]) << "row " << r;
    EXPECT_EQ(row(0, 24), "You have 60 skill points.  Enter your choice (0 when DONE):");
}

TEST_F(RobotTest, EraAndPointsCloseParts) {
    s.campaign.progress_level = 5;
    c.skill_points = 4;
    run({"0", "y"});
    const std::vector<int> parts = shown(0);
    // The loop only proves that nothing shown is too modern or too dear, and an empty screen would
    // pass it. The check for part 56 below makes sure that affordable parts of the era are still
    // offered.
    for (int p : parts) {
        EXPECT_LE(robot_part(p).from, 5) << p;
        EXPECT_LE(robot_part(p).cost, 4) << p;
    }
    EXPECT_TRUE(contains(screen(0), "56. Pickup/Voicebox"));
    EXPECT_FALSE(contains(screen(0), " 3. Good Processor"));
    EXPECT_FALSE(contains(screen(0), " 5. Aleeran"));
}

TEST_F(RobotTest, AMarginalProcessorGivesThreePointsBackButWhatWasClosedStaysClosed) {
    c.skill_points = 4;
    run({"1", "0", "y"});
    EXPECT_FALSE(contains(screen(0), "57. Rangefinder"));  // costs 5
    // The purchase raises 4 points to 7. That would now pay for the Rangefinder at 5, but a part
    // closed for its price is not opened again when points come back.
    EXPECT_EQ(row(1, 24), "You have 7 skill points.  Enter your choice (0 when DONE):");
    EXPECT_FALSE(contains(screen(1), "57. Rangefinder"));
    EXPECT_FALSE(contains(screen(1), " 2. Ordinary Proc."));  // a processor is bought
    EXPECT_TRUE(contains(screen(1), "43. Legs"));
    EXPECT_EQ(c.skill_points, 7);
    EXPECT_EQ(c.robot_processor, Marginal_processor);
}

TEST_F(RobotTest, ARobotOfConstitutionFifteenChoosesAChassisFirst) {
    c.abilities[Con] = 15;
    // The first three answers are all refused: 0 because a chassis is still owed, 31 because that
    // size does not fit, x because it is no number. Only 32 is accepted, so reads 0 to 3 show the
    // same two sizes and read 4 is the first full screen.
    run({"0", "31", "x", "32", "0", "y"});
    EXPECT_EQ(shown(0), (std::vector<int>{From_2_m_to_3_m, Over_3_m}));
    EXPECT_EQ(shown(1), shown(0));  // 0 refused
    EXPECT_EQ(shown(2), shown(0));  // 31 does not fit
    EXPECT_EQ(shown(3), shown(0));
    // After the chassis everything else opens again; the chassis sizes stay closed.
    const std::vector<int> after = shown(4);
    EXPECT_EQ(after.front(), Marginal_processor);
    EXPECT_FALSE(contains(screen(4), "33. Over 3 m"));
    EXPECT_TRUE(contains(screen(4), "61. Video"));
    // The chassis cost 2 of the 20 points. The parts filled in at the finish are not charged, so
    // the balance is the same as after the purchase.
    EXPECT_EQ(c.skill_points, 18);
}

TEST_F(RobotTest, ARobotOfConstitutionSixteenHasOnlyTheLargestChassis) {
    c.abilities[Con] = 16;
    run({"0", "33", "0", "y"});
    EXPECT_EQ(shown(0), (std::vector<int>{Over_3_m}));
    EXPECT_EQ(shown(1), shown(0));
}

TEST_F(RobotTest, ASmallRobotChoosesAChassisFirstToo) {
    c.abilities[Con] = 4;
    run({"29", "0", "y"});
    EXPECT_EQ(shown(0), (std::vector<int>{Under_10_cm, From_11_to_50_cm}));
    // A small chassis gives points back: size 29 turns 20 points into 22.
    EXPECT_EQ(c.skill_points, 22);
}

TEST_F(RobotTest, ARobotThatCannotAffordTheChassisItMustHaveMayStillFinish) {
    // Over 3 m costs 4: with 3 points nothing can be chosen, and 0 must not be refused for ever.
    c.abilities[Con] = 16;
    c.skill_points = 3;
    run({"0", "y"});
    EXPECT_TRUE(shown(0).empty());
    EXPECT_TRUE(c.robot_parts[From_1_m_to_2_m]);  // the default chassis
}

TEST_F(RobotTest, BuyingClosesTheRestOfTheCategory) {
    // With this era and 60 points, a part missing from the last screen was closed by a purchase
    // and not by its age or price.
    s.campaign.progress_level = 8;
    c.skill_points = 60;
    run({"6", "20", "35", "40", "42", "42", "45", "0", "y"});
    // Seven purchases use reads 0 to 6, so read 7 is the screen on which 0 is typed, with all the
    // closings in effect.
    const std::string& last = screen(7);
    for (int p = Aleeran; p <= Tsa_Electro; ++p) EXPECT_FALSE(contains(last, robot_part(p).name)) << p;
    // A casing closes the casings, but Deflector, Displacement and Flickercladding go over it.
    EXPECT_FALSE(contains(last, "11. Ablative"));
    EXPECT_TRUE(contains(last, "17. Deflector"));
    EXPECT_TRUE(contains(last, "18. Displacement"));
    EXPECT_TRUE(contains(last, "19. Flickercladding"));
    EXPECT_FALSE(contains(last, "27. Standard casing"));
    // Data ports and manipulators close only themselves; the tools may be bought again.
    EXPECT_FALSE(contains(last, "35. Encrypted"));
    EXPECT_TRUE(contains(last, "34. Telepres. Link"));
    EXPECT_FALSE(contains(last, "40. Hand"));
    EXPECT_TRUE(contains(last, "41. Toolset"));
    EXPECT_TRUE(contains(last, "42. Profess. Tools"));
    EXPECT_FALSE(contains(last, "43. Legs"));
    // Tools are the part that can be bought more than once, so they need a count beside the owned
    // flag; 42 was entered twice.
    EXPECT_EQ(c.robot_tool_sets, 2);
    EXPECT_EQ(c.robot_casing, Kevlar);
    EXPECT_EQ(c.skill_points, 60 - 3 - 1 - 1 - 1 - 2 - 2);
}

TEST_F(RobotTest, AFirstLevelHeroStopsAtSixPaidParts) {
    c.level = 1;
    // Servo and Standard casing cost nothing; Wheels and Telepres. Link give points back and still count.
    run({"9", "27", "47", "34", "40", "52", "48", "54", "y"});
    EXPECT_EQ(row(8, 1), "Ordinary Proc.");  // the list came after the sixth paid part (Metal detector)
    // The six counted parts are 47, 34, 40, 52, 48 and 54. Two give 2 points each and four cost 5
    // together, which leaves 19. The script has no 0, because the screen closes by itself after
    // the sixth.
    EXPECT_EQ(c.skill_points, 20 + 2 + 2 - 1 - 2 - 1 - 1);
}

TEST_F(RobotTest, OnlyAFirstLevelHeroIsHeldToSixParts) {
    // The limit needs both level 1 and a hero who is not supporting cast, so each case breaks one
    // of the two conditions. The first pair names its type so that the element type of the list
    // can be deduced for the others.
    for (auto [level, supporting] : {std::pair{2, false}, {1, true}, {0, false}}) {
        // Each case gets a new session because construction changes the character; c itself stays
        // as the fixture made it. Metal detector is the seventh purchase, so owning it shows that
        // the screen did not close after six.
        TestSession t({"7", "47", "35", "40", "52", "48", "54", "0", "y"});
        t.session.character = c;
        t.session.campaign = s.campaign;
        t.session.character.level = static_cast<u8>(level);
        t.session.character.supporting_cast = supporting;
        build_robot(t.session);
        EXPECT_EQ(t.console.answers_left(), 0u) << level << supporting;
        EXPECT_TRUE(t.session.character.robot_parts[Metal_detector]);
    }
}

TEST_F(RobotTest, ANeutroniteCasingArmoursTheRobot) {
    run({"23", "0", "y"});
    EXPECT_TRUE(c.robot_armoured);
    EXPECT_EQ(c.robot_casing, Neutronite_light);
    EXPECT_EQ(c.skill_points, 5);
}

// ---------------------------------------------------------------------------------------------------------
// The finish

TEST_F(RobotTest, DefaultPartsFillTheCategoriesLeftEmpty) {
    run({"3", "58", "0", "y"});
    // The list runs in category order and mixes bought and default parts. Eight names, a blank row
    // and the question fill 10 rows; the first of the 16 newlines ends the question and the other
    // 15 are empty rows.
    EXPECT_EQ(screen(3), "Good Processor\nServo\nStandard casing\n1 m to 2 m\nWireless\nClaw\nTracks\nSonar\n\n"
                         "Okay? (Y/N)" + std::string(16, '\n'));  // the rest of the 25 rows
    // Imaging was bought (Sonar), so no Pickup/Voicebox and Video.
    EXPECT_EQ(owned(), (std::vector<int>{Good_processor, Servo, Standard_casing, From_1_m_to_2_m, Wireless, Claw,
                                         Tracks, Sonar}));
    EXPECT_EQ(c.robot_casing, Standard_casing);
    EXPECT_EQ(c.robot_processor, Good_processor);
    // The 9 points spent are for the Good processor and the Sonar; the six default parts are free.
    EXPECT_EQ(c.skill_points, 11);
}

TEST_F(RobotTest, NoAtTheListBuildsTheRobotAgainFromTheCheckpoint) {
    // Reads 0 to 2 build the first robot, 3 and 4 answer its list, and 5 to 7 build the second.
    // Any answer other than yes or no must repeat the list without losing the robot.
    run({"4", "12", "0", "what", "n", "1", "0", "y"});
    EXPECT_EQ(row(3, 3), "Assault");
    EXPECT_EQ(screen(4), screen(3));  // "what": the list again
    EXPECT_EQ(row(5, 24), "You have 20 skill points.  Enter your choice (0 when DONE):");
    EXPECT_TRUE(contains(screen(5), " 4. Amazing Proc."));
    EXPECT_TRUE(contains(screen(5), "12. Assault"));
    // 20 points plus the 3 a Marginal processor gives back. If the first attempt had not been
    // undone, the price of the Amazing processor and the Assault casing would be missing here.
    EXPECT_EQ(c.skill_points, 23);
    EXPECT_FALSE(c.robot_parts[Amazing_processor]);
    EXPECT_EQ(c.robot_processor, Marginal_processor);
    EXPECT_EQ(c.abilities[Int], 12);
    EXPECT_EQ(c.robot_rank_ceiling, 2);
}

TEST_F(RobotTest, AnAmazingProcessorAtProgressLevelSevenGivesIntelligenceFifteen) {
    run({"4", "0", "y"});
    // The processor sets Intelligence outright, to 15, which is above the 13 the fixture gives as
    // the maximum.
    EXPECT_EQ(c.abilities[Int], 15);
    EXPECT_EQ(c.robot_rank_ceiling, 11);
    EXPECT_EQ(c.skill_points, 10);
}

TEST_F(RobotTest, NoProcessorBoughtIsAnOrdinaryOne) {
    // Like the default processor, the default Standard casing is the casing the robot wears (not "No casing").
    run({"0", "y"});
    EXPECT_EQ(c.robot_processor, Ordinary_processor);
    // The hero starts with Intelligence 13, the same value an Ordinary processor gives at level 7,
    // so the ceiling of 5 below is what shows that the effect was applied.
    EXPECT_EQ(c.abilities[Int], 13);
    EXPECT_EQ(c.robot_rank_ceiling, 5);
    EXPECT_EQ(c.robot_casing, Standard_casing);
    EXPECT_FALSE(c.robot_armoured);
}

}  // namespace
