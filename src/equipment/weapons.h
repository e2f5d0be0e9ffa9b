// The weapon catalogue: 99 weapons in catalogue order, which is also the order of the sheet's weapon lines.
// Damage texts: damage type and hit quality, then the Ordinary/Good/Amazing damage; a few have another shape.
#pragma once

#include <array>

#include "equipment/equipment_item.h"

// Position in this array is the weapon's identity: index 0 is catalogue number 1, so inserting or
// moving a row renumbers the ones after it. The order can't be rebuilt from age and menu number.
// Ages mostly fall from 8 to 0, but Bayonet (age 4) stands before three age 3 flintlocks, and
// those carry menu numbers 5 to 7 while 1 to 4 follow at catalogue numbers 77 to 80. The two
// optional fields are positional, so Great_axe and Hand_axe pass same_skill just to reach the menu
// name. Shotgun_autoflec and SAM_handheld instead give a menu skill that differs from their own
// skill.
inline constexpr std::array<EquipmentItem, 99> weapon_catalogue{{
    // name, age, menu number, skill, damage text[, menu skill[, menu name]]
    {"Star_sword", 8, 1, skill::Powered_weapon, "En/O  d6+1w/2d6w/d4+3m"},  // 1
    {"Tristaff", 8, 2, skill::Powered_weapon, "En/O  d8+2w/3d4+1w/d6m"},  // 2
    {"Automaser", 8, 3, skill::SMG, "En/O  d6w/d6+2w/d4m"},  // 3
    {"Pistol_hvy_maser", 8, 4, skill::Pistol, "En/G  d6+1w/2d4+1w/d4+1m"},  // 4
    {"Pistol_maser", 8, 5, skill::Pistol, "En/O  d6w/d6+2w/d4m"},  // 5
    {"Rifle_hvg_maser", 8, 6, skill::Rifle, "En/G  d8+1w/d12w/d6+1m"},  // 6
    {"Rifle_maser", 8, 7, skill::Rifle, "En/O  d6+2w/2d4+2w/d4+2m"},  // 7
    {"Bantam_starload", 8, 8, skill::Indirect_fire, "En/A  d8+2w/d4+1m/d6+1m"},  // 8
    {"Cannon_maser", 8, 9, skill::Direct_fire, "En/G  d8w/d4+1m/d6+2m"},  // 9
    {"Grenade_mass", 8, 10, skill::Throw, "En/G  d6+2s/d6+2w/d6m"},  // 10
    {"Mass_launcher", 8, 11, skill::Indirect_fire, "LI/O  d6+1w/d6+3w/d4+1m"},  // 11
    {"Gravmace", 7, 1, skill::Powered_weapon, "LI/O  d8+2s/d6+2w/d8+2w"},  // 12
    {"Power_cestus", 7, 2, skill::Brawl, "LI/O  d4+2s/d4w/d4+1w"},  // 13
    {"Pistol_15mm_sabot", 7, 3, skill::Pistol, "HI/O  2d4w/2d4+1w/d4+3m"},  // 14
    {"Pistol_laser", 7, 4, skill::Pistol, "En/O  d4+1w/d6+1w/d4m"},  // 15
    {"Pistol_mass", 7, 5, skill::Pistol, "En/G  d6w/d6+2w/d6m"},  // 16
    {"Pistol_stutter", 7, 6, skill::Pistol, "LI/O  d6+2s/d8+2s/d8+4s"},  // 17
    {"Rifle_laser", 7, 7, skill::Rifle, "En/O  d6+1w/d6+3w/d4+1m"},  // 18
    {"Rifle_mass", 7, 8, skill::Rifle, "En/G  d6w/d8+1w/d6+1m"},  // 19
    {"Rifle_quantum", 7, 9, skill::Rifle, "En/O  d4+3w/d6+4w/d6+1m"},  // 20
    {"Rifle_render", 7, 10, skill::Rifle, "En/O  d6+1s/d6+1w/d4+1m"},  // 21
    {"SMG_laser", 7, 11, skill::SMG, "En/O  d6w/d6+2w/d4m"},  // 22
    {"SMG_stutter", 7, 12, skill::SMG, "LI/O  d6+2s/d8+2s/d8+4s"},  // 23
    {"Arc_gun", 7, 13, skill::Direct_fire, "En/G  d8+1s/d8w/d6+3w"},  // 24
    {"Cannon_stutter", 7, 14, skill::Direct_fire, "LI/O  d6+2s/d8+3s/2d6+3s"},  // 25
    {"Cannon_25mm_sabot", 7, 15, skill::Direct_fire, "HI/G  d8w/d4+1m/d6+2m"},  // 26
    {"Grenade_pulse", 7, 16, skill::Throw, "En/G  d4+2s/d6+2s/d8+2s"},  // 27
    {"Grenade_tracer", 7, 17, skill::Throw, "HI/G  d4+2w/d6+2w/d4+2m"},  // 28
    {"Plasma_gun", 7, 18, skill::Direct_fire, "En/G  d8w/d8+3w/d12+3w"},  // 29
    {"Quantum_mini", 7, 19, skill::Direct_fire, "LI/O  d8+1w/d8+3w/d6m"},  // 30
    {"Chainsword", 6, 1, skill::Powered_weapon, "LI/O  d8+1w/d8+2w/d4+1m"},  // 31
    {"Pulse_baton", 6, 2, skill::Powered_weapon, "En/O  d8s/d4+2w/d6+2w"},  // 32
    {"Pistol_9mm_ch", 6, 3, skill::Pistol, "HI/O  d4+1w/d6+1w/d4m"},  // 33
    {"Pistol_9mm_zero_g", 6, 4, skill::Pistol, "HI/O  d4+1w/d6+1w/d4m"},  // 34
    {"Pistol_11mm_ch", 6, 5, skill::Pistol, "HI/O  d4+2w/d6+2w/d6+1m"},  // 35
    {"Rifle_11mm_ch", 6, 6, skill::Rifle, "HI/O  d6+1w/d6+3w/d6+1m"},  // 36
    {"Rifle_11mm_zero_g", 6, 7, skill::Rifle, "HI/O  d6+1w/d6+3w/d6+1m"},  // 37
    {"Shotgun_autoflec", 6, 8, skill::SMG, "HI/O  d4w/d6w/d4m", skill::Rifle},  // 38
    {"SMG_9mm_ch", 6, 9, skill::SMG, "HI/O  d4+1w/d6+1w/d4m"},  // 39
    {"Bantam_launcher", 6, 10, skill::Indirect_fire, "as load"},  // 40
    {"Bantam_antiair", 6, 11, skill::Indirect_fire, "HI/G  d4w/d4+2w/d4m"},  // 41
    {"Bantam_antiper", 6, 12, skill::Indirect_fire, "En/O  d6w/d6+2w/d8+2w"},  // 42
    {"Bantam_antiveh", 6, 13, skill::Indirect_fire, "HI/G  d4+2w/d4+4w/d4+1m"},  // 43
    {"Grenade_plasma", 6, 14, skill::Throw, "En/G  d4+2w/d6+2w/d4m"},  // 44
    {"Grenade_stun", 6, 15, skill::Throw, "En/0   d6s/d8s/d8+2s"},  // 45
    {"Hvy_mach_gun_ch", 6, 16, skill::Direct_fire, "HI/G  d8w/2d6w/2d4m"},  // 46
    {"Rail_gun", 6, 17, skill::Direct_fire, "HI/G  d6w/d6+2w/d6m"},  // 47
    {"Combat_knife", 5, 1, skill::Blade, "LI/O  d4+1w/d4+2w/d4+3w"},  // 48
    {"Stun_baton", 5, 2, skill::Powered_weapon, "En/O  d4+1s/d4+3s/d6+4s"},  // 49
    {"Pistol_38_rev", 5, 3, skill::Pistol, "HI/O  d4w/d4+1w/d4m"},  // 50
    {"Pistol_44_magnum", 5, 4, skill::Pistol, "HI/O  d4+2w/d4+3w/d4+2m"},  // 51
    {"Pistol_9mm", 5, 5, skill::Pistol, "HI/O  d4+1w/d4+2w/d4m"},  // 52
    {"Rifle_762mm", 5, 6, skill::Rifle, "HI/O  d6+1w/2d4+1w/d4+1m"},  // 53
    {"Rifle_assault", 5, 7, skill::Rifle, "HI/O  d4+2w/d6+3w/d4+1m"},  // 54
    {"SMG_9mm", 5, 8, skill::SMG, "HI/O  d4+1w/d4+2w/d4m"},  // 55
    {"Grenade_launcher", 5, 9, skill::Indirect_fire, "as load"},  // 56
    {"Grenade_concus", 5, 10, skill::Throw, "LI/O  d6+2s/d4w/d4+1w"},  // 57
    {"Grenade_incend", 5, 11, skill::Throw, "En/G  d4w/d4+2w/d4+3w"},  // 58
    {"Grenade_smoke", 5, 12, skill::Throw, "special"},  // 59
    {"Hvy_machine_gun", 5, 13, skill::Direct_fire, "HI/G  d6+1w/2d4+2w/d8m"},  // 60
    {"SAM_handheld", 5, 14, skill::Direct_fire, "En/G  d4w/d6w/d6+4w", skill::Indirect_fire},  // 61
    {"Bayonet", 4, 1, skill::Blade, "LI/O  d4w/d4+2w/d4m"},  // 62
    {"Musket_flintlock", 3, 5, skill::Flintlock, "HI/O  d6+1w/d6+3w/d6+1m"},  // 63
    {"Pistol_flintlock", 3, 6, skill::Flintlock, "HI/O  d4+2w/d6+2w/d4+1m"},  // 64
    {"Rifle_long", 3, 7, skill::Flintlock, "HI/O  d6w/d6+2w/d6m"},  // 65
    {"Derringer", 4, 2, skill::Pistol, "HI/O  d4-1w/d6w/d6+2w"},  // 66
    {"Pistol_32_rev", 4, 3, skill::Pistol, "HI/O  d4w/d6w/d4m"},  // 67
    {"Pistol_45_rev", 4, 4, skill::Pistol, "HI/O  d4+1w/d4+2w/d6m"},  // 68
    {"Rifle_30_bolt", 4, 5, skill::Rifle, "HI/O  d4w+2/d6+2w/d4+1m"},  // 69
    {"Rifle_44_level", 4, 6, skill::Rifle, "HI/O  d6w/d8+1w/d6m"},  // 70
    {"Shotgun_12_gauge", 4, 7, skill::Rifle, "HI/O  d4w/d6w/d4m"},  // 71
    {"SMG_45_cal", 4, 8, skill::Rifle, "HI/O  d4+1w/d4+2w/d6m"},  // 72
    {"Flamethrower", 4, 9, skill::Direct_fire, "En/O  d6w/d6+3w/d8+3w"},  // 73
    {"Grenade_frag", 4, 10, skill::Throw, "HI/G  d4w/d4+2w/d6+2w"},  // 74
    {"Machine_gun_30", 4, 11, skill::Direct_fire, "HI/G  d6w/d6+3w/d6m"},  // 75
    {"Rocket_launcher", 4, 12, skill::Direct_fire, "HI/G  d6w/dw+3w/d4m"},  // 76
    {"Cutlass", 3, 1, skill::Blade, "LI/O  d4+1w/d6+1w/d6+3w"},  // 77
    {"Katana", 3, 2, skill::Blade, "LI/O  d4+2w/d6+2w/d4+1m"},  // 78
    {"Rapier", 3, 3, skill::Blade, "LI/O  d4w/d4+1w/d4+2w"},  // 79
    {"Saber", 3, 4, skill::Blade, "LI/O  d4w/d4+2w/2d4+1w"},  // 80
    {"Bow_long", 2, 6, skill::Bow, "LI/O  d4+1w/d6+1w/d4m"},  // 81
    {"Cross_bow", 2, 7, skill::Crossbow, "LI/O  d4+2w/d6+2w/d4+1m"},  // 82
    {"Shuriken", 2, 8, skill::Throw, "LI/O  d4s/d4w/d4+1w"},  // 83
    {"Broad_sword", 2, 1, skill::Blade, "LI/O  d4+2w/d6+2w/d4m"},  // 84
    {"Flail", 2, 2, skill::Bludgeon, "LI/O  d6+2s/d4+2w/d4+3w"},  // 85
    {"Great_axe", 2, 3, skill::Blade, "LI/O  d6+1w/d6+2w/d4+1m", same_skill, "Great_Axe"},  // 86
    {"Nanchaku", 2, 4, skill::Bludgeon, "LI/O  d6s/d6+2s/d8+3s"},  // 87
    {"Polearm", 2, 5, skill::Blade, "LI/O  d6+1w/d4+3w/d4+1m"},  // 88
    {"Javelin", 1, 5, skill::Throw, "LI/O  d4w/d4+1w/d4m"},  // 89
    {"Gauntlet", 1, 1, skill::Unarmed_Attack, "LI/O  d4+1s/d4+2s/d4-1w"},  // 90
    {"Hand_axe", 1, 2, skill::Blade, "LI/O  d4+1w/d4+2w/d4+3w", same_skill, "Hand_Axe"},  // 91
    {"Mace", 1, 3, skill::Bludgeon, "LI/O  d6+1s/d4+1w/d6+1w"},  // 92
    {"Short_sword", 1, 4, skill::Blade, "LI/O  d4w/d6w/d6+2w"},  // 93
    {"Club", 0, 1, skill::Bludgeon, "LI/O  d4+1s/dw4/d4+1w"},  // 94
    {"Dagger", 0, 2, skill::Blade, "LI/O  d4w/d4+1w/d4+2w"},  // 95
    {"Quarterstaff", 0, 3, skill::Bludgeon, "LI/O  d4+1s/d4+3s/d6w"},  // 96
    {"Spear", 0, 4, skill::Blade, "LI/O  d4w/d4+2w/d4w"},  // 97
    {"Bow_short", 0, 5, skill::Bow, "LI/O  d4w/d4+2w/d4+3w"},  // 98
    {"Sling", 0, 6, skill::Sling, "LI/O  d4s/d4+2s/d4w"},  // 99
}};

// Checked while compiling, so a numbering mistake stops the build instead of showing up in a
// running menu. In the rows above, the numbers of one age run from 1 up to that age's count
// without a gap or a repeat, whatever order the rows stand in: age 2 lists 6, 7, 8 and then 1 to
// 5, and age 1 lists 5 and then 1 to 4. A new weapon therefore takes the next number of its age,
// such as 13 for age 4, which already uses 1 to 12. Removing one from the middle means renumbering
// the higher ones of that age.
static_assert(menu_numbers_are_complete(weapon_catalogue));
// These nine counts add up to the array size: 6 + 5 + 8 + 7 + 12 + 14 + 17 + 19 + 11 = 99. They
// matter because std::array rejects a row too many but accepts a row too few, filling the tail
// with default elements. They also catch a mistyped age, which would lower one count and raise
// another: a Bayonet entered under age 3 would give 11 and 8 instead of 12 and 7. Adding a weapon
// means changing the array size and the count of its age together; moving one between ages changes
// two counts and leaves the size alone.
static_assert(items_of_age(weapon_catalogue, 0) == 6 && items_of_age(weapon_catalogue, 1) == 5 &&
              items_of_age(weapon_catalogue, 2) == 8 && items_of_age(weapon_catalogue, 3) == 7 &&
              items_of_age(weapon_catalogue, 4) == 12 && items_of_age(weapon_catalogue, 5) == 14 &&
              items_of_age(weapon_catalogue, 6) == 17 && items_of_age(weapon_catalogue, 7) == 19 &&
              items_of_age(weapon_catalogue, 8) == 11);
