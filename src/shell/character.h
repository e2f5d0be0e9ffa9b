// The character being generated: one record, filled stage by stage and reset before every character.
// Every field starts in a legal "nothing chosen yet" state that every reader accepts. Arrays that the
// game numbers from 1 keep an unused element 0, so that the game's numbers index them directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/skill_ids.h"
#include "rules/types.h"

using i16 = std::int16_t;
using u8 = std::uint8_t;

template <typename T, std::size_t N>
using OneBased = std::array<T, N + 1>;  ///< indices 1..N; element 0 unused

// Sizes of the game tables the record keeps one entry per row of.
inline constexpr std::size_t skill_count = skill::Last;
inline constexpr std::size_t mutation_entries = 20, drawback_entries = 8;
inline constexpr std::size_t perk_entries = 42, robot_perk_entries = 15, psi_perk_entries = 16, fx_perk_entries = 5;
inline constexpr std::size_t flaw_entries = 53, robot_flaw_entries = 12, psi_flaw_entries = 22, fx_flaw_entries = 9;
inline constexpr std::size_t cybergear_entries = 35, enhancement_program_entries = 7, robot_part_entries = 61;
inline constexpr std::size_t weapon_entries = 99, armour_entries = 31, achievement_entries = 38;
inline constexpr std::size_t gear_category_count = 7;
inline constexpr std::array<std::size_t, gear_category_count> gear_items{20, 6, 16, 11, 15, 37, 22};
inline constexpr std::size_t most_gear_items = 37;

// The ten chains of numbered specialties whose members the player names.
enum class SpecialtyChain : u8 {
    Extra_language, Athletics_special, Acrobatics_special, Knowledge_special, Law_special, Creativity_special,
    Teach_special, Etiquette_special, Xenomedicine_specific, Survival_training,
};
inline constexpr std::size_t specialty_chain_count = 10;
inline constexpr std::size_t longest_specialty_chain = 11;
inline constexpr std::array<std::size_t, specialty_chain_count> specialty_chain_members{11, 3, 3, 5, 3, 3, 3, 3, 5, 5};

// Mutation families, environment groups and damage types are small sets kept as bit masks.
using FlagSet = std::uint32_t;

struct Character {
    // Role and identity
    bool supporting_cast = false;
    bool fantasy_race = false;

    // Species
    Species species = Species::None;
    u8 home_made_slot = 0;
    std::string species_name = "species_name";     ///< at most 20 characters
    std::array<u8, ability_count> ability_max{};
    Nation nation = Nation::None;

    // Profession and career
    Profession profession = Profession::None;
    FantasyClass fantasy_class = FantasyClass::None;
    std::string profession_name;                   ///< at most 21 characters
    Career career = Career::None;
    CareerBranch career_branch = CareerBranch::None;
    std::string career_name;                       ///< at most 34 characters
    bool has_career = false;

    // Abilities
    std::array<u8, ability_count> abilities{};

    // Mutations
    bool mutant_human = false;
    u8 mutation_points = 0, drawback_points = 0;
    std::array<u8, 6> mutation_plan{};
    OneBased<u8, mutation_entries> ordinary_mutations{}, good_mutations{}, amazing_mutations{};
    OneBased<u8, drawback_entries> slight_drawbacks{}, moderate_drawbacks{}, extreme_drawbacks{};
    FlagSet mutation_families = 0, environment_groups = 0, damage_types = 0;
    std::string adaptation_text, gravity_text;
    std::string slight_sensitivity_text, moderate_sensitivity_text, severe_sensitivity_text;
    std::string moderate_damage_text, severe_damage_text;
    std::array<i16, ability_count> mutation_ability_bonus{};

    // Skills
    OneBased<i16, skill_count> skill_rank{};
    OneBased<u8, skill_count> skill_cost{};
    OneBased<bool, skill_count> career_mark{};     ///< index 0 exists too
    i16 skill_points = 0;
    i16 initial_skill_points = 0;
    u8 broad_skill_limit = 0, broad_skills_bought = 0;
    std::array<bool, 6> profession_discount{};     ///< by Profession - 1: Combat Spec .. Adept
    SkillId discount_skill = 0;
    bool has_fx_skill = false, has_super_power = false;
    std::array<u8, 5> psionic_specialties{};
    bool initial_purchase = false;

    // Initial skill purchase
    SkillId combat_specialty = 0;
    SkillId mindwalker_discipline = 0;
    SkillId austrin_gun_skill = 0;
    std::array<SkillId, 2> psionic_mutation_skills{};
    bool package_chosen = false;
    OneBased<i16, skill_count> skill_rank_at_creation{};
    u8 free_agent_resistance_bonus = 0, concordan_resistance_bonus = 0;

    // Level and achievements
    u8 level = 0;
    i16 achievement_points_to_level = 0, achievement_points_since_level = 0, achievement_points_total = 0;
    i16 tech_op_bonus = 0;
    i16 saved_skill_points = 0;
    bool fresh_start = false;
    OneBased<u8, achievement_entries> achievements{};
    i16 unlisted_fx_points = 0;
    u8 last_resorts = 0;
    u8 weren_tech_penalty = 0;
    SkillId psionic_focus = 0;
    u8 fx_rank6_count = 0;

    // Named specialties: seven blanks for a language, eight for every other name
    std::array<OneBased<std::string, longest_specialty_chain>, specialty_chain_count> specialty_names = blank_specialty_names();

    // Perks and flaws
    OneBased<bool, perk_entries> perks_taken{};
    OneBased<bool, robot_perk_entries> robot_perks_taken{};
    OneBased<bool, psi_perk_entries> psi_perks_taken{};
    OneBased<bool, fx_perk_entries> fx_perks_taken{};
    OneBased<bool, flaw_entries> flaws_taken{};
    OneBased<bool, robot_flaw_entries> robot_flaws_taken{};
    OneBased<bool, psi_flaw_entries> psi_flaws_taken{};
    OneBased<bool, fx_flaw_entries> fx_flaws_taken{};
    OneBased<bool, perk_entries> perks_offered = all_true<perk_entries>();
    OneBased<bool, robot_perk_entries> robot_perks_offered = all_true<robot_perk_entries>();
    OneBased<bool, psi_perk_entries> psi_perks_offered = all_true<psi_perk_entries>();
    OneBased<bool, fx_perk_entries> fx_perks_offered = all_true<fx_perk_entries>();
    OneBased<bool, flaw_entries> flaws_offered = all_true<flaw_entries>();
    OneBased<bool, robot_flaw_entries> robot_flaws_offered = all_true<robot_flaw_entries>();
    OneBased<bool, psi_flaw_entries> psi_flaws_offered = all_true<psi_flaw_entries>();
    OneBased<bool, fx_flaw_entries> fx_flaws_offered = all_true<fx_flaw_entries>();
    u8 perk_count = 0, flaw_count = 0;
    i16 points_before_perks = 0;

    // Cybergear and robots
    OneBased<u8, cybergear_entries> cybergear{};
    OneBased<u8, enhancement_program_entries> enhancement_programs{};
    i16 cyber_tolerance = 0, cyber_tolerance_used = 0;
    OneBased<bool, robot_part_entries> robot_parts{};
    u8 robot_processor = 0;
    u8 robot_casing = 0;
    bool robot_armoured = false;
    u8 robot_rank_ceiling = 99;
    u8 robot_tool_sets = 0;

    // Equipment
    OneBased<bool, weapon_entries> weapons{};
    bool weapon_chosen = false;
    OneBased<bool, armour_entries> armour{};
    bool armour_chosen = false;
    std::array<OneBased<u8, most_gear_items>, gear_category_count> gear_count{};

    // Personality and identity
    std::string name = "name";                     ///< at most 30 characters
    std::string player_name;                       ///< at most 30 characters
    u8 gender = 0;                                 ///< 0 none, 1 male, 2 female
    u8 moral_attitude = 0;
    u8 motivation = 0;
    u8 trait_1 = 0, trait_2 = 0;

    bool is_robot() const { return species == Species::Robot; }
    bool has_discount(Profession p) const {
        return p != Profession::None && profession_discount[static_cast<int>(p) - 1];
    }
    void set_discount(Profession p) {
        if (p != Profession::None) profession_discount[static_cast<int>(p) - 1] = true;
    }

private:
    template <std::size_t N>
    static OneBased<bool, N> all_true() {
        OneBased<bool, N> flags{};
        flags.fill(true);
        flags[0] = false;
        return flags;
    }
    static std::array<OneBased<std::string, longest_specialty_chain>, specialty_chain_count> blank_specialty_names() {
        std::array<OneBased<std::string, longest_specialty_chain>, specialty_chain_count> names{};
        for (std::size_t chain = 0; chain < specialty_chain_count; ++chain) {
            const char* blanks = chain == 0 ? "       " : "        ";
            for (std::size_t member = 1; member <= specialty_chain_members[chain]; ++member) names[chain][member] = blanks;
        }
        return names;
    }
};
