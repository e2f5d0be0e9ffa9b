// The cybertech and robot parts sections of the sheet.
#include <string>

#include <gtest/gtest.h>

#include "cyber/cybergear.h"
#include "cyber/robot_parts.h"
#include "sheet/sheet_sections.h"
#include "support/scenario.h"

namespace {

using namespace implant;
// Index of the ability that sets the number of cykosis boxes on the sheet.
constexpr int Wil = 4;

struct SectionTest : ::testing::Test {
    TestSession test;
    // This alias is bound when the fixture is built, so it must stay declared after test.
    // Assigning to it changes the session's own character, which is what the writers read.
    Character& c = test.session.character;

    std::string cybertech() {
        SheetText out;
        write_cybertech_section(test.session, out);
        return out.text();
    }
    std::string robot_parts() {
        SheetText out;
        write_robot_parts_section(test.session, out);
        return out.text();
    }
};

// The whole section is compared as one string, so order, spacing and blank lines count.
// Nanocomputer, Data_slot_passive and Reflex are set below, but a Mechalus gets a fixed sentence
// at each one's place instead of a name and quality.
TEST_F(SectionTest, AMechalusLinesStandInPlaceOfItsBuiltInsBetweenTheOtherImplants) {
    c.species = Species::Mechalus;
    // Half of 11 rounded up gives the six boxes expected below.
    c.abilities[Wil] = 11;
    // A limit of 13 prints as 6/4/3.
    c.cyber_tolerance = 13;
    c.cybergear[BattleKlaw] = 2;
    c.cybergear[Body_Plating] = 3;
    c.cybergear[Cyberlimb] = 1;
    c.cybergear[MusclePlus] = 2;
    c.cybergear[Nanocomputer] = 2;
    c.cybergear[Optic_screen] = 1;
    c.cybergear[Data_slot_passive] = 1;
    c.cybergear[Exoskeleton] = 1;
    c.cybergear[Reflex] = 1;
    c.cybergear[Endoskeleton] = 3;
    c.cybergear[Systemic_reinforcement] = 3;
    c.cybergear[Accelerator] = 2;
    c.enhancement_programs[program::Melee_Weapons] = 1;
    c.enhancement_programs[program::Modern_Ranged_Weapons] = 3;
    EXPECT_EQ(cybertech(),
              "  BattleKlaw, Good   d4+2w/d6+2w/d4m\n"
              "  Body_Plating, Amazing   d8+1 (LI), d6+1 (HI), d6+1 (En)\n"
              "  Cyberlimb, Ordinary   +1 strength in cyberlimb\n"
              "  MusclePlus, Good    +2 has been added to strength.\n"
              "  All mechalus have good nanocomputer equivalent.\n"
              "  Optic_screen, Ordinary\n"
              "  All mechalus have 2 data slots.\n"
              "  Exoskeleton, Ordinary    durability adjustments have been made.\n"
              "  All mechalus have equivalent of a reflex device.\n"
              "  Endoskeleton, Amazing    durability adjustments have been made.\n"
              "  Systemic_reinforcement, Amazing    cybertolerance has been adjusted.\n"
              "  Accelerator, Good    action numbers have been adjusted.\n"
              "  Melee Weapons Enhancement Program -- Ordinary\n"
              "  Modern Ranged Weapons Enhancement Program -- Amazing\n"
              "\n"
              "  Cykosis:  _ _ _ _ _ _\n"
              "  Cyber Tolerance 6/4/3\n"
              "\n");
}

// One implant at a time on an otherwise default character, so the tolerance line is 0/0/0 and no
// cykosis line appears.
TEST_F(SectionTest, RemarksByQuality) {
    struct Case {
        int implant, quality;
        const char* line;
    };
    const Case cases[] = {
        {BattleKlaw, 1, "  BattleKlaw, Ordinary   d4w/d4+1w/d4+2w"},
        {BattleKlaw, 3, "  BattleKlaw, Amazing   d6+2w/d4m/d4+2m"},
        {Body_Plating, 1, "  Body_Plating, Ordinary   d4 (LI), d4 (HI), d4-1 (En)"},
        {Body_Plating, 2, "  Body_Plating, Good   d6 (LI), d4+1 (HI), d4+1 (En)"},
        {Cyberlimb, 2, "  Cyberlimb, Good   +2 strength in cyberlimb"},
        {Cyberlimb, 3, "  Cyberlimb, Amazing   +3 strength in cyberlimb"},
        {MusclePlus, 3, "  MusclePlus, Amazing    +3 has been added to strength."},
        {Nanocomputer, 2, "  Nanocomputer, Good"},  // not a Mechalus: its own line
        {Scanner_implant, 1, "  Scanner_implant, Ordinary"},
    };
    for (const Case& k : cases) {
        // Clears the implant of the previous row, whose line would otherwise be printed as well.
        c = Character{};
        c.cybergear[k.implant] = static_cast<u8>(k.quality);
        EXPECT_EQ(cybertech(), std::string(k.line) + "\n  Cyber Tolerance 0/0/0\n\n");
    }
}

// The boxes bring an empty line before them, and both vanish when the implant is not one that
// causes cykosis. Reflex is covered by the Mechalus case above.
TEST_F(SectionTest, CykosisBoxesComeWithAFastChipOrAReflex) {
    // Will 10 gives five boxes and a limit of 14 gives 7/4/3. Both stay the same for the second
    // half, so just the implant decides whether boxes are printed.
    c.abilities[Wil] = 10;
    c.cyber_tolerance = 14;
    c.cybergear[Fast_chip] = 1;
    EXPECT_EQ(cybertech(), "  Fast_chip, Ordinary\n\n  Cykosis:  _ _ _ _ _\n  Cyber Tolerance 7/4/3\n\n");
    c.cybergear[Fast_chip] = 0;
    c.cybergear[BioArt] = 2;
    EXPECT_EQ(cybertech(), "  BioArt, Good\n  Cyber Tolerance 7/4/3\n\n");
}

// The count stands in brackets after the tools line and is left out when it is 1.
TEST_F(SectionTest, RobotPartsCountTheToolSetsBoughtMoreThanOnce) {
    c.robot_parts[part::Marginal_processor] = true;
    c.robot_parts[part::Neutronite_moderate] = true;
    c.robot_parts[part::Professional_Tools] = true;
    c.robot_parts[part::Gravitic_imaging] = true;
    c.robot_tool_sets = 3;
    EXPECT_EQ(robot_parts(),
              "\nRobot Parts:\n\n  Marginal 6,roc.\n  Neutronite, moderate\n  Profess. Tools (3)\n  Gravitic\n\n");
    // The parts stay as they were, so the missing "(3)" can come from the counter alone.
    c.robot_tool_sets = 1;
    EXPECT_EQ(robot_parts(),
              "\nRobot Parts:\n\n  Marginal 6,roc.\n  Neutronite, moderate\n  Profess. Tools\n  Gravitic\n\n");
}

}  // namespace
