// The armour catalogue: 31 armours, helmets and shields in catalogue order, the order of the sheet's armour
// lines. Protection texts: the type letter, then the protection against LI, HI and En.
#pragma once

#include <array>

#include "equipment/equipment_item.h"

// An item's catalogue number, given in the trailing comments, is its index plus one, and it
// selects the item's flag in the character's armour array: Helm at index 2 answers to flag 3.
// Moving a row therefore changes which flag it answers to. The optional last field replaces the
// skill scored on the menu only: Attack_armor shows its Powered_armor score there and its
// Combat_armor score on the sheet, while Helm shows no score on the menu.
inline constexpr std::array<EquipmentItem, 31> armour_catalogue{{
    // name, age, menu number, skill, protection text[, menu skill]
    {"Hide_armor", 0, 1, skill::Armor_Operation, "O   d6-3/d4-3/d6-4"},  // 1
    {"Leather_armor", 1, 1, skill::None, "O   d6-2/d6-4/d6-4"},  // 2
    {"Helm", 1, 2, skill::Armor_Operation, "O   +1/0/0", skill::None},  // 3
    {"Shield_small", 1, 3, skill::Armor_Operation, "O   +1/0/0", skill::None},  // 4
    {"Chain_mail", 2, 1, skill::Armor_Operation, "O   d6-1/d6-4/d6-4"},  // 5
    {"Plate_full", 2, 2, skill::Combat_armor, "O   d6+1/d6-3/d6-3"},  // 6
    {"Plate_partial", 2, 3, skill::Combat_armor, "O   d6/d8-5/d6-4"},  // 7
    {"Shield_medium", 2, 4, skill::Combat_armor, "O   +2/+1/0"},  // 8
    {"Leather_coat", 3, 1, skill::None, "O   d6-3/d4-3/d4-2"},  // 9
    {"Flak_jacket", 4, 1, skill::Combat_armor, "O   d6-2/d4-1/d6-3"},  // 10
    {"Assault_gear", 5, 1, skill::Combat_armor, "O   d6-1/d6-1/d6-1"},  // 11
    {"Battle_vest", 5, 2, skill::None, "O   d6-3/d6-2/d4-2"},  // 12
    {"Riot_helmet", 5, 3, skill::Armor_Operation, "O   +1/+1/0"},  // 13
    {"Riot_shield", 5, 4, skill::Combat_armor, "O   +1/+1/+1"},  // 14
    {"Assault_gear_hvy", 6, 1, skill::Combat_armor, "0   d6-1/d6/d6-1"},  // 15
    {"Attack_armor", 6, 2, skill::Combat_armor, "O   d4+1/d6+1/d6-1", skill::Powered_armor},  // 16
    {"Attack_armor_pow", 6, 3, skill::Powered_armor, "G   d6+1/d6+2/d6", skill::Combat_armor},  // 17
    {"Battle_jacket", 6, 4, skill::Armor_Operation, "O   d6-1/d4+1/d4-1"},  // 18
    {"CF_long_coat", 6, 5, skill::None, "O   d4/d4/d6-2"},  // 19
    {"CF_short_coat", 6, 6, skill::None, "O   d4-1/d4-1/d6-3"},  // 20
    {"Body_tank", 7, 1, skill::Powered_armor, "G   2d4+1/2d4+1/2d4"},  // 21
    {"Body_tank_recon", 7, 2, skill::Powered_armor, "G   2d4/2d4/d6+2"},  // 22
    {"Body_tank_0g", 7, 3, skill::Powered_armor, "G   3d4/3d4/2d4+1"},  // 23
    {"Cerametal_armor", 7, 4, skill::Combat_armor, "O   d6+1/d8+1/d6"},  // 24
    {"CF_softsuit", 7, 5, skill::None, "O   d6/d6/d6-1"},  // 25
    {"Deflection_harness", 7, 6, skill::None, "O   see description"},  // 26
    {"Ablative_harness", 8, 1, skill::None, "O   see description"},  // 27
    {"Body_tank_over", 8, 2, skill::Powered_armor, "G   2d6+1/2d6+1/2d6"},  // 28
    {"Displacer_softsuit", 8, 3, skill::None, "O   see description"},  // 29
    {"Energy_web", 8, 4, skill::None, "O   d6-1/d6-1/d6+2"},  // 30
    {"Stealth_softsuit", 8, 5, skill::None, "O   see description"},  // 31
}};

// The menus store each item at menu_number - 1 in a list sized to its age's item count, so a
// number beyond the count would write outside the list, and a gap would leave a slot pointing at
// catalogue index 0.
static_assert(menu_numbers_are_complete(armour_catalogue));
// The check above looks at ages 0 to 8 only; these counts add up to 31, so they also prove that no
// item has an age outside that range. Navigation follows from them: age 6 has 6 items, so Earlier
// Age is 7 and Later Age 8.
static_assert(items_of_age(armour_catalogue, 0) == 1 && items_of_age(armour_catalogue, 1) == 3 &&
              items_of_age(armour_catalogue, 2) == 4 && items_of_age(armour_catalogue, 3) == 1 &&
              items_of_age(armour_catalogue, 4) == 1 && items_of_age(armour_catalogue, 5) == 4 &&
              items_of_age(armour_catalogue, 6) == 6 && items_of_age(armour_catalogue, 7) == 6 &&
              items_of_age(armour_catalogue, 8) == 5);
