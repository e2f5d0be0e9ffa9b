// A hero's weapons, armour and gear through the built program: picks from the campaign's age and an earlier
// one, and the sheet's weapon, armour and equipment lines.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using EquipmentScenario = ScenarioTest;

// The lines of the sheet from the first line equal to `from` on, `count` of them.
std::vector<std::string> lines_from(const std::vector<std::string>& sheet, const std::string& from, std::size_t count) {
    auto start = std::find(sheet.begin(), sheet.end(), from);
    if (start == sheet.end()) return {"<" + from + " missing>"};
    const std::size_t left = static_cast<std::size_t>(sheet.end() - start);
    return {start, start + static_cast<std::ptrdiff_t>(std::min(count, left))};
}

TEST_F(EquipmentScenario, ASoldierArmsHimselfFromTwoAgesAndPacksHisGear) {
    using namespace answers;
    // The campaign is at the Gravity Age (level 7).
    const Answers weapons = {"20", "8", "17", "0"};  // Earlier Age; Shotgun_autoflec and Rail_gun of the Fusion Age
    const Answers armour = {"4", "7", "5", "0"};     // Cerametal_armor; Earlier Age; CF_long_coat
    const Answers gear = {"1", "1", "0",             // two backpacks
                          "1", "0",                  // a cellular phone
                          "0", "0", "0",             // no medical, professional or sensor gear
                          "20", "0",                 // matches
                          "0"};
    ProcessRun run = run_executable(join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
                                          hero_answers({.weapons = weapons, .armour = armour, .gear = gear}),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Fusion Age.  Choose weapon(s): "), std::string::npos);
    EXPECT_NE(run.out.find("Fusion Age.  Choose armor: "), std::string::npos);
    EXPECT_NE(run.out.find("Survival_gear:"), std::string::npos);

    const std::vector<std::string> sheet = read_lines("AshVarg.txt");
    // Strength 11 and Dexterity 12. The Soldier's package gave Ranged_Weapons_Modern (the shotgun's skill) and
    // Armor_Operation, so those items get the full ability; the rail gun's Heavy_Weapons is untrained: half.
    const std::vector<std::string> weapon_lines = {
        "  Weapons:",
        "    Name                           Type  Damage [O/G/A]",
        "",
        "    Shotgun_autoflec    12/ 6/ 3   HI/O  d4w/d6w/d4m",
        "    Rail_gun             5/ 2/ 1   HI/G  d6w/d6+2w/d6m",
        "", "", "", "", "",
    };
    EXPECT_EQ(lines_from(sheet, "  Weapons:", weapon_lines.size()), weapon_lines);
    const std::vector<std::string> armour_lines = {
        "    Name                         Type  LI / HI / En",
        "",
        "    CF_long_coat                   O   d4/d4/d6-2",
        "    Cerametal_armor     11/ 5/ 2   O   d6+1/d8+1/d6",
    };
    EXPECT_EQ(lines_from(sheet, armour_lines[0], armour_lines.size()), armour_lines);

    std::vector<std::string> equipment = {"EQUIPMENT: "};
    const std::vector<std::pair<std::string, std::vector<std::string>>> categories = {
        {"Clothing and Accessories: (ask about antiscan weave)", {"   2  Backpack"}},
        {"Communications:", {"   1  Cellular phone"}},
        {"Medical Gear:", {}},
        {"Professional Equipment:", {}},
        {"Sensors:", {}},
        {"Survival Gear:  (ask about climate weave)", {"   1  Matches"}},
        {"Miscellaneous Gear:", {}},
    };
    for (const auto& [heading, items] : categories) {
        equipment.push_back(heading);
        equipment.insert(equipment.end(), items.begin(), items.end());
        equipment.insert(equipment.end(), 6, "");  // the hero's five lines and an empty line
    }
    equipment.push_back("Cybertech                    Notes");
    EXPECT_EQ(lines_from(sheet, "EQUIPMENT: ", equipment.size()), equipment);
}

}  // namespace
