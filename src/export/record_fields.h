// Every field of the character record and of the campaign settings, by name, with the values a field may hold.
// One walk serves both directions: the record writer reads each field, the record reader fills it, so that a
// field added to one side cannot be forgotten on the other.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "campaign/campaign_settings.h"
#include "shell/character.h"

// The values an integer field may hold, both ends included.
struct Range {
    std::int64_t lowest;
    std::int64_t highest;
};

// Enumerations written by name: the names in the order of the enumeration's values, from 0.
inline constexpr std::array<std::string_view, 25> species_ids{
    "None", "Human", "Fraal", "Mechalus", "Sesheyan", "Tsa", "Weren", "Rakon", "Bhruu", "Deepfallen", "Riglia",
    "Xereen", "Edanweir", "Robot", "Grey", "Kinori", "Mothman", "Sandman", "Sasquatch", "HalfElf", "Elf", "Dwarf",
    "Gnome", "Halfling", "HalfOrc",
};
inline constexpr std::array<std::string_view, 16> nation_ids{
    "None", "Austrin", "Borealin", "Hatire", "Inseer", "Nariac", "Orion", "Orlamu", "Rigunmor", "Starmech",
    "Thuldan", "Solar", "Voidcorp", "Concordan", "Independent", "Dreth",
};
inline constexpr std::array<std::string_view, 7> profession_ids{
    "None", "CombatSpec", "Diplomat", "FreeAgent", "TechOp", "Mindwalker", "Adept",
};
inline constexpr std::array<std::string_view, 9> fantasy_class_ids{
    "None", "Fighter", "Paladin", "Ranger", "Cleric", "Druid", "Wizard", "Thief", "Bard",
};
inline constexpr std::array<std::string_view, 10> career_branch_ids{
    "None", "Alchemist", "Black_Magician", "Mystic", "Houngan", "Monotheist", "Shaman", "Biologist", "Chemist",
    "Physicist",
};
// Value 0 is no campaign kind; the kinds are numbered 1..3.
inline constexpr std::array<std::string_view, 4> campaign_kind_ids{"", "Nyxhollow", "Orrenvast", "Individual"};

static_assert(species_ids.size() == static_cast<std::size_t>(Species::HalfOrc) + 1);
static_assert(nation_ids.size() == static_cast<std::size_t>(Nation::Dreth) + 1);
static_assert(profession_ids.size() == static_cast<std::size_t>(Profession::Adept) + 1);
static_assert(fantasy_class_ids.size() == static_cast<std::size_t>(FantasyClass::Bard) + 1);
static_assert(career_branch_ids.size() == static_cast<std::size_t>(CareerBranch::Physicist) + 1);

namespace record_range {
inline constexpr Range skill_id{0, skill::Last};
inline constexpr Range rank{0, 99};  ///< a rank fills two columns of the sheet
inline constexpr Range career{0, static_cast<std::int64_t>(Career::Sasquatch_Wanderer)};
inline constexpr Range implant_quality{0, 3};  ///< none, Ordinary, Good, Amazing
inline constexpr Range slot{0, home_made_species_slots};
inline constexpr Range home_made_slot{1, home_made_species_slots};
}  // namespace record_range

// A long list by table number in which most entries are as a new character has them (0 for skill ranks and gear
// counts, blanks for the names of specialties): written as [index, value] pairs of its other entries alone; a list
// of such lists, list by list.
template <class A>
struct Sparse {
    A& list;
    const std::remove_const_t<A>* defaults = nullptr;  ///< the entries left out; none: all 0
};
template <class A>
Sparse<A> sparse(A& list) {
    return {list};
}
template <class A>
Sparse<A> sparse(A& list, const std::remove_const_t<A>& defaults) {
    return {list, &defaults};
}

// A character as a new one is; on the heap, where memory the run has freed can hold it.
inline const Character& new_character() {
    static const std::unique_ptr<const Character> fresh = std::make_unique<const Character>();
    return *fresh;
}

// The longest text field a record may bring in; the program's own texts are far shorter.
inline constexpr std::size_t longest_record_text = 200;

// The character record's fields. `C` is Character or const Character; `v` is called as
//   v(name, field)                      booleans, texts, integers and arrays of them at the type's own range
//   v(name, field, Range)               integers and arrays of integers within the range
//   v(name, sparse(field[, defaults])[, Range])   a long array mostly as a new character has it
// An array of booleans is a set: the indices of its true entries.
//   v(name, field, names)               an enumeration by name
//   v(name, field, Range) for Career    an enumeration by number
template <class C, class V>
void walk_character_fields(C& c, V&& v) {
    using namespace record_range;
    v("supporting_cast", c.supporting_cast);
    v("fantasy_race", c.fantasy_race);
    v("species", c.species, std::span<const std::string_view>(species_ids));
    v("home_made_slot", c.home_made_slot, slot);
    v("species_name", c.species_name);
    v("ability_max", c.ability_max);
    v("nation", c.nation, std::span<const std::string_view>(nation_ids));
    v("profession", c.profession, std::span<const std::string_view>(profession_ids));
    v("fantasy_class", c.fantasy_class, std::span<const std::string_view>(fantasy_class_ids));
    v("profession_name", c.profession_name);
    v("career", c.career, career);
    v("career_branch", c.career_branch, std::span<const std::string_view>(career_branch_ids));
    v("career_name", c.career_name);
    v("has_career", c.has_career);
    v("abilities", c.abilities);

    v("mutant_human", c.mutant_human);
    v("mutation_points", c.mutation_points);
    v("drawback_points", c.drawback_points);
    v("mutation_plan", c.mutation_plan);
    v("ordinary_mutations", c.ordinary_mutations);
    v("good_mutations", c.good_mutations);
    v("amazing_mutations", c.amazing_mutations);
    v("slight_drawbacks", c.slight_drawbacks);
    v("moderate_drawbacks", c.moderate_drawbacks);
    v("extreme_drawbacks", c.extreme_drawbacks);
    v("mutation_families", c.mutation_families);
    v("environment_groups", c.environment_groups);
    v("damage_types", c.damage_types);
    v("adaptation_text", c.adaptation_text);
    v("gravity_text", c.gravity_text);
    v("slight_sensitivity_text", c.slight_sensitivity_text);
    v("moderate_sensitivity_text", c.moderate_sensitivity_text);
    v("severe_sensitivity_text", c.severe_sensitivity_text);
    v("moderate_damage_text", c.moderate_damage_text);
    v("severe_damage_text", c.severe_damage_text);
    v("mutation_ability_bonus", c.mutation_ability_bonus);

    v("skill_rank", sparse(c.skill_rank), rank);
    v("skill_cost", c.skill_cost);
    v("career_mark", c.career_mark);
    v("skill_points", c.skill_points);
    v("initial_skill_points", c.initial_skill_points);
    v("broad_skill_limit", c.broad_skill_limit);
    v("broad_skills_bought", c.broad_skills_bought);
    v("profession_discount", c.profession_discount);
    v("discount_skill", c.discount_skill, skill_id);
    v("has_fx_skill", c.has_fx_skill);
    v("has_super_power", c.has_super_power);
    v("psionic_specialties", c.psionic_specialties);
    v("initial_purchase", c.initial_purchase);

    v("combat_specialty", c.combat_specialty, skill_id);
    v("mindwalker_discipline", c.mindwalker_discipline, skill_id);
    v("austrin_gun_skill", c.austrin_gun_skill, skill_id);
    v("psionic_mutation_skills", c.psionic_mutation_skills, skill_id);
    v("package_chosen", c.package_chosen);
    v("skill_rank_at_creation", sparse(c.skill_rank_at_creation), rank);
    v("free_agent_resistance_bonus", c.free_agent_resistance_bonus, Range{0, 4});
    v("concordan_resistance_bonus", c.concordan_resistance_bonus, Range{0, 4});

    v("level", c.level);
    v("achievement_points_to_level", c.achievement_points_to_level);
    v("achievement_points_since_level", c.achievement_points_since_level);
    v("achievement_points_total", c.achievement_points_total);
    v("tech_op_bonus", c.tech_op_bonus);
    v("saved_skill_points", c.saved_skill_points);
    v("fresh_start", c.fresh_start);
    v("achievements", c.achievements);
    v("unlisted_fx_points", c.unlisted_fx_points);
    v("last_resorts", c.last_resorts);
    v("weren_tech_penalty", c.weren_tech_penalty);
    v("psionic_focus", c.psionic_focus, skill_id);
    v("fx_rank6_count", c.fx_rank6_count);

    v("specialty_names", sparse(c.specialty_names, new_character().specialty_names));

    v("perks_taken", c.perks_taken);
    v("robot_perks_taken", c.robot_perks_taken);
    v("psi_perks_taken", c.psi_perks_taken);
    v("fx_perks_taken", c.fx_perks_taken);
    v("flaws_taken", c.flaws_taken);
    v("robot_flaws_taken", c.robot_flaws_taken);
    v("psi_flaws_taken", c.psi_flaws_taken);
    v("fx_flaws_taken", c.fx_flaws_taken);
    v("perks_offered", c.perks_offered);
    v("robot_perks_offered", c.robot_perks_offered);
    v("psi_perks_offered", c.psi_perks_offered);
    v("fx_perks_offered", c.fx_perks_offered);
    v("flaws_offered", c.flaws_offered);
    v("robot_flaws_offered", c.robot_flaws_offered);
    v("psi_flaws_offered", c.psi_flaws_offered);
    v("fx_flaws_offered", c.fx_flaws_offered);
    v("perk_count", c.perk_count);
    v("flaw_count", c.flaw_count);
    v("points_before_perks", c.points_before_perks);

    v("cybergear", c.cybergear, implant_quality);
    v("enhancement_programs", c.enhancement_programs, implant_quality);
    v("cyber_tolerance", c.cyber_tolerance);
    v("cyber_tolerance_used", c.cyber_tolerance_used);
    v("robot_parts", c.robot_parts);
    v("robot_processor", c.robot_processor);
    v("robot_casing", c.robot_casing);
    v("robot_armoured", c.robot_armoured);
    v("robot_rank_ceiling", c.robot_rank_ceiling);
    v("robot_tool_sets", c.robot_tool_sets);

    v("weapons", c.weapons);
    v("weapon_chosen", c.weapon_chosen);
    v("armour", c.armour);
    v("armour_chosen", c.armour_chosen);
    v("gear_count", sparse(c.gear_count));

    v("name", c.name);
    v("player_name", c.player_name);
    v("gender", c.gender, Range{0, 2});
    v("moral_attitude", c.moral_attitude);
    v("motivation", c.motivation);
    v("trait_1", c.trait_1);
    v("trait_2", c.trait_2);
}

template <class R, class V>
void walk_home_made_species_fields(R& race, V&& v) {
    v("name", race.name);
    v("description", race.description);
    v("ability_min", race.ability_min);
    v("ability_max", race.ability_max);
    v("mutants", race.mutants);
    v("cybergear", race.cybergear);
    v("psionics", race.psionics);
    v("can_fly", race.can_fly);
    v("free_broad_skills", race.free_broad_skills);
}

// The campaign settings' fields; the home-made species are walked by the caller, slot by slot: the slots in use
// and the character's own, each with its number. A slot not listed is as a new campaign has it.
template <class S, class V>
void walk_campaign_fields(S& c, V&& v) {
    v("campaign_kind", c.campaign_kind, std::span<const std::string_view>(campaign_kind_ids));
    v("rules_master", c.rules_master);
    v("setting_name", c.setting_name);
    v("progress_level", c.progress_level);
    v("mutants_policy", c.mutants_policy);
    v("cybergear_policy", c.cybergear_policy);
    v("psionics_policy", c.psionics_policy);
    v("mindwalkers_exist", c.mindwalkers_exist);
    v("psionic_talents_exist", c.psionic_talents_exist);
    v("list_all_skills", c.list_all_skills);
    v("unlimited_high_abilities", c.unlimited_high_abilities);
    v("nyxhollow_rules", c.nyxhollow_rules);
    v("rules_2a_2b", c.rules_2a_2b);
    v("rule_2c", c.rule_2c);
    v("mindwalking_supplement", c.mindwalking_supplement);
    v("fx_level", c.fx_level);
    v("guide_to_fx", c.guide_to_fx);
}
