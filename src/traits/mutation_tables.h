// The six tables of mutations and drawbacks, their follow-up lists, and the named entry numbers other stages
// test (`c.amazing_mutations[amazing_mutation::Flight] > 0`). Entry numbers are the numbers the choosers show.
#pragma once

#include <array>
#include <string_view>

#include "shell/character.h"

// The ordinary, good and amazing versions of one gift form a family: a character holds at most one member.
enum class MutationFamily : u8 {
    None,
    Metabolism, Dermal, Healing, Immunity, Durability, Reflexes, Senses, Natural_attack,
    Strength, Dexterity, Constitution, Intelligence, Will, Personality,
};

// Environments are tracked in groups shared by the adaptations, the gravity adaptation and the sensitivities:
// a group once used is offered by none of these menus again.
enum class EnvironmentGroup : u8 { Arid, Temperature, Atmosphere, Water, High_gravity, Low_gravity };

enum class DamageType : u8 { Energy, High_Impact, Low_Impact };

// Bits of Character.mutation_families, Character.environment_groups and Character.damage_types.
constexpr FlagSet flag(MutationFamily f) {
    return f == MutationFamily::None ? 0 : FlagSet{1} << static_cast<unsigned>(f);
}
constexpr FlagSet flag(EnvironmentGroup g) { return FlagSet{1} << static_cast<unsigned>(g); }
constexpr FlagSet flag(DamageType d) { return FlagSet{1} << static_cast<unsigned>(d); }

inline bool holds(const Character& c, MutationFamily f) { return (c.mutation_families & flag(f)) != 0; }
inline bool holds(const Character& c, EnvironmentGroup g) { return (c.environment_groups & flag(g)) != 0; }

// The grades, in the order of Character.mutation_plan.
enum class Grade : u8 { Ordinary, Good, Amazing, Slight, Moderate, Extreme };
inline constexpr int grade_count = 6;

namespace ordinary_mutation {
inline constexpr int Adaptation_Environment = 1, Adaptation_Gravity = 2, Adrenal_Control = 3, Biorhythm_Control = 4,
                     Dermal_Reinforcement = 5, Improved_CON = 6, Improved_DEX = 7, Improved_Durability = 8,
                     Improved_Healing = 9, Improved_Immunity = 10, Improved_INT = 11, Improved_PER = 12,
                     Improved_Reflexes = 13, Improved_Senses = 14, Improved_STR = 15, Improved_WIL = 16,
                     Night_Vision = 17, Psi_Sensitivity = 18, Toxin_Tolerance = 19, Vascular_Control = 20;
}
namespace good_mutation {
inline constexpr int Acid_Touch = 1, Dermal_Armor = 2, Electric_Aura = 3, Enhanced_CON = 4, Enhanced_DEX = 5,
                     Enhanced_Durability = 6, Enhanced_Healing = 7, Enhanced_Immunity = 8, Enhanced_INT = 9,
                     Enhanced_PER = 10, Enhanced_Reflexes = 11, Enhanced_Senses = 12, Enhanced_STR = 13,
                     Enhanced_WIL = 14, Increased_Metabolism = 15, Natural_Attack = 16, Psionic_Power = 17,
                     Radiation_Tolerance = 18, Redundant_Vital_Organs = 19, Thermal_Vision = 20;
}
namespace amazing_mutation {
inline constexpr int Chameleon_Flesh = 1, Dermal_Plating = 2, Energy_Absorption = 3, Energy_Reflection = 4,
                     Flight = 5, Hyper_CON = 6, Hyper_DEX = 7, Hyper_Durability = 8, Hyper_Healing = 9,
                     Hyper_Immunity = 10, Hyper_INT = 11, Hyper_Metabolism = 12, Hyper_PER = 13,
                     Hyper_Reflexes = 14, Hyper_Senses = 15, Hyper_STR = 16, Hyper_WIL = 17,
                     Imp_Natural_Attack = 18, Poison_Attack = 19, Psi_Resistance = 20;
}
namespace slight_drawback {
inline constexpr int Environmental_Sensitivity_Slight = 1, Light_Sensitivity = 2, Reduced_Ability_Score_Slight = 3,
                     Sound_Sensitivity = 4, Temporary_Weakness_Slight = 5, Thermal_Intolerance = 6,
                     Toxin_Intolerance = 7, Weak_Immunity = 8;
}
namespace moderate_drawback {
inline constexpr int Environmental_Sensitivity_Moderate = 1, Inefficient_Metabolism = 2, Minor_Physical_Change = 3,
                     Reduced_Ability_Score_Moderate = 4, Slow_Reflexes = 5, Susceptibility_to_Damage = 6,
                     Temporary_Weakness_Moderate = 7, Wild_Immunity = 8;
}
namespace extreme_drawback {
inline constexpr int Deadly_Immunity = 1, Environmental_Sensitivity_Severe = 2, Highly_Susceptible_to_Damage = 3,
                     Major_Physical_Change = 4, Reduced_Ability_Score_Severe = 5, Temporary_Weakness_Severe = 6,
                     Weak_Metabolism = 7, Wild_Mutation = 8;
}

struct MutationRow {
    std::string_view name;
    MutationFamily family;        ///< None: no family
    std::string_view annotation;  ///< follows the name on the sheet
};

inline constexpr std::array<MutationRow, mutation_entries> ordinary_mutation_table{{
    {"Adaptation_Environment", MutationFamily::None, " (2 off penalties, -2 on endurance checks here)"},
    {"Adaptation_Gravity", MutationFamily::None, " (str & dex effects)"},
    {"Adrenal_Control", MutationFamily::Metabolism, " (-1 bonus on certain skills, +1 damage, 1 fatigue when used)"},
    {"Biorhythm_Control", MutationFamily::None, " (-1 bonus on Stamina, resist pain, endurance, physical resolve)"},
    {"Dermal_Reinforcement", MutationFamily::Dermal, " (d4+1 LI / d4 HI / d4-1 En)"},
    {"Improved_CON", MutationFamily::Constitution, " (1 point already added)"},
    {"Improved_DEX", MutationFamily::Dexterity, " (1 point already added)"},
    {"Improved_Durability", MutationFamily::Durability, " (3 points to stun rating already added)"},
    {"Improved_Healing", MutationFamily::Healing, " (physical resolve check; 1s/2s/3s+1w)"},
    {"Improved_Immunity", MutationFamily::Immunity, " (-2 bonus against infection)"},
    {"Improved_INT", MutationFamily::Intelligence, " (1 point already added)"},
    {"Improved_PER", MutationFamily::Personality, " (1 point already added)"},
    {"Improved_Reflexes", MutationFamily::Reflexes, " (-1 bonus on action checks)"},
    {"Improved_Senses", MutationFamily::Senses, " (-1 bonus on most perception and some investigate checks)"},
    {"Improved_STR", MutationFamily::Strength, " (1 point already added)"},
    {"Improved_WIL", MutationFamily::Will, " (1 point already added)"},
    {"Night_Vision", MutationFamily::None, " (-2 bonus seeing in relative darkness)"},
    {"Psi_Sensitivity", MutationFamily::None, " (intuition check)"},
    {"Toxin_Tolerance", MutationFamily::None, " (-2 bonus against poisons / drugs)"},
    {"Vascular_Control", MutationFamily::None, " (1 off all mortal damage / -1 to related endurance checks)"},
}};

// Psionic_Power's annotation is built from the psionic skills chosen for it.
inline constexpr std::array<MutationRow, mutation_entries> good_mutation_table{{
    {"Acid_Touch", MutationFamily::None, " (special attack)"},
    {"Dermal_Armor", MutationFamily::Dermal, " (d6+1 LI / d4+1 HI / d4 En)"},
    {"Electric_Aura", MutationFamily::None, " (special attack)"},
    {"Enhanced_CON", MutationFamily::Constitution, " (2 points already added)"},
    {"Enhanced_DEX", MutationFamily::Dexterity, " (2 points already added)"},
    {"Enhanced_Durability", MutationFamily::Durability, " (3 points to wound rating already added)"},
    {"Enhanced_Healing", MutationFamily::Healing, " (physical resolve check 2s/3s+1w/4s+2w+1m)"},
    {"Enhanced_Immunity", MutationFamily::Immunity, " (-3 bonus against infection)"},
    {"Enhanced_INT", MutationFamily::Intelligence, " (2 points already added)"},
    {"Enhanced_PER", MutationFamily::Personality, " (2 points already added)"},
    {"Enhanced_Reflexes", MutationFamily::Reflexes, " (-2 bonus on action checks)"},
    {"Enhanced_Senses", MutationFamily::Senses, " (-2 bonus on most perception and some investigate checks)"},
    {"Enhanced_STR", MutationFamily::Strength, " (2 points already added)"},
    {"Enhanced_WIL", MutationFamily::Will, " (2 points already added)"},
    {"Increased_Metabolism", MutationFamily::Metabolism, " (can boost to get -2 on many physical checks)"},
    {"Natural_Attack", MutationFamily::Natural_attack, " (special attack)"},
    {"Psionic_Power", MutationFamily::None, ""},
    {"Radiation_Tolerance", MutationFamily::None, " (-3 on endurance vs. radiation)"},
    {"Redundant_Vital_Organs", MutationFamily::None, " (halve mortal damage, round down)"},
    {"Thermal_Vision", MutationFamily::None, " (-3 on penalties in darkness, even if total)"},
}};

inline constexpr std::array<MutationRow, mutation_entries> amazing_mutation_table{{
    {"Chameleon_Flesh", MutationFamily::None, " (can diminish visibility)"},
    {"Dermal_Plating", MutationFamily::Dermal, " (d6+2 LI / d6+1 HI / d6+1 En)"},
    {"Energy_Absorption", MutationFamily::None, " (drains off 2d4 points of energy damage)"},
    {"Energy_Reflection", MutationFamily::None, " (reflects d4+1 points of energy attack)"},
    {"Flight", MutationFamily::None, " (wings)"},
    {"Hyper_CON", MutationFamily::Constitution, " (3 points already added)"},
    {"Hyper_DEX", MutationFamily::Dexterity, " (3 points already added)"},
    {"Hyper_Durability", MutationFamily::Durability, " (3 points to mortal rating already added)"},
    {"Hyper_Healing", MutationFamily::Healing, " (physical resolve check 3s+1w/4s+2w/4s+3w+1m)"},
    {"Hyper_Immunity", MutationFamily::Immunity, " (-4 bonus on checks vs. infection)"},
    {"Hyper_INT", MutationFamily::Intelligence, " (3 points already added)"},
    {"Hyper_Metabolism", MutationFamily::Metabolism, " (can boost to get -3 on many physical checks)"},
    {"Hyper_PER", MutationFamily::Personality, " (3 points already added)"},
    {"Hyper_Reflexes", MutationFamily::Reflexes, " (-3 bonus on action checks)"},
    {"Hyper_Senses", MutationFamily::Senses, " (-3 bonus on many perception and investigate checks)"},
    {"Hyper_STR", MutationFamily::Strength, " (3 points already added)"},
    {"Hyper_WIL", MutationFamily::Will, " (3 points already added)"},
    {"Imp_Natural_Attack", MutationFamily::Natural_attack, " (special attack)"},
    {"Poison_Attack", MutationFamily::None, " (special attack)"},
    {"Psi_Resistance", MutationFamily::None, " (+2 on will resistance modifier against psi)"},
}};

// What a drawback asks after it is taken.
enum class FollowUp : u8 { None, Sensitivity, ReduceAbility, Damage };

struct DrawbackRow {
    std::string_view name;
    FollowUp follow_up;
    u8 reduction;                ///< the amount taken off an ability, for ReduceAbility
    MutationFamily withheld_by;  ///< not offered while this family is held
};

// The environmental sensitivities may be taken again until every sensitivity group is used.
inline constexpr std::array<DrawbackRow, drawback_entries> slight_drawback_table{{
    {"Environmental_Sensitivity_Slight", FollowUp::Sensitivity, 0, MutationFamily::None},
    {"Light_Sensitivity", FollowUp::None, 0, MutationFamily::None},
    {"Reduced_Ability_Score_Slight", FollowUp::ReduceAbility, 1, MutationFamily::None},
    {"Sound_Sensitivity", FollowUp::None, 0, MutationFamily::None},
    {"Temporary_Weakness_Slight", FollowUp::None, 0, MutationFamily::None},
    {"Thermal_Intolerance", FollowUp::None, 0, MutationFamily::None},
    {"Toxin_Intolerance", FollowUp::None, 0, MutationFamily::None},
    {"Weak_Immunity", FollowUp::None, 0, MutationFamily::Immunity},
}};

inline constexpr std::array<DrawbackRow, drawback_entries> moderate_drawback_table{{
    {"Environmental_Sensitivity_Moderate", FollowUp::Sensitivity, 0, MutationFamily::None},
    {"Inefficient_Metabolism", FollowUp::None, 0, MutationFamily::None},
    {"Minor_Physical_Change", FollowUp::None, 0, MutationFamily::None},
    {"Reduced_Ability_Score_Moderate", FollowUp::ReduceAbility, 2, MutationFamily::None},
    {"Slow_Reflexes", FollowUp::None, 0, MutationFamily::Reflexes},
    {"Susceptibility_to_Damage", FollowUp::Damage, 0, MutationFamily::None},
    {"Temporary_Weakness_Moderate", FollowUp::None, 0, MutationFamily::None},
    {"Wild_Immunity", FollowUp::None, 0, MutationFamily::Immunity},
}};

inline constexpr std::array<DrawbackRow, drawback_entries> extreme_drawback_table{{
    {"Deadly_Immunity", FollowUp::None, 0, MutationFamily::None},
    {"Environmental_Sensitivity_Severe", FollowUp::Sensitivity, 0, MutationFamily::None},
    {"Highly_Susceptible_to_Damage", FollowUp::Damage, 0, MutationFamily::None},
    {"Major_Physical_Change", FollowUp::None, 0, MutationFamily::None},
    {"Reduced_Ability_Score_Severe", FollowUp::ReduceAbility, 3, MutationFamily::None},
    {"Temporary_Weakness_Severe", FollowUp::None, 0, MutationFamily::None},
    {"Weak_Metabolism", FollowUp::None, 0, MutationFamily::None},
    {"Wild_Mutation", FollowUp::None, 0, MutationFamily::None},
}};

// Follow-up lists, numbered from 1 as the menus number them.
struct EnvironmentRow {
    std::string_view name;
    EnvironmentGroup group;
};

inline constexpr std::array<EnvironmentRow, 5> adaptation_environments{{
    {"Arid Climate", EnvironmentGroup::Arid},
    {"Cold Climate", EnvironmentGroup::Temperature},
    {"Hot Climate", EnvironmentGroup::Temperature},
    {"Thick Atmosphere", EnvironmentGroup::Atmosphere},
    {"Thin Atmosphere", EnvironmentGroup::Atmosphere},
}};

inline constexpr std::array<EnvironmentRow, 2> gravity_adaptations{{
    {"for High Gravity", EnvironmentGroup::High_gravity},
    {"for Low Gravity", EnvironmentGroup::Low_gravity},
}};

inline constexpr std::array<EnvironmentRow, 6> sensitivity_environments{{
    {"Arid Climate", EnvironmentGroup::Arid},
    {"Cold Climate", EnvironmentGroup::Temperature},
    {"High Gravity", EnvironmentGroup::High_gravity},
    {"Hot Climate", EnvironmentGroup::Temperature},
    {"Low Gravity", EnvironmentGroup::Low_gravity},
    {"Water", EnvironmentGroup::Water},
}};

inline constexpr std::array<std::string_view, 3> damage_type_names{"Energy", "High Impact", "Low Impact"};

// Every group a sensitivity can name.
inline constexpr FlagSet all_sensitivity_groups =
    flag(EnvironmentGroup::Arid) | flag(EnvironmentGroup::Temperature) | flag(EnvironmentGroup::Water) |
    flag(EnvironmentGroup::High_gravity) | flag(EnvironmentGroup::Low_gravity);
