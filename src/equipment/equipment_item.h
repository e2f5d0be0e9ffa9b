// One weapon or armour item of the equipment catalogues, and the score its skill gives the character.
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/skill_ids.h"
#include "rules/types.h"
#include "sheet/sheet_format.h"

struct Character;
class Console;
class SkillCatalogue;

// Marks an item whose menu uses the same skill as its sheet line.
inline constexpr SkillId same_skill = 0xFFFF;

struct EquipmentItem {
    std::string_view name;          ///< as written on the sheet (and on the menu, unless menu_name is set)
    ProgressLevel age;              ///< the technological age whose menu lists the item
    std::uint8_t menu_number;       ///< position in that age's menu
    SkillId skill;                  ///< scored on the sheet; skill::None for items that need no skill
    std::string_view detail;        ///< damage or protection text, as stored
    SkillId menu_skill = same_skill;  ///< scored on the menu, where it differs from the sheet
    std::string_view menu_name = {};  ///< menu spelling, where it differs from the sheet

    constexpr SkillId skill_on_menu() const { return menu_skill == same_skill ? skill : menu_skill; }
    constexpr std::string_view name_on_menu() const { return menu_name.empty() ? name : menu_name; }
};

// The technological ages 0 (Stone Age) .. 8 (Energy Age) that the weapon and armour menus are grouped by.
inline constexpr int age_count = 9;

// Counts the items of each age, for the tables' own checks and the menus' navigation numbers.
template <typename Catalogue>
constexpr int items_of_age(const Catalogue& catalogue, int age) {
    int n = 0;
    for (const EquipmentItem& item : catalogue) n += item.age == age;
    return n;
}

// True when every age's menu numbers run 1..n without a gap or a double.
template <typename Catalogue>
constexpr bool menu_numbers_are_complete(const Catalogue& catalogue) {
    for (int age = 0; age < age_count; ++age) {
        const int n = items_of_age(catalogue, age);
        for (int number = 1; number <= n; ++number) {
            int found = 0;
            for (const EquipmentItem& item : catalogue) found += item.age == age && item.menu_number == number;
            if (found != 1) return false;
        }
    }
    return true;
}

// Scores written for an item that cannot be used and for an item that needs no skill.
inline constexpr std::int16_t equipment_unusable = -1;
inline constexpr std::int16_t equipment_no_skill = -2;

// The character's score with a weapon or armour skill: 0..99, equipment_unusable or equipment_no_skill.
std::int16_t equipment_skill_score(const Character& character, const SkillCatalogue& skills, SkillId skill);

// One menu row on screen row `row` (the cursor stands at its start): the menu number (row - 2), the name, the
// score at column 30 and the detail at column 45, then a line end.
void write_equipment_menu_row(Console& console, int row, std::string_view name, int score, std::string_view detail);

// One line of the weapons or armour part of the sheet: the name in a field of 20, the score, the detail.
void write_equipment_sheet_line(SheetText& out, std::string_view name, int score, std::string_view detail);
