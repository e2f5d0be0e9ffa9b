// The score a weapon or armour skill gives a character, and the menu row and sheet line that show it.
#include <string>

#include <gtest/gtest.h>

#include "equipment/equipment_item.h"
#include "rules/skill_catalogue.h"
#include "shell/character.h"
#include "shell/screen_console.h"

namespace {

struct Rank {
    SkillId skill;
    int rank;
};

// The other four abilities stay at 10, whose half is 5, so a score taken from the wrong ability
// gives a wrong number in the cases below. Skills missing from the list keep the rank a fresh
// Character has.
Character with(int strength, int dexterity, std::initializer_list<Rank> ranks) {
    Character c;
    c.abilities = {static_cast<u8>(strength), static_cast<u8>(dexterity), 10, 10, 10, 10};
    for (const Rank& r : ranks) c.skill_rank[r.skill] = static_cast<i16>(r.rank);
    return c;
}

// Half an ability rounds down: 9 gives 4, 13 gives 6 and 15 gives 7. A positive rank is added to
// the full ability, so rank 2 with Strength 9 is 11, while an owned broad skill gives its
// specialty the full ability with nothing added. Two skills cannot be tried untrained and return
// equipment_unusable in place of a half.
TEST(EquipmentSkillScore, ByAbilityRankAndBroadSkill) {
    struct Case {
        const char* what;
        Character character;
        SkillId skill;
        int score;
    };
    const SkillCatalogue skills;
    const Case cases[] = {
        {"no skill at all: half the ability", with(9, 14, {}), skill::Bludgeon, 4},
        {"specialty with a rank: rank plus ability", with(9, 14, {{skill::Bludgeon, 2}}), skill::Bludgeon, 11},
        {"specialty of an owned broad skill: the ability", with(9, 14, {{skill::Melee_Weapons, 1}}), skill::Bludgeon,
         9},
        {"owned broad skill: the ability", with(9, 14, {{skill::Melee_Weapons, 1}}), skill::Melee_Weapons, 9},
        {"unowned broad skill: half the ability", with(9, 14, {}), skill::Ranged_Weapons_Modern, 7},
        {"ranged skills go by Dexterity", with(9, 11, {{skill::Pistol, 2}}), skill::Pistol, 13},
        {"Throw is an athletics skill, by Strength", with(15, 8, {}), skill::Throw, 7},
        {"Brawl, the last before Acrobatics, by Strength", with(15, 8, {}), skill::Brawl, 7},
        {"Sling by Dexterity", with(15, 8, {}), skill::Sling, 4},
        {"Powered_armor untrained cannot be used", with(12, 8, {}), skill::Powered_armor, equipment_unusable},
        {"Power_martial_arts untrained cannot be used", with(12, 8, {}), skill::Power_martial_arts,
         equipment_unusable},
        {"Powered_armor with Armor_Operation: Strength", with(12, 8, {{skill::Armor_Operation, 1}}),
         skill::Powered_armor, 12},
        {"Powered_armor with its own rank", with(12, 8, {{skill::Powered_armor, 1}}), skill::Powered_armor, 13},
        {"Combat_armor untrained: half Strength", with(13, 8, {}), skill::Combat_armor, 6},
        {"a negative rank counts as none", with(13, 8, {{skill::Combat_armor, -1}}), skill::Combat_armor, 6},
        {"no skill needed", with(12, 8, {}), skill::None, equipment_no_skill},
    };
    for (const Case& k : cases) EXPECT_EQ(equipment_skill_score(k.character, skills, k.skill), k.score) << k.what;
}

// A screen row with each text starting at its column.
std::string row_with(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string row;
    for (const auto& [column, text] : texts) {
        // Columns count from 1, so a text for column 30 needs 29 characters before it. resize also
        // cuts, so the texts must come in rising columns and must not run past the start of the
        // next one.
        row.resize(column - 1, ' ');
        row += text;
    }
    return row;
}

TEST(EquipmentMenuRow, NumberNameScoreAndDetailInTheirColumns) {
    const std::string detail = "LI/O  d4+1s/dw4/d4+1w";
    struct Case {
        int score;
        std::string row;
    };
    // The score cell holds the score, its half and its quarter, rounded down and two wide: 13
    // gives 13/ 6/ 3. "unusable" fills the same eight columns and a missing skill leaves them
    // blank, so the detail stays at column 45.
    const Case cases[] = {
        {4, row_with({{1, " 1. Club"}, {30, " 4/ 2/ 1"}, {45, detail}})},
        {13, row_with({{1, " 1. Club"}, {30, "13/ 6/ 3"}, {45, detail}})},
        {equipment_unusable, row_with({{1, " 1. Club"}, {30, "unusable"}, {45, detail}})},
        {equipment_no_skill, row_with({{1, " 1. Club"}, {45, detail}})},
    };
    for (const Case& k : cases) {
        ScreenConsole con;
        // move_to takes the column first, then the row. The writer gets the row as well, because
        // the item number comes from it: row 3 gives 1.
        con.move_to(1, 3);
        write_equipment_menu_row(con, 3, "Club", k.score, detail);
        EXPECT_EQ(con.row(3), k.row);
        EXPECT_EQ(con.cursor_row(), 4);  // the row ends with a line end
        EXPECT_EQ(con.cursor_column(), 1);
    }
    // The number is the row less the title and its empty line.
    ScreenConsole con;
    con.move_to(1, 21);
    write_equipment_menu_row(con, 21, "Quantum_mini", 4, "LI/O  d8+1w/d8+3w/d6m");
    EXPECT_EQ(con.row(21).substr(0, 16), "19. Quantum_mini");
}

TEST(EquipmentSheetLine, NameFieldScoreAndDetail) {
    struct Case {
        const char* name;
        int score;
        const char* line;
    };
    const Case cases[] = {
        {"Pistol_9mm", 13, "    Pistol_9mm          13/ 6/ 3   HI/O  d4+1w/d4+2w/d4m\n"},
        {"Pistol_9mm", 4, "    Pistol_9mm           4/ 2/ 1   HI/O  d4+1w/d4+2w/d4m\n"},
        {"Pistol_9mm", equipment_unusable, "    Pistol_9mm          can't use   HI/O  d4+1w/d4+2w/d4m\n"},
        {"Pistol_9mm", equipment_no_skill, "    Pistol_9mm                     HI/O  d4+1w/d4+2w/d4m\n"},
        {"Twenty_characters_xx", 13, "    Twenty_characters_xx13/ 6/ 3   HI/O  d4+1w/d4+2w/d4m\n"},
    };
    for (const Case& k : cases) {
        SheetText out;
        write_equipment_sheet_line(out, k.name, k.score, "HI/O  d4+1w/d4+2w/d4m");
        EXPECT_EQ(out.text(), k.line);
    }
}

}  // namespace
