// The eight catalogues of perks and flaws: ordinary, robot, psi and FX perks; ordinary, robot, psi and FX
// flaws. Each row is a name and a cost in skill points (for a flaw, the points it gives). Rows are numbered
// from 1 in the game's order, the number the user types; element 0 of every table is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/character.h"

struct PerkFlawEntry {
    std::string_view name;  ///< as the game prints it
    std::uint8_t cost;      ///< skill points paid (perk) or gained (flaw)
};

template <std::size_t N>
using PerkFlawTable = OneBased<PerkFlawEntry, N>;

namespace perk {
inline constexpr int Alien_Artifact = 1, Ambidextrous = 2, Celebrity = 3, Concentration = 4, Danger_Sense = 5,
                     Faith = 6, Filthy_Rich = 7, Fists_of_Iron = 8, Improved_Fists_of_Iron = 9, Fortitude = 10,
                     Good_Luck = 11, Great_Looks = 12, Heightened_Strength = 13, Heightened_Dexterity = 14,
                     Heightened_Constitution = 15, Heightened_Intelligence = 16, Heightened_Will = 17,
                     Heightened_Personality = 18, Observant = 19, Photo_Memory = 20, Powerful_Ally = 21,
                     Psionic_Awareness = 22, Reflexes = 23, Reputation = 24, Tough_As_Nails = 25, Vigor_stun = 26,
                     Vigor_wound = 27, Vigor_mortal_fatigue = 28, Willpower = 29, Zero_G_Tolerance = 30,
                     Animal_Friend = 31, Alien_Intuition = 32, Cavalry = 33, Gearhead = 34, Hidden_Identity = 35,
                     Hidden_ID_full = 36, High_Tech = 37, Networked = 38, Second_Sight = 39,
                     Superior_Talent_4pt = 40, Superior_Talent_6pt = 41, Well_Travelled = 42;
}  // namespace perk

namespace robot_perk {
inline constexpr int Detachable_System = 1, Emancipated = 2, Fuzzy_Logic = 3, Hidden_System = 4,
                     Language_Module = 5, Lightweight_Alloy = 6, Memory_Implants = 7, Nanite_Self_Repair_1 = 8,
                     Nanite_Self_Repair_2 = 9, Nanite_Self_Repair_3 = 10, Photo_Memory = 11, Redundant_Systems = 12,
                     Remote_Backups = 13, Self_Editing_Program = 14, Superior_Tech = 15;
}  // namespace robot_perk

namespace psi_perk {
inline constexpr int Fast_Recovery_1 = 1, Fast_Recovery_2 = 2, Fast_Recovery_3 = 3, Increased_Energy = 4,
                     Latent_Psi_1 = 5, Latent_Psi_2 = 6, Mnemonic_Chameleon = 7, Psions_License_1 = 8,
                     Psions_License_2 = 9, Psions_License_3 = 10, Sanctuary_Taught = 11, Subtle_1 = 12,
                     Subtle_2 = 13, Subtle_3 = 14, Superior_Talent_1 = 15, Superior_Talent_2 = 16;
}  // namespace psi_perk

namespace fx_perk {
inline constexpr int FX_Awareness = 1, FX_Mastery = 2, FX_Resistance = 3, FX_Mentor = 4, Rapid_FX_recovery = 5;
}  // namespace fx_perk

namespace flaw {
inline constexpr int Alien_Artifact = 1, Bad_Luck = 2, Clueless_1 = 3, Clueless_2 = 4, Clueless_3 = 5, Clumsy = 6,
                     Code_of_Honor = 7, Delicate = 8, Dirt_Poor = 9, Forgetful = 10, Fragile = 11, Infamy_1 = 12,
                     Infamy_2 = 13, Infamy_3 = 14, Oblivious = 15, Obsessed_1 = 16, Obsessed_2 = 17,
                     Obsessed_3 = 18, Old_Injury_1 = 19, Old_Injury_2 = 20, Old_Injury_3 = 21, Phobia_1 = 22,
                     Phobia_2 = 23, Phobia_3 = 24, Poor_Looks = 25, Powerful_Enemy_1 = 26, Powerful_Enemy_2 = 27,
                     Powerful_Enemy_3 = 28, Primitive_1 = 29, Primitive_2 = 30, Primitive_3 = 31, Slow = 32,
                     Spineless_1 = 33, Spineless_2 = 34, Spineless_3 = 35, Temper_1 = 36, Temper_2 = 37,
                     Temper_3 = 38, Competitive_1 = 39, Competitive_2 = 40, Competitive_3 = 41, Sloppy = 42,
                     Abductee = 43, Criminal_Record = 44, Dilettante = 45, Divided_Loyalty = 46, Illiterate = 47,
                     Implants = 48, Possessed_4pt = 49, Possessed_8pt = 50, Rampant_Paranoia = 51,
                     Rebellious = 52, Wild_Psi_Talent = 53;
}  // namespace flaw

namespace robot_flaw {
inline constexpr int Asimov_Circuits = 1, Command_Circuitry = 2, Doublespeak = 3, Honesty = 4,
                     Incomplete_Coding_2pt = 5, Incomplete_Coding_4pt = 6, Inferior_Tech = 7, Memory_Lapse = 8,
                     Overheat = 9, Secret_Orders = 10, Short_Circuit = 11, Unarmored = 12;
}  // namespace robot_flaw

namespace psi_flaw {
inline constexpr int Exhausting_Psi = 1, Hobbled_1 = 2, Hobbled_2 = 3, Hobbled_3 = 4, Limited_Skill_1 = 5,
                     Limited_Skill_2 = 6, Limited_Skill_3 = 7, Mental_Block_1 = 8, Mental_Block_2 = 9,
                     Mental_Block_3 = 10, Neural_Disease = 11, Painful_Psi = 12, Reduced_Energy = 13,
                     Reluctant_Psi_1 = 14, Reluctant_Psi_2 = 15, Representative_Gestures = 16, Slow_Recovery_1 = 17,
                     Slow_Recovery_2 = 18, Unreliable_Psi_1 = 19, Unreliable_Psi_2 = 20, Untrained_Talent = 21,
                     Wild_Psi_Talent = 22;
}  // namespace psi_flaw

namespace fx_flaw {
inline constexpr int Fixed_FX_Recovery = 1, Inhibited_FX_Recovery_1pt = 2, Inhibited_FX_Recovery_3pt = 3,
                     Inhibited_FX_Recovery_5pt = 4, FX_Require_Recharging = 5, FX_Susceptibility_1 = 6,
                     FX_Susceptibility_2 = 7, FX_Susceptibility_3 = 8, Slow_FX_Recovery = 9;
}  // namespace fx_flaw

// Perks, names up to 23 characters. Perk 6 is printed "Faith-Plus" for a Hatire (see perk_name).
inline constexpr PerkFlawTable<perk_entries> perks{{
    {},
    {"Alien Artifact", 8}, {"Ambidextrous", 4}, {"Celebrity", 3}, {"Concentration", 3}, {"Danger Sense", 4},
    {"Faith", 5}, {"Filthy Rich", 6}, {"Fists of Iron", 2}, {"Improved Fists of Iron", 5}, {"Fortitude", 4},
    {"Good Luck", 3}, {"Great Looks", 3}, {"Heightened Strength", 10}, {"Heightened Dexterity", 10},
    {"Heightened Constitution", 10}, {"Heightened Intelligence", 10}, {"Heightened Will", 10},
    {"Heightened Personality", 10}, {"Observant", 3}, {"Photo Memory", 3}, {"Powerful Ally", 4},
    {"Psionic Awareness", 3}, {"Reflexes", 4}, {"Reputation", 3}, {"Tough As Nails", 4}, {"Vigor (stun)", 2},
    {"Vigor (wound)", 3}, {"Vigor (mortal, fatigue)", 4}, {"Willpower", 4}, {"Zero-G Tolerance", 4},
    {"Animal Friend", 4}, {"Alien Intuition", 3}, {"Cavalry", 5}, {"Gearhead", 4}, {"Hidden Identity", 4},
    {"Hidden ID (full)", 6}, {"High Tech", 4}, {"Networked", 2}, {"Second Sight", 3},
    {"Superior Talent (4 pt)", 4}, {"Superior Talent (6 pt)", 6}, {"Well Travelled", 4},
}};

// Robot perks, names up to 23 characters.
inline constexpr PerkFlawTable<robot_perk_entries> robot_perks{{
    {},
    {"Detachable System", 3}, {"Emancipated", 4}, {"Fuzzy Logic", 4}, {"Hidden System", 7},
    {"Language Module", 10}, {"Lightweight Alloy", 2}, {"Memory Implants", 6}, {"Nanite Self-Repair 1", 5},
    {"Nanite Self-Repair 2", 4}, {"Nanite Self-Repair 3", 5}, {"Photo Memory", 8}, {"Redundant Systems", 10},
    {"Remote Backups", 3}, {"Self-Editing Program", 3}, {"Superior Tech", 6},
}};

// Psi perks ("Mindwalking"), names up to 26 characters.
inline constexpr PerkFlawTable<psi_perk_entries> psi_perks{{
    {},
    {"Fast Recovery #1", 3}, {"Fast Recovery #2", 5}, {"Fast Recovery #3", 7}, {"Increased Energy", 5},
    {"Latent Psi #1", 5}, {"Latent Psi #2", 10}, {"Mnemonic Chameleon", 4}, {"Psion's License #1", 1},
    {"Psion's License #2", 2}, {"Psion's License #3", 3}, {"Sanctuary-Taught", 1}, {"Subtle #1", 2},
    {"Subtle #2", 4}, {"Subtle #3", 6}, {"Superior Talent #1", 5}, {"Superior Talent #2", 5},
}};

// FX perks ("Guide to FX"), names up to 17 characters.
inline constexpr PerkFlawTable<fx_perk_entries> fx_perks{{
    {},
    {"FX Awareness", 3}, {"FX Mastery", 4}, {"FX Resistance", 5}, {"FX Mentor", 4}, {"Rapid FX recovery", 5},
}};

// Flaws, names up to 17 characters. A Starmech sees Oblivious and Obsessed at double points (flaw_points).
inline constexpr PerkFlawTable<flaw_entries> flaws{{
    {},
    {"Alien Artifact", 5}, {"Bad Luck", 6}, {"Clueless #1", 2}, {"Clueless #2", 4}, {"Clueless #3", 6},
    {"Clumsy", 5}, {"Code of Honor", 3}, {"Delicate", 3}, {"Dirt Poor", 5}, {"Forgetful", 5}, {"Fragile", 3},
    {"Infamy #1", 2}, {"Infamy #2", 4}, {"Infamy #3", 6}, {"Oblivious", 4}, {"Obsessed #1", 2},
    {"Obsessed #2", 4}, {"Obsessed #3", 6}, {"Old Injury #1", 2}, {"Old Injury #2", 4}, {"Old Injury #3", 6},
    {"Phobia #1", 2}, {"Phobia #2", 4}, {"Phobia #3", 6}, {"Poor Looks", 3}, {"Powerful Enemy #1", 2},
    {"Powerful Enemy #2", 4}, {"Powerful Enemy #3", 6}, {"Primitive #1", 2}, {"Primitive #2", 4},
    {"Primitive #3", 6}, {"Slow", 6}, {"Spineless #1", 2}, {"Spineless #2", 4}, {"Spineless #3", 6},
    {"Temper #1", 2}, {"Temper #2", 4}, {"Temper #3", 6}, {"Competitive #1", 2}, {"Competitive #2", 4},
    {"Competitive #3", 6}, {"Sloppy", 4}, {"Abductee", 4}, {"Criminal Record", 4}, {"Dilettante", 5},
    {"Divided Loyalty", 4}, {"Illiterate", 5}, {"Implants", 2}, {"Possessed (4 pt)", 4}, {"Possessed (8 pt)", 8},
    {"Rampant Paranoia", 2}, {"Rebellious", 2}, {"Wild Psi Talent", 6},
}};

// Robot flaws, names up to 17 characters (entries 5 and 6 carry the same name).
inline constexpr PerkFlawTable<robot_flaw_entries> robot_flaws{{
    {},
    {"Asimov Circuits", 3}, {"Command Circuitry", 4}, {"Doublespeak", 2}, {"Honesty", 2},
    {"Incomplete Coding", 2}, {"Incomplete Coding", 4}, {"Inferior Tech", 4}, {"Memory Lapse", 5},
    {"Overheat", 6}, {"Secret Orders", 3}, {"Short Circuit", 4}, {"Unarmored", 2},
}};

// Psi flaws ("Mindwalking"), names up to 25 characters.
inline constexpr PerkFlawTable<psi_flaw_entries> psi_flaws{{
    {},
    {"Exhausting Psi", 6}, {"Hobbled #1", 4}, {"Hobbled #2", 6}, {"Hobbled #3", 8}, {"Limited Skill #1", 1},
    {"Limited Skill #2", 2}, {"Limited Skill #3", 3}, {"Mental Block #1", 2}, {"Mental Block #2", 4},
    {"Mental Block #3", 6}, {"Neural Disease", 5}, {"Painful Psi", 4}, {"Reduced Energy", 5},
    {"Reluctant Psi #1", 3}, {"Reluctant Psi #2", 5}, {"Representative Gestures", 2}, {"Slow Recovery #1", 2},
    {"Slow Recovery #2", 4}, {"Unreliable Psi #1", 3}, {"Unreliable Psi #2", 6}, {"Untrained Talent", 3},
    {"Wild Psi Talent", 6},
}};

// FX flaws ("Guide to FX"), names up to 23 characters (entries 2 to 4 share their name).
inline constexpr PerkFlawTable<fx_flaw_entries> fx_flaws{{
    {},
    {"Fixed FX Recovery", 3}, {"Inhibited FX Recovery #", 1}, {"Inhibited FX Recovery #", 3},
    {"Inhibited FX Recovery #", 5}, {"FX Require Recharging", 5}, {"FX Susceptibility #1", 3},
    {"FX Susceptibility #2", 6}, {"FX Susceptibility #3", 9}, {"Slow FX Recovery", 5},
}};

// The current name of an ordinary perk: perk 6 reads "Faith-Plus" for a Hatire, whose basic Faith is free.
inline std::string_view perk_name(const Character& c, int n) {
    if (n == perk::Faith && c.nation == Nation::Hatire) return "Faith-Plus";
    return perks[n].name;
}

// Points an ordinary flaw gives in the flaw menus: a Starmech's Oblivious and Obsessed count double.
inline int flaw_menu_points(const Character& c, int n) {
    const bool doubled = c.nation == Nation::Starmech && n >= flaw::Oblivious && n <= flaw::Obsessed_3;
    return flaws[n].cost * (doubled ? 2 : 1);
}
